"""The engine bay. Its parts are laid out for someone who stands at the nose and looks down."""

import engine_art as art
from geometry import Mesh, mix, polar, steps
from parts import ALUMINIUM, CHROME, PLASTIC, PRINT, RUBBER, Finish, Part
from shapes import box, knob, lathe, plate, rectangle, slab, torus, tube

CAST = Finish("#9a9ea6", 0.45, 0.3)
HOSE = Finish("#35363b", gloss=0.3)
YELLOW = Finish("#ffc928", gloss=0.3)
OIL_CAP = (0.21, 0.845, -1.40)


def _lying(x, y, z, slope=0):
    """Lays a shape down so that its drawing reads from the nose; `slope` lowers its front edge."""
    return lambda mesh: mesh.turned(x=slope - 90, y=180).moved(x, y, z)


def _case(part, place, tile, width, length, height, radius=0.015):
    """A box whose lid, at the given place, carries a drawing."""
    part.add(place(box(width, length, height, radius).mapped(tile).moved(0, 0, -height / 2)), PRINT)


def _cap(part, place, tile, radius, finish):
    part.add(place(knob(radius * 0.94, 0.024, 16).mapped(tile)), PRINT)
    grip = [polar(radius * (1.14 if i % 2 else 1.0), i * 22.5) for i in range(16)]
    part.add(place(slab(grip, 0.03).moved(0, 0, 0.017)), finish)


def _engine(part):
    part.add(box(0.52, 0.32, 0.3, 0.02).moved(0.1, 0.58, -1.42), CAST)
    _case(part, _lying(0.1, 0.835, -1.38, 8), art.engine_cover(part.atlas), 0.48, 0.32, 0.09, 0.03)
    for x in steps(-0.04, 0.23, 3):
        part.add(tube([(x, 0.765, -1.5), (x, 0.775, -1.61), (x, 0.68, -1.66), (x, 0.55, -1.6)], 0.026, 0.06, 9),
                 ALUMINIUM)
    part.add(tube([(-0.1, 0.79, -1.565), (0.29, 0.79, -1.565)], 0.007), CHROME)
    part.add(box(0.3, 0.2, 0.3, 0.04).moved(-0.28, 0.53, -1.42), CAST)

    part.add(tube([(0.305, 0.55, -1.6), (0.305, 0.76, -1.635)], 0.005), CHROME)
    part.add(torus(0.019, 0.0065, 12).turned(x=50).moved(0.305, 0.778, -1.645), YELLOW)

    pulleys = ((0.735, -1.36, 0.058), (0.70, -1.60, 0.038), (0.52, -1.46, 0.07))
    for y, z, radius in pulleys:
        wheel = lathe([(0, -0.018), (radius + 0.004, -0.018), (radius - 0.004, -0.012), (radius - 0.004, 0.012),
                       (radius + 0.004, 0.018), (0, 0.018)])
        part.add(wheel.turned(y=90).moved(0.39, y, z), ALUMINIUM)
    belt = [(0, y + v, z + u) for (y, z, radius), angles in zip(pulleys, ((-25, 100), (100, 215), (215, 335)))
            for u, v in (polar(radius, angle) for angle in steps(*angles, 4))]
    part.add(tube(belt + belt[:1], 0.004, 0, 4).scaled(3.6, 1, 1).moved(0.39, 0, 0), RUBBER)
    alternator = lathe([(0, 0), (0.05, 0), (0.06, 0.015), (0.06, 0.085), (0.045, 0.1), (0, 0.1)])
    part.add(alternator.turned(y=90).moved(0.27, 0.66, -1.68), CAST)
    part.add(Mesh.join(box(0.05, 0.006, 0.006).moved(0, 0.06, 0).turned(x=angle) for angle in range(-80, 81, 20))
             .moved(0.32, 0.66, -1.68), Finish("#c9702e", 0.6, 0.5))


def _battery(part):
    place = _lying(-0.43, 0.80, -1.44, 4)
    _case(part, place, art.battery(part.atlas), 0.26, 0.175, 0.2, 0.008)
    part.add(place(box(0.05, 0.045, 0.028, 0.008).moved(-0.095, 0.055, 0.012)), Finish("#e02424", gloss=0.3))
    part.add(place(knob(0.013, 0.024, 10).moved(0.095, 0.055, 0)), CHROME)
    part.add(tube([(-0.335, 0.815, -1.37), (-0.32, 0.83, -1.3), (-0.36, 0.8, -1.25)], 0.008), Finish("#d02020"))
    part.add(tube([(-0.525, 0.815, -1.385), (-0.58, 0.82, -1.37), (-0.63, 0.79, -1.33)], 0.008), HOSE)


def _air_intake(part):
    _case(part, _lying(-0.36, 0.755, -1.655, 10), art.air_filter(part.atlas), 0.3, 0.19, 0.18, 0.02)
    start, end = (-0.225, 0.73, -1.57), (-0.22, 0.78, -1.34)
    part.add(tube([(-0.26, 0.7, -1.64), start, end, (-0.12, 0.76, -1.25)], 0.034, sides=10), HOSE)
    for t in steps(0.2, 0.7, 5):
        part.add(torus(0.034, 0.006, 10).turned(x=-12).moved(*mix(start, end, t)), HOSE)
    part.add(torus(0.034, 0.004, 12).turned(x=-12).moved(*mix(start, end, 0.82)), CHROME)


def _fluids(part):
    _case(part, _lying(0.52, 0.815, -1.33), art.coolant_tank(part.atlas), 0.15, 0.2, 0.13, 0.04)
    _cap(part, _lying(0.52, 0.815, -1.30), art.coolant_cap(part.atlas), 0.034, PLASTIC)
    part.add(tube([(0.5, 0.76, -1.42), (0.47, 0.76, -1.55), (0.42, 0.7, -1.76)], 0.009), HOSE)

    _case(part, _lying(-0.25, 0.865, -1.17), art.brake_tank(part.atlas), 0.11, 0.11, 0.09, 0.02)
    _cap(part, _lying(-0.25, 0.865, -1.16), art.brake_cap(part.atlas), 0.028, YELLOW)
    part.add(knob(0.1, 0.06).turned(y=180).moved(-0.25, 0.72, -1.09), PLASTIC)

    part.add(box(0.12, 0.16, 0.13, 0.03).moved(0.52, 0.61, -1.65), Finish("#d9e3ea"))
    part.add(tube([(0.52, 0.66, -1.65), (0.52, 0.745, -1.65)], 0.022, sides=10), Finish("#d9e3ea"))
    _cap(part, _lying(0.52, 0.745, -1.65, 8), art.washer_cap(part.atlas), 0.034, Finish("#1f6fe0", gloss=0.3))


def _structure(part):
    _case(part, _lying(0, 0.735, -1.875, 14), art.front_panel(part.atlas), 0.86, 0.115, 0.03, 0.01)
    _case(part, _lying(0.03, 0.725, -1.785, 6), art.radiator(part.atlas), 0.72, 0.06, 0.3, 0.006)
    _cap(part, _lying(0.3, 0.727, -1.785, 6), art.radiator_cap(part.atlas), 0.025, CHROME)
    part.add(tube([(-0.12, 0.69, -1.77), (-0.13, 0.73, -1.68), (-0.13, 0.7, -1.52)], 0.02, sides=9), HOSE)

    part.add(plate(rectangle(1.1, 0.24, 0.01)).mapped(art.bulkhead(part.atlas)).turned(y=180).moved(0, 0.8, -1.112),
             PRINT)
    for y, radius, finish in ((0.875, 0.006, ALUMINIUM), (0.845, 0.011, HOSE)):
        part.add(tube([(0.62, y - 0.06, -1.2), (0.45, y, -1.14), (0.1, y + 0.01, -1.135), (-0.12, y - 0.02, -1.14),
                       (-0.16, 0.65, -1.16)], radius), finish)
    _case(part, _lying(-0.47, 0.85, -1.225, 5), art.fuse_box(part.atlas), 0.2, 0.15, 0.14)
    _case(part, _lying(0.27, 0.83, -1.18), art.control_unit(part.atlas), 0.2, 0.075, 0.12, 0.006)
    part.add(tube([(0.56, 0.7, -1.5), (0.45, 0.72, -1.48), (0.45, 0.68, -1.72), (0.1, 0.66, -1.73), (-0.1, 0.6, -1.72)],
                  0.007), ALUMINIUM)
    part.add(tube([(-0.56, 0.77, -1.28), (-0.6, 0.76, -1.5), (-0.55, 0.72, -1.7), (-0.45, 0.7, -1.79)], 0.011), HOSE)


def build(atlas):
    part, battery, cap = Part("engine", atlas), Part("battery", atlas), Part("oilCap", atlas, OIL_CAP)
    for add_to in (_structure, _engine, _air_intake, _fluids):
        add_to(part)
    _battery(battery)
    _cap(cap, _lying(OIL_CAP[0], OIL_CAP[1] - 0.008, OIL_CAP[2], 8), art.oil_cap(atlas), 0.036, YELLOW)
    return [part, battery, cap]
