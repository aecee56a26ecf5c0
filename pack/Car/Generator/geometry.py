"""Meshes of convex faces, and the regions that cut them.

A vertex is (x, y, z, nx, ny, nz, u, v). A field gives a signed distance for a point, negative inside; a region is a
list of fields and holds what is inside all of them.
"""

import math


def add(a, b, scale=1.0):
    return (a[0] + b[0] * scale, a[1] + b[1] * scale, a[2] + b[2] * scale)


def sub(a, b):
    return add(a, b, -1.0)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.sqrt(dot(a, a)) or 1.0
    return (a[0] / length, a[1] / length, a[2] / length)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def clamp(value, low, high):
    return max(low, min(high, value))


def steps(start, end, count):
    return [start + (end - start) * i / count for i in range(count + 1)]


def polar(radius, degrees):
    return (radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees)))


def vertex(position, normal):
    return (*position, *normal, 0.0, 0.0)


def curve(*keys):
    """A smooth function through (argument, value) keys that goes on straight beyond them."""
    slopes = []
    for i in range(len(keys)):
        (x0, y0), (x1, y1) = keys[max(i - 1, 0)], keys[min(i + 1, len(keys) - 1)]
        slopes.append((y1 - y0) / (x1 - x0))

    def value(x):
        if x <= keys[0][0]:
            return keys[0][1] + slopes[0] * (x - keys[0][0])
        for i in range(1, len(keys)):
            if x < keys[i][0]:
                (x0, y0), (x1, y1) = keys[i - 1], keys[i]
                span = x1 - x0
                t = (x - x0) / span
                bend = (1 - t) * slopes[i - 1] - t * slopes[i]
                return y0 + (y1 - y0) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend
        return keys[-1][1] + slopes[-1] * (x - keys[-1][0])

    return value


def blend(a, b, radius):
    """The intersection of two distances with its edge rounded off."""
    overlap = max(radius - abs(a - b), 0.0) / radius
    return max(a, b) + overlap ** 3 * radius / 6


def gradient(field, point, step=0.022):
    axes = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    return unit([field(add(point, axis, step)) - field(add(point, axis, -step)) for axis in axes])


def surface_point(field, inside, direction):
    """Where the ray from a point inside a solid leaves it."""
    near, far = 0.0, 2.5
    for _ in range(15):
        middle = (near + far) / 2
        if field(add(inside, direction, middle)) < 0:
            near = middle
        else:
            far = middle
    return add(inside, direction, near)


def rounded(points, radius, segments=3, closed=True):
    """A polygon or a path with each corner replaced by a curve."""
    result = []
    for i, corner in enumerate(points):
        if not closed and i in (0, len(points) - 1):
            result.append(corner)
            continue
        start, end = (mix(corner, other, min(0.45, radius / math.dist(corner, other)))
                      for other in (points[i - 1], points[(i + 1) % len(points)]))
        result += [mix(mix(start, corner, t), mix(corner, end, t), t) for t in steps(0, 1, segments)]
    return result


def edges(points):
    return zip(points, [*points[1:], points[0]])


def within(outline, view, margin=0.0):
    """The region inside a convex outline, which `view` sees by flattening points to two coordinates."""
    turn = math.copysign(1, sum(a[0] * b[1] - a[1] * b[0] for a, b in edges(outline)))

    def side(a, b):
        length = math.dist(a, b) * turn
        nx, ny = (b[1] - a[1]) / length, (a[0] - b[0]) / length

        def distance(point):
            u, v = view(point)
            return (u - a[0]) * nx + (v - a[1]) * ny + margin

        return distance

    return [side(a, b) for a, b in edges(outline)]


def _split(face, field):
    values = [field(corner) for corner in face]
    if max(values) <= 1e-7:
        return face, None
    if min(values) >= -1e-7:
        return None, face
    inside, outside = [], []
    for (a, at_a), (b, at_b) in edges(list(zip(face, values))):
        (inside if at_a < 0 else outside).append(a)
        if (at_a < 0) != (at_b < 0):
            crossing = mix(a, b, at_a / (at_a - at_b))
            inside.append(crossing)
            outside.append(crossing)
    return inside, outside


class Mesh:
    """Convex faces that run anticlockwise seen from outside. Every operation gives a new mesh."""

    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    @staticmethod
    def join(meshes):
        return Mesh(face for mesh in meshes for face in mesh.faces)

    @staticmethod
    def facing(faces):
        """A mesh of faces in either order, turned to agree with their normals."""
        def agrees(face):
            area = cross(sub(face[2], face[0]), sub(face[-1], face[1]))
            return sum(dot(area, corner[3:6]) for corner in face) >= 0

        return Mesh(face if agrees(face) else face[::-1] for face in faces)

    def _each(self, change, order=1):
        return Mesh([change(corner) for corner in face[::order]] for face in self.faces)

    def moved(self, x, y, z):
        return self._each(lambda v: (v[0] + x, v[1] + y, v[2] + z, *v[3:]))

    def turned(self, x=0, y=0, z=0):
        """Turned by degrees about Z, then X, then Y."""
        mesh = self
        for degrees, first, second in ((z, 0, 1), (x, 1, 2), (y, 2, 0)):
            if degrees:
                mesh = mesh._turned(*polar(1, degrees), first, second)
        return mesh

    def _turned(self, cos, sin, first, second):
        def change(v):
            v = list(v)
            for a, b in ((first, second), (first + 3, second + 3)):
                v[a], v[b] = v[a] * cos - v[b] * sin, v[a] * sin + v[b] * cos
            return tuple(v)

        return self._each(change)

    def scaled(self, x, y, z):
        return self._each(lambda v: (v[0] * x, v[1] * y, v[2] * z, *unit((v[3] / x, v[4] / y, v[5] / z)), *v[6:]),
                          -1 if x * y * z < 0 else 1)

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def both_sides(self):
        return self + self.mirrored()

    def flipped(self):
        return self._each(lambda v: (*v[:3], -v[3], -v[4], -v[5], *v[6:]), -1)

    def raised(self, distance):
        return self._each(lambda v: (*add(v, v[3:6], distance), *v[3:]))

    def bent(self, change):
        """With each position passed through `change`, which must be gentle: the normals stay."""
        return self._each(lambda v: (*change(*v[:3]), *v[3:]))

    def mapped(self, tile, view=lambda point: point[:2]):
        return self._each(lambda v: (*v[:6], *tile.uv(*view(v))))

    def cut(self, region):
        """The parts inside and outside a region."""
        inside, outside = [], []
        for face in self.faces:
            if any(all(field(corner) > 0 for corner in face) for field in region):
                outside.append(face)
                continue
            rest, offcuts = face, []
            for field in region:
                rest, offcut = _split(rest, field)
                if not rest:
                    offcuts = [face]
                    break
                if offcut:
                    offcuts.append(offcut)
            outside += offcuts
            if rest:
                inside.append(rest)
        return Mesh(inside), Mesh(outside)

    def inside(self, region):
        return self.cut(region)[0]

    def outside(self, region):
        return self.cut(region)[1]

    def border(self, region):
        """The edges along which this mesh was cut out of a larger one by a region."""
        return [(a, b) for face in self.faces for a, b in edges(face)
                if math.dist(a[:3], b[:3]) > 1e-5
                and any(abs(field(a)) < 0.002 and abs(field(b)) < 0.002 for field in region)]

    def triangles(self):
        for face in self.faces:
            for i in range(1, len(face) - 1):
                yield face[0], face[i], face[i + 1]
