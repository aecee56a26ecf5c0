"""Gives the tracking benchmark options that cannot be measured."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BENCH = os.environ["BENCH_TRACKING"]
TARGET = Path(os.environ["PACK_DIR"]) / "Targets/engine.target"


class TrackingBenchmark(unittest.TestCase):
    def test_a_mistake_gets_one_line_and_a_failing_exit(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        poses = folder / "other.poses.json"
        poses.write_text(json.dumps({"size": [48, 64], "fieldOfView": 65, "frames": [{"target": "nothing"}, {}]}))
        footage = folder / "other.webm"
        cases = [
            (["--footage", footage], "--footage and --poses go together"),
            (["--poses", poses], "--footage and --poses go together"),
            # Shares of no frames at all would print as numbers.
            (["--target", TARGET, "--footage", footage, "--poses", poses],
             f"No pose of {poses} has one of the targets in view (engine)"),
        ]
        for arguments, says in cases:
            with self.subTest(says):
                result = subprocess.run([BENCH, *arguments], capture_output=True, encoding="utf-8")
                self.assertEqual(result.returncode, 1)
                self.assertEqual((result.stdout, result.stderr), ("", says + "\n"))


if __name__ == "__main__":
    unittest.main()
