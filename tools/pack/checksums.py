"""Lists every file of a built pack with its checksum, in the form that `sha1sum --check` reads."""

import hashlib
import sys
from pathlib import Path

LIST_NAME = "checksums.txt"


def main(pack: Path) -> None:
    files = sorted(path for path in pack.rglob("*") if path.is_file() and path != pack / LIST_NAME)
    lines = [f"{hashlib.sha1(path.read_bytes()).hexdigest()}  {path.relative_to(pack)}\n" for path in files]
    # The last line tells the app that the list itself is whole.
    (pack / LIST_NAME).write_text("".join(lines) + "# end\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
