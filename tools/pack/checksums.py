"""Lists every file of a built pack with its checksum, in the form that `sha1sum --check` reads. Given the pack's sources,
it first removes what the tracking and index steps made of a source that is gone, since those steps only ever add, and
the folders that are left empty."""

import argparse
import hashlib
from pathlib import Path

from sources import Sources

LIST_NAME = "checksums.txt"
# Made from Chatbot/answers.js, when a pack has an assistant of its own.
ASSISTANT_WORDS = "SearchData/words.js"


def remove_stale(pack: Path, sources: Sources) -> None:
    made = [path for path in (pack / "Targets").rglob("*") if path.is_file()] if (pack / "Targets").is_dir() else []
    stale = [path for path in made if not sources.provides(path.relative_to(pack).as_posix())]
    if "Chatbot/answers.js" not in sources.names:
        stale.append(pack / ASSISTANT_WORDS)
    for path in stale:
        path.unlink(missing_ok=True)
    # Folders that the tools emptied, such as those of a model that is gone.
    for folder in sorted((path for path in pack.rglob("*") if path.is_dir()), key=lambda path: -len(path.parts)):
        if not any(folder.iterdir()):
            folder.rmdir()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pack", type=Path, help="the built pack")
    parser.add_argument("--source", type=Path, help="the pack's sources")
    arguments = parser.parse_args()
    pack = arguments.pack
    if arguments.source:
        remove_stale(pack, Sources(arguments.source))
    files = sorted(path for path in pack.rglob("*") if path.is_file() and path != pack / LIST_NAME)
    lines = [f"{hashlib.sha1(path.read_bytes()).hexdigest()}  {path.relative_to(pack)}\n" for path in files]
    # The last line tells the app that the list itself is whole.
    (pack / LIST_NAME).write_text("".join(lines) + "# end\n", encoding="utf-8")


if __name__ == "__main__":
    main()
