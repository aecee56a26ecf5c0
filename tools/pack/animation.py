"""Evaluates the small subset of SVG animation that the pack's clips use."""

import re
import xml.etree.ElementTree as ElementTree

SVG = "{http://www.w3.org/2000/svg}"
NUMBER = re.compile(r"-?\d*\.?\d+")


def seconds_of(text):
    return float(text.removesuffix("s"))


class Track:
    """One <animate> or <animateTransform>: evenly spaced values, eased, the last of which stays."""

    def __init__(self, element, target):
        try:
            self.attribute = element.attrib["attributeName"]
            self.values = element.attrib["values"].split(";")
            self.duration = seconds_of(element.attrib["dur"])
        except KeyError as error:
            raise ValueError(f"an animation has no {error}") from None
        self.target = target
        self.function = element.get("type")
        self.begin = seconds_of(element.get("begin", "0"))
        self.repeats = float(element.get("repeatCount", "1").replace("indefinite", "inf"))
        if self.duration <= 0 or len(self.values) < 2 or len({len(NUMBER.findall(v)) for v in self.values}) != 1:
            raise ValueError(f"the animation of {self.attribute} needs a duration and two or more values of one shape")

    def value_at(self, time):
        cycles = (time - self.begin) / self.duration
        if cycles >= self.repeats:
            return self.values[-1]
        step, share = divmod(cycles % 1 * (len(self.values) - 1), 1)
        start, end = self.values[int(step)], iter(NUMBER.findall(self.values[int(step) + 1]))
        eased = share * share * (3 - 2 * share)
        return NUMBER.sub(lambda number: f"{float(number[0]) * (1 - eased) + float(next(end)) * eased:.3f}", start)

    def apply(self, time):
        if time >= self.begin:
            value = self.value_at(time)
            self.target.set(self.attribute, f"{self.function}({value})" if self.function else value)


class Animation:
    """An animated drawing whose root gives its length as data-duration. Raises ValueError for a malformed one."""

    def __init__(self, drawing):
        self.root = ElementTree.fromstring(drawing)
        self.seconds = seconds_of(self.root.get("data-duration", "0"))
        if self.seconds <= 0:
            raise ValueError("the root needs a data-duration")
        self.tracks = []
        for parent in list(self.root.iter()):
            for child in list(parent):
                if child.tag in (SVG + "animate", SVG + "animateTransform"):
                    self.tracks.append(Track(child, parent))
                    parent.remove(child)
        self.tracks.sort(key=lambda track: track.begin)
        self.resting = {track.target: dict(track.target.attrib) for track in self.tracks}

    def at(self, time):
        """The still drawing at `time` seconds."""
        for element, attributes in self.resting.items():
            element.attrib = dict(attributes)
        for track in self.tracks:
            track.apply(time)
        return ElementTree.tostring(self.root, encoding="unicode")
