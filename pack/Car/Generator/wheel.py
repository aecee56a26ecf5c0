"""A wheel with its tyre and brake, built once and placed four times."""

import body_art as art
from form import AXLES, TRACK, WHEEL_RADIUS
from geometry import Mesh, polar
from parts import ALUMINIUM, CHROME, DARKNESS, PRINT, RUBBER, Finish, Part
from shapes import knob, lathe, loft, slab

MACHINED = Finish("#e3e6eb", 0.55, 0.7)
GRAPHITE = Finish("#383b42", 0.4, 0.5)
RIM = 0.243


def _spoke(root_angle, tip_angle):
    def section(radius, angle, width, height):
        x, y = polar(radius, angle)
        u, v = polar(width, angle + 90)
        return [(x + u * side, y + v * side, height - depth)
                for side, depth in ((-1.2, 0.035), (-1, 0.004), (-0.8, 0), (0.8, 0), (1, 0.004), (1.2, 0.035))]

    middle = (root_angle + tip_angle) / 2
    return loft([section(0.045, root_angle, 0.016, 0.090), section(0.13, middle * 0.8, 0.0135, 0.107),
                 section(RIM - 0.004, tip_angle, 0.011, 0.106)])


def build(atlas):
    wheel, brake = Part("wheel", atlas), Part("brake", atlas)

    def add(mesh, finish, part=wheel):
        part.add(mesh.turned(y=90), finish)

    r = WHEEL_RADIUS
    tread = [(0, -0.1), (r - 0.025, -0.11), (r, -0.085)]
    for z in (-0.04, 0.04):
        tread += [(r, z - 0.008), (r - 0.009, z), (r, z + 0.008)]
    add(lathe(tread + [(r, 0.082)], 36), RUBBER)
    wall = [(r, 0.082), (r - 0.009, 0.102), (r - 0.04, 0.116), (RIM + 0.018, 0.114), (RIM, 0.104)]
    add(lathe(wall, 36).mapped(art.tyre_wall(atlas)), PRINT._replace(gloss=0.12))
    add(lathe([(RIM + 0.004, 0.104), (RIM, 0.113), (RIM - 0.012, 0.109)], 36), MACHINED)
    add(lathe([(RIM - 0.012, 0.109), (RIM - 0.025, 0.0)], 36), GRAPHITE)
    add(lathe([(RIM - 0.025, 0.0), (0, 0.0)], 36), DARKNESS, brake)

    pair = _spoke(16, 10.5) + _spoke(-16, -10.5)
    add(Mesh.join(pair.turned(z=90 + 72 * i) for i in range(5)), MACHINED)
    add(lathe([(0.078, 0.04), (0.072, 0.088), (0, 0.085)], 20), GRAPHITE)
    add(knob(0.031, 0.014).scaled(1.5, 1.5, 1).mapped(art.emblem(atlas)).scaled(1 / 1.5, 1 / 1.5, 1).moved(0, 0, 0.085),
        PRINT._replace(gloss=0.8))
    for i in range(5):
        add(knob(0.01, 0.016, 6).moved(*polar(0.056, 126 + 72 * i), 0.085), CHROME)
    add(knob(0.005, 0.03, 6).moved(*polar(0.218, 54), 0.08), ALUMINIUM)

    add(lathe([(0.168, 0.02), (0.168, 0.042), (0, 0.042)], 24).mapped(art.brake_disc(atlas)),
        Finish("#ffffff", 0.5, 0.4), brake)
    caliper = [polar(0.115, 152), polar(0.115, 100), polar(0.185, 102), polar(0.198, 126), polar(0.185, 150)]
    add(slab(caliper, 0.05).moved(0, 0, 0.066), Finish("#f0b429", gloss=0.5), brake)

    for part in (wheel, brake):
        part.copies = [(f"{part.name}{end}{side}", (TRACK * sign, WHEEL_RADIUS, z), turn)
                       for end, z in zip(("Front", "Rear"), AXLES)
                       for side, sign, turn in (("Right", 1, 0), ("Left", -1, 180))]
    return [wheel, brake]
