"""Checks which documents tools/index finds in small packs."""

import json
import tempfile
import unittest
from pathlib import Path

from documents import documents_of
from sources import Sources
from words import chapters_of, unknown_chapters, words_of


def slot(title, published=True, indexed=True, **item):
    return {"hasPublished": published, "hasSearchIndex": indexed, "content": {"title": title, **item}}


class Documents(unittest.TestCase):
    def found_in(self, files):
        """For each document: type, name, index, title, parent title, searched title and searched text."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, value in files.items():
            (root / name).parent.mkdir(exist_ok=True)
            (root / name).write_text(value if isinstance(value, str) else json.dumps(value), encoding="utf-8")
        keys = [f"document-{key}" for key in ("type", "name", "index", "title", "holder")] + ["content-title", "content"]
        return [tuple(document.fields()[key] for key in keys) for document in documents_of(Sources(root))]

    def test_a_chapter_gives_one_document_for_each_anchor(self):
        page = """<head><title>Tab</title><style>p {}</style></head>
            <section id="0"><h1>Oil</h1><nav><a href="#1">Level</a></nav><p>Why</p></section>
            <h2 id="1">The <b>level</b></h2><h3>Cold</h3><table id="t"><td>dip<b>stick</b></td><td>&lt;max</td></table>"""
        care = {"title": "Care", "contents": [slot("Engine oil", kind="html", name="oil")]}
        self.assertEqual(
            self.found_in({"Holders/care.json": care, "Holders/again.json": care, "Catalogue/oil.html": page}),
            [
                ("ManualBook", "oil", "0", "Engine oil", "Care", "Engine oil\nOil", "Why"),
                ("ManualBook", "oil", "1", "The level", "Engine oil", "The level", "Cold dipstick <max"),
            ],
        )

    def test_an_item_is_numbered_among_the_shown_ones(self):
        contents = [slot("Draft", published=False), {}, slot("Plain", indexed=False), {"hasSearchIndex": True, "contentAsset": "lock"}]
        files = {
            "Holders/doors.json": {"title": "Doors", "description": "Five", "contents": contents},
            "Items/lock.json": {"title": "Lock", "description": "Child lock"},
        }
        self.assertEqual(
            self.found_in(files),
            [
                ("ContentList", "doors", "0", "Doors", "", "Doors", "Five"),
                ("ContentList", "doors", "1", "Lock", "Doors", "Lock", "Child lock"),
            ],
        )

    def test_hidden_content_and_scene_maps_are_left_out(self):
        chapter = {"kind": "html", "name": "secret"}
        holders = {
            "unpublished": {"hasPublished": False, "contents": [slot("A"), slot("B", **chapter)]},
            "unindexed": {"hasSearchIndex": False, "contents": [slot("C")]},
            "scene": {"contentType": "NormalHotspot", "contents": [slot("D")]},
            "section": {"title": "E", "contents": [slot("F", published=False, **chapter)]},
        }
        files = {f"Holders/{name}.json": holder for name, holder in holders.items()}
        self.assertEqual(self.found_in(files | {"Catalogue/secret.html": '<p id="0">Secret</p>'}), [])

    def test_a_lamp_leads_to_the_map_that_shows_it_and_rather_to_one_made_for_it(self):
        lamps = slot(None, kind="hotspot", hotspot="Maps/Lamps.qml", hasContent=True, content=slot("Colours"))
        files = {
            "Holders/lamps.json": {"title": "Lamps", "contentType": "UiHotspot", "contents": [lamps]},
            "Holders/oil.json": {"title": "Oil", "contents": [slot("Oil", kind="cluster", status="Red", cause="Low")]},
            "Holders/fuel.json": {"title": "Fuel", "contents": [slot("Fuel", kind="cluster")]},
            "Maps/Lamps.qml": 'Lamp { content: "oil" }\nLamp { content: "fuel" }',
        }
        # Unindexed, and its map names one lamp.
        for_oil = {
            "Holders/lamps-oil.json": {
                "title": "Oil",
                "hasSearchIndex": False,
                "contentType": "UiHotspot",
                "contents": [slot("Lamps", kind="hotspot", hotspot="Maps/Oil.qml")],
            },
            "Maps/Oil.qml": 'import ".."\nLamps { contentHolder: "oil" }',
        }
        fuel = ("DashboardDisplay", "lamps", "0", "Fuel", "Lamps", "Fuel", "")
        colours = ("DashboardDisplay", "lamps", "0", "Lamps", "", "Lamps", "Colours")
        for extra, oil_map, oil_parent in ((), "lamps", "Lamps"), (for_oil, "lamps-oil", "Lamps"):
            with self.subTest(oil_map):
                found = self.found_in(files | dict(extra))
                self.assertCountEqual(
                    found, [colours, fuel, ("DashboardDisplay", oil_map, "0", "Oil", oil_parent, "Oil", "Red\nLow")]
                )


class Words(unittest.TestCase):
    def test_words_are_spelt_as_the_assistant_spells_them(self):
        self.assertEqual(words_of("روغنِ موتور‌ها، 5W-30 و كيسه"), {"روغن", "موتور", "ها", "5w", "30", "کیسه"})

    def test_an_answer_names_a_chapter_by_its_first_title(self):
        chapter = {"document-type": "ManualBook", "document-name": "tyres"}
        documents = [chapter | {"document-title": "Tyres"}, chapter | {"document-title": "Tread"}]
        answers = 'const ANSWERS = [\n  {\n    chapter: "Tyres",\n  },\n  {\n    chapter: "Tread",\n  },\n];\n'
        self.assertEqual(unknown_chapters(answers, chapters_of(documents)), [(6, "Tread")])


if __name__ == "__main__":
    unittest.main()
