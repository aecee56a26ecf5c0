"""The drawings in the engine bay. No two are alike, which lets the camera recognise the bay."""

import random

import symbols

BLACK, CASE, LIGHT, YELLOW, RED = "#121214", "#3b3d44", "#e8ebf0", "#ffc928", "#d8262c"


def _barcode(tile, x, y, width, height, seed):
    chance, at = random.Random(seed), x - width / 2
    while at < x + width / 2:
        bar = chance.choice((0.8, 1.4, 2.6))
        tile.rect(at + bar / 2, y, bar, height, BLACK)
        at += bar + chance.choice((0.9, 1.8))


def _sticker(tile, x, y, width, height, colour, heading, pictograms, note):
    tile.rect(x, y, width, height, colour, 3)
    tile.rect(x, y + height * 0.35, width - 4, height * 0.23, BLACK, 2)
    tile.text(x, y + height * 0.35, heading, height * 0.17, colour)
    for i, pictogram in enumerate(pictograms):
        tile.symbol(x + (i + 0.5 - len(pictograms) / 2) * width / len(pictograms), y - height * 0.03, pictogram,
                    height * 0.38, BLACK)
    tile.text(x, y - height * 0.36, note, height * 0.12, BLACK)


def _screws(tile, *places):
    for i, (x, y) in enumerate(places):
        tile.circle(x, y, 7, "#b7bcc5", BLACK, 2)
        tile.text(x, y, "+", 13, BLACK, 25 * i)


def engine_cover(atlas):
    tile = atlas.tile(480, 320, 1900, CASE)
    tile.polygon([(-40, 135), (215, 135), (215, -20), (10, -20)], "#b9bec7", BLACK, 3)
    tile.symbol(30, 72, symbols.EMBLEM, 72, BLACK)
    tile.text(140, 88, "1.6", 54, BLACK)
    tile.text(130, 38, "TURBO", 30, RED)
    tile.text(112, 2, "DIRECT INJECTION", 15, BLACK)
    for i in range(5):
        tile.groove([(-205 + i * 12, -62 - i * 17), (60 - i * 26, -62 - i * 17)], BLACK, 7)
    tile.line([(-60, 135), (-4, -38), (215, -38)], RED, 6)
    tile.text(148, -72, "16 VALVE", 23)
    tile.rect(130, -115, 120, 40, LIGHT, 3)
    _barcode(tile, 130, -109, 104, 18, 1)
    tile.text(130, -126, "EN-4471 0926 K", 9, BLACK)
    tile.circle(-110, -20, 50, BLACK)
    tile.circle(-110, -20, 25, "#5a4218", "#9a9ea6", 5)
    tile.text(-135, 62, "SAE 5W-30", 19, YELLOW)
    tile.symbol(-170, 104, symbols.OIL, 44, YELLOW)
    tile.symbol(-112, 104, symbols.BOOK, 32)
    _screws(tile, (-212, 132), (-212, -132), (212, -132), (-205, 10))
    return tile


def battery(atlas):
    tile = atlas.tile(260, 175, 2000, "#26282d")
    tile.rect(0, -32, 236, 92, "#1c56b8", 4)
    tile.polygon([(-118, -78), (-118, 14), (-10, 14), (-40, -78)], LIGHT)
    tile.text(-70, -12, "12V", 36, "#1c56b8")
    tile.text(-75, -44, "60Ah", 22, BLACK)
    tile.text(-78, -66, "540 A (EN)", 11, RED)
    _sticker(tile, 52, -32, 116, 76, YELLOW, "DANGER", (symbols.FLAME, symbols.WARNING, symbols.BOOK),
             "ACID · GAS · Pb")
    for x in (-40, -14, 12):
        tile.circle(x, 52, 10, "#4c4f58", BLACK, 2)
        tile.groove([(x - 5, 52 + x / 9), (x + 5, 52 - x / 9)], BLACK, 2)
    tile.circle(42, 52, 9, "#37d067", LIGHT, 2)
    tile.text(-60, 28, "+", 24, "#ff5c5c")
    tile.text(68, 32, "−", 26)
    return tile


def fuse_box(atlas):
    tile = atlas.tile(200, 150, 2000, "#303238")
    tile.text(18, 52, "FUSE & RELAY", 16)
    tile.symbol(-72, 50, symbols.BOLT, 30, YELLOW)
    chance = random.Random(5)
    for y in (16, -12):
        for x in range(-76, 20, 19):
            rating, colour = chance.choice((("5", "#d9a05b"), ("10", "#f0564e"), ("15", "#58a6ff"), ("20", YELLOW),
                                            ("30", "#58d68a")))
            tile.rect(x, y, 15, 22, colour, 2)
            tile.text(x, y, rating, 9, BLACK)
    for x, y, name in ((58, 12, "R1"), (62, -38, "R2"), (8, -46, "R3")):
        tile.rect(x, y, 38, 32, "none", 3, LIGHT, 1.5)
        tile.text(x, y, name, 14)
    tile.symbol(-60, -48, symbols.BOOK, 28)
    return tile


def air_filter(atlas):
    tile = atlas.tile(300, 190, 1700, "#45484f")
    for i in range(7):
        tile.groove([(-125 + i * 19, -70), (-125 + i * 19, 66 - i * i * 2)], BLACK, 7)
    tile.text(55, 56, "AIR FILTER", 23)
    _sticker(tile, 70, -22, 116, 84, LIGHT, "SERVICE", (symbols.RECIRCULATE, symbols.BOOK), "EVERY 20 000 km")
    _screws(tile, (-132, 78), (134, 76), (134, -78))
    return tile


def _tank(atlas, width, length, colour, name):
    tile = atlas.tile(width, length, 1600, colour)
    tile.rect(0, -length * 0.1, width * 0.7, length * 0.55, "#ffffff55", 14)
    tile.text(0, -length * 0.31, name, width * 0.11, BLACK)
    return tile


def coolant_tank(atlas):
    tile = _tank(atlas, 150, 200, "#f0b9c4", "COOLANT")
    tile.text(-26, -26, "MAX ▲", 12, BLACK)
    tile.text(28, -40, "MIN ▼", 12, BLACK)
    return tile


def brake_tank(atlas):
    return _tank(atlas, 110, 110, "#eadfb4", "DOT 4")


def _cap(atlas, colour, ink, pictogram, words):
    tile = atlas.tile(72, 72, 2400, colour)
    tile.symbol(0, 5, pictogram, 29, ink)
    tile.text(0, -15, words, 8, ink)
    return tile


def oil_cap(atlas):
    return _cap(atlas, YELLOW, BLACK, symbols.OIL, "ENGINE OIL")


def coolant_cap(atlas):
    return _cap(atlas, "#23252a", YELLOW, symbols.COOLANT, "HOT!")


def brake_cap(atlas):
    return _cap(atlas, "#23252a", YELLOW, symbols.BRAKE, "BRAKE")


def washer_cap(atlas):
    return _cap(atlas, "#1f6fe0", LIGHT, symbols.WASHER, "WASHER")


def radiator_cap(atlas):
    return _cap(atlas, "#ff8a1f", BLACK, symbols.WARNING, "1.1")


def radiator(atlas):
    tile = atlas.tile(720, 60, 1500, "#a9aeb7")
    for x in range(-220, 350, 7):
        tile.groove([(x, -20), (x + 3, 20)], "#3a3c42", 2.5)
    tile.rect(-60, 0, 130, 34, BLACK, 3)
    tile.text(-60, 0, "RADIATOR", 18)
    tile.rect(190, 0, 26, 56, CASE, 3)
    return tile


def front_panel(atlas):
    tile = atlas.tile(860, 115, 2000, "#33353b")
    _sticker(tile, -300, 0, 150, 84, YELLOW, "WARNING", (symbols.FAN, symbols.WARNING, symbols.BOOK),
             "FAN MAY START ANY TIME")
    _sticker(tile, -145, 2, 110, 72, "#9fe0b5", "A/C R-134a", (symbols.SNOW, symbols.FLAME), "475 g ± 25")
    tile.rect(0, 0, 96, 56, BLACK, 10, "#8f949e", 3)
    tile.line([(-24, -10), (-24, 12), (18, 12), (28, -6)], "#d0d4db", 8)
    tile.rect(165, 0, 170, 78, LIGHT, 3)
    tile.text(165, 26, "EMISSION CONTROL", 13, BLACK)
    tile.text(165, 8, "1598 cc · 110 kW · 95 RON", 10, BLACK)
    _barcode(tile, 150, -18, 116, 24, 2)
    tile.symbol(228, -18, symbols.ENGINE, 28, BLACK)
    _sticker(tile, 325, -2, 96, 70, "#ff9a4d", "HOT", (symbols.COOLANT, symbols.WARNING), "DO NOT OPEN")
    _screws(tile, (-405, 25), (-68, -32), (62, 34), (402, -20))
    return tile


def control_unit(atlas):
    tile = atlas.tile(200, 75, 1600, "#a9aeb7")
    for x in range(30, 92, 10):
        tile.groove([(x, -26), (x, 26)], "#4c4f58", 4)
    tile.rect(-38, 0, 104, 54, LIGHT, 3)
    tile.text(-38, 15, "ECU 7R-204", 13, BLACK)
    _barcode(tile, -38, -10, 88, 22, 3)
    return tile


def bulkhead(atlas):
    tile = atlas.tile(1100, 240, 700, "#55575d")
    chance = random.Random(11)
    for x in range(-500, 501, 100):
        tile.rect(x, chance.uniform(-30, 20), chance.uniform(50, 84), chance.uniform(70, 150), "#45474d", 16,
                  "#2b2c30", 4)
    tile.rect(-20, 96, 250, 34, "#c3c7ce", 4)
    tile.text(-20, 96, "SAMPLE0CAR0260417", 20, BLACK)
    return tile
