"""Runs the helper scripts as a newcomer might, with --help, a slip or nothing at all."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MISFORMATTED = "int  main( ) {return 0;}\n"


class Scripts(unittest.TestCase):
    def test_only_a_plain_run_formats_and_a_slip_is_a_usage_error(self):
        # A tree of its own, so that what the script changes can be seen.
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "scripts", root / "scripts")
        shutil.copy(ROOT / ".clang-format", root)
        for folder in ("src", "tests", "tools", "benchmarks"):
            (root / folder).mkdir()
        source = root / "src/a.cpp"
        source.write_text(MISFORMATTED)
        cases = [
            (["format", "--help"], 0, "Usage: scripts/format"),
            (["format", "-h"], 0, "Usage: scripts/format"),
            (["format", "--chek"], 2, "Usage: scripts/format"),
            (["format", "--check", "src"], 2, "Usage: scripts/format"),
            # None stands for any failing exit.
            (["format", "--check"], None, "a.cpp"),
            (["on-virtual-screen"], 2, "Usage: scripts/on-virtual-screen PROGRAM"),
        ]
        for (script, *arguments), exit_code, says in cases:
            with self.subTest(script=script, arguments=arguments):
                result = subprocess.run([root / "scripts" / script, *arguments], capture_output=True,
                                        encoding="utf-8", stdin=subprocess.DEVNULL)
                if exit_code is None:
                    self.assertNotEqual(result.returncode, 0)
                else:
                    self.assertEqual(result.returncode, exit_code, result.stderr)
                self.assertIn(says, result.stdout + result.stderr)
                self.assertEqual(source.read_text(), MISFORMATTED)

        subprocess.run([root / "scripts/format"], check=True)
        self.assertNotEqual(source.read_text(), MISFORMATTED)


if __name__ == "__main__":
    unittest.main()
