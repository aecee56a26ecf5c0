"""Runs the tracking tool on descriptions with slips in them."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

TOOL = os.environ.get("TRACKING_TOOL", "tracking-tool")
FOOTAGE = {"size": [48, 64], "framesPerSecond": 5, "shots": [
    {"target": "engine", "light": [0, 1, 0], "path": [{"time": 0, "eye": [0, 1, 2], "look": [0, 0, 0]},
                                                      {"time": 1, "eye": [0, 1, 2], "look": [0, 0, 0]}]}]}


class TrackingTool(unittest.TestCase):
    def test_a_malformed_description_is_named_with_its_line_and_column(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "sample.json").write_text(json.dumps(FOOTAGE, indent=1))
        (folder / "engine.json").write_text('{\n  "region": {"min": [0, 0, 0] "max": [1, 1, 1]}\n}')
        cases = [("footage", "sample.json", "sample.webm"), ("pictures", "engine.json", "pictures.json")]
        for command, description, output in cases:
            with self.subTest(command):
                result = subprocess.run([TOOL, command, folder / "model.gltf", folder / description, folder / output],
                                        capture_output=True, encoding="utf-8")
                self.assertEqual(result.returncode, 1)
                # The target's description, which the footage names, is blamed, not the footage's.
                self.assertTrue(result.stderr.startswith(f"{folder}/engine.json: malformed at line 2, column 31: "),
                                result.stderr)


if __name__ == "__main__":
    unittest.main()
