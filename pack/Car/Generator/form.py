"""The car's outer form: a lower body and the glasshouse that stands on it, each a field for the right half."""

import math

from geometry import blend, curve

AXLES = (-1.29, 1.35)
WHEEL_RADIUS = 0.338
ARCH_RADIUS = 0.378
TRACK = 0.795
SILL = 0.175

_flank = curve((-0.64, 0.850), (-0.54, 0.884), (-0.42, 0.868), (-0.25, 0.882), (-0.07, 0.893), (-0.015, 0.902),
               (0.015, 0.896), (0.07, 0.872), (0.2, 0.825))
_deck = curve((-2.15, 0.715), (-1.9, 0.825), (-1.5, 0.925), (-1.0, 0.99), (0, 1.005), (0.9, 1.045), (1.6, 1.105),
              (2.1, 1.10))
_nose = curve((0.16, 2.10), (0.22, 2.125), (0.30, 2.11), (0.46, 2.14), (0.60, 2.125), (0.76, 2.07))
_tail = curve((0.18, 1.95), (0.34, 2.05), (0.50, 2.10), (0.585, 2.095), (0.635, 2.045), (0.72, 2.035), (0.88, 2.06),
              (0.96, 2.04), (1.08, 1.975))
_roof = curve((-0.4, 1.405), (0.3, 1.465), (1.0, 1.45), (1.75, 1.385))


def _bump(distance, width):
    return math.exp(-(distance / width) ** 2)


def lower_body(point):
    x, y, z = abs(point[0]), point[1], point[2]
    across = (x / 0.9) ** 2
    shoulder = 0.815 + 0.04 * z - 0.008 * z * z
    arch = min(math.hypot(z - axle, y - WHEEL_RADIUS) for axle in AXLES)
    flare = _bump(max(arch - ARCH_RADIUS, 0), 0.15)
    width = _flank(y - shoulder)
    width += (0.917 - width) * flare * 0.9 - 0.13 * max(abs(z) - 1.35, 0) ** 2

    ridge = 0.014 * _bump(x - 0.50 - 0.16 * (z + 1.5), 0.075) * _bump(z + 1.45, 0.6)
    top = y - _deck(z) + 0.062 * across - ridge
    front = -z - _nose(y) + 0.17 * across + 0.14 * across ** 3
    back = z - _tail(y) + 0.10 * across + 0.10 * across ** 3
    return blend(blend(x - width, max(front, back), 0.24), top, 0.11)


def glasshouse(point):
    x, y, z = abs(point[0]), point[1], point[2]
    rise = max(y - 0.95, -0.02)
    across = (x / 0.8) ** 2
    side = x - (0.822 - 0.30 * rise - 0.26 * rise * abs(rise) - 0.028 * (z - 0.2) ** 2)
    roof = y - _roof(z) + 0.085 * across
    windscreen = (-1.06 + 1.55 * rise + 0.5 * rise * abs(rise) + 0.20 * across - z) * 0.47
    rear_window = (z - 2.01 + 0.80 * rise + 0.19 * across) * 0.72
    return max(blend(blend(blend(roof, windscreen, 0.10), rear_window, 0.08), side, 0.11), 0.8 - y)


def from_side(point):
    return point[2], point[1]


def from_above(point):
    return point[2], point[0]


def from_ahead(point):
    return point[0], point[1]


def from_corner(point):
    """Unrolls a front or rear corner, so that a lamp can wrap around it."""
    return point[0] * 0.8 + (2.1 - abs(point[2])) * 0.6, point[1]
