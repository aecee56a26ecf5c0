"""Runs tools/car on packs whose models are small glTF files, one of them from Debian's test models."""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).parents[2] / "tools/car/main.py"
# A glTF file that another program wrote: a box with a separate buffer and a texture.
FOREIGN_BOX = Path(os.environ.get("FOREIGN_BOX", ""))


def triangle(mesh="body", count=1):
    """A glTF file of `count` triangles, as its JSON and its buffer."""
    positions = struct.pack("<9f", 0, 0, 0, 1, 0, 0, 0, 1, 0)
    document = {
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": mesh, "mesh": 0}],
        "meshes": [{"name": mesh, "primitives": [{"attributes": {"POSITION": 0}}] * count}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                       "min": [0, 0, 0], "max": [1, 1, 0]}],
        "bufferViews": [{"buffer": 0, "byteLength": len(positions)}],
        "buffers": [{"uri": f"{mesh}.bin", "byteLength": len(positions)}],
    }
    return document, positions


class ModelsTool(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pack, self.built = self.folder / "pack", self.folder / "built"

    def add_triangle(self, name, mesh="body", count=1, **changes):
        document, buffer = triangle(mesh, count)
        document.update(changes)
        path = self.pack / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(document))
        (path.parent / f"{mesh}.bin").write_bytes(buffer)

    def declare(self, *models, **fields):
        (self.pack / "Car").mkdir(parents=True, exist_ok=True)
        (self.pack / "Car/models.json").write_text(json.dumps({"models": list(models), **fields}))

    def build(self):
        command = [sys.executable, "-B", TOOL, self.pack, self.built, self.folder / "stage",
                   "--balsam", os.environ["BALSAM"]]
        return subprocess.run(command, capture_output=True, encoding="utf-8",
                              env=os.environ | {"PYTHONPATH": str(TOOL.parents[1] / "pack")})

    def test_models_of_two_kinds_go_into_folders_of_their_own_and_leave_nothing_behind(self):
        generator = self.pack / "Car/Generator/make.py"
        generator.parent.mkdir(parents=True)
        generator.write_text(
            "import json, sys\nfrom pathlib import Path\nfrom shape import triangle\n"
            "document, buffer = triangle('wheel')\nfolder = Path(sys.argv[1])\n"
            "(folder / 'wheel.gltf').write_text(json.dumps(document))\n(folder / 'wheel.bin').write_bytes(buffer)\n"
            "(folder / 'textures').mkdir()\n(folder / 'textures/rim.png').write_bytes(b'png')\n")
        shutil.copyfile(__file__, generator.parent / "shape.py")
        shutil.copytree(FOREIGN_BOX.parent, self.pack / "Car/Models/box")
        self.declare({"generator": "Car/Generator/make.py"},
                     {"file": f"Car/Models/box/{FOREIGN_BOX.name}", "folder": "Car/Box", "scale": 0.5,
                      "rotation": [0, 90, 0], "position": [0, 0.2, 1]})
        (self.built / "Car/meshes").mkdir(parents=True)
        (self.built / "Car/meshes/body.mesh").write_text("left by another pack")

        result = self.build()
        self.assertEqual(result.returncode, 0, result.stderr)
        made = json.loads((self.built / ".models.json").read_text())
        self.assertIn("Car/meshes/wheel.mesh", made["made"])
        self.assertIn("Car/textures/rim.png", made["made"])
        self.assertIn("Car/Box/BoxTextured.qml", made["made"])
        self.assertTrue(any(name.startswith("Car/Box/maps/") for name in made["made"]))
        self.assertFalse((self.built / "Car/meshes/body.mesh").exists())
        self.assertEqual(made["triangles"], 13)
        # The inputs stay out of the built pack, and the tracking model shows both at their places.
        self.assertIn(f"Car/Models/box/{FOREIGN_BOX.name}", made["inputs"])
        tracking = json.loads((self.folder / "stage/tracking.gltf").read_text())
        placed = tracking["nodes"][-1]
        self.assertEqual((placed["scale"], placed["translation"]), ([0.5] * 3, [0, 0.2, 1]))
        self.assertEqual([round(number, 6) for number in placed["rotation"]], [0, 0.707107, 0, 0.707107])
        self.assertEqual(len(tracking["scenes"][0]["nodes"]), 2)
        # The same placement stands the converter's component, and any model that an author puts in it, in the car.
        placement = (self.built / "Car/Box/Placement.qml").read_text()
        for line in ("scale: Qt.vector3d(0.5, 0.5, 0.5)", "eulerRotation: Qt.vector3d(0, 90, 0)",
                     "position: Qt.vector3d(0, 0.2, 1)"):
            self.assertIn(line, placement)
        self.assertIn("\nPlacement {", (self.built / "Car/Box/BoxTextured.qml").read_text())
        self.assertIn("position: Qt.vector3d(0, 0, 0)", (self.built / "Car/Placement.qml").read_text())

        # A second model that takes the first one's place: what the first made goes.
        self.add_triangle("Car/Models/plate.gltf", mesh="plate")
        self.declare({"file": "Car/Models/plate.gltf"})
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual(sorted(path.name for path in (self.built / "Car/meshes").iterdir()), ["plate.mesh"])
        self.assertFalse((self.built / "Car/textures/rim.png").exists())

    def test_each_slip_fails_the_build_with_its_file_and_field(self):
        cases = [
            ("a misspelt model file", [{"file": "Car/Models/bdy.gltf"}], {},
             "Car/models.json: models[0].file: Car/Models/bdy.gltf is not in the pack"),
            ("an unknown field", [{"file": "Car/Models/a.gltf", "scael": 2}], {}, "Car/models.json: models[0].scael:"),
            ("a model whose buffer is missing", [{"file": "Car/Models/gone.gltf"}], {},
             "Car/Models/gone.gltf: malformed glTF: buffers[0].uri: lost.bin is not beside the model"),
            ("a model that names a file outside its folder", [{"file": "Car/Models/away.gltf"}], {},
             "Car/Models/away.gltf: malformed glTF: buffers[0].uri: ../../secret.bin is outside the model's folder"),
            ("a model that points past its lists", [{"file": "Car/Models/wrong.gltf"}], {},
             "Car/Models/wrong.gltf: malformed glTF: accessors[0].bufferView: 3 is not one of the 1 bufferViews"),
            ("a file that is no glTF", [{"file": "Car/Models/text.glb"}], {},
             "Car/Models/text.glb: malformed glTF: is not JSON"),
            ("two models with one mesh name", [{"file": "Car/Models/a.gltf"}, {"file": "Car/Models/b.gltf"}], {},
             "Car/meshes/body.mesh: made from both Car/Models/a.gltf and Car/Models/b.gltf"),
            ("a model and a mesh of the pack's own", [{"file": "Car/Models/a.gltf", "folder": "Car/Old"}], {},
             "Car/Old/meshes/body.mesh: made from Car/Models/a.gltf, and also a file of the pack's own"),
            ("a rotation that is no turn", [{"file": "Car/Models/a.gltf", "rotation": [90]}], {},
             "Car/models.json: models[0].rotation: is not three numbers"),
            ("a model in millimetres", [{"file": "Car/Models/a.gltf", "scale": 1000}], {},
             "Car/models.json: models[0].scale: Car/Models/a.gltf measures 1000 × 1000 × 0 m once placed, more than "
             "the 20 m that the scenes show"),
            ("two placements in one folder", [{"file": "Car/Models/a.gltf"}, {"file": "Car/Models/c.gltf", "scale": 2}],
             {}, "Car/models.json: Car/Models/a.gltf and Car/Models/c.gltf share the folder Car but not their placement"),
            ("too many triangles", [{"file": "Car/Models/a.gltf"}, {"file": "Car/Models/c.gltf", "folder": "Car/C"}],
             {"triangleLimit": 40}, "Car/models.json: triangleLimit: Car/Models/a.gltf and Car/Models/c.gltf draw "
                                    "41 triangles, more than the limit of 40"),
        ]
        self.add_triangle("Car/Models/a.gltf")
        self.add_triangle("Car/Models/b.gltf")
        self.add_triangle("Car/Models/c.gltf", mesh="cube", count=40)
        self.add_triangle("Car/Models/gone.gltf", buffers=[{"uri": "lost.bin", "byteLength": 36}])
        self.add_triangle("Car/Models/away.gltf", buffers=[{"uri": "../../secret.bin", "byteLength": 36}])
        self.add_triangle("Car/Models/wrong.gltf", accessors=[{"bufferView": 3, "componentType": 5126, "count": 3,
                                                               "type": "VEC3"}])
        (self.pack / "Car/Models/text.glb").write_text("a model")
        (self.pack / "Car/Old/meshes").mkdir(parents=True)
        (self.pack / "Car/Old/meshes/body.mesh").write_text("an author's mesh")
        for name, models, fields, message in cases:
            with self.subTest(name):
                self.declare(*models, **fields)
                result = self.build()
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(f"error: {self.pack}/{message}", result.stderr)


if __name__ == "__main__":
    unittest.main()
