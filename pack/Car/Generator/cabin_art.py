"""The drawings in the cabin."""

import random

import symbols
from geometry import polar

WHITE, DIM, ACCENT = "#eef1f6", "#8d95a6", "#35d0ba"
AMBER, RED, GREEN, BLUE = "#ffb547", "#ff4d4d", "#4be37a", "#4d9bff"
FASCIA, BUTTON = "#131418", "#30333b"


def _dial(tile, x, labels, needle, unit, red_from=None):
    def at(radius, share):
        u, v = polar(radius, 220 - 260 * share)
        return x + u, v

    tile.circle(x, 0, 58, "#0c1018", "#aeb6c4", 2)
    tile.arc(x, 0, 54, 220, 220 - 260 * needle, ACCENT, 2.5)
    ticks = (len(labels) - 1) * 4
    for i in range(ticks + 1):
        colour = RED if red_from and i / ticks >= red_from else WHITE
        tile.line([at(52, i / ticks), at(48.5 if i % 4 else 45, i / ticks)], colour, 0.7 if i % 4 else 1.6)
    for i, label in enumerate(labels):
        tile.text(*at(36, i / (len(labels) - 1)), str(label), 7.5)
    tile.line([at(0, needle), at(47, needle)], RED, 2.2)
    tile.circle(x, 0, 7, "#272c38", DIM, 1)
    tile.text(x, -17, unit, 5.5, DIM)


def _level(tile, x, symbol, share, low, high):
    for i in range(8):
        tile.rect(x - 17.5 + i * 5, -44, 3.6, 4, WHITE if i < share * 8 else "#39404f")
    tile.text(x - 25, -43, low, 5)
    tile.text(x + 25, -43, high, 5)
    tile.symbol(x, -32, symbol, 10)


def cluster(atlas):
    tile = atlas.tile(350, 135, 2800, "#05070b")
    _dial(tile, -108, range(9), 0.12, "x1000 rpm", 0.78)
    _dial(tile, 108, range(0, 241, 30), 0.0, "km/h")
    _level(tile, -108, symbols.COOLANT, 0.5, "C", "H")
    _level(tile, 108, symbols.FUEL, 0.75, "E", "F")
    tile.rect(0, -2, 86, 84, "#111a2b", 6, "#33405c", 1)
    tile.text(-26, 32, "10:24", 7)
    tile.text(26, 32, "23°C", 7)
    tile.text(0, 11, "P", 25, ACCENT)
    tile.text(0, -13, "6.4 L/100", 8)
    tile.text(0, -25, "A 318.7 km", 7, DIM)
    tile.text(0, -36, "24 905 km", 7, DIM)
    for x, symbol, colour in ((-36, symbols.BEAM, GREEN), (-12, symbols.SEATBELT, RED), (12, symbols.BRAKE, RED),
                              (36, symbols.ENGINE, AMBER)):
        tile.symbol(x, 53, symbol, 13, colour)
    for x, symbol, colour in ((-26, symbols.OIL, RED), (0, symbols.BATTERY, RED), (26, symbols.WASHER, AMBER)):
        tile.symbol(x, -55, symbol, 13, colour)
    return tile


def touchscreen(atlas):
    tile = atlas.tile(290, 165, 2600, "#0a0e17")
    tile.rect(-32, -6, 160, 140, "#1b2538", 5)
    tile.polygon([(-108, -72), (-108, -30), (-84, -22), (-66, -46), (-70, -72)], "#1c4a6b")
    tile.polygon([(4, 22), (40, 30), (44, 58), (12, 60)], "#22553f")
    chance = random.Random(7)
    for _ in range(46):
        tile.rect(chance.uniform(-100, 36), chance.uniform(-64, 54), chance.uniform(5, 15), chance.uniform(4, 11),
                  chance.choice(("#2a3750", "#334260", "#141c2c")), 1)
    for road in ([(-108, 20), (-60, 8), (-20, 16), (44, -4)], [(-70, 60), (-60, 8), (-44, -72)],
                 [(-4, 60), (-20, 16), (-12, -34), (20, -72)], [(-108, -10), (-52, -28), (-12, -34), (44, -30)]):
        tile.line(road, "#7382a1", 2.4)
    tile.line([(-48, -52), (-52, -28), (-12, -34), (-20, 16), (22, 3)], ACCENT, 3.6)
    tile.polygon([(-49, -44), (-41, -61), (-48, -57), (-55, -62)], WHITE)
    tile.circle(22, 3, 5, RED, WHITE, 1.5)
    tile.rect(-74, 48, 64, 20, "#0f7f70", 4)
    tile.text(-74, 48, "↱ 350 m", 10)
    for y, symbol in zip((48, 14, -20, -54), (symbols.HOME, symbols.MUSIC, symbols.PHONE, symbols.FAN)):
        tile.symbol(-129, y, symbol, 17, ACCENT if y == 48 else WHITE)
    tile.rect(97, 22, 84, 84, "#3a2a63", 5)
    tile.text(97, 48, "FM 93.5", 13)
    for i in range(13):
        tile.rect(64 + i * 5.5, 20, 3, chance.uniform(5, 28), "#c9b5ff", 1)
    tile.text(97, -8, "◀◀  ▶  ▶▶", 9)
    tile.rect(97, -51, 84, 50, "#1b2538", 5)
    tile.circle(74, -50, 10, AMBER)
    tile.text(112, -50, "23°", 18)
    tile.text(-100, 73, "10:24", 8)
    tile.text(118, 73, "4G ▂▄▆", 7)
    return tile


def _buttons(tile, y, xs, faces, width, height):
    for x, face in zip(xs, faces):
        tile.rect(x, y, width, height, BUTTON, 3, "#60656f", 0.7)
        if face.startswith("M") and len(face) > 6:
            tile.symbol(x, y, face, min(width, height) * 0.68)
        else:
            tile.text(x, y, face, min(height * 0.5, width * 1.15 / len(face)))


def climate(atlas):
    tile = atlas.tile(310, 90, 2200, FASCIA)
    for x, temperature in ((-122, "21.5"), (122, "23.0")):
        tile.arc(x, 8, 29, 200, 95, BLUE, 2.5)
        tile.arc(x, 8, 29, 85, -20, RED, 2.5)
        tile.text(x, 8, temperature, 11)
    tile.rect(0, 19, 160, 34, "#071a1e", 4, "#2a5b5c")
    tile.symbol(-62, 19, symbols.FAN, 20, ACCENT)
    for i in range(7):
        tile.rect(-40 + i * 8, 12 + i * 1.3, 5, 6 + i * 2.6, ACCENT if i < 4 else "#1c4244")
    tile.text(46, 19, "AUTO", 15, ACCENT)
    _buttons(tile, -24, range(-75, 76, 30),
             (symbols.DEFROST, "A/C", symbols.FAN, symbols.RECIRCULATE, symbols.SNOW, "OFF"), 27, 26)
    tile.text(-122, -34, "DUAL", 8, DIM)
    tile.text(122, -34, "SYNC", 8, AMBER)
    return tile


def vent(atlas, width):
    tile = atlas.tile(width, 60, 1500, "#4d515a")
    for y in range(-24, 25, 12):
        tile.groove([(-width / 2 + 7, y), (width / 2 - 7, y)], "#060607", 8)
    tile.rect(width / 10, 6, 24, 9, "#d5d9e0", 3)
    return tile


def hazard_button(atlas):
    tile = atlas.tile(36, 40, 2400, "#c4161f")
    tile.symbol(0, 0, symbols.HAZARD, 26)
    return tile


def start_button(atlas):
    tile = atlas.tile(40, 40, 2800, "#8f1219")
    tile.text(0, 4, "START", 7.5)
    tile.text(0, -5, "STOP", 7.5)
    tile.rect(0, 12, 8, 2, AMBER)
    return tile


def light_panel(atlas):
    tile = atlas.tile(130, 60, 1900, FASCIA)
    _buttons(tile, 0, (-42, 0, 42), (symbols.FOG, symbols.BEAM, symbols.FUEL), 36, 40)
    return tile


def inlay(atlas):
    tile = atlas.tile(380, 75, 1500, "#5a3d29")
    chance = random.Random(3)
    for _ in range(70):
        x, y, length = chance.uniform(-185, 90), chance.uniform(-34, 34), chance.uniform(30, 95)
        tile.line([(x, y), (x + length / 2, y + chance.uniform(-3, 3)), (x + length, y + chance.uniform(-2, 2))],
                  chance.choice(("#3d2718", "#7a5538", "#8d6745")), chance.uniform(0.7, 2))
    tile.text(125, -20, "SRS AIRBAG", 13, "#dcd3c6")
    tile.symbol(-160, 8, symbols.EMBLEM, 30, "#dcd3c6")
    return tile


def glovebox(atlas):
    tile = atlas.tile(420, 110, 900, "#b9814f")
    tile.groove([(-204, 50), (204, 50), (204, -50), (-204, -50), (-204, 50)], "#4b3019", 4)
    tile.rect(-90, 22, 90, 22, "#d5d9e0", 8, "#34363c", 4)
    tile.circle(-20, 22, 8, "#d5d9e0", "#34363c", 3)
    return tile


def horn(atlas):
    tile = atlas.tile(140, 150, 1900, "#34363c")
    tile.circle(0, -4, 24, "#111318")
    tile.symbol(0, -4, symbols.EMBLEM, 48, "#e5e9ef")
    tile.text(0, -42, "AIRBAG", 9, "#9aa0ab")
    tile.symbol(-42, 16, symbols.SPEAKER, 11, "#9aa0ab")
    return tile


def _button_pad(atlas, upper, lower):
    tile = atlas.tile(74, 48, 3000, FASCIA)
    _buttons(tile, 11, (-23, 0, 23), upper, 21, 20)
    _buttons(tile, -11, (-23, 0, 23), lower, 21, 20)
    return tile


def cruise_buttons(atlas):
    return _button_pad(atlas, (symbols.CRUISE, "RES", symbols.ARROW_UP), ("LIM", "SET", symbols.ARROW_DOWN))


def audio_buttons(atlas):
    return _button_pad(atlas, ("+", symbols.SPEAKER, symbols.PHONE), ("−", symbols.MUSIC, "OK"))


def _stalk(atlas, first, second):
    tile = atlas.tile(85, 26, 2400, "#24262b")
    tile.symbol(-22, 0, first, 14)
    tile.symbol(22, 0, second, 14)
    tile.rect(0, 0, 3, 26, "#c9ced6")
    return tile


def light_stalk(atlas):
    return _stalk(atlas, symbols.BEAM, symbols.FOG)


def wiper_stalk(atlas):
    return _stalk(atlas, symbols.WIPER, symbols.WASHER)


def console(atlas):
    tile = atlas.tile(190, 500, 1300, FASCIA)
    tile.rect(0, 222, 150, 36, "#08090b", 8, "#484c55", 2)
    tile.text(0, 222, "12V  ▭  USB", 15, DIM)
    tile.rect(10, 120, 84, 140, "#1e2026", 18, "#c9ced6", 3)
    for y, gear in zip((168, 136, 104, 72), "PRND"):
        tile.text(-58, y, gear, 24, AMBER if gear == "P" else WHITE)
    tile.text(72, 135, "+", 20)
    tile.text(72, 100, "−", 20)
    _buttons(tile, 0, (-50, 0, 50), ("(P)", "HOLD", "ECO"), 44, 44)
    tile.rect(-50, -16, 16, 3, RED)
    for y in (-95, -190):
        tile.circle(0, y, 41, "#050506", "#8f959f", 3)
        tile.circle(0, y - 4, 29, "#17181c")
    return tile


def quilting(atlas):
    tile = atlas.tile(400, 620, 600, "#b9814f")
    for y in range(-260, 261, 65):
        tile.groove([(-120, y), (0, y - 22), (120, y)], "#835630", 5)
    for x in (-125, 125):
        tile.groove([(x, -305), (x, 305)], "#6c4525", 6)
    return tile


def mirror(atlas):
    tile = atlas.tile(210, 50, 900, "#3d4657")
    tile.polygon([(-70, -12), (70, -12), (58, 17), (-58, 17)], "#8fa3bf")
    for x in (-40, 40):
        tile.rect(x, -12, 32, 22, "#6d4c30", 8)
    return tile
