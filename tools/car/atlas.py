"""Texture sheets: drawings in millimetres, y upwards, packed side by side and rendered to the three maps."""

import subprocess
from xml.sax.saxutils import escape

from geometry import polar

GUTTER = 12
BLANK = 96
PLACEHOLDER_SIZE = 128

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

    def __init__(self, atlas, corner, bounds, density):
        self._atlas, self._corner, self._bounds, self._scale = atlas, corner, bounds, density / 1000
        self.colour, self.relief = [], []

    def uv(self, x, y):
        """The place on the sheet of a point given in metres."""
        left, bottom, right, top = self._bounds
        x, y = max(left, min(right, x * 1000)), max(bottom, min(top, y * 1000))
        return ((self._corner[0] + (x - left) * self._scale) / self._atlas.size,
                (self._corner[1] + (top - y) * self._scale) / self._atlas.size)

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
    """A square sheet. Its top-left corner stays white for everything that has no drawing."""

    def __init__(self, name, size):
        self.name, self.size = name, size
        self.blank = (BLANK / 3 / size,) * 2
        self._tiles = []
        self._free = [(BLANK, 0, size - BLANK, BLANK), (0, BLANK, size, size - BLANK)]

    def tile(self, width, height, density, background, centre=(0, 0)):
        """Room for a drawing of that many millimetres, at `density` pixels a metre."""
        x, y = centre
        corner = self._reserve(*(round(side * density / 1000) + 2 * GUTTER for side in (width, height)))
        tile = Tile(self, corner, (x - width / 2, y - height / 2, x + width / 2, y + height / 2), density)
        bleed = 2000 * GUTTER / density
        tile.rect(x, y, width + bleed, height + bleed, background)
        self._tiles.append(tile)
        return tile

    def _reserve(self, width, height):
        fitting = [room for room in self._free if room[2] >= width and room[3] >= height]
        if not fitting:
            raise ValueError(f"The sheet '{self.name}' has no room for {width}x{height} more pixels.")
        x, y, room_width, room_height = room = min(fitting, key=lambda free: free[2] * free[3])
        self._free.remove(room)
        wide = room_width - width > room_height - height
        self._free += [(x + width, y, room_width - width, room_height if wide else height),
                       (x, y + height, width if wide else room_width, room_height - height)]
        return x + GUTTER, y + GUTTER

    def write(self, folder):
        """Renders the base, normal and metallic-gloss maps, and a small placeholder of each."""
        white = f'<rect width="{self.size}" height="{self.size}" fill="#fff"/>'
        relief = white + "".join(tile.svg("relief") for tile in self._tiles)
        maps = {
            "base": (white + "".join(tile.svg("colour") for tile in self._tiles), self.size),
            "normal": (f'{SLOPES}<g filter="url(#slopes)">{relief}</g>', self.size // 2),
            "gloss": (relief, self.size // 2),
        }
        for slot, (drawing, size) in maps.items():
            render(drawing, self.size, size, folder / f"{self.name}-{slot}.png")
            render(drawing, self.size, PLACEHOLDER_SIZE, folder / f"{self.name}-{slot}-small.png")


def render(drawing, units, pixels, path):
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {units} {units}" stroke-linecap="round" '
                f'stroke-linejoin="round" font-family="DejaVu Sans" font-weight="bold" font-size="20">{drawing}</svg>')
    subprocess.run(["rsvg-convert", "-w", str(pixels), "-h", str(pixels), "-o", path], input=document.encode(),
                   check=True)
