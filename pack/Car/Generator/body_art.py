"""The drawings on the body and the wheels."""

import symbols
from form import from_above, from_ahead, from_side
from geometry import Mesh, mix, polar


class Paintwork:
    """The painted skin seen from four sides. Each face takes the view that it faces most."""

    def __init__(self, atlas):
        self._views = {
            "side": (atlas.tile(4300, 1320, 400, "#fff", (0, 810)), from_side),
            "top": (atlas.tile(4300, 940, 400, "#fff", (0, 460)), from_above),
            "front": (atlas.tile(940, 1320, 400, "#fff", (460, 810)), from_ahead),
            "rear": (atlas.tile(940, 1320, 400, "#fff", (460, 810)), from_ahead),
        }

    @staticmethod
    def _facing(corners):
        x, y, z = (sum(corner[axis] for corner in corners) / len(corners) for axis in (3, 4, 5))
        return {"side": x, "top": y, "front": -z, "rear": z}

    def mapped(self, mesh):
        def mapped_face(face):
            facing = self._facing(face)
            return Mesh([face]).mapped(*self._views[max(facing, key=facing.get)])

        return Mesh.join(map(mapped_face, mesh.faces))

    def gap(self, border):
        for edge in border:
            facing = self._facing(edge)
            for name, (tile, view) in self._views.items():
                if facing[name] > max(facing.values()) - 0.3:
                    tile.groove(_millimetres(map(view, edge)), "#30282a", 7)

    def recess(self, z, y):
        self._views["side"][0].rect(z * 1000, y * 1000, 110, 66, "#999", 32)

    def sensor(self, end, x, y):
        self._views[end][0].groove([(x * 1000 + u, y * 1000 + v) for u, v in (polar(12, 30 * i) for i in range(13))],
                                   "#555", 4)


def _millimetres(points):
    return [(x * 1000, y * 1000) for x, y in points]


def _tile_for(atlas, outline, density, background):
    xs, ys = zip(*_millimetres(outline))
    left = max(min(xs), -10)
    return atlas.tile(max(xs) - left + 20, max(ys) - min(ys) + 20, density, background,
                      ((left + max(xs)) / 2, (min(ys) + max(ys)) / 2))


def _honeycomb(tile, right, bottom, top):
    for row, y in enumerate(range(bottom, top, 17)):
        for x in range(26 * (row % 2), right, 52):
            tile.groove([(x - 12, y), (x + 12, y)], "#050506", 15)


def headlamp(atlas, outline):
    tile = _tile_for(atlas, outline, 900, "#14171d")
    tile.polygon([(440, 655), (490, 636), (730, 656), (850, 730), (660, 718)], "#39404c")
    for x, y, radius in ((560, 672, 25), (650, 683, 28), (738, 697, 23)):
        tile.circle(x, y, radius, "#0d1017", "#c7d0dc", 5)
        tile.circle(x, y, radius * 0.58, "#dcebff")
    tile.line([(400, 654), (660, 730), (900, 757)], "#f4f9ff", 11)
    tile.line([(400, 654), (476, 630), (735, 651)], "#f4f9ff", 6)
    tile.line([(785, 685), (872, 735)], "#ffad33", 11)
    tile.polygon(_millimetres(outline), stroke="#08090b", line=9)
    return tile


def tail_lamp(atlas, outline):
    tile = _tile_for(atlas, outline, 800, "#2e060b")
    tile.line([(335, 936), (740, 952), (915, 938), (755, 866), (620, 872)], "#ff3b3b", 14)
    tile.line([(335, 936), (740, 952), (915, 938), (755, 866), (620, 872)], "#ff9d8c", 4)
    tile.line([(400, 893), (560, 890)], "#e9e4e4", 15)
    tile.line([(620, 908), (770, 910)], "#ff9d2e", 12)
    tile.polygon(_millimetres(outline), stroke="#120406", line=10)
    return tile


def grille(atlas, outline):
    tile = _tile_for(atlas, outline, 700, "#2c2f35")
    _honeycomb(tile, 440, 562, 685)
    tile.polygon(_millimetres(outline), stroke="#0a0a0c", line=10)
    tile.line([(0, 674), (420, 666)], "#e4e8ee", 11)
    return tile


def intake(atlas, outline):
    tile = _tile_for(atlas, outline, 600, "#2c2f35")
    _honeycomb(tile, 540, 242, 465)
    tile.line([(0, 243), (515, 243)], "#b9bec7", 14)
    return tile


def fog_lamp(atlas, outline):
    tile = _tile_for(atlas, outline, 600, "#131417")
    for y in (370, 395, 420):
        tile.groove([(640 + (y - 370) * 2, y), (795, y + 20)], "#2f3238", 7)
    tile.circle(690, 322, 31, "#242a33", "#aeb6c2", 6)
    tile.circle(690, 322, 19, "#eef5ff")
    return tile


def diffuser(atlas, outline):
    tile = _tile_for(atlas, outline, 330, "#24262b")
    for x in (70, 210, 350):
        tile.groove([(x, 180), (x, 300)], "#0b0b0d", 16)
    tile.line([(0, 335), (640, 325), (700, 240)], "#9aa0aa", 12)
    return tile


def bonnet_felt(atlas):
    tile = atlas.tile(900, 720, 260, "#3a3b40", (-1500, 350))
    for left, right, inner, outer in ((-1800, -1560, 40, 380), (-1500, -1220, 40, 300), (-1500, -1200, 360, 580)):
        tile.rect((left + right) / 2, (inner + outer) / 2, right - left, outer - inner, "#303136", 50, "#202124", 12)
    return tile


def number_plate(atlas):
    tile = atlas.tile(440, 100, 800, "#f2f3f5")
    tile.rect(-196, 0, 44, 100, "#1f4fa8")
    tile.text(20, 0, "SAMPLE", 68, "#16181d")
    tile.rect(0, 0, 434, 94, "none", 8, "#16181d", 6)
    return tile


def emblem(atlas):
    tile = atlas.tile(96, 96, 1100, "#14161b")
    tile.symbol(0, 0, symbols.EMBLEM, 92, "#eef1f6")
    return tile


def fuel_cap(atlas):
    tile = atlas.tile(170, 170, 1000, "#141417")
    tile.circle(0, 0, 50, "#34373e", "#050506", 5)
    tile.rect(0, 0, 92, 20, "#565a64", 9, "#101013", 3)
    tile.symbol(0, 29, symbols.FUEL, 24, "#ffd23c")
    tile.text(0, -28, "95", 20, "#ffd23c")
    return tile


def speaker(atlas):
    tile = atlas.tile(150, 150, 700, "#26282d")
    for radius in range(8, 66, 8):
        tile.arc(0, 0, radius, 0, 360, "#0f1012", 4)
    tile.circle(0, 0, 70, stroke="#aab0ba", line=5)
    return tile


def window_switches(atlas):
    tile = atlas.tile(70, 160, 1100, "#121316")
    for x in (-15, 15):
        for y in (-45, -5):
            tile.rect(x, y, 24, 32, "#383b43", 5, "#8d939e", 1.5)
            tile.symbol(x, y, symbols.ARROW_UP, 16)
    tile.circle(0, 48, 16, "#383b43", "#c9ced6", 3)
    return tile


def tyre_wall(atlas):
    tile = atlas.tile(680, 680, 600, "#2a2b2f")
    for angle in range(0, 360, 6):
        tile.groove([polar(322, angle), polar(340, angle + 2)], "#131315", 6)
    tile.circle(0, 0, 262, stroke="#1c1d20", line=4)
    for start, words in ((130, "225/45 R18"), (-50, "TUBELESS")):
        for i, letter in enumerate(words):
            tile.text(*polar(290, start - i * 6), letter, 32, "#55575e", start - i * 6 - 90)
    return tile


def brake_disc(atlas):
    tile = atlas.tile(340, 340, 600, "#8b8f96")
    tile.circle(0, 0, 95, "#2e3035")
    for angle in range(0, 360, 20):
        for t in (0, 0.5, 1):
            tile.circle(*mix(polar(112, angle), polar(152, angle + 10), t), 4, "#222")
    return tile
