"""Writes what a search can find in a pack as JSON lines, one object of index fields for each document."""

import argparse
import json
from dataclasses import dataclass
from pathlib import Path

from chapters import sections_of
from checker import qml_strings
from sources import Sources


def value(record, key, default=""):
    """Null stands for a field that is not set."""
    return default if record.get(key) is None else record[key]


def joined(*texts):
    return "\n".join(dict.fromkeys(text for text in texts if text))


@dataclass
class Document:
    kind: str
    name: str
    index: str
    title: str
    parent_title: str
    content: str
    other_title: str = ""

    def fields(self):
        return {
            "content-title": joined(self.title, self.other_title),
            "content": self.content,
            "document-name": self.name,
            "document-title": self.title,
            "document-holder": "" if self.parent_title == self.title else self.parent_title,
            "document-index": self.index,
            "document-type": self.kind,
        }


class Holder:
    def __init__(self, sources, path):
        self.sources = sources
        self.name = Path(path).stem
        record = json.loads(sources.text(path))
        self.title = value(record, "title")
        self.description = value(record, "description")
        self.type = value(record, "contentType", "Description")
        self.is_published = value(record, "hasPublished", True)
        # A hit cannot open a map of the 3D scene, so those are never indexed.
        self.should_index = self.is_published and value(record, "hasSearchIndex", True) and self.type != "NormalHotspot"
        slots = [(self.item_of(slot), value(slot, "hasSearchIndex", False)) for slot in value(record, "contents", [])]
        self.shown = [(item, should_index) for item, should_index in slots if item is not None]

    def item_of(self, slot):
        """The item that a slot shows, or None."""
        if not value(slot, "hasPublished", True):
            return None
        if not slot.get("contentAsset"):
            return slot.get("content")
        item = json.loads(self.sources.text(f"Items/{slot['contentAsset']}.json"))
        return item | {"name": item.get("contentName")}

    def has(self, kind):
        return any(item.get("kind") == kind for item, _ in self.shown)

    def text_of(self, item):
        own_page = self.item_of(item["content"]) if item.get("hasContent") and item.get("content") else None
        texts = (item.get(key) for key in ("status", "cause", "description"))
        return joined(*texts, own_page and joined(own_page.get("title"), self.text_of(own_page)))

    def maps(self):
        return [item for item, _ in self.shown if item.get("kind") == "hotspot"]

    def names_on_maps(self):
        return {text for item in self.maps() for _, _, text in qml_strings(self.sources.text(item["hotspot"]))}

    def map_title(self):
        """What the page says while it shows the holder's map."""
        return next((item["title"] for item in self.maps() if item.get("title")), self.title)


def chapter_documents(holder, item):
    name, chapter_title = item["name"], value(item, "title")
    for position, section in enumerate(sections_of(holder.sources.text(f"Catalogue/{name}.html"))):
        if position == 0:
            text = joined(item.get("description"), section.text)
            yield Document("ManualBook", name, section.anchor, chapter_title, holder.title, text, section.heading)
        else:
            title = section.heading or chapter_title
            yield Document("ManualBook", name, section.anchor, title, chapter_title, section.text)


def holder_documents(holder):
    """A document for each indexed item. The holder's own texts go with the first, since both open the same place."""
    kind = "DashboardDisplay" if holder.type == "UiHotspot" else "ContentList"
    documents = []
    for position, (item, should_index) in enumerate(holder.shown):
        if should_index and item.get("kind") == "html":
            yield from chapter_documents(holder, item)
        elif should_index:
            title = item.get("title") or holder.title
            documents.append(Document(kind, holder.name, str(position), title, holder.title, holder.text_of(item)))

    if holder.shown and not holder.has("html"):
        if not documents or documents[0].index != "0":
            documents.insert(0, Document(kind, holder.name, "0", holder.title, "", ""))
        documents[0].other_title = holder.title
        documents[0].content = joined(holder.description, documents[0].content)
    yield from documents


def lamp_maps(holders):
    """For each holder named on a dashboard map, the map that names the fewest others: one made to explain that holder
    wins over one that shows many. Such a map need not be found by a search of its own."""
    known = {holder.name for holder in holders}
    maps = sorted((holder for holder in holders if holder.is_published and holder.type == "UiHotspot"), key=lambda h: h.name)
    found = {}
    for holder in maps:
        names = holder.names_on_maps() & known
        for name in names:
            if name not in found or len(names) < found[name][0]:
                found[name] = (len(names), holder)
    return {name: holder for name, (_, holder) in found.items()}


def documents_of(sources):
    holders = [Holder(sources, path) for path in sources.names if path.startswith("Holders/") and path.endswith(".json")]
    map_by_name = lamp_maps(holders)

    seen = set()
    for holder in (holder for holder in holders if holder.should_index):
        # A warning lamp has no page of its own: it is explained on the map that shows it.
        lamp_map = map_by_name.get(holder.name) if holder.has("cluster") else None
        for document in holder_documents(holder):
            if (place := (document.kind, document.name, document.index)) in seen:
                continue
            seen.add(place)
            if lamp_map:
                document.kind, document.name = "DashboardDisplay", lamp_map.name
                document.parent_title = lamp_map.map_title()
            yield document


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the pack's sources, already checked")
    parser.add_argument("target", type=Path, help="the file to write")
    arguments = parser.parse_args()
    lines = [json.dumps(document.fields(), ensure_ascii=False) + "\n" for document in documents_of(Sources(arguments.source))]
    arguments.target.write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
