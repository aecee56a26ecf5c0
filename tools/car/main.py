"""Makes the 3D models that a pack names in Car/models.json: checks each glTF file, counts what it draws, converts it with
Qt's converter into a folder of its own, and writes one glTF of them all for the tracking tool."""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

import gltf_file
from sources import Sources

DECLARATION = "Car/models.json"
# Lists what this tool put into the built pack, and which sources it read, for the other tools.
RECORD = ".models.json"
TRIANGLE_LIMIT = 80_000
MODEL_SUFFIXES = (".gltf", ".glb")
ENTRY_FIELDS = {"file", "generator", "folder", "scale", "rotation", "position"}
# The scenes show a car from a few metres away; a model that is far larger is in other units than metres.
LARGEST_SIDE = 20
# The type in each model's folder that stands what it holds where the model stands in the car.
PLACEMENT = "Placement.qml"
PLACEMENT_QML = """import QtQuick3D
import Engine

// Made by the build from Car/models.json: stands what it holds where the models of this folder stand in the car.
WorldObject {{
    scale: Qt.vector3d({scale}, {scale}, {scale})
    eulerRotation: Qt.vector3d({turn[0]}, {turn[1]}, {turn[2]})
    position: Qt.vector3d({position[0]}, {position[1]}, {position[2]})
}}
"""


class Problem(Exception):
    pass


def field_problem(where, message):
    return Problem(f"{DECLARATION}: {where}: {message}")


def read_declaration(source):
    try:
        declaration = json.loads((source / DECLARATION).read_text(encoding="utf-8"))
    except FileNotFoundError:
        raise Problem(f"{DECLARATION}: is missing: it names the pack's 3D model") from None
    except ValueError as error:
        raise Problem(f"{DECLARATION}: malformed: {error}") from None
    if not isinstance(declaration, dict):
        raise field_problem("", "is not an object")
    if unknown := sorted(declaration.keys() - {"models", "triangleLimit"}):
        raise field_problem(unknown[0], "is not a field of this file")
    limit = declaration.get("triangleLimit", TRIANGLE_LIMIT)
    if not isinstance(limit, int) or isinstance(limit, bool) or limit <= 0:
        raise field_problem("triangleLimit", "is not a positive whole number")
    models = declaration.get("models")
    if not isinstance(models, list) or not models:
        raise field_problem("models", "lists no model")
    for i, entry in enumerate(models):
        where = f"models[{i}]"
        if not isinstance(entry, dict):
            raise field_problem(where, "is not an object")
        if unknown := sorted(entry.keys() - ENTRY_FIELDS):
            raise field_problem(f"{where}.{unknown[0]}", "is not a field of a model")
        if ("file" in entry) == ("generator" in entry):
            raise field_problem(where, "names either a file or a generator")
        for key in ("file", "generator", "folder"):
            if key in entry and not (isinstance(entry[key], str) and entry[key] and ".." not in Path(entry[key]).parts
                                     and not Path(entry[key]).is_absolute()):
                raise field_problem(f"{where}.{key}", "is not a path inside the pack")
        if "file" in entry and not entry["file"].endswith(MODEL_SUFFIXES):
            raise field_problem(f"{where}.file", "is not a .gltf or .glb file")
        scale = entry.get("scale", 1)
        if not is_number(scale) or not scale > 0:
            raise field_problem(f"{where}.scale", "is not a positive number")
        for key in ("rotation", "position"):
            value = entry.get(key, [0, 0, 0])
            if not (isinstance(value, list) and len(value) == 3 and all(map(is_number, value))):
                raise field_problem(f"{where}.{key}", "is not three numbers")
    return models, limit


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def placement(entry):
    """The model's scale, its turn in degrees about X, Y and Z, as Qt's eulerRotation gives it, and its position."""
    return entry.get("scale", 1), entry.get("rotation", [0, 0, 0]), entry.get("position", [0, 0, 0])


def placement_qml(place):
    scale, turn, position = place
    return PLACEMENT_QML.format(scale=f"{scale:g}", turn=[f"{angle:g}" for angle in turn],
                                position=[f"{number:g}" for number in position])


def check_size(i, model, origin, place):
    sides = gltf_file.size(model, place)
    if sides and max(sides) > LARGEST_SIDE:
        measures = " × ".join(f"{round(side, 2):g}" for side in sides)
        raise field_problem(f"models[{i}].scale", f"{origin} measures {measures} m once placed, more than the "
                                                  f"{LARGEST_SIDE} m that the scenes show: give it a scale to metres")


def digest_of(*parts):
    hashed = hashlib.sha256()
    for part in parts:
        hashed.update(part if isinstance(part, bytes) else repr(part).encode())
    return hashed.hexdigest()


class Maker:
    def __init__(self, source, target, stage, balsam):
        self.source, self.target, self.stage, self.balsam = source, target, stage, balsam
        self.sources = Sources(source)
        self.tool = digest_of(*(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))
        self.previous = self.read_record()

    def read_record(self):
        try:
            return json.loads((self.target / RECORD).read_text())
        except (OSError, ValueError):
            return {}

    def model_of(self, i, entry):
        """Runs the generator, if the model has one, and reads the file. Gives the model, the name it is known by and
        the files that the model's folder gets besides the converter's."""
        folder = self.stage / str(i)
        if "file" in entry:
            path = self.source / entry["file"]
            if not path.is_file():
                raise field_problem(f"models[{i}].file", f"{entry['file']} is not in the pack")
            return self.read(path, entry["file"]), entry["file"], {}

        script = self.source / entry["generator"]
        if not script.is_file():
            raise field_problem(f"models[{i}].generator", f"{entry['generator']} is not in the pack")
        made = folder / "made"
        inputs = digest_of(entry, *(path.read_bytes() for path in sorted(script.parent.rglob("*.py"))))
        stamp = folder / "generator.digest"
        if not (stamp.exists() and stamp.read_text() == inputs):
            shutil.rmtree(made, ignore_errors=True)
            made.mkdir(parents=True)
            stamp.unlink(missing_ok=True)
            run = subprocess.run([sys.executable, "-B", script, made], capture_output=True, encoding="utf-8")
            if run.returncode != 0:
                last = (run.stderr.strip().splitlines() or ["no message"])[-1]
                raise Problem(f"{entry['generator']}: failed: {last}")
            stamp.write_text(inputs)
        written = sorted(path for path in made.iterdir() if path.suffix in MODEL_SUFFIXES)
        if len(written) != 1:
            raise Problem(f"{entry['generator']}: wrote {len(written)} glTF files in place of one")
        model = self.read(written[0], f"{entry['generator']}'s {written[0].name}")
        buffers = {path for path in model.files if path.suffix == ".bin"}
        extras = {path.relative_to(made).as_posix(): path for path in sorted(made.rglob("*"))
                  if path.is_file() and path != written[0] and path not in buffers}
        return model, entry["generator"], extras

    @staticmethod
    def read(path, name):
        try:
            return gltf_file.read(path)
        except gltf_file.Malformed as error:
            raise Problem(f"{name}: malformed glTF: {error}") from None
        except OSError as error:
            raise Problem(f"{name}: cannot be read: {error.strerror}") from None

    def convert(self, i, entry, model):
        """The converter's files, by their names in the model's folder, and the placement. The model is converted as
        it stands, and the converter's component is made a placement of its own."""
        folder = self.stage / str(i)
        folder.mkdir(parents=True, exist_ok=True)
        document = gltf_file.combined([model], [(1, [0, 0, 0], [0, 0, 0])], folder)
        converted_input = folder / (model.path.stem + ".gltf")
        inputs = digest_of(self.tool, document, *(path.read_bytes() for path in model.files), model.binary or b"")
        output, stamp = folder / "converted", folder / "converted.digest"
        if not (stamp.exists() and stamp.read_text() == inputs):
            converted_input.write_text(json.dumps(document))
            shutil.rmtree(output, ignore_errors=True)
            stamp.unlink(missing_ok=True)
            command = [self.balsam, "--disable-findInvalidData", "--disable-calculateTangentSpace",
                       "--disable-optimizeMeshes", "-o", output, converted_input]
            run = subprocess.run(command, capture_output=True, encoding="utf-8",
                                 env=os.environ | {"QT_QPA_PLATFORM": "offscreen"})
            if run.returncode != 0 or not (output / "meshes").is_dir():
                raise Problem(f"{model.path.name}: the converter failed: {run.stderr.strip() or 'it wrote no mesh'}")
            for component in output.glob("*.qml"):
                component.write_text(component.read_text().replace("\nNode {", f"\n{Path(PLACEMENT).stem} {{", 1))
            stamp.write_text(inputs)
        files = {path.relative_to(output).as_posix(): path for path in sorted(output.rglob("*")) if path.is_file()}
        placed = folder / PLACEMENT
        if not placed.exists() or placed.read_text() != placement_qml(placement(entry)):
            placed.write_text(placement_qml(placement(entry)))
        # A generator brings its own materials and textures, so only the meshes are taken from the converter.
        return {name: path for name, path in files.items() if name.startswith("meshes/") or "file" in entry and (
            name.startswith("maps/") or "/" not in name and name.endswith(".qml"))} | {PLACEMENT: placed}

    def make(self):
        models, limit = read_declaration(self.source)
        made, origins, read, problems = {}, {}, [], []
        for i, entry in enumerate(models):
            try:
                model, origin, extras = self.model_of(i, entry)
                check_size(i, model, origin, placement(entry))
                files = extras | self.convert(i, entry, model)
            except Problem as problem:
                problems.append(str(problem))
                continue
            read.append((model, placement(entry), origin))
            folder = entry.get("folder", "Car")
            for name, path in files.items():
                output = f"{folder}/{name}"
                if output in made and name == PLACEMENT and made[output].read_text() == path.read_text():
                    continue
                if output in made and name == PLACEMENT:
                    problems.append(f"{DECLARATION}: {origins[output]} and {origin} share the folder {folder} but "
                                    f"not their placement: give each its own folder")
                elif output in made:
                    problems.append(f"{output}: made from both {origins[output]} and {origin}")
                elif self.sources.provides(output):
                    problems.append(f"{output}: made from {origin}, and also a file of the pack's own "
                                    f"({self.sources.by_output.get(output, output)})")
                else:
                    made[output], origins[output] = path, origin
        if problems:
            return problems

        triangles = sum(gltf_file.triangles(model) for model, _, _ in read)
        if triangles > limit:
            names = " and ".join(origin for _, _, origin in read)
            verb = "draws" if len(read) == 1 else "draw"
            return [f"{DECLARATION}: triangleLimit: {names} {verb} {triangles} triangles, more than the limit of {limit}"]

        self.stage.mkdir(parents=True, exist_ok=True)
        tracking = gltf_file.combined([model for model, _, _ in read], [place for _, place, _ in read], self.stage)
        # Its digest stands for the files that it names, so that the targets are made again when only those change.
        tracking["asset"]["extras"] = {"digest": digest_of(*(path.read_bytes() for model, _, _ in read
                                                             for path in model.files), *(model.binary or b""
                                                                                         for model, _, _ in read))}
        text, path = json.dumps(tracking), self.stage / "tracking.gltf"
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
        self.install(made, {entry.get("folder", "Car") for entry in models})
        inputs = sorted({entry["file"] for entry in models if "file" in entry} |
                        {path.relative_to(self.source).as_posix() for model, _, _ in read for path in model.files
                         if path.is_relative_to(self.source)})
        record = {"made": sorted(made), "inputs": inputs, "triangles": triangles}
        (self.target / RECORD).write_text(json.dumps(record, indent=1))
        print(f"The car draws {triangles} triangles.")
        return []

    def install(self, made, folders):
        """Copies what changed, and removes what an earlier model left: files of the last record, and any mesh or map in
        a model's folder that neither this tool nor the pack's sources make."""
        leftovers = set(self.previous.get("made", []))
        for folder in folders:
            for kind in ("meshes", "maps"):
                if (self.target / folder / kind).is_dir():
                    leftovers |= {path.relative_to(self.target).as_posix()
                                  for path in (self.target / folder / kind).rglob("*") if path.is_file()}
        for name in leftovers - made.keys():
            if not self.sources.provides(name):
                (self.target / name).unlink(missing_ok=True)
        for name, path in made.items():
            destination = self.target / name
            if destination.exists() and destination.read_bytes() == path.read_bytes():
                continue
            destination.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, destination)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the pack's sources")
    parser.add_argument("target", type=Path, help="the built pack")
    parser.add_argument("stage", type=Path, help="a folder for the steps in between")
    parser.add_argument("--balsam", required=True, help="Qt's converter")
    arguments = parser.parse_args()
    arguments.target.mkdir(parents=True, exist_ok=True)
    try:
        problems = Maker(arguments.source, arguments.target, arguments.stage, arguments.balsam).make()
    except Problem as problem:
        problems = [str(problem)]
    for problem in problems:
        print(f"error: {arguments.source}/{problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
