"""Basic solids. Each is built around the origin facing +Z, so that a drawing maps onto its X and Y."""

import math

from geometry import (Mesh, add, clamp, cross, dot, edges, gradient, polar, rounded, steps, sub, surface_point, unit,
                      vertex)


def _quads(rows):
    return [[a[i], a[i + 1], b[i + 1], b[i]] for a, b in zip(rows, rows[1:]) for i in range(len(a) - 1)]


def _box_sides(ticks, sides, place):
    faces = []
    for axis, end in sides:
        across, along = (axis + 1) % 3, (axis + 2) % 3

        def corner(u, v):
            point = [0, 0, 0]
            point[axis], point[across], point[along] = ticks[axis][end], u, v
            return place(point)

        faces += _quads([[corner(u, v) for u in ticks[across]] for v in ticks[along]])
    return Mesh.facing(faces)


def box(width, height, depth, radius=0.0):
    """A box with rounded edges. Long sides are divided, so that shade can vary along them."""
    halves = (width / 2, height / 2, depth / 2)
    sides = [(axis, end) for axis in range(3) for end in (0, -1)]
    if not radius:
        ticks = [steps(-half, half, math.ceil(half / 0.09)) for half in halves]
        return Mesh.join(
            _box_sides(ticks, [(axis, end)], lambda p: vertex(p, unit([p[i] * (i == axis) for i in range(3)])))
            for axis, end in sides)

    cores = [max(half - radius, 0.0) for half in halves]
    corner = (0.42, 1) if radius > 0.022 else (1,)
    ticks = [[-core - radius * t for t in corner[::-1]]
             + (steps(-core, core, math.ceil(core / 0.08)) if core > 1e-4 else [0.0])
             + [core + radius * t for t in corner] for core in cores]

    def place(point):
        core = [clamp(p, -limit, limit) for p, limit in zip(point, cores)]
        normal = unit(sub(point, core))
        return vertex(add(core, normal, radius), normal)

    return _box_sides(ticks, sides, place)


def shell(field, core, reach, spacing):
    """The right half of a solid, open below, found by rays that fan out from the box `core` inside it."""
    (_, right), (bottom, top), (front, back) = core
    bounds = ((0, right + reach), (bottom, top + reach), (front - reach, back + reach))
    ticks = [steps(low, high, round((high - low) / step)) for (low, high), step in zip(bounds, spacing)]

    def place(point):
        start = [clamp(p, *limits) for p, limits in zip(point, core)]
        position = surface_point(field, start, unit(sub(point, start)))
        return vertex(position, gradient(field, position))

    return Mesh(map(list, _box_sides(ticks, [(0, -1), (1, -1), (2, 0), (2, -1)], place).triangles()))


def lathe(profile, segments=16):
    """A (radius, z) profile, listed from the back to the front, turned about Z."""
    normals = [unit((b[1] - a[1], a[0] - b[0], 0)) for a, b in zip(profile, profile[1:])]

    def ring(point, own, neighbour):
        normal = normals[own]
        if 0 <= neighbour < len(normals) and dot(normal, normals[neighbour]) > 0.7:
            normal = unit(add(normal, normals[neighbour]))
        return [vertex((*polar(point[0], angle), point[1]), (*polar(normal[0], angle), normal[1]))
                for angle in steps(0, 360, segments)]

    return Mesh.facing(face for i in range(len(normals))
                       for face in _quads([ring(profile[i], i, i - 1), ring(profile[i + 1], i, i + 1)]))


def knob(radius, height, segments=14):
    """A cylinder that stands on z = 0, with a bevelled top."""
    bevel = min(radius, height) * 0.25
    return lathe([(radius, 0), (radius, height - bevel), (radius - bevel, height), (0, height)], segments)


def loft(rings):
    """A smooth skin over closed rings of equally many points."""
    def normal(i, j):
        ring = rings[i]
        along = sub(rings[min(i + 1, len(rings) - 1)][j], rings[max(i - 1, 0)][j])
        return unit(cross(sub(ring[(j + 1) % len(ring)], ring[j - 1]), along))

    rows = [[vertex(point, normal(i, j)) for j, point in enumerate(ring)] for i, ring in enumerate(rings)]
    middle = rows[len(rows) // 2]
    centre = [sum(corner[axis] for corner in middle) / len(middle) for axis in range(3)]
    mesh = Mesh.facing(_quads([row + row[:1] for row in rows]))
    return mesh if sum(dot(sub(corner, centre), corner[3:6]) for corner in middle) > 0 else mesh.flipped()


def tube(path, radius, bend=0.05, sides=7):
    """A hose along a path whose corners are rounded over the distance `bend`."""
    points = rounded(path, bend, 3, closed=False) if bend else path
    rings, across = [], (0.31, 0.83, 0.46)
    for i, point in enumerate(points):
        along = unit(sub(points[min(i + 1, len(points) - 1)], points[max(i - 1, 0)]))
        across = unit(add(across, along, -dot(across, along)))
        up = cross(along, across)
        rings.append([add(add(point, across, u), up, v)
                      for u, v in (polar(radius, angle) for angle in steps(0, 360, sides)[:-1])])
    return loft(rings)


def torus(radius, thickness, segments=32):
    section = [polar(thickness, angle) for angle in steps(-180, 180, 9)]
    return lathe([(radius + r, z) for r, z in section], segments)


def rectangle(width, height, radius):
    x, y = width / 2, height / 2
    return rounded([(-x, -y), (x, -y), (x, y), (-x, y)], radius)


def plate(outline):
    return Mesh.facing([[vertex((x, y, 0), (0, 0, 1)) for x, y in outline]])


def slab(outline, depth):
    """A convex outline, listed anticlockwise, as the front of a solid that reaches `depth` behind z = 0."""
    normals = [unit((b[1] - a[1], a[0] - b[0], 0)) for a, b in edges(outline)]
    rim = [(point, unit(add(normals[i - 1], normals[i]))) for i, point in enumerate(outline)]
    rows = [[vertex((*point, z), normal) for point, normal in rim + rim[:1]] for z in (0, -depth)]
    return plate(outline) + Mesh.facing(_quads(rows))


def wall(border, *rows):
    """Strips that hang from border edges. Each row gives a position for a border vertex; the strips face away from
    the mesh that the border belongs to when the rows lead behind it."""
    faces = []
    for a, b in border:
        left, right = [a[:3]] + [row(a) for row in rows], [b[:3]] + [row(b) for row in rows]
        for i in range(len(rows)):
            corners = (right[i], left[i], left[i + 1], right[i + 1])
            normal = unit(cross(sub(corners[2], corners[0]), sub(corners[3], corners[1])))
            faces.append([vertex(corner, normal) for corner in corners])
    return Mesh(faces)
