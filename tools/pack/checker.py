"""Finds every malformed file and broken reference in the sources of a pack."""

import json
import re
import xml.etree.ElementTree as ElementTree

import content
import pages
from animation import SVG, Animation
from findings import Findings, Place

PACK_PATH = re.compile(r"(?:Audio|Images|Maps|Timelines|Video)/[\w/.-]+\.\w+")
QML_STRING = re.compile(r'(?:(\w+)\s*:\s*)?"([^"]*)"')
QML_HOLDER_PROPERTIES = ("content", "contentHolder", "rootContentHolder")
# Lists of holders, written on one line.
QML_HOLDER_LISTS = ("contentHolders",)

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
    content.RULE_BY_FOLDER.get(place.file.partition("/")[0], check_paths)(place, json.loads(text))


def check_qml(place, text):
    for number, line in enumerate(text.splitlines(), 1):
        in_list = False
        for name, value in [] if line.lstrip().startswith("//") else QML_STRING.findall(line):
            in_list = name in QML_HOLDER_LISTS or (in_list and not name)
            field = place / f"line {number}, {name or 'text'}"
            if (name in QML_HOLDER_PROPERTIES or in_list) and value:
                field.require(f"Holders/{value}.json")
            else:
                check_paths(field, value.removeprefix("../"))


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
