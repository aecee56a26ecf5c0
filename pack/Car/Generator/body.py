"""The body: panels, doors, bonnet, glass, lamps and trim. The right half is built and then mirrored."""

import math

import body_art as art
from form import (ARCH_RADIUS, AXLES, SILL, WHEEL_RADIUS, from_above, from_ahead, from_corner, from_side, glasshouse,
                  lower_body)
from geometry import add, gradient, polar, rounded, steps, surface_point, unit, within
from parts import ALUMINIUM, CHROME, DARKNESS, GLASS, LIT, PAINT, PIANO_BLACK, PLASTIC, PRINT, RUBBER, Finish, Part
from shapes import box, knob, lathe, loft, plate, rectangle, shell, slab, tube, wall

HEADLINER = Finish("#8f8d89", gloss=0.02, glow=0.35)
DOOR_TRIM = Finish("#3d4047")
LEATHER = Finish("#b9814f", gloss=0.22)
CABIN_FLOOR = 0.27
BAY_FLOOR = 0.40

FRONT = [lambda p: p[2] + 1.4]
REAR = [lambda p: 1.4 - p[2]]
FLANK = [lambda p: 0.5 - p[0]]

SIDE_WINDOWS = rounded([(-0.80, 0.925), (1.10, 1.005), (1.46, 1.19), (1.25, 1.315), (0.72, 1.358), (0.22, 1.362),
                        (-0.06, 1.305)], 0.10)
WINDSCREEN = rounded([(-1.2, -0.3), (-1.2, 0.775), (-0.86, 0.745), (-0.12, 0.535), (-0.17, 0.25), (-0.18, -0.3)], 0.06)
REAR_WINDOW = rounded([(-0.3, 1.115), (0.60, 1.115), (0.52, 1.325), (-0.3, 1.345)], 0.06)
SUNROOF = rounded([(0.06, -0.3), (0.06, 0.39), (0.66, 0.39), (0.66, -0.3)], 0.07)
BONNET = rounded([(-1.965, -0.3), (-1.955, 0.28), (-1.90, 0.47), (-1.64, 0.69), (-0.80, 0.765), (-0.80, -0.3)], 0.12)
HEADLAMP = rounded([(0.36, 0.652), (0.47, 0.618), (0.74, 0.640), (0.97, 0.775), (0.66, 0.745)], 0.025)
TAIL_LAMP = rounded([(0.30, 0.905), (0.40, 0.862), (0.76, 0.845), (0.98, 0.945), (0.74, 0.972), (0.32, 0.955)], 0.02)
GRILLE = rounded([(-0.2, 0.555), (0.33, 0.565), (0.45, 0.675), (-0.2, 0.685)], 0.03)
INTAKE = rounded([(-0.2, 0.235), (0.55, 0.235), (0.43, 0.465), (-0.2, 0.465)], 0.05)
FOG_LAMP = rounded([(0.57, 0.27), (0.79, 0.265), (0.81, 0.49), (0.55, 0.37)], 0.035)
DIFFUSER = rounded([(-0.2, 0.1), (0.86, 0.1), (0.74, 0.385), (-0.2, 0.41)], 0.05)
REFLECTOR = rounded([(0.52, 0.455), (0.76, 0.45), (0.77, 0.485), (0.55, 0.483)], 0.012)
TAILGATE = rounded([(-0.3, 0.625), (0.55, 0.625), (0.66, 0.95), (0.655, 1.13), (0.56, 1.5), (-0.3, 1.5)], 0.08)


def _around_wheel(axle, radius):
    return lambda p: math.hypot(p[2] - axle, max(p[1] - WHEEL_RADIUS, (WHEEL_RADIUS - p[1]) * 0.4)) - radius


def _behind_b_pillar(point):
    return point[2] - 0.27 - 0.22 * max(point[1] - 0.7, 0) ** 1.5


def _behind_rear_door(point):
    return point[2] - 1.22 + 0.55 * max(point[1] - 0.92, 0) ** 2 + 0.5 * max(0.92 - point[1], 0) ** 2


DOORS = {
    "Front": FLANK + [lambda p: 0.275 - p[1], lambda p: -0.83 + 0.4 * (p[1] - 0.6) ** 2 - p[2], _behind_b_pillar],
    "Rear": FLANK + [lambda p: 0.275 - p[1], lambda p: -_behind_b_pillar(p), _behind_rear_door,
                     lambda p: -_around_wheel(AXLES[1], ARCH_RADIUS + 0.075)(p)],
}
DOOR_HINGES = {"Front": (0.88, 0.6, -0.82), "Rear": (0.88, 0.6, 0.28)}
BONNET_HINGE = (0, 0.97, -0.90)
FUEL_FILLER = (1.52, 0.825)


class _Pair:
    """A part on the right and its mirror image on the left, which may be the same part."""

    def __init__(self, right, left):
        self.right, self.left = right, left

    def add(self, mesh, finish):
        self.right.add(mesh, finish)
        self.left.add(mesh.mirrored(), finish)


def _on(field, inside, direction, offset=0.0):
    return add(surface_point(field, inside, direction), direction, offset)


class _Builder:
    def __init__(self, atlas):
        self.atlas = atlas
        self.paintwork = art.Paintwork(atlas)
        self.whole = Part("body", atlas)
        self.inner = Part("lining", atlas)
        self.bonnet = Part("bonnet", atlas, BONNET_HINGE)
        glass = Part("glass", atlas, material="glass")
        self.body, self.lining, self.glass = (_Pair(part, part) for part in (self.whole, self.inner, glass))
        self.parts = [self.whole, self.inner, self.bonnet, glass]
        self.doors, self.windows = {}, {}
        for row, (x, y, z) in DOOR_HINGES.items():
            doors = [Part(f"door{row}{side}", atlas, (x * sign, y, z)) for side, sign in (("Right", 1), ("Left", -1))]
            windows = [Part(door.name.replace("door", "window"), atlas, door.hinge, door, "glass") for door in doors]
            self.doors[row], self.windows[row] = _Pair(*doors), _Pair(*windows)
            self.parts += doors + windows

    def paint(self, part, mesh):
        part.add(self.paintwork.mapped(mesh), PAINT)

    def panel(self, mesh, region):
        """Cuts like `Mesh.cut` and draws the gap."""
        piece, rest = mesh.cut(region)
        self.paintwork.gap(piece.border(region))
        return piece, rest

    def inset(self, mesh, outline, view, end, finish, drawing=None):
        """Replaces the paint inside an outline and gives what is left of the mesh."""
        piece, rest = self.panel(mesh, end + within(outline, view))
        self.body.add(piece.mapped(drawing(self.atlas, outline), view) if drawing else piece, finish)
        return rest

    def share(self, mesh, finish, doors, rest):
        """Gives each door what lies in its opening."""
        for row, region in DOORS.items():
            piece, mesh = mesh.cut(region)
            doors[row].add(piece, finish)
        rest.add(mesh, finish)

    def lower_panels(self):
        skin = shell(lower_body, ((0, 0.56), (SILL, 0.56), (-1.66, 1.66)), 0.30, (0.062, 0.036, 0.075))
        skin = skin.inside([lambda p: -glasshouse(p)])
        self.cabin_walls(skin.border([glasshouse]))
        self.body.add(wall(skin.border([lambda p: p[1] - SILL]), lambda p: (min(p[0], 0.6), SILL, p[2] * 0.9),
                           lambda p: (0, SILL, p[2] * 0.9)).outside(self.wells()[0]).outside(self.wells()[1]), DARKNESS)
        for axle, well in zip(AXLES, self.wells()):
            opening, skin = skin.cut(well)
            rim = opening.border(well[1:])
            self.body.add(wall(rim, lambda p: (p[0] - 0.02, p[1], p[2]), lambda p: (0.6, p[1], p[2])).flipped(),
                          DARKNESS)
            self.body.add(plate([polar(0.39, a) for a in steps(-25, 205, 10)]).turned(y=90)
                          .moved(0.6, WHEEL_RADIUS, axle), DARKNESS)

        skin = self.inset(skin, HEADLAMP, from_corner, FRONT, LIT, art.headlamp)
        skin = self.inset(skin, TAIL_LAMP, from_corner, REAR, LIT, art.tail_lamp)
        skin = self.inset(skin, GRILLE, from_ahead, FRONT, PRINT, art.grille)
        skin = self.inset(skin, INTAKE, from_ahead, FRONT, PRINT, art.intake)
        skin = self.inset(skin, FOG_LAMP, from_corner, FRONT, PRINT._replace(glow=0.5), art.fog_lamp)
        skin = self.inset(skin, DIFFUSER, from_ahead, [lambda p: 1.72 - p[2]], PRINT, art.diffuser)
        skin = self.inset(skin, REFLECTOR, from_ahead, REAR, Finish("#7c0a10", gloss=0.8, glow=0.5))
        skirt, skin = skin.cut([lambda p: p[1] - 0.218])
        self.body.add(skirt, PLASTIC)

        self.panel(skin, REAR + within(TAILGATE, from_ahead))
        skin = self.bonnet_panel(skin)
        for row, region in DOORS.items():
            door, skin = self.panel(skin, region)
            self.paint(self.doors[row], door)
            jamb = wall(door.border(region), lambda p: (0.762, p[1], p[2]))
            self.doors[row].add(jamb, PAINT._replace(gloss=0.3))
            self.lining.add(jamb.flipped(), PAINT._replace(gloss=0.3))
        self.paint(self.body, skin)
        self.fuel_filler(skin)

    @staticmethod
    def wells():
        return [FLANK + [_around_wheel(axle, ARCH_RADIUS)] for axle in AXLES]

    def bonnet_panel(self, skin):
        def cowl_edge(point):
            return point[2] + 1.085 - 0.31 * point[0] ** 2

        top = [lambda p: 0.66 - p[1]] + within(BONNET, from_above)
        cowl, skin = skin.cut(top + [lambda p: -cowl_edge(p)])
        self.body.add(cowl, PLASTIC)
        region = top + [cowl_edge]
        lid, skin = self.panel(skin, region)
        bonnet = _Pair(self.bonnet, self.bonnet)
        self.paint(bonnet, lid)
        rim = lid.border(region)
        bonnet.add(wall(rim, lambda p: add(p, p[3:6], -0.012)), PAINT)
        underside = lid.raised(-0.012).flipped()
        felt, frame = underside.cut(within(BONNET, from_above, 0.09) + [lambda p: cowl_edge(p) + 0.08])
        bonnet.add(frame, PAINT._replace(gloss=0.4))
        bonnet.add(felt.mapped(art.bonnet_felt(self.atlas), from_above), PRINT._replace(gloss=0))

        def ledge(point, drop):
            return (point[0] * 0.93, point[1] - drop, -1.45 + (point[2] + 1.45) * 0.95)

        self.lining.add(wall(rim, lambda p: (p[0], p[1] - 0.03, p[2]), lambda p: ledge(p, 0.035)).flipped(),
                        Finish("#a81823", 0.3, 0.4))
        lower = [(ledge(a, 0.035), ledge(b, 0.035)) for a, b in rim]
        self.lining.add(wall(lower, lambda p: (min(p[0], 0.59), min(p[1] - 0.01, 0.735), p[2]),
                             lambda p: (min(p[0], 0.59), BAY_FLOOR, p[2]), lambda p: (0, BAY_FLOOR, p[2])).flipped(),
                        Finish("#2c2d31"))
        return skin

    def cabin_walls(self, belt):
        def row(inset, height):
            def place(point):
                normal = gradient(glasshouse, point)
                inward = unit((normal[0], 0, normal[2]))
                x, _, z = add(point, inward, -inset)
                return (x, height(point[1]), max(z, -0.88) if height(point[1]) < 0.8 else z)

            return place

        walls = wall(belt, row(0.045, lambda y: y - 0.004), row(0.062, lambda y: y - 0.04), row(0.066, lambda y: 0.76),
                     row(0.066, lambda y: 0.5), row(0.066, lambda y: CABIN_FLOOR))
        self.share(walls.outside(self.wells()[1]), DOOR_TRIM, self.doors, self.lining)

    def upper_panels(self):
        skin = shell(glasshouse, ((0, 0.36), (0.86, 0.9), (-0.25, 1.35)), 0.5, (0.075, 0.056, 0.055))
        skin = skin.inside([lambda p: -lower_body(p)])

        surround, skin = skin.cut(FLANK + within(SIDE_WINDOWS, from_side))
        panes, strip = surround.cut(within(SIDE_WINDOWS, from_side, 0.016))
        self.share(strip, CHROME, self.doors, self.body)
        frames = strip
        for region in ([lambda p: p[2] + 0.56],
                       [lambda p: _behind_b_pillar(p) - 0.055, lambda p: -_behind_b_pillar(p) - 0.055],
                       [lambda p: _behind_rear_door(p) - 0.04, lambda p: -_behind_rear_door(p) - 0.02]):
            pillar, panes = panes.cut(region)
            self.share(pillar, PIANO_BLACK, self.doors, self.body)
            frames += pillar
        self.share(panes, GLASS, self.windows, self.glass)
        self.share(frames.raised(-0.006).flipped(), DOOR_TRIM, self.doors, self.lining)

        for outline, view, end in ((WINDSCREEN, from_above, []), (SUNROOF, from_above, []),
                                   (REAR_WINDOW, from_ahead, REAR)):
            surround, skin = skin.cut(end + within(outline, view))
            pane, seal = surround.cut(within(outline, view, 0.028))
            self.glass.add(pane, GLASS)
            self.body.add(seal, PIANO_BLACK)
            self.lining.add(seal.raised(-0.006).flipped(), PLASTIC)
        self.panel(skin, [lambda p: 1.5 - p[2]] + within(TAILGATE, from_ahead))
        below_windows = [lambda p: p[1] - 0.985 - 0.042 * p[2], lambda p: -0.76 - p[2], _behind_rear_door]
        sill, skin = skin.cut(FLANK + below_windows)
        self.share(sill, PAINT, self.doors, self.body)
        self.paint(self.body, skin)
        pillar = tube([(0.735, CABIN_FLOOR, 0.27), (0.735, 0.97, 0.30), (0.625, 1.26, 0.36), (0.56, 1.36, 0.39)], 0.03,
                      0.2)
        self.lining.add(pillar, DOOR_TRIM)
        self.lining.add(skin.raised(-0.006).flipped(), HEADLINER)

    def roof_fittings(self):
        def on_roof(x, z, lift):
            return _on(glasshouse, (x, 1.0, z), (0, 1, 0), lift)

        above_roof = [lambda p: -glasshouse(p) - 0.004]
        lifts = (-0.012, 0.018, 0.027, 0.028, 0.028, 0.028, 0.028, 0.027, 0.018, -0.012)
        rail = [on_roof(0.50 - 0.012 * z * z, z, lift) for z, lift in zip(steps(0.05, 1.42, 9), lifts)]
        self.body.add(tube(rail, 0.014, bend=0).inside(above_roof), ALUMINIUM)

        def spoiler_section(x):
            reach = 1 - 0.75 * (max(abs(x) - 0.42, 0) / 0.16) ** 2
            _, y, z = on_roof(x, 1.50 - 0.22 * x * x, 0)
            return [(x, y + v, z + u * reach) for u, v in ((-0.06, 0.002), (0.04, 0), (0.16, -0.009), (0.27, -0.02),
                                                           (0.285, -0.03), (0.265, -0.042), (0.14, -0.075),
                                                           (0, -0.04))]

        stations = (-0.58, -0.555, -0.51, *steps(-0.44, 0.44, 8), 0.51, 0.555, 0.58)
        self.whole.add(loft([spoiler_section(x) for x in stations]).inside(above_roof), PAINT)
        self.whole.add(box(0.26, 0.014, 0.02, 0.006).moved(*add(on_roof(0, 1.5, 0), (0, -0.031, 0.28))),
                       Finish("#ff3030", glow=0.6))
        fin = box(0.05, 0.12, 0.17, 0.025).bent(lambda x, y, z: (x * (0.7 - 7 * y), y * (0.6 + 5 * z), z))
        self.whole.add(fin.moved(*on_roof(0, 1.3, 0)).inside(above_roof), PIANO_BLACK)

    def door_fittings(self):
        for row, z in (("Front", 0.10), ("Rear", 1.02)):
            x, y, _ = _on(lower_body, (0, 0.795 + 0.04 * z, z), (1, 0, 0))
            self.paintwork.recess(z, y)
            self.doors[row].add(box(0.03, 0.03, 0.2, 0.014).turned(x=-2).moved(x + 0.012, y, z), ALUMINIUM)

        front = self.doors["Front"]
        housing = box(0.2, 0.12, 0.11, 0.052).bent(lambda x, y, z: (x, y * (1 - x) + 0.06 * x, z + 0.2 * x))
        cap, base = housing.inside([lambda p: p[2] - 0.2 * p[0] - 0.022]).cut([lambda p: -0.022 - p[1]])
        face = plate(rectangle(0.194, 0.113, 0.05)).bent(lambda x, y, z: (x, y * (1 - x) + 0.06 * x, 0.02 + 0.2 * x))
        for mesh, finish in ((cap, PAINT), (base, PIANO_BLACK), (face, Finish("#8493a6", 1, 1)),
                             (box(0.11, 0.007, 0.02).turned(y=-8).moved(0.015, -0.018, -0.044),
                              Finish("#ffb547", glow=0.7))):
            front.add(mesh.moved(0.965, 1.025, -0.52), finish)
        front.add(tube([(0.80, 0.945, -0.58), (0.89, 0.95, -0.56), (0.93, 0.99, -0.54)], 0.022), PIANO_BLACK)

        speaker, switches = art.speaker(self.atlas), art.window_switches(self.atlas)
        for row, z, length in (("Front", -0.14, 0.66), ("Rear", 0.62, 0.52)):
            door = self.doors[row]
            door.add(box(0.03, 0.17, length, 0.015).moved(0.748, 0.745, z), LEATHER)
            door.add(box(0.10, 0.05, length - 0.06, 0.02).moved(0.715, 0.65, z), DOOR_TRIM)
            door.add(box(0.012, 0.012, length).moved(0.746, 0.84, z), ALUMINIUM)
            door.add(box(0.02, 0.026, 0.12, 0.009).moved(0.732, 0.80, z - length / 2 + 0.12), CHROME)
            door.add(knob(0.075, 0.014, 18).mapped(speaker).turned(y=-90).moved(0.755, 0.44, z - 0.12), PRINT)
        front.add(slab(rectangle(0.07, 0.16, 0.015), 0.03).mapped(switches).turned(x=-75).moved(0.70, 0.70, -0.27),
                  PRINT._replace(glow=0.3))

    def ends(self):
        def ahead(x, y, offset):
            return _on(lower_body, (x, y, -1.5), (0, 0, -1), offset)

        def behind(x, y, offset):
            return _on(lower_body, (x, y, 1.5), (0, 0, 1), offset)

        number = slab(rectangle(0.44, 0.1, 0.01), 0.03).mapped(art.number_plate(self.atlas))
        self.whole.add(number.turned(y=180).moved(*ahead(0, 0.455, 0.008)), PRINT)
        self.whole.add(number.moved(*behind(0, 0.745, 0.016)), PRINT)
        emblem = knob(0.048, 0.014, 20).mapped(art.emblem(self.atlas))
        self.whole.add(emblem.turned(x=-12, y=180).moved(*ahead(0, 0.622, 0)), PRINT._replace(gloss=0.8))
        self.whole.add(emblem.turned(x=-10).moved(*behind(0, 0.925, -0.002)), PRINT._replace(gloss=0.8))
        self.whole.add(box(0.3, 0.022, 0.03, 0.01).moved(*behind(0, 0.825, 0.004)), PIANO_BLACK)
        self.whole.add(knob(0.012, 0.012).turned(x=25).moved(*behind(0, 0.822, 0.016)), Finish("#35507a", 0.5, 1))
        for x in (0.24, 0.62):
            self.paintwork.sensor("rear", x, 0.535)
        self.paintwork.sensor("front", 0.62, 0.53)
        self.whole.add(slab(rectangle(0.06, 0.05, 0.015), 0.02).turned(y=168).moved(*ahead(0.42, 0.515, 0.005)),
                       Finish("#b81a27", 0.45, 0.8))
        pipe = lathe([(0.036, -0.12), (0.04, 0), (0.033, 0), (0.031, -0.012)]).scaled(1.6, 0.9, 1)
        self.body.add(pipe.moved(0.54, 0.265, 1.995), CHROME)
        self.body.add(knob(0.033, 0.002).scaled(1.6, 0.9, 1).moved(0.54, 0.265, 1.985), DARKNESS)

        def on_windscreen(x, z, lift):
            return _on(glasshouse, (x, 0.7, z), (0, 1, 0), lift)

        for start in (-0.58, -0.02):
            blade = [on_windscreen(x, -0.955 + 0.31 * x * x + 0.06 * (x - start), 0.012)
                     for x in steps(start + 0.08, start + 0.6, 5)]
            self.whole.add(tube(blade, 0.007, bend=0, sides=5), RUBBER)
            self.whole.add(tube([(start, 0.98 - 0.08 * start * start, -1.04 + 0.31 * start * start),
                                 add(blade[1], (0, 0.012, -0.025)), add(blade[3], (0, 0.01, 0))], 0.007, sides=5),
                           PLASTIC)
        self.whole.add(tube([_on(glasshouse, (x, y, 1.5), (0, 0, 1), 0.014)
                             for x, y in ((0, 1.13), (0.17, 1.15), (0.34, 1.155))], 0.009, sides=5), RUBBER)

    def fuel_filler(self, skin):
        """A flap that lies on the right rear wing, over a drawing of the cap."""
        z, y = FUEL_FILLER
        patch = skin.inside(FLANK + within([(z + u, y + v) for u, v in (polar(0.08, 15 * i) for i in range(24))],
                                           from_side))
        self.whole.add(patch.raised(0.001).mapped(art.fuel_cap(self.atlas), lambda p: (z - p[2], p[1] - y)), PRINT)
        lid = patch.inside([lambda p: math.hypot(p[2] - z, p[1] - y) - 0.074]).raised(0.003)
        flap = Part("fuelFlap", self.atlas, (0.91, y, z - 0.08))
        flap.add(lid + lid.flipped(), PAINT)
        self.parts.append(flap)


def build(atlas):
    builder = _Builder(atlas)
    builder.lower_panels()
    builder.upper_panels()
    builder.roof_fittings()
    builder.door_fittings()
    builder.ends()
    return builder.parts
