"""The pieces that the car is exported in, and the finishes of their surfaces."""

from typing import NamedTuple

from geometry import cross, dot, sub, unit


class Finish(NamedTuple):
    """How a surface takes light. The colour multiplies the drawing, where there is one."""
    colour: str
    metal: float = 0.0
    gloss: float = 0.15
    glow: float = 0.0

    def linear_colour(self):
        return [(int(self.colour[i:i + 2], 16) / 255) ** 2 for i in (1, 3, 5)]


PAINT = Finish("#dc1f2e", 0.45, 1.0)
PLASTIC = Finish("#2b2d32", gloss=0.2)
RUBBER = Finish("#202124", gloss=0.08)
PIANO_BLACK = Finish("#101114", gloss=0.85)
CHROME = Finish("#e6e9ee", 1.0, 1.0)
ALUMINIUM = Finish("#c3c7ce", 0.6, 0.45)
GLASS = Finish("#0d141c", gloss=1.0)
DARKNESS = Finish("#0b0b0d", gloss=0.0)
PRINT = Finish("#ffffff", gloss=0.18)
LIT = Finish("#ffffff", gloss=0.7, glow=0.85)


class Part:
    """One mesh with one material. It is built in the car's coordinates and turns about `hinge`."""

    def __init__(self, name, atlas, hinge=(0, 0, 0), parent=None, material=None):
        self.name, self.atlas, self.hinge, self.parent = name, atlas, hinge, parent
        self.material = material or atlas.name
        # Where copies stand, as (name, position, degrees about Y), for a part that is used more than once.
        self.copies = []
        self.vertices, self.indices = [], []
        self._known = {}

    def add(self, mesh, finish):
        for triangle in mesh.triangles():
            area = cross(sub(triangle[1], triangle[0]), sub(triangle[2], triangle[0]))
            if dot(area, area) > 1e-14:
                self.indices += [self._index(corner, finish) for corner in triangle]

    def _index(self, corner, finish):
        uv = corner[6:] if any(corner[6:]) else self.atlas.blank
        key = (tuple(round(c, 5) for c in corner[:3]), tuple(round(c, 2) for c in corner[3:6]),
               tuple(round(c, 2) for c in uv), finish)
        if key not in self._known:
            self._known[key] = len(self.vertices)
            self.vertices.append(Vertex(key[0], unit(corner[3:6]), uv, finish))
        return self._known[key]


class Vertex(NamedTuple):
    position: tuple
    normal: tuple
    uv: tuple
    finish: Finish
    light: float = 1.0
