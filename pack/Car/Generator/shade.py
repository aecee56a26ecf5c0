"""Bakes into each vertex how much of the surroundings it sees, which darkens corners and gaps."""

import math

from geometry import cross, mix, polar, unit

CELL = 0.02
DISTANCES = (0.04, 0.06, 0.08, 0.10, 0.125, 0.15, 0.18, 0.21)
# Directions around +Z: a steep ring and a shallow one.
RAYS = [(*polar(math.sqrt(1 - rise * rise), turn + 72 * i), rise) for rise, turn in ((0.9, 0), (0.55, 36))
        for i in range(5)]


def _cell(point):
    return (math.floor(point[0] / CELL), math.floor(point[1] / CELL), math.floor(point[2] / CELL))


def _filled_cells(parts):
    cells = set()
    for part in parts:
        corners = [part.vertices[index].position for index in part.indices]
        for triangle in zip(corners[::3], corners[1::3], corners[2::3]):
            a, b, c = min((triangle[i:] + triangle[:i] for i in range(3)), key=lambda t: math.dist(t[1], t[2]))
            rows = math.ceil(max(math.dist(a, b), math.dist(a, c)) / CELL)
            for row in range(1, rows + 1):
                start, end = mix(a, b, row / rows), mix(a, c, row / rows)
                count = math.ceil(math.dist(start, end) / CELL) or 1
                cells.update(_cell(mix(start, end, i / count)) for i in range(count + 1))
    return cells


def _openness(position, normal, cells):
    across = unit(cross(normal, (0.27, 0.8, 0.53)))
    up = cross(normal, across)
    x, y, z = (p / CELL + n * 0.9 for p, n in zip(position, normal))
    floor, blocked = math.floor, 0.0
    for u, v, w in RAYS:
        dx, dy, dz = ((a * u + b * v + n * w) / CELL for a, b, n in zip(across, up, normal))
        for distance in DISTANCES:
            if (floor(x + dx * distance), floor(y + dy * distance), floor(z + dz * distance)) in cells:
                blocked += 1 - distance * 2.5
                break
    return 1 - blocked / len(RAYS)


def bake(parts):
    """Lets the parts shade themselves and each other."""
    cells = _filled_cells(parts)
    for part in parts:
        part.vertices = [v if v.finish.glow else v._replace(light=_openness(v.position, v.normal, cells) ** 1.3)
                         for v in part.vertices]
