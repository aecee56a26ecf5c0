"""Checks the sources of a pack and makes the folder that the app reads."""

import argparse
import json
import sys
from pathlib import Path

import checker
import outputs
from sources import Sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the pack's sources")
    parser.add_argument("target", type=Path, help="the folder to make or bring up to date")
    parser.add_argument("--models", type=Path, help="what the models' tool made, and the sources it read")
    arguments = parser.parse_args()
    if not arguments.source.is_dir():
        parser.error(f"{arguments.source} is not a folder")

    models = json.loads(arguments.models.read_text()) if arguments.models else {}
    sources = Sources(arguments.source, models.get("made", ()), models.get("inputs", ()))
    findings = checker.check(sources)
    problems = findings.problems or outputs.update(outputs.plan(sources, findings.spoken), arguments.target)
    for problem in problems:
        print(f"error: {arguments.source}/{problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
