"""The cabin: dashboard, steering wheel, console and seats."""

import cabin_art as art
from body import CABIN_FLOOR, HEADLINER, LEATHER
from form import AXLES, WHEEL_RADIUS
from geometry import rounded, steps
from parts import ALUMINIUM, CHROME, PIANO_BLACK, PLASTIC, PRINT, RUBBER, Finish, Part
from shapes import box, knob, lathe, loft, plate, rectangle, slab, torus, tube

DRIVER = -0.37
SOFT_TOUCH = Finish("#474b54", gloss=0.14)
DARK_LEATHER = Finish("#34363c", gloss=0.25)
CARPET = Finish("#33353a", gloss=0)
BACKLIT = PRINT._replace(glow=0.55)
SCREEN = Finish("#ffffff", gloss=0.2, glow=1.0)


def _panel(tile, width, height, radius=0.008, depth=0.02):
    return slab(rectangle(width, height, radius), depth).mapped(tile)


def _framed(part, place, tile, width, height, finish=BACKLIT, frame=ALUMINIUM, depth=0.04):
    part.add(place(plate(rectangle(width, height, 0.01)).mapped(tile).moved(0, 0, 0.002)), finish)
    part.add(place(slab(rectangle(width + 0.01, height + 0.01, 0.014), depth)), frame)


def _at(x, y, z, tilt=0, turn=0):
    return lambda mesh: mesh.turned(x=tilt, y=turn).moved(x, y, z)


def _dashboard(part):
    def section(x):
        screen_foot, sag = -1.0 + 0.31 * x * x, 0.085 * x * x
        profile = [(screen_foot, 0.975 - sag), (-0.68, 0.99 - sag), (-0.475, 0.975 - sag * 0.7), (-0.445, 0.90),
                   (-0.44, 0.78), (-0.47, 0.66), (-0.62, 0.54), (-0.86, 0.52)]
        return [(x, y, z) for z, y in rounded(profile, 0.03, 2)]

    lower, upper = loft([section(x) for x in steps(-0.765, 0.765, 22)]).cut([lambda p: p[1] - 0.785])
    part.add(upper, SOFT_TOUCH)
    part.add(lower, LEATHER)
    part.add(box(1.52, 0.008, 0.012).moved(0, 0.787, -0.438), ALUMINIUM)
    part.add(box(0.95, 0.003, 0.012).moved(0.28, 0.779, -0.439), Finish("#35d0ba", glow=1.0))
    part.add(_at(0.40, 0.845, -0.436, -2)(_panel(art.inlay(part.atlas), 0.38, 0.075)), PRINT._replace(gloss=0.5))
    part.add(_at(0.43, 0.712, -0.452, 14)(_panel(art.glovebox(part.atlas), 0.42, 0.11, 0.015)), PRINT)

    side_vent, centre_vent = art.vent(part.atlas, 120), art.vent(part.atlas, 130)
    for side in (-1, 1):
        _framed(part, _at(side * 0.675, 0.86, -0.428, -3), side_vent, 0.12, 0.06, PRINT)
        _framed(part, _at(side * 0.095, 0.835, -0.42, -5), centre_vent, 0.13, 0.06, PRINT)
    _framed(part, _at(0, 0.835, -0.416, -5), art.hazard_button(part.atlas), 0.036, 0.04, frame=PIANO_BLACK)
    _framed(part, _at(0, 0.975, -0.425, -10, -8), art.touchscreen(part.atlas), 0.29, 0.165, SCREEN, PIANO_BLACK, 0.025)

    climate = _at(0, 0.735, -0.40, -14)
    _framed(part, climate, art.climate(part.atlas), 0.31, 0.09, depth=0.08)
    for x in (-0.122, 0.122):
        dial = lathe([(0.024, 0), (0.023, 0.016), (0.019, 0.016), (0.019, 0)], 18)
        part.add(climate(dial.moved(x, 0.008, 0)), CHROME)
    start = _at(-0.198, 0.822, -0.44, -3)
    part.add(start(knob(0.019, 0.018, 18).mapped(art.start_button(part.atlas))), BACKLIT)
    part.add(start(knob(0.023, 0.014, 18)), CHROME)
    _framed(part, _at(-0.655, 0.74, -0.435, 5), art.light_panel(part.atlas), 0.13, 0.06, frame=PLASTIC)

    binnacle = _at(DRIVER, 0.935, -0.425, -10)
    part.add(binnacle(plate(rectangle(0.35, 0.135, 0.05)).mapped(art.cluster(part.atlas))), SCREEN)
    hood = [[(x, y + lift, z + (y + 0.06) * lean) for x, y in rectangle(width, height, 0.06)]
            for width, height, lift, z, lean in ((0.345, 0.13, 0, -0.002, 0), (0.352, 0.137, 0, 0.012, 0.35),
                                                 (0.366, 0.151, 0, 0.016, 0.35), (0.38, 0.162, 0, 0.004, 0.35),
                                                 (0.385, 0.165, 0, -0.06, 0), (0.33, 0.12, -0.005, -0.26, 0))]
    part.add(binnacle(loft(hood[1:])), DARK_LEATHER)
    part.add(binnacle(loft(hood[:2]).flipped()), PLASTIC)


def _steering_wheel(part):
    place = _at(DRIVER, 0.875, -0.215, -20)
    part.add(place(torus(0.175, 0.0175, 36)), DARK_LEATHER)
    part.add(place(box(0.135, 0.115, 0.07, 0.034).moved(0, -0.012, -0.012).mapped(art.horn(part.atlas))), PRINT)
    for side, tile in ((-1, art.cruise_buttons(part.atlas)), (1, art.audio_buttons(part.atlas))):
        part.add(place(box(0.125, 0.058, 0.024, 0.011).moved(side * 0.112, 0, -0.008)), DARK_LEATHER)
        part.add(place(_panel(tile, 0.074, 0.048, depth=0.006).moved(side * 0.108, 0, 0.007)), BACKLIT)
        part.add(place(tube([(side * 0.165, -0.034, 0), (side * 0.065, -0.044, 0.006), (side * 0.024, -0.095, 0.004),
                             (side * 0.02, -0.168, 0)], 0.0075, 0.03)), ALUMINIUM)
    part.add(place(box(0.04, 0.11, 0.016).moved(0, -0.115, -0.008)), PIANO_BLACK)
    part.add(place(box(0.115, 0.105, 0.26, 0.03).moved(0, -0.015, -0.16)), PLASTIC)
    part.add(place(box(0.018, 0.012, 0.09, 0.005).moved(-0.055, -0.078, -0.12)), ALUMINIUM)
    for side, tile in ((-1, art.light_stalk(part.atlas)), (1, art.wiper_stalk(part.atlas))):
        part.add(place(tube([(side * 0.05, 0.02, -0.1), (side * 0.17, 0.05, -0.075)], 0.008)), PLASTIC)
        part.add(place(box(0.085, 0.026, 0.026, 0.012).mapped(tile).turned(z=side * 13)
                       .moved(side * 0.205, 0.058, -0.07)), BACKLIT)
    for x, width in ((DRIVER + 0.12, 0.045), (DRIVER - 0.02, 0.09)):
        part.add(box(width, 0.09, 0.012, 0.005).turned(x=-35).moved(x, 0.39, -0.68), ALUMINIUM)


def _console(part):
    part.add(box(0.25, 0.32, 1.15, 0.03).moved(0, 0.42, -0.02), SOFT_TOUCH)
    part.add(box(0.27, 0.2, 0.14, 0.02).turned(x=-20).moved(0, 0.62, -0.48), PLASTIC)
    _framed(part, _at(0, 0.586, -0.1, -90), art.console(part.atlas), 0.19, 0.5, depth=0.02)
    part.add(lathe([(0.038, 0), (0.024, 0.022), (0.011, 0.045)], 12).turned(x=-90).moved(0.01, 0.587, -0.22), RUBBER)
    part.add(tube([(0.01, 0.6, -0.22), (0.01, 0.68, -0.215)], 0.008), CHROME)
    part.add(box(0.048, 0.05, 0.07, 0.023).turned(x=15).moved(0.01, 0.69, -0.215), DARK_LEATHER)
    part.add(box(0.026, 0.012, 0.045, 0.005).turned(x=15).moved(0.01, 0.711, -0.21), CHROME)
    part.add(box(0.21, 0.075, 0.34, 0.03).moved(0, 0.62, 0.36), LEATHER)


def _seats(part):
    quilt = art.quilting(part.atlas)

    def cushion(width, length):
        return box(width, length, 0.12, 0.045).mapped(quilt)

    def headrest(place, height):
        part.add(place(box(0.23, 0.16, 0.1, 0.048).moved(0, height, 0)), LEATHER)
        for x in (-0.05, 0.05):
            part.add(place(tube([(x, height - 0.15, 0), (x, height - 0.05, 0)], 0.006, sides=5)), CHROME)

    for x in (DRIVER, -DRIVER):
        base = _at(x, 0.44, 0.14, -82)
        back = _at(x, 0.76, 0.50, -16, 180)
        part.add(base(cushion(0.34, 0.52)), PRINT)
        part.add(back(cushion(0.34, 0.62)), PRINT)
        part.add(back(box(0.44, 0.6, 0.05, 0.022).moved(0, 0, -0.055)), DARK_LEATHER)
        for side in (-1, 1):
            part.add(base(box(0.09, 0.5, 0.16, 0.044).turned(y=side * 14).moved(side * 0.195, 0, 0.012)), DARK_LEATHER)
            part.add(back(box(0.09, 0.55, 0.17, 0.044).turned(y=side * 18).moved(side * 0.195, -0.02, 0.015)),
                     DARK_LEATHER)
        headrest(back, 0.41)
        part.add(box(0.38, 0.12, 0.44).moved(x, 0.33, 0.16), PLASTIC)

    part.add(box(1.2, 0.2, 0.48, 0.04).moved(0, 0.39, 1.03), DARK_LEATHER)
    part.add(_at(0, 0.73, 1.35, -18, 180)(box(1.2, 0.6, 0.1, 0.04)), DARK_LEATHER)
    for x in (-0.35, 0.35):
        back = _at(x, 0.75, 1.32, -18, 180)
        part.add(_at(x, 0.46, 1.02, -85)(cushion(0.4, 0.46)), PRINT)
        part.add(back(cushion(0.4, 0.56)), PRINT)
        headrest(back, 0.35)
    part.add(box(1.36, 0.02, 0.44).moved(0, 0.99, 1.64), CARPET)
    wheel_housing = lathe([(0.41, 0), (0.41, 0.2), (0, 0.2)]).turned(y=-90).moved(0.785, WHEEL_RADIUS, AXLES[1])
    part.add(wheel_housing.inside([lambda p: CABIN_FLOOR - p[1]]).both_sides(), CARPET)


def _roof_and_floor(part):
    part.add(box(1.5, 0.02, 1.84).moved(0, CABIN_FLOOR, 0.04), CARPET)
    part.add(box(1.18, 0.02, 0.9).moved(0, CABIN_FLOOR + 0.15, 1.45), CARPET)
    mirror = _at(0, 1.245, -0.26, 4, -14)
    part.add(mirror(box(0.23, 0.066, 0.03, 0.015)), PLASTIC)
    part.add(mirror(plate(rectangle(0.21, 0.05, 0.018)).mapped(art.mirror(part.atlas)).moved(0, 0, 0.016)), BACKLIT)
    part.add(tube([(0, 1.255, -0.27), (0, 1.29, -0.3), (0, 1.32, -0.32)], 0.01), PLASTIC)
    for x in (-0.33, 0.33):
        part.add(box(0.32, 0.016, 0.13, 0.008).turned(x=-10, z=-x * 14).moved(x, 1.372, -0.05), HEADLINER)


def build(atlas):
    part = Part("cabin", atlas)
    for add_to in (_dashboard, _steering_wheel, _console, _seats, _roof_and_floor):
        add_to(part)
    return part
