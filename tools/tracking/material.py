"""Makes the tracking benchmark's own material from the pack's models: footage through a calibrated lens, and a target of
a single view with a path far round it. The descriptions were written for the sample car; for a car without the nodes
that they name, the material is left out, with one line, and what an earlier build made of it is removed."""

import argparse
import json
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DESCRIPTIONS = ("engine", "dashboard", "lens", "wide", "single")
MADE = ("lens.webm", "lens.poses.json", "wide.webm", "wide.poses.json", "single.target")


def named_nodes(description):
    return set(description.get("turn", {})) | set(description.get("hide", []))


def run(command):
    result = subprocess.run(command, capture_output=True, encoding="utf-8", errors="replace")
    if result.returncode != 0:
        raise RuntimeError((result.stderr.strip() or f"{command[1]} failed").splitlines()[-1])
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tool", help="tracking-tool")
    parser.add_argument("model", type=Path, help="the glTF of all the pack's models")
    parser.add_argument("descriptions", type=Path, help="the folder of the material's descriptions")
    parser.add_argument("output", type=Path, help="where the material goes")
    parser.add_argument("stage", type=Path, help="a folder for the pictures in between")
    arguments = parser.parse_args()
    output = arguments.output
    output.mkdir(parents=True, exist_ok=True)

    descriptions = {name: json.loads((arguments.descriptions / f"{name}.json").read_text()) for name in DESCRIPTIONS}
    nodes = {node.get("name") for node in json.loads(arguments.model.read_text()).get("nodes", [])}
    if missing := sorted(set().union(*map(named_nodes, descriptions.values())) - nodes):
        for name in (*MADE, *(f"{name}.json" for name in DESCRIPTIONS)):
            (output / name).unlink(missing_ok=True)
        print(f"The tracking benchmark's lens, wide and single material is left out: the pack's models have no node "
              f"\"{missing[0]}\", which it was made for.")
        return 0

    for name in DESCRIPTIONS:
        shutil.copyfile(arguments.descriptions / f"{name}.json", output / f"{name}.json")
    tool, model = arguments.tool, str(arguments.model)
    pictures = arguments.stage / "single/pictures.json"

    def single_target():
        run([tool, "pictures", model, str(output / "single.json"), str(pictures)])
        run([tool, "target", model, str(pictures), str(output / "single.target")])

    def footage(name):
        run([tool, "footage", model, str(output / f"{name}.json"), str(output / f"{name}.webm")])

    try:
        with ThreadPoolExecutor(3) as pool:
            for job in [pool.submit(single_target), pool.submit(footage, "lens"), pool.submit(footage, "wide")]:
                job.result()
    except RuntimeError as error:
        print(f"error: the tracking benchmark's material: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
