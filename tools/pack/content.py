"""Checks categories, holders and items: their fields and what those refer to."""

import pages
from findings import Speech
from sources import SPOKEN_FOLDER

TYPE_NAMES = {str: "a text", bool: "true or false", list: "a list", dict: "an object"}

# A rule is a function of a place and the value found there; it reports what is wrong with the value.


def has_type(place, value, expected):
    if not isinstance(value, expected):
        place.report(f"must be {TYPE_NAMES[expected]}")
    return isinstance(value, expected)


def text(place, value):
    return has_type(place, value, str)


def flag(place, value):
    return has_type(place, value, bool)


def one_of(*choices):
    return lambda place, value: value in choices or place.report(f"must be one of {', '.join(choices)}")


def file(*suffixes):
    def rule(place, value):
        if text(place, value) and place.require(value) and not value.endswith(suffixes):
            place.report(f"must be a {' or '.join(suffixes)} file")

    return rule


def asset_in(folder):
    return lambda place, value: text(place, value) and place.require(f"{folder}/{value}.json")


def list_of(element):
    def rule(place, values):
        if has_type(place, values, list):
            for index, value in enumerate(values):
                element(place / index, value)

    return rule


def record(place, value, rules, required=()):
    """Checks an object field by field; null stands for a field that is not set."""
    if not has_type(place, value, dict):
        return False
    for key in required:
        if value.get(key) is None:
            (place / key).report("is missing")
    for key, member in value.items():
        if key not in rules:
            (place / key).report("is not a known field")
        elif member is not None:
            rules[key](place / key, member)
    return True


image = file(".svg", ".png", ".jpg")
sound = file(".ogg")


def render_clip(place, value):
    record(place, value, {"asset": file(".json"), "type": one_of("StillImage", "Animation"), "loop": flag}, ["asset"])


def slot(place, value):
    rules = {"hasPublished": flag, "hasSearchIndex": flag, "content": inline_item, "contentAsset": asset_in("Items")}
    if record(place, value, rules) and value.get("content") is not None and value.get("contentAsset") is not None:
        place.report("has both content and contentAsset")


# By kind, an item's own fields. The first is its medium and must be set.
KINDS = {
    "basic": {},
    "html": {},
    "audio": {"audio": sound},
    "image": {"imageAsset": image},
    "video": {"videoAsset": file(".webm")},
    "render": {"clip": render_clip},
    "hotspot": {"hotspot": file(".qml"), "hasContent": flag, "content": slot},
    "cluster": {"icon": image, "status": text, "cause": text},
}


# The authoring tool's switches for a record's fields: kept, and read by nothing.
ITEM_TOGGLES = ("hasId", "hasName", "hasTitle", "hasDescription", "hasVoiceOver")
HOLDER_TOGGLES = ("hasTitle", "hasDescription", "hasIcon")


def voice_over_of(owner):
    def rule(place, value):
        if not (isinstance(value, str) and value.startswith(SPOKEN_FOLDER) and value.endswith(".ogg")):
            return sound(place, value)
        if ".." in value.split("/"):
            return place.report(f"{value} leaves {SPOKEN_FOLDER}")
        parts = (owner.get(key) for key in ("title", "status", "cause", "description"))
        speech = Speech(place.file, " ".join(f"{part.rstrip('.')}." for part in parts if part and isinstance(part, str)))
        if not speech.text:
            place.report("the item has no text to read aloud")
        elif (first := place.findings.spoken.setdefault(value, speech)).text != speech.text:
            place.report(f"{value} is already the voice-over of another item, in {first.origin}")

    return rule


def item(place, value, kinds, id_key, name_key):
    if not has_type(place, value, dict):
        return
    kind = value.get("kind", "basic")
    if not one_of(*kinds)(place / "kind", kind):
        return
    rules = dict.fromkeys(("kind", id_key, name_key, "title", "description"), text) | dict.fromkeys(ITEM_TOGGLES, flag)
    rules |= {"voiceOver": voice_over_of(value), "position": one_of("Left", "Right", "Center")} | KINDS[kind]
    record(place, value, rules, [name_key] if kind == "html" else list(KINDS[kind])[:1])
    if kind == "html" and isinstance(value.get(name_key), str):
        page = f"Catalogue/{value[name_key]}.html"
        if place.sources.provides(f"Holders/{value[name_key]}.json"):
            (place / name_key).report("a holder has this name too, and bookmarks could not tell the two apart")
        elif (place / name_key).require(page):
            pages.require_anchor(place / id_key, page, str(value.get(id_key) or "").strip())


def inline_item(place, value):
    item(place, value, KINDS, "id", "name")


def asset_item(place, value):
    item(place, value, [kind for kind in KINDS if kind != "cluster"], "contentID", "contentName")


def holder(place, value):
    rules = {
        "title": text,
        "description": text,
        "icon": image,
        "contentType": one_of("Description", "NormalHotspot", "UiHotspot"),
        "hasPublished": flag,
        "hasSearchIndex": flag,
        "contents": list_of(slot),
    } | dict.fromkeys(HOLDER_TOGGLES, flag)
    record(place, value, rules)


def category(place, value):
    record(place, value, {"contentHolders": list_of(asset_in("Holders"))}, ["contentHolders"])


RULE_BY_FOLDER = {"Categories": category, "Holders": holder, "Items": asset_item}
