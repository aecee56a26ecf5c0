"""Runs tools/pack on small packs."""

import json
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import main
from animation import Animation

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" data-duration="2s">{}</svg>'
FADE = SVG.format('<rect opacity="0"><animate attributeName="opacity" values="1;0.5" begin="1s" dur="0.5s"/></rect>')


def holder(**item):
    return {"contents": [{"content": item}]}


SOUND_PACK = {
    "Categories/manual.json": {"contentHolders": ["body"]},
    "Holders/body.json": holder(kind="html", name="doors", id="1"),
    "Catalogue/doors.html": '<section id="0"><img src="../Images/door.svg"></section><a id="1" href="#0"></a>',
    "Images/door.svg": SVG.format(""),
    "Maps/Outside.qml": 'Hotspot { content: "body" }',
    "Targets/engine.json": {"orbits": []},
    "Holders/map-engine.json": {"contentType": "NormalHotspot", "contents": []},
}
# What the models' tool says that it made.
MODELS = {"made": ["Car/Engine/meshes/block.mesh", "Car/Engine/maps/paint.png", "Car/Engine/Engine.qml"]}


class PackTool(unittest.TestCase):
    def build(self, files, folder=None):
        """Writes the files (None removes one) and runs the tool on them."""
        self.folder = folder or Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.built = self.folder / "built"
        for name, value in files.items():
            path = self.folder / "pack" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if value is None:
                path.unlink()
            else:
                path.write_text(value if isinstance(value, str) else json.dumps(value), encoding="utf-8")
        (self.folder / "models.json").write_text(json.dumps(MODELS))
        command = [sys.executable, "-B", main.__file__, self.folder / "pack", self.built,
                   "--models", self.folder / "models.json"]
        return subprocess.run(command, capture_output=True, encoding="utf-8")

    def test_a_fault_fails_the_build_with_file_and_field(self):
        item = "contents[0].content"
        cases = [
            ("Categories/manual.json", {"contentHolders": ["body", "boot"]}, "contentHolders[1]"),
            ("Holders/a.json", '{"title": ', "malformed"),
            ("Holders/a.json", {"hasPublished": "no"}, "hasPublished"),
            ("Holders/a.json", {"hasIcon": "no"}, "hasIcon"),
            ("Holders/a.json", holder(hasVoiceOver=1), f"{item}.hasVoiceOver"),
            ("Holders/a.json", {"contents": [{"contentAsset": "gone"}]}, "contents[0].contentAsset"),
            ("Holders/a.json", holder(kind="film"), f"{item}.kind"),
            ("Holders/a.json", holder(titel="x"), f"{item}.titel"),
            ("Holders/a.json", holder(kind="image"), f"{item}.imageAsset"),
            ("Holders/a.json", holder(kind="video", videoAsset="Images/door.svg"), f"{item}.videoAsset"),
            ("Holders/a.json", holder(voiceOver="Audio/gone.ogg"), f"{item}.voiceOver"),
            ("Holders/a.json", holder(title="x", voiceOver="Audio/Spoken/../../../x.ogg"), f"{item}.voiceOver"),
            ("Holders/a.json", holder(kind="render", clip={"asset": "Timelines/gone.json"}), f"{item}.clip.asset"),
            ("Items/a.json", {"kind": "html", "contentName": "body"}, "contentName"),
            ("Items/a.json", {"kind": "html", "contentName": "doors", "contentID": "7"}, "contentID"),
            ("Catalogue/a.html", '\n<img src="../Images/gone.svg">', "line 2, <img src>"),
            ("Catalogue/a.html", '<a href="doors.html#7">', "line 1, <a href>"),
            ("Catalogue/a.html", '<link href="https://example.org/a.css">', "line 1, <link href>"),
            ("Maps/A.qml", 'Map {\n  rootContentHolder: "gone"\n}', "line 2, rootContentHolder"),
            ("Maps/A.qml", "Map { content: 'gone' }", "line 1, content"),
            ("Car/Car.qml", 'Model { source: "Engine/meshes/blok.mesh" }', "line 1, source"),
            ("Car/Car.qml", "Texture { source: 'Engine/maps/paint.jpg' }", "line 1, source"),
            ("Car/Car.qml", 'Texture { source: "../../paint.png" }', "line 1, source"),
            ("Targets/Targets.qml", 'ModelTarget { target: "Targets/engin.target" }', "line 1, target"),
            ("Targets/Targets.qml", 'ModelTarget { target: "Targets/sample.webm" }', "line 1, target"),
            ("Targets/Targets.qml", 'ModelTarget { rootContentHolder: "body" }', "line 1, rootContentHolder"),
            ("Maps/StartingMaps.qml", 'StartingMaps {\n  inside { contentHolder: "body" }\n}', "line 2, contentHolder"),
            ("Car/Car.qml", 'Model { source: "Car/Engine/meshes/block.mesh" }', "line 1, source"),
            ("Holders/a.json", holder(kind="image", imageAsset="Car/Engine/maps/pain.png"), f"{item}.imageAsset"),
            ("Timelines/a.json", {"tracks": [{"clip": "Audio/gone.ogg"}]}, "tracks[0].clip"),
            ("Images/a.svg", SVG.format("<mask/>"), "<mask>"),
            ("Video/a.svg", SVG.format('<g><animate attributeName="x" values="1;2 3" dur="1s"/></g>'), "malformed"),
        ]
        for name, value, field in cases:
            with self.subTest(name=name, field=field):
                result = self.build(SOUND_PACK | {name: value})
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(f"/{name}: {field}: ", result.stderr)

    def test_the_authoring_switches_are_accepted(self):
        switches = dict.fromkeys(("hasId", "hasName", "hasTitle", "hasDescription", "hasVoiceOver"), False)
        body = {"hasTitle": False, "hasDescription": False, "hasIcon": False} | holder(
            kind="html", name="doors", id="1", **switches
        )
        self.assertEqual(self.build(SOUND_PACK | {"Holders/body.json": body}).stderr, "")

    def test_paths_that_the_models_and_targets_make_are_found(self):
        car = """import "Engine" as Imported
Node {
    Imported.Engine { Model { source: 'Engine/meshes/block.mesh' } }
    Texture { source: "Engine/maps/paint.png" }  // "Engine/gone.png" in a comment is no path
}"""
        targets = "ModelTarget { target: 'Targets/engine.target'; rootContentHolder: 'map-engine' }"
        result = self.build(SOUND_PACK | {"Car/Car.qml": car, "Targets/Targets.qml": targets})
        self.assertEqual(result.stderr, "")

    def test_a_second_build_changes_only_what_changed(self):
        self.assertEqual(self.build(SOUND_PACK).stderr, "")
        (self.built / "Maps/Foreign.bin").touch()
        (self.built / "Images/door.svg").unlink()
        untouched = (self.built / "Holders/body.json").stat().st_mtime_ns

        self.build({"Maps/Outside.qml": None, "Catalogue/doors.html": '<p id="1">'}, self.folder)

        self.assertEqual([path.name for path in (self.built / "Maps").iterdir()], ["Foreign.bin"])
        self.assertEqual((self.built / "Catalogue/doors.html").read_text(), '<p id="1">')
        self.assertTrue((self.built / "Images/door.svg").exists())
        self.assertEqual((self.built / "Holders/body.json").stat().st_mtime_ns, untouched)

    def test_what_a_removed_source_made_leaves_the_pack_and_its_checksums(self):
        self.assertEqual(self.build(SOUND_PACK).stderr, "")
        # As the tracking and index steps left them: the first has its description still.
        made = ["Targets/engine.target", "Targets/door.target", "Targets/sample.webm", "SearchData/words.js"]
        for name in made:
            (self.built / name).parent.mkdir(parents=True, exist_ok=True)
            (self.built / name).write_text(name)
        # As the models' tool leaves the folder of a model that is gone.
        (self.built / "Car/Box/meshes").mkdir(parents=True)
        checksums = Path(main.__file__).with_name("checksums.py")
        subprocess.run([sys.executable, "-B", checksums, self.built, "--source", self.folder / "pack"], check=True)
        self.assertEqual([name for name in made if (self.built / name).exists()], ["Targets/engine.target"])
        self.assertFalse((self.built / "Car").exists())
        listed = [line.split("  ")[-1] for line in (self.built / "checksums.txt").read_text().splitlines()]
        self.assertIn("Targets/engine.target", listed)
        self.assertFalse(set(made[1:]) & set(listed))

    def test_media_are_made_from_text_and_follow_it(self):
        voiced = {"voiceOver": "Audio/Spoken/a.ogg", "kind": "video", "videoAsset": "Video/a.webm"}
        result = self.build({"Holders/a.json": holder(title="در", **voiced), "Video/a.svg": FADE, "Video/a.txt": "در"})
        self.assertEqual(result.stderr, "")
        self.assertEqual([path.name for path in (self.built / "Video").iterdir()], ["a.webm"])
        for codec in (b"V_VP8", b"A_VORBIS"):
            self.assertIn(codec, (self.built / "Video/a.webm").read_bytes())
        short = (self.built / "Audio/Spoken/a.ogg").stat().st_size

        sentence = "پیش از حرکت همه درها را ببندید و کمربند ایمنی را ببندید"
        result = self.build({"Holders/a.json": holder(title=sentence, **voiced), "Video/a.txt": sentence}, self.folder)
        self.assertGreater((self.built / "Audio/Spoken/a.ogg").stat().st_size, 2 * short)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Video/a.svg: cannot make Video/a.webm: the narration takes", result.stderr)

    def test_an_animation_rests_then_moves_then_holds(self):
        animation = Animation(FADE)
        opacities = [float(ElementTree.fromstring(animation.at(time))[0].get("opacity")) for time in (1.25, 0.5, 1, 2)]
        self.assertEqual(opacities, [0.75, 0, 1, 0.5])


if __name__ == "__main__":
    unittest.main()
