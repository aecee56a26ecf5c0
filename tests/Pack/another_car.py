"""Builds the pack of another car as an author would: a copy of the project whose pack/ holds only that car's files,
configured and built as it stands. The copy is brought up to date in place, so that a second run builds only what
changed."""

import argparse
import os
import subprocess
import sys
from pathlib import Path

# Left out of the copy: what the project's own builds make, its history, and the pack that the copy replaces.
LEFT_OUT = ("build", ".git", "pack")


def files_under(folder, left_out=()):
    """The files below `folder`, by their names relative to it."""
    found = {}
    for directory, subfolders, names in os.walk(folder):
        relative = Path(directory).relative_to(folder)
        subfolders[:] = [name for name in subfolders if name != "__pycache__" and (relative / name).parts[0]
                         not in left_out]
        found |= {(relative / name).as_posix(): Path(directory) / name for name in names}
    return found


def mirror(files, destination, kept=()):
    """Makes `destination` hold exactly `files`, writing only those that differ; the folders in `kept` stay as they
    are."""
    for name, path in files.items():
        target = destination / name
        data = path.read_bytes()
        if not target.is_file() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
    for name in files_under(destination, kept).keys() - files.keys():
        (destination / name).unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("project", type=Path, help="the project's sources")
    parser.add_argument("pack", type=Path, help="the other car's pack sources")
    parser.add_argument("copy", type=Path, help="where the copy of the project goes")
    parser.add_argument("--file", nargs=2, action="append", default=[], metavar=("NAME", "SOURCE"),
                        help="a further file of the pack, by its name in it, such as a model from elsewhere")
    arguments = parser.parse_args()
    copy = arguments.copy

    mirror(files_under(arguments.project, LEFT_OUT), copy, kept=LEFT_OUT)
    pack = files_under(arguments.pack) | {name: Path(source) for name, source in arguments.file}
    mirror(pack, copy / "pack")

    environment = os.environ | {"CCACHE_BASEDIR": str(copy), "CCACHE_NOHASHDIR": "1"}
    environment.setdefault("CCACHE_DIR", str(arguments.project / "build/ccache"))
    build = copy / "build/release"
    steps = [["cmake", "--build", str(build), "--target", "pack"]]
    if not (build / "build.ninja").exists():
        steps.insert(0, ["cmake", "-S", str(copy), "--preset", "release", "-DCAR_MANUAL_ANOTHER_CAR=OFF"])
    for step in steps:
        if subprocess.run(step, env=environment, stdout=sys.stderr).returncode != 0:
            print(f"error: the pack of another car does not build: {' '.join(step)} failed", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
