"""Finds every malformed file and broken reference in the sources of a pack."""

import json
import posixpath
import re
import xml.etree.ElementTree as ElementTree

import content
import pages
from animation import SVG, Animation
from findings import Findings, Place

# The folders of a pack, and the suffixes of the files that JSON and QML can name.
FOLDERS = ("Audio", "Car", "Catalogue", "Categories", "Chatbot", "Holders", "Images", "Items", "Maps", "SearchData",
           "Targets", "Timelines", "Video")
SUFFIXES = ("bin", "css", "frag", "glb", "gltf", "hdr", "html", "jpeg", "jpg", "js", "json", "ktx", "mesh", "ogg", "png",
            "qml", "svg", "target", "txt", "vert", "webm", "webp")
PACK_PATH = re.compile(rf"(?:{'|'.join(FOLDERS)})/[\w/.-]+\.\w+")
FILE_PATH = re.compile(rf"(?:\.\.?/)*(?:[\w-][\w.-]*/)*[\w-][\w.-]*\.(?:{'|'.join(SUFFIXES)})")
QML_STRING = re.compile(r"""(?:(\w+)\s*:\s*)?(?:"((?:[^"\\]|\\.)*)"|'((?:[^'\\]|\\.)*)')""")
QML_HOLDER_PROPERTIES = ("content", "contentHolder", "rootContentHolder")
# Qt reads these addresses beside the file that sets them; the app's own types read paths from the pack's root.
QML_URL_PROPERTIES = ("source", "vertexShader", "fragmentShader")
# A target's holder, and a tab's in the 3D page's starting maps, open as a 3D map, which only such a holder has.
MAP_HOLDER_PROPERTIES = {"rootContentHolder": None, "contentHolder": "Maps/StartingMaps.qml"}
MAP_TYPE = "NormalHotspot"
# Lists of holders, written on one line.
QML_HOLDER_LISTS = ("contentHolders",)
# Checked by the models' tool, which names the files that it reads as sources rather than as parts of the built pack.
MODELS = "Car/models.json"

# The app's SVG renderer would silently draw a picture without these.
UNDRAWN_ELEMENTS = ("clipPath", "filter", "mask", "pattern")


def made_elsewhere(name):
    """Whether a file belongs to one of the other tools, whose outputs have no source of the same name."""
    return name.startswith(("Car/", "SearchData/", "Targets/")) and not name.endswith(".html")


def check_paths(place, value):
    """Checks the texts that are spelled like pack paths, in JSON whose format belongs to another reader."""
    if isinstance(value, (dict, list)):
        for key, member in value.items() if isinstance(value, dict) else enumerate(value):
            check_paths(place / key, member)
    elif isinstance(value, str) and PACK_PATH.fullmatch(value):
        place.require(value)


def check_json(place, text):
    if place.file == MODELS:
        return
    content.RULE_BY_FOLDER.get(place.file.partition("/")[0], check_paths)(place, json.loads(text))


def without_comment(line):
    quote = None
    for i, character in enumerate(line):
        if quote:
            quote = None if character == quote and line[i - 1] != "\\" else quote
        elif character in "\"'":
            quote = character
        elif line.startswith("//", i):
            return line[:i]
    return line


def qml_strings(text):
    """The quoted texts of QML that is not commented out, as line number, property name or "", and text."""
    for number, line in enumerate(text.splitlines(), 1):
        for name, double, single in QML_STRING.findall(without_comment(line)):
            yield number, name, double or single


def check_qml_path(place, value, is_url):
    """A path in QML is relative to the file, as Qt resolves a URL, or to the pack's root, as the app's own types do.
    An address of Qt's (`is_url`) is only ever read beside the file."""
    if not FILE_PATH.fullmatch(value):
        return
    folder = posixpath.dirname(place.file)
    beside = posixpath.normpath(posixpath.join(folder, value))
    from_root = value.split("/")[0] in FOLDERS and place.sources.provides(value)
    if from_root and not place.sources.provides(beside):
        if is_url:
            place.report(f"{value} is written from the pack's root, but Qt reads it beside {place.file}: "
                         f"write {posixpath.relpath(value, folder or '.')}")
    elif beside.startswith("../"):
        place.report(f"{value} is outside the pack")
    elif not place.sources.provides(beside):
        place.report(f"{value if value.split('/')[0] in FOLDERS else beside} is not in the pack")


def check_map_holder(place, key):
    """Reports a holder that opens as something else than the 3D map that its property needs."""
    name = f"Holders/{key}.json"
    try:
        holder = json.loads(place.sources.text(name))
        kind = holder.get("contentType", "Description")
    except (OSError, ValueError, AttributeError):
        return  # reported with the holder itself
    if kind != MAP_TYPE:
        place.report(f"{key} is no map: {name} has the contentType {kind}, and only a holder of the contentType "
                     f"{MAP_TYPE} opens as one")


def check_qml(place, text):
    in_list, last = False, 0
    for number, name, value in qml_strings(text):
        # A list of holders runs from its property to the end of its line.
        in_list = name in QML_HOLDER_LISTS or (in_list and not name and number == last)
        last = number
        field = place / f"line {number}, {name or 'text'}"
        if (name in QML_HOLDER_PROPERTIES or in_list) and value:
            needs_map = name in MAP_HOLDER_PROPERTIES and MAP_HOLDER_PROPERTIES[name] in (None, place.file)
            if field.require(f"Holders/{value}.json") and needs_map:
                check_map_holder(field, value)
        else:
            check_qml_path(field, value, name in QML_URL_PROPERTIES)


def check_svg(place, text):
    if place.file.startswith("Video/"):
        Animation(text)
        return
    root = ElementTree.fromstring(text)
    for name in UNDRAWN_ELEMENTS if place.file.startswith("Images/") else ():
        if root.find(f".//{SVG}{name}") is not None:
            (place / f"<{name}>").report("is not drawn by the app")


def check_html(place, text):
    pages.check(place, text, made_elsewhere)


CHECK_BY_SUFFIX = {"json": check_json, "qml": check_qml, "svg": check_svg, "html": check_html, "txt": lambda *_: None}


def check(sources):
    findings = Findings()
    for name in sources.names:
        if check_file := CHECK_BY_SUFFIX.get(name.rpartition(".")[2]):
            place = Place(sources, findings, name)
            try:
                check_file(place, sources.text(name))
            except (ValueError, ElementTree.ParseError) as error:
                place.report(f"malformed: {error}")
    return findings
