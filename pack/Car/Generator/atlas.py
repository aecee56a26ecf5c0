"""Texture sheets: drawings in millimetres, y upwards, packed side by side and rendered to the three maps."""

import math
import subprocess
from itertools import product
from xml.sax.saxutils import escape

from geometry import polar
from grey import make_grey

GUTTER = 12
BLANK = 96
# A placeholder is this many times smaller than its sheet, whose sides are multiples of that.
PLACEHOLDER_SHRINK = 16

# Turns the relief, white with dark grooves, into slopes along the sheet's two axes.
SLOPES = """<filter id="slopes" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
<feColorMatrix values="1 0 0 0 0  1 0 0 0 0  0 0 0 0 0  0 0 0 0 1" result="height"/>
<feOffset dx="2"/><feColorMatrix values="1 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0 1" result="left"/>
<feOffset in="height" dy="-2"/><feColorMatrix values="0 0 0 0 0  1 0 0 0 0  0 0 0 0 1  0 0 0 0 1" result="below"/>
<feComposite in="left" in2="below" operator="arithmetic" k2="1" k3="1" result="neighbours"/>
<feColorMatrix in="height" values="-1 0 0 0 1  0 -1 0 0 1  0 0 0 0 1  0 0 0 0 1"/>
<feComposite in2="neighbours" operator="arithmetic" k2=".5" k3=".5"/>
</filter>"""


class Tile:
    """One drawing of a sheet."""

    def __init__(self, corner, bounds, density):
        self._corner, self._bounds, self._scale = corner, bounds, density / 1000
        self.colour, self.relief = [], []

    def uv(self, x, y):
        """The place on the sheet, in pixels, of a point given in metres."""
        left, bottom, right, top = self._bounds
        x, y = max(left, min(right, x * 1000)), max(bottom, min(top, y * 1000))
        return self._corner[0] + (x - left) * self._scale, self._corner[1] + (top - y) * self._scale

    def svg(self, layer):
        left, _, _, top = self._bounds
        return (f'<g transform="translate({self._corner[0]} {self._corner[1]}) scale({self._scale} {-self._scale}) '
                f'translate({-left} {-top})">{"".join(getattr(self, layer))}</g>')

    def _shape(self, element, fill, stroke, width):
        self.colour.append(f'<{element} fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>')

    def rect(self, x, y, width, height, fill="none", radius=0, stroke="none", line=1):
        self._shape(f'rect x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}" rx="{radius}"',
                    fill, stroke, line)

    def circle(self, x, y, radius, fill="none", stroke="none", line=1):
        self._shape(f'circle cx="{x}" cy="{y}" r="{radius}"', fill, stroke, line)

    def polygon(self, points, fill="none", stroke="none", line=1):
        self._shape(f'polygon points="{_coordinates(points)}"', fill, stroke, line)

    def line(self, points, stroke, line=1):
        self._shape(f'polyline points="{_coordinates(points)}"', "none", stroke, line)

    def arc(self, x, y, radius, start, end, stroke, line=1):
        points = (polar(radius, start + (end - start) * i / 32) for i in range(33))
        self.line([(x + u, y + v) for u, v in points], stroke, line)

    def groove(self, points, stroke="#0c0c0e", line=3):
        """A line that is also sunk into the surface and takes no shine."""
        self.line(points, stroke, line)
        self.relief.append(f'<polyline points="{_coordinates(points)}" fill="none" stroke="#000" '
                           f'stroke-width="{line}"/>')

    def text(self, x, y, words, size, fill="#e8ebf0", turn=0, anchor="middle"):
        self.colour.append(f'<text transform="translate({x} {y}) rotate({turn}) scale({size / 20} {-size / 20})" '
                           f'y="7" fill="{fill}" text-anchor="{anchor}">{escape(words)}</text>')

    def symbol(self, x, y, path, size, stroke="#e8ebf0"):
        """A pictogram, drawn with y downwards in a square of 20 units around the origin."""
        self.colour.append(f'<path transform="translate({x} {y}) scale({size / 20} {-size / 20})" d="{path}" '
                           f'fill="none" stroke="{stroke}" stroke-width="1.7"/>')


def _coordinates(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


class Atlas:
    """A sheet as tall as its drawings need, since empty pixels cost the app memory too.

    Its top-left corner stays white for everything that has no drawing.
    """

    def __init__(self, name, width):
        self.name, self.width = name, width
        self.blank = (BLANK / 3,) * 2
        self._tiles = []
        self._taken = [(0, 0, BLANK, BLANK)]

    @property
    def height(self):
        return math.ceil(max(bottom for *_, bottom in self._taken) / PLACEHOLDER_SHRINK) * PLACEHOLDER_SHRINK

    def tile(self, width, height, density, background, centre=(0, 0)):
        """Room for a drawing of that many millimetres, at `density` pixels a metre."""
        x, y = centre
        corner = self._reserve(*(round(side * density / 1000) + 2 * GUTTER for side in (width, height)))
        tile = Tile(corner, (x - width / 2, y - height / 2, x + width / 2, y + height / 2), density)
        bleed = 2000 * GUTTER / density
        tile.rect(x, y, width + bleed, height + bleed, background)
        self._tiles.append(tile)
        return tile

    def _reserve(self, width, height):
        """Takes the highest free place, and of those the leftmost."""
        def is_free(x, y):
            return x + width <= self.width and not any(
                x < right and left < x + width and y < bottom and top < y + height
                for left, top, right, bottom in self._taken)

        columns, rows = ([0, *sorted(room[side] for room in self._taken)] for side in (2, 3))
        for y, x in product(rows, columns):
            if is_free(x, y):
                self._taken.append((x, y, x + width, y + height))
                return x + GUTTER, y + GUTTER
        raise ValueError(f"The sheet '{self.name}' is too narrow for a drawing of {width} pixels.")

    def write(self, folder):
        """Renders the base, normal and metallic-gloss maps, and a small placeholder of each."""
        white = f'<rect width="{self.width}" height="{self.height}" fill="#fff"/>'
        relief = white + "".join(tile.svg("relief") for tile in self._tiles)
        maps = {
            "base": (white + "".join(tile.svg("colour") for tile in self._tiles), 1),
            "normal": (f'{SLOPES}<g filter="url(#slopes)">{relief}</g>', 2),
            "gloss": (relief, 2),
        }
        size = self.width, self.height
        # The software renderer compiles a material's shaders for each mix of texture formats and of sides that are or
        # are not powers of two. With no such side and with placeholders in their sheet's formats, the car's materials
        # share one compilation, and a texture that replaces its placeholder needs none.
        for side in (*size, *(side // shrink for side in size for shrink in (2, PLACEHOLDER_SHRINK))):
            if side & (side - 1) == 0:
                raise ValueError(f"The sheet '{self.name}' would have a side of {side} pixels, a power of two.")
        for slot, (drawing, shrink) in maps.items():
            render(drawing, size, 1 / shrink, folder / f"{self.name}-{slot}.png")
            render(drawing, size, 1 / PLACEHOLDER_SHRINK, folder / f"{self.name}-{slot}-small.png")
        for suffix in ("", "-small"):
            make_grey(folder / f"{self.name}-gloss{suffix}.png")


def render(drawing, size, scale, path):
    width, height = size
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" stroke-linecap="round" '
                f'stroke-linejoin="round" font-family="DejaVu Sans" font-weight="bold" font-size="20">{drawing}</svg>')
    subprocess.run(["rsvg-convert", "-w", str(round(width * scale)), "-h", str(round(height * scale)), "-o", path],
                   input=document.encode(), check=True)
