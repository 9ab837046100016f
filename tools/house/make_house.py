#!/usr/bin/env python3
"""Writes content/prefabs/house.json (the permanent shell of the house) and
content/prefabs/inner-house.json (the interior furniture that levels 1-2 hide).

Units are metres; x is east, z is north, y is up. Walls are 0.2 m thick and sit on the
lines of the room tables, so their inside faces lie 0.1 m in. Every solid is a box on the
"House" layer with a static solid collider, so the navigation bake and the sight rays both
see it. Ceilings and roofs draw only: a collider there would add walkable islands on the
roof to the bake and nothing else.

Run from the repository root:  python3 tools/house/make_all.py (it runs every generator in order)
"""

import math

import looks
from jsonout import content_path, write

WALL = 0.2
GROUND_TOP = 3.0          # ground-floor ceiling
BASE_FLOOR = -3.0         # basement and hidden-room floor
BASE_TOP = -0.2           # basement ceiling = underside of the ground slab
DOOR_H = 2.2
SLAB = 0.2

# The trapdoor stair of the playroom: top edge (z, y 0) and foot (z, y -3). It stops 0.7 m
# short of the hidden room's north wall: with its foot against the wall the baked mesh did not
# join the flight to the floor (walkers must turn off its last metre, where its side is a ledge).
HATCH_TOP_Z = 6.6
HATCH_FOOT_Z = 10.2
HATCH_X = (-11.0, -9.5)

COLOURS = {
    "grass": "#1F2E1C",
    "path": "#3A3A36",
    "floor": "#45372A",        # wooden floors
    "tiles": "#4C5258",        # kitchen, bathroom
    "concrete": "#3E3F42",     # garage, basement
    "wall": "#69634F",         # inside walls
    "outer": "#5A5A60",        # outside walls
    "ceiling": "#2E2C2A",
    "roof": "#24262C",
    "fence": "#3C3328",
    "hedge": "#16301A",
    "pool": "#1C3944",
    "water": "#1E5C6E",
    "stair": "#5A4632",
    "wood": "#5E4630",
    "dark": "#2A2624",
    "metal": "#5D6468",
    "fabric": "#4A3440",
    "white": "#A8A8A0",
    "fridge": "#B8BCBC",
    "car": "#6A1E1E",
    "stone": "#55565A",
    "glass": "#8FA8B8",
}

_names = {}


def unique(name):
    """Object names stay readable; repeated ones get a running number."""
    count = _names.get(name, 0) + 1
    _names[name] = count
    return name if count == 1 else f"{name}_{count}"


def r3(v):
    return [round(float(c), 4) for c in v]


def box(name, lo, hi, colour, solid=True, layer="House", rotation=None, centre=None, size=None):
    """A box from its min and max corners (or from centre and size)."""
    if centre is None:
        centre = [(a + b) / 2 for a, b in zip(lo, hi)]
        size = [b - a for a, b in zip(lo, hi)]
    obj = {"name": unique(name), "layer": layer,
           "transform": {"position": r3(centre), "scale": r3(size)},
           "components": [{"type": "MeshRenderer", "color": COLOURS.get(colour, colour), **looks.surface(colour)}]}
    if rotation is not None:
        obj["transform"]["rotation"] = r3(rotation)
    if solid:
        obj["components"].append({"type": "BoxCollider"})
    return obj


def group(name, children, position=None, layer="House"):
    obj = {"name": name, "layer": layer}
    if position is not None:
        obj["transform"] = {"position": r3(position)}
    obj["children"] = children
    return obj


def wall_z(name, z, x0, x1, y0, y1, openings=(), colour="wall"):
    """A wall along x on the line z, from x0 to x1, with openings (a, b, top) cut out."""
    return _wall(name, "z", z, x0, x1, y0, y1, openings, colour)


def wall_x(name, x, z0, z1, y0, y1, openings=(), colour="wall"):
    """A wall along z on the line x, from z0 to z1, with openings (a, b, top) cut out."""
    return _wall(name, "x", x, z0, z1, y0, y1, openings, colour)


def _wall(name, axis, line, a0, a1, y0, y1, openings, colour):
    pieces = []
    half = WALL / 2

    def piece(label, s0, s1, b, t):
        if s1 - s0 < 1e-6 or t - b < 1e-6:
            return
        if axis == "z":
            lo, hi = [s0, b, line - half], [s1, t, line + half]
        else:
            lo, hi = [line - half, b, s0], [line + half, t, s1]
        pieces.append(box(label, lo, hi, colour))

    cursor = a0 - half  # walls run 0.1 m past their end lines so that corners close
    for (o0, o1, top) in sorted(openings):
        piece(name, cursor, o0, y0, y1)
        if top is not None and top < y1:
            piece(name + "Lintel", o0, o1, top, y1)
        cursor = o1
    piece(name, cursor, a1 + half, y0, y1)
    return pieces


def door(centre, width, top=None):
    """An opening centred on `centre` along the wall, `width` wide, up to `top` (None: full)."""
    return (centre - width / 2, centre + width / 2, top)


def slab(name, x0, x1, z0, z1, top, colour, thickness=SLAB):
    return box(name, [x0, top - thickness, z0], [x1, top, z1], colour)


def ramp_z(name, x0, x1, z_top, y_top, z_foot, y_foot, colour, thickness=0.3, extend_foot=0.3):
    """A flight that falls from (z_top, y_top) to (z_foot, y_foot), z_foot > z_top; its top
    face passes exactly through both edges. The foot runs on under the lower floor so that the
    flight and the floor meet without a lip."""
    dz, dy = z_foot - z_top, y_foot - y_top
    length = math.hypot(dz, dy)
    angle = math.atan2(-dy, dz)              # rotation about x; positive tips +z downward
    direction = (dy / length, dz / length)   # (y, z) along the flight
    up = (math.cos(angle), math.sin(angle))  # (y, z) of the box's local up
    total = length + extend_foot
    mid_along = total / 2                    # from the top edge, along the flight
    top_mid = (y_top + direction[0] * mid_along, z_top + direction[1] * mid_along)
    centre = [(x0 + x1) / 2, top_mid[0] - up[0] * thickness / 2, top_mid[1] - up[1] * thickness / 2]
    return box(name, None, None, colour, rotation=[math.degrees(angle), 0, 0],
               centre=centre, size=[x1 - x0, thickness, total])


def render_only(name, lo, hi, colour):
    return box(name, lo, hi, colour, solid=False, layer="Default")


def ceiling_fan():
    """The dining room's ceiling fan "Fans": a hub and four blades about its y axis (the scene
    gives it the components that turn it)."""
    blades = [{"name": f"Blade{i}", "transform": {"position": [0, -0.04, 0], "rotation": [0, 90 * i, 0]},
               "children": [box(f"BladeBoard{i}", None, None, "wood", solid=False, layer="Default",
                                centre=[0, 0, 0.42], size=[0.14, 0.02, 0.62])]}
              for i in range(4)]
    hub = box("FanHub", None, None, "dark", solid=False, layer="Default", centre=[0, -0.02, 0], size=[0.2, 0.1, 0.2])
    rod = box("FanRod", None, None, "dark", solid=False, layer="Default", centre=[0, 0.13, 0], size=[0.04, 0.2, 0.04])
    return {"name": "Fans", "layer": "Default", "transform": {"position": [-6, 2.55, 1]},
            "children": [rod, hub, *blades]}


def playroom_mobile():
    """The playroom's ceiling mobile: toys on threads (the scene turns it)."""
    toys = []
    for i, (colour, drop) in enumerate([("#D8503A", 0.35), ("#3A8AD8", 0.5), ("#E8C03A", 0.42), ("#4AB86A", 0.58)]):
        arm = {"name": f"Arm{i}", "transform": {"rotation": [0, 90 * i, 0]},
               "children": [box(f"Thread{i}", None, None, "#D0D0D0", solid=False, layer="Default",
                                centre=[0, -drop / 2, 0.3], size=[0.01, drop, 0.01]),
                            box(f"Toy{i}", None, None, colour, solid=False, layer="Default",
                                centre=[0, -drop - 0.06, 0.3], size=[0.12, 0.12, 0.12])]}
        toys.append(arm)
    bar = box("MobileBar", None, None, "#8A6A3A", solid=False, layer="Default", centre=[0, 0, 0], size=[0.64, 0.02, 0.02])
    bar2 = box("MobileBar2", None, None, "#8A6A3A", solid=False, layer="Default", centre=[0, 0, 0], size=[0.02, 0.02, 0.64])
    return {"name": "PlayroomMobile", "layer": "Default", "transform": {"position": [-8, 2.6, 8]},
            "children": [bar, bar2, *toys]}


# ----------------------------------------------------------------------------------------------
# The shell


def ground_floor():
    """Slabs whose top is y = 0, everywhere that is walkable at ground level."""
    hx0, hx1 = HATCH_X
    s = []
    # Outer front garden and front yard (the front wall stands on it).
    s.append(slab("FrontGardenGround", -13, 19, -29, -17, 0, "grass"))
    s.append(slab("FrontYardGround", -13, 19, -17, -9, 0, "path"))
    # Main block, with the hole of the trapdoor stair.
    s.append(slab("HouseFloor", -11, 11, -9, HATCH_TOP_Z, 0, "floor"))
    s.append(slab("HouseFloor", -11, 11, HATCH_FOOT_Z, 13, 0, "floor"))
    s.append(slab("HouseFloor", hx1, 11, HATCH_TOP_Z, HATCH_FOOT_Z, 0, "floor"))
    s.append(slab("GarageFloor", 11, 19, -9, 1, 0, "concrete"))
    s.append(slab("StairLanding", -13, -11, -9, -7.2, 0, "concrete"))
    # Back garden around the pool.
    s.append(slab("BackGardenGround", -13, 19, 13, 17, 0, "grass"))
    s.append(slab("BackGardenGround", -13, 19, 25, 29, 0, "grass"))
    s.append(slab("BackGardenGround", -13, 3, 17, 25, 0, "grass"))
    s.append(slab("BackGardenGround", 12, 19, 17, 25, 0, "grass"))
    return group("GroundFloor", s)


def ground_walls():
    g = GROUND_TOP
    w = []
    # South front z = -9: front door D3, main garage door D12 (always shut: part of the shell).
    w += wall_z("SouthWall", -9, -11, 11, 0, g, [door(0, 1.4, DOOR_H)], "outer")
    w += wall_z("GarageSouthWall", -9, 11, 19, 0, g, [door(15, 5.0, 2.6)], "outer")
    w.append(box("GarageRollDoor", [12.5, 0, -9.05], [17.5, 2.6, -8.95], "metal"))
    # North front z = 13: back door D16.
    w += wall_z("NorthWall", 13, -11, 11, 0, g, [door(0, 1.2, DOOR_H)], "outer")
    # West front x = -11: basement door D5 into the stairwell.
    w += wall_x("WestWall", -11, -9, 13, 0, g, [door(-8.1, 1.2, DOOR_H)], "outer")
    # East: TV room / garage (D11), bathroom / garage, then outside.
    w += wall_x("EastWall", 11, -9, 13, 0, g, [door(-4.0, 1.2, DOOR_H)])
    w += wall_z("GarageNorthWall", 1, 11, 19, 0, g, [], "outer")
    w += wall_x("GarageEastWall", 19, -9, 1, 0, g, [], "outer")
    # Hall sides.
    w += wall_x("HallWestWall", -1.5, -9, 11, 0, g,
                [door(-4.0, 1.2, DOOR_H), door(1.0, 2.4, DOOR_H), door(8.0, 1.2, DOOR_H)])
    w += wall_x("HallEastWall", 1.5, -9, 11, 0, g,
                [door(-5.5, 2.0, DOOR_H), door(2.0, 1.2, DOOR_H), door(8.0, 1.2, DOOR_H)])
    # West wing.
    w += wall_z("KitchenNorthWall", -3, -11, -1.5, 0, g, [door(-5, 1.6, DOOR_H)])
    w += wall_z("DiningNorthWall", 5, -11, -1.5, 0, g)
    w += wall_x("PlayroomEastWall", -5, 5, 11, 0, g)
    w += wall_z("CorridorSouthWallWest", 11, -11, -1.5, 0, g, [door(-8, 1.4, DOOR_H)])
    # East wing.
    w += wall_z("TVRoomNorthWall", -1, 1.5, 11, 0, g)
    w += wall_x("KeyRoomEastWall", 6, -1, 5, 0, g)
    w += wall_z("BedroomSouthWall", 5, 1.5, 11, 0, g, [door(7.0, 1.2, DOOR_H)])
    w += wall_z("CorridorSouthWallEast", 11, 1.5, 11, 0, g)
    return group("Walls", w)


def stairwell():
    """The cellar stair west of the kitchen: landing at y 0, flight down to the basement."""
    b, t = BASE_FLOOR - SLAB, GROUND_TOP
    s = []
    s += wall_x("StairWestWall", -13, -9, -1, b, t, [], "outer")
    s += wall_z("StairSouthWall", -9, -13, -11, b, t, [], "outer")
    s += wall_z("StairNorthWall", -1, -13, -11, b, t, [], "outer")
    # The flight: z -7.2 (y 0) to z -2.7 (y -3), 33.7 degrees.
    s.append(ramp_z("StairFlight", -12.9, -11.1, -7.2, 0.0, -2.7, BASE_FLOOR, "stair"))
    s.append(slab("StairFootLanding", -13, -11, -2.7, -1, BASE_FLOOR, "concrete"))
    return group("Stairwell", s)


def basement():
    b, t = BASE_FLOOR, BASE_TOP
    s = []
    s.append(slab("BasementFloor", -11, -1.5, -3, 5, b, "concrete"))
    s.append(slab("HiddenRoomFloor", -11, -5, 5, 11, b, "concrete"))
    # Its west wall also closes the stairwell's east side under the kitchen (z -9..-3).
    s += wall_x("BasementWestWall", -11, -9, 11, b - SLAB, 0.0, [door(-1.9, 1.2, b + DOOR_H)])
    s += wall_z("BasementSouthWall", -3, -11, -1.5, b, t)
    s += wall_x("BasementEastWall", -1.5, -3, 5, b, t)
    # Basement / hidden room, with the steel doorway D18 (its leaf is a door object).
    s += wall_z("BasementNorthWall", 5, -11, -1.5, b, t, [door(-8.0, 1.2, b + DOOR_H)])
    s += wall_x("HiddenRoomEastWall", -5, 5, 11, b, t)
    s += wall_z("HiddenRoomNorthWall", 11, -11, -5, b, t)
    # The crypt niche x -4..-1.5, z 2..5: a permanent wall on z = 2; its west side is the
    # removable "CryptWall" (a scene object with a kinematic body, so not baked).
    s += wall_z("CryptSouthWall", 2, -4, -1.5, b, t)
    # The trapdoor stair from the playroom, down to the hidden room at 39.8 degrees.
    s.append(ramp_z("TrapdoorStair", HATCH_X[0] + 0.1, HATCH_X[1], HATCH_TOP_Z, 0.0,
                    HATCH_FOOT_Z, BASE_FLOOR, "stair", extend_foot=0.3))
    return group("Basement", s)


def ceilings():
    c = []
    top = GROUND_TOP
    for name, x0, x1, z0, z1 in [("HouseCeiling", -11, 11, -9, 13), ("GarageCeiling", 11, 19, -9, 1),
                                 ("StairCeiling", -13, -11, -9, -1)]:
        c.append(render_only(name, [x0 - 0.1, top, z0 - 0.1], [x1 + 0.1, top + 0.2, z1 + 0.1], "ceiling"))
    # Pitched roof read as a dark slab, and the dormer on the front (x -4).
    c.append(render_only("Roof", [-11.3, top + 0.2, -9.3], [11.3, top + 0.5, 13.3], "roof"))
    c.append(render_only("Dormer", [-4.8, top + 0.5, -9.4], [-3.2, 5.0, -8.2], "outer"))
    c.append(render_only("DormerWindow", [-4.4, 3.7, -9.45], [-3.6, 4.7, -9.4], "#C8B070"))
    return group("Ceilings", c, layer="Default")


def pool():
    p = []
    p.append(slab("PoolBottom", 3, 12, 17, 25, -1.4, "pool"))
    low, top = -1.6, 0.0
    p.append(box("PoolWallS", [2.8, low, 16.8], [12.2, top, 17.0], "stone"))
    p.append(box("PoolWallN", [2.8, low, 25.0], [12.2, top, 25.2], "stone"))
    p.append(box("PoolWallW", [2.8, low, 16.8], [3.0, top, 25.2], "stone"))
    p.append(box("PoolWallE", [12.0, low, 16.8], [12.2, top, 25.2], "stone"))
    p.append(ramp_z("PoolSteps", 3.0, 4.5, 17.0, 0.0, 19.0, -1.4, "stone"))
    p.append(render_only("PoolWater", [3.0, -0.22, 17.0], [12.0, -0.2, 25.0], "water"))
    return group("Pool", p)


def grounds():
    """Front wall and gate opening, fences, the garden shed, hedges, tree, kennel, cabana."""
    o = []
    # Front wall z = -17, 2.6 m, the main gate's opening x -1.5..1.5 (its leaves are a door).
    o += wall_z("FrontWall", -17, -13, 19, 0, 2.6, [door(0, 3.0, None)], "stone")
    # Fences: site edges and the back garden along z = 13 where no house wall is.
    fh = 2.0
    o += wall_z("StreetFence", -29, -13, 19, 0, fh, [], "fence")
    o += wall_z("BackFence", 29, -13, 19, 0, fh, [], "fence")
    o += wall_x("WestFence", -13, -29, -9, 0, fh, [], "fence")
    o += wall_x("WestFence", -13, -1, 29, 0, fh, [], "fence")
    o += wall_x("EastFence", 19, -29, -9, 0, fh, [], "fence")
    o += wall_x("EastFence", 19, 1, 29, 0, fh, [], "fence")
    o += wall_z("GardenFence", 13, -13, -11, 0, fh, [], "fence")
    o += wall_z("GardenFence", 13, 11, 19, 0, fh, [], "fence")
    # Garden shed x -12.5..-8.5, z -28.5..-25, door D2 on its east wall.
    sh = 2.5
    o += wall_z("ShedSouthWall", -28.5, -12.5, -8.5, 0, sh, [], "wood")
    o += wall_z("ShedNorthWall", -25, -12.5, -8.5, 0, sh, [], "wood")
    o += wall_x("ShedWestWall", -12.5, -28.5, -25, 0, sh, [], "wood")
    o += wall_x("ShedEastWall", -8.5, -28.5, -25, 0, sh, [door(-26.8, 1.2, DOOR_H)], "wood")
    o.append(render_only("ShedRoof", [-12.7, sh, -28.7], [-8.3, sh + 0.15, -24.8], "roof"))
    # Hedges (2 m: above the 1.3 m eye line of the sight rays).
    o.append(box("HedgeWest", [-4, 0, -26], [-2, 2.0, -22], "hedge"))
    o.append(box("HedgeEast", [4, 0, -23], [5, 2.0, -19], "hedge"))
    o.append(box("BackHedge", [-10.4, 0, 18.5], [-9.6, 1.8, 21.5], "hedge"))
    # Apple tree, kennel (kept north of waypoint E4 at (16, -20.5)), keypad post by the gate.
    o.append(box("AppleTreeTrunk", [10.75, 0, -23.25], [11.25, 2.2, -22.75], "wood"))
    o.append(box("AppleTreeCrown", None, None, "hedge", solid=False, layer="Default",
                 centre=[11, 3.0, -23], size=[3.0, 2.0, 3.0]))
    o[-1]["components"][0]["mesh"] = "Sphere"
    o.append(box("Kennel", [15.4, 0, -19.9], [16.6, 1.0, -19.0], "wood"))
    o.append(box("KeypadPost", [2.25, 0, -17.75], [2.55, 1.4, -17.45], "metal"))
    # Front yard: porch floor, planter, driveway (drawn only, flush with the ground).
    o.append(render_only("Porch", [-3, 0.0, -11], [3, 0.02, -9.1], "wood"))
    o.append(box("Planter", [-3.8, 0, -10.9], [-3.2, 1.0, -9.7], "stone"))
    o.append(render_only("Driveway", [12, 0.0, -17], [18, 0.02, -9.1], "concrete"))
    # Cabana x 14..18, z 20..25; its slider D20 on the west wall is a door object.
    ch = 2.6
    o += wall_z("CabanaSouthWall", 20, 14, 18, 0, ch, [], "white")
    o += wall_z("CabanaNorthWall", 25, 14, 18, 0, ch, [], "white")
    o += wall_x("CabanaEastWall", 18, 20, 25, 0, ch, [], "white")
    o += wall_x("CabanaWestWall", 14, 20, 25, 0, ch, [door(22.5, 2.4, DOOR_H)], "white")
    o.append(render_only("CabanaRoof", [13.8, ch, 19.8], [18.2, ch + 0.15, 25.2], "roof"))
    o.append(render_only("PetGrave", [-9.3, 0, 24.8], [-8.7, 0.7, 25.1], "stone"))
    return group("Grounds", o)


def house():
    return {"object": {
        "id": "house", "name": "House", "layer": "House",
        "components": [{"type": "NavMeshSurface", "agentRadius": 0.35, "agentHeight": 1.8,
                        "agentSlope": 40}],
        "children": [ground_floor(), ground_walls(), stairwell(), basement(), pool(), grounds(),
                     ceilings()]}}


# ----------------------------------------------------------------------------------------------
# Doors: each a DoorManual object whose trigger zone (tagged "Door") carries a kinematic body,
# so its leaves are never baked into the navigation mesh (the mesh is baked with every door
# open). The object turns so that its local +z points into the room the leaves swing into; a
# leaf is hinged at the opening's edge and swings a quarter turn toward local +z.

LEAF_T = 0.06
HINGE_INSET = 0.04


def swing_yaw(into):
    return {"+z": 0, "-z": 180, "+x": 90, "-x": 270}[into]


def leaf(ident, name, hinge_x, length, height, colour, towards_plus_x=True):
    """A leaf pivot at its hinge (local x = hinge_x) with its collider and panel."""
    sign = 1 if towards_plus_x else -1
    return {"id": ident, "name": name, "layer": "House",
            "transform": {"position": [hinge_x, 0, 0]},
            "components": [{"type": "BoxCollider", "center": [sign * length / 2, height / 2, 0],
                            "size": [length, height, LEAF_T]}],
            "children": [{"name": "Panel", "layer": "House",
                          "transform": {"position": [sign * length / 2, height / 2, 0],
                                        "scale": [length, height, LEAF_T]},
                          "components": [{"type": "MeshRenderer", "color": COLOURS.get(colour, colour),
                                          **looks.surface(colour)}]}]}


def door_object(ident, name, centre, width, into, double=False, key=False, height=2.15, colour="wood",
         zone=True):
    w = width
    if double:
        half = w / 2 - HINGE_INSET
        leaves = [leaf(ident + "-left", "doorPivot", -w / 2 + HINGE_INSET, half, height, colour),
                  leaf(ident + "-right", "doorPivot2", w / 2 - HINGE_INSET, half, height, colour,
                       towards_plus_x=False)]
    else:
        leaves = [leaf(ident + "-leaf", "doorPivot", -w / 2 + HINGE_INSET, w - 2 * HINGE_INSET,
                       height, colour)]
    manual = {"type": "DoorManual", "key": key, "doorPivot": "@" + leaves[0]["id"],
              "doorOpeningValue": [0, -90, 0], "doorClosingValue": [0, 0, 0]}
    if double:
        manual.update({"doorPivot2": "@" + leaves[1]["id"], "door2OpeningValue": [0, 90, 0],
                       "door2ClosingValue": [0, 0, 0]})
    components = [manual]
    if zone:
        components.append({"type": "BoxCollider", "isTrigger": True, "size": [w + 0.4, 3, 3.0],
                           "center": [0, 1.5, 0]})
    components.append({"type": "Rigidbody", "isKinematic": True, "useGravity": False})
    return {"id": ident, "name": name, "tag": "Door",
            "transform": {"position": list(centre), "rotation": [0, swing_yaw(into), 0]},
            "components": components, "children": leaves}


def hatch():
    """D19: one leaf lying over the trapdoor stair, hinged along the playroom's west wall. Its
    frame is turned so that the hinge runs along the frame's y axis: open is (0, 90, 0) there,
    which lifts the leaf up against the wall."""
    x0, x1 = HATCH_X
    length = HATCH_FOOT_Z - HATCH_TOP_Z
    mid_z = (HATCH_TOP_Z + HATCH_FOOT_Z) / 2
    width = x1 - (x0 + 0.1)
    frame_leaf = {"id": "d19-leaf", "name": "doorPivot", "layer": "House",
                  # frame axes: x east, y north (the hinge), z down; the top face lies at y = 0
                  "components": [{"type": "BoxCollider", "center": [width / 2, 0, LEAF_T / 2],
                                  "size": [width, length, LEAF_T]}],
                  "children": [{"name": "Panel", "layer": "House",
                                "transform": {"position": [width / 2, 0, LEAF_T / 2],
                                              "scale": [width, length, LEAF_T]},
                                "components": [{"type": "MeshRenderer", "color": COLOURS["wood"]}]}]}
    frame = {"name": "TrapdoorHatchFrame", "layer": "House",
             "transform": {"position": [x0 + 0.1 - (-10.0), 0, 0], "rotation": [90, 0, 0]},
             "children": [frame_leaf]}
    return {"id": "d19", "name": "TrapdoorHatch", "tag": "Door",
            "transform": {"position": [-10.0, 0, mid_z]},
            "components": [
                {"type": "DoorManual", "key": True, "doorPivot": "@d19-leaf",
                 "doorOpeningValue": [0, 90, 0], "doorClosingValue": [0, 0, 0]},
                # the zone covers the stair's side of the playroom only (x -11..-9.0)
                {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 3, length],
                 "center": [0, 1.5, 0]},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [frame]}


def leaf_turning_about_z(ident, hinge_x, length, height, colour, down):
    """A leaf whose pivot turns about its local z axis (the bathroom door, the fridge door): the
    pivot sits in a frame turned a quarter about x, so that z is the hinge line. With DOWN the
    frame's z points down and a turn of +90 about z swings the leaf toward the door's +z; else it
    points up and -90 swings it toward +z."""
    up = -1 if down else 1
    box = {"center": [length / 2, 0, up * height / 2], "size": [length, LEAF_T, height]}
    pivot = {"id": ident, "name": "doorPivot", "layer": "House",
             "components": [{"type": "BoxCollider", **box}],
             "children": [{"name": "Panel", "layer": "House",
                           "transform": {"position": box["center"], "scale": [length, LEAF_T, height]},
                           "components": [{"type": "MeshRenderer", "color": COLOURS.get(colour, colour),
                                           **looks.surface(colour)}]}]}
    return {"name": "LeafFrame", "layer": "House",
            "transform": {"position": [hinge_x, 0, 0], "rotation": [90 if down else -90, 0, 0]},
            "children": [pivot]}


def bathroom_door():
    """D15: a hinged door whose leaf turns about its local z to (0, 0, 90), for the player's
    buttons (DoorManual) and for the walkers (EnemyDoorInteraction, which also lets the tagged
    cut-scene walker of the bath through); the leaf's CallbackDoor switches its collider back on
    when the walkers' closing swing ends."""
    w = 1.2
    frame = leaf_turning_about_z("d15-leaf", -w / 2 + HINGE_INSET, w - 2 * HINGE_INSET, 2.15, "wood", down=True)
    frame["children"][0]["components"].append({"type": "CallbackDoor"})
    return {"id": "d15", "name": "BathroomDoor", "tag": "Door",
            "transform": {"position": [7.0, 0, 5.0], "rotation": [0, swing_yaw("-z"), 0]},
            "components": [
                {"type": "DoorManual", "doorPivot": "@d15-leaf", "doorOpeningValue": [0, 0, 90],
                 "doorClosingValue": [0, 0, 0]},
                {"type": "EnemyDoorInteraction", "doorObj": "@d15", "doorPivot": "@d15-leaf", "isBathroom": True},
                {"type": "BoxCollider", "isTrigger": True, "size": [w + 0.4, 3, 3.0], "center": [0, 1.5, 0]},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [frame]}


def fridge_door():
    """D17: the kitchen fridge's door on its front face (x -10.1), hinged at its north edge and
    opening out into the kitchen to (0, 0, -90) about the pivot's z: the player's door buttons
    (OpenFridge) and the enemy's own fridge swing (EnemyDoorInteraction) give the same pose."""
    w, h = 0.8, 1.9
    frame = leaf_turning_about_z("d17-leaf", -w / 2, w, h, "fridge", down=False)
    return {"id": "d17", "name": "FridgeDoor", "tag": "Door",
            "transform": {"position": [-10.07, 0, -4.5], "rotation": [0, swing_yaw("+x"), 0]},
            "components": [
                {"type": "OpenFridge", "doorPivot": "@d17-leaf", "doorOpeningValue": [0, 0, -90],
                 "doorClosingValue": [0, 0, 0], "doorOpenTime": 1.0, "doorCloseTime": 1.0},
                {"type": "EnemyDoorInteraction", "doorObj": "@d17", "doorPivot": "@d17-leaf", "isFridge": True},
                {"type": "FridgeDoorScript"},
                {"type": "BoxCollider", "isTrigger": True, "size": [w + 0.4, 3, 3.0], "center": [0, 1.5, 0]},
                {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [frame]}


def slider():
    """D20, the cabana's sliding door: a DoorManual without a zone of its own (it only holds the
    shared open flag); the walkers' volume, a child, slides the two leaves 1.3 m apart along the
    wall. Each leaf's closed pose is its local zero."""
    w, h = 2.4, 2.15

    def sliding_leaf(ident, name, side):
        centre = [side * w / 4, h / 2, 0]
        return {"id": ident, "name": name, "layer": "House",
                "components": [{"type": "BoxCollider", "center": centre, "size": [w / 2, h, LEAF_T]}],
                "children": [{"name": "Panel", "layer": "House",
                              "transform": {"position": centre, "scale": [w / 2, h, LEAF_T]},
                              "components": [{"type": "MeshRenderer", "color": COLOURS["glass"]}]}]}

    zone = {"id": "d20-zone", "name": "SliderZone",
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [w + 0.4, 3, 3.0], "center": [0, 1.5, 0]},
                           {"type": "EnemyDoorInteraction", "doorObj": "@d20", "doorPivot": "@d20-right",
                            "doorPivot2": "@d20-left", "isSlider": True},
                           {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]}
    return {"id": "d20", "name": "CabanaSlider", "tag": "Door",
            "transform": {"position": [14, 0, 22.5], "rotation": [0, swing_yaw("-x"), 0]},
            "components": [{"type": "DoorManual", "key": True, "doorPivot": "@d20-right", "doorPivot2": "@d20-left"},
                           {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [sliding_leaf("d20-right", "doorPivot", 1), sliding_leaf("d20-left", "doorPivot2", -1), zone]}


def garage_doors():
    """D11's lock object "GarageInnerLock" (tagged "GarrageDoor": a gate opener's double-door swing
    on D11's own leaf, which opens it to the DoorManual's open pose) and D12, the roll-up main
    garage door (part of the shell, always shut), with its lock object "GarageMainLock" (tagged
    "MainGarrageDoor", off)."""
    inner = door_object("d11", "GarageInnerDoor", (11, 0, -4.0), 1.2, "+x")
    inner["children"].append({"name": "GarageInnerLock", "tag": "GarrageDoor",
                              "components": [{"type": "AudioSource", "clip": "door_open", "playOnAwake": False},
                                             {"type": "OpenDoor", "leftDoor": "@d11-leaf"}]})
    main = {"id": "d12", "name": "MainGarageDoor", "transform": {"position": [15, 0, -9]},
            "children": [{"name": "GarageMainLock", "tag": "MainGarrageDoor", "active": False,
                          "components": [{"type": "OpenDoor"}]}]}
    return [inner, main]


def steel_door():
    """D18: the steel door between the basement and the hidden room; a single leaf without a
    door component of its own (a level's opener swings it)."""
    w = 1.2
    leaf_obj = leaf("d18-leaf", "SteelDoorLeaf", -w / 2 + HINGE_INSET, w - 2 * HINGE_INSET, 2.15,
                    "metal")
    return {"id": "d18", "name": "SteelDoor", "transform": {"position": [-8, -3, 5],
                                                            "rotation": [0, 0, 0]},
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
            "children": [leaf_obj]}


def doors():
    d = [
        door_object("d1", "MainGate", (0, 0, -17), 3.0, "+z", double=True, key=True, height=2.4,
             colour="metal"),
        door_object("d2", "ShedDoor", (-8.5, 0, -26.8), 1.2, "-x"),
        door_object("d3", "FrontDoor", (0, 0, -9), 1.4, "+z", key=True),
        door_object("d4", "KitchenDoor", (-1.5, 0, -4.0), 1.2, "-x"),
        door_object("d5", "BasementDoor", (-11, 0, -8.1), 1.2, "-x"),
        door_object("d6", "DiningDoor", (-1.5, 0, 1.0), 2.4, "-x", double=True),
        door_object("d8", "ClosetDoor", (-1.5, 0, 8.0), 1.2, "-x"),
        door_object("d9", "PlayroomDoor", (-8, 0, 11), 1.4, "-z"),
        *garage_doors(),
        door_object("d13", "KeyRoomDoor", (1.5, 0, 2.0), 1.2, "+x"),
        door_object("d14", "BedroomDoor", (1.5, 0, 8.0), 1.2, "+x"),
        bathroom_door(),
        door_object("d16", "BackDoor", (0, 0, 13), 1.2, "-z"),
        steel_door(),
        hatch(),
        slider(),
        fridge_door(),
    ]
    return {"object": {"id": "doors", "name": "Doors", "children": d}}


# ----------------------------------------------------------------------------------------------
# The interior (grouped under "InnerHouse" in the scene; hidden in levels 1-2)


def inner_house():
    f = []
    # Kitchen: fridge on the west wall, counter and sink, pantry cupboard, freezer chest.
    f.append(box("Fridge", [-10.9, 0, -4.9], [-10.1, 1.9, -4.1], "white"))
    f.append(box("KitchenCounter", [-7.3, 0, -8.9], [-2.7, 0.9, -8.2], "wood"))
    f.append(box("Pantry", [-2.7, 0, -8.9], [-1.6, 2.2, -8.2], "wood"))
    f.append(box("FreezerChest", [-8.8, 0, -8.9], [-7.3, 0.9, -8.2], "white"))
    # Dining room: table, sideboard on the west wall, curtains (drawn), the ceiling fan "Fans".
    f.append(box("DiningTable", [-8, 0, 0], [-4, 0.75, 2], "wood"))
    f.append(box("Sideboard", [-10.9, 0, 0], [-10.4, 0.9, 2], "wood"))
    f.append(render_only("DiningCurtains", [-10.9, 0.2, -2.9], [-10.8, 2.8, -1.2], "fabric"))
    f.append(ceiling_fan())
    # Closet: shelf on the north wall, coats.
    f.append(box("ClosetShelf", [-4.3, 0, 10.3], [-2.3, 1.9, 10.9], "wood"))
    f.append(render_only("Coats", [-4.9, 0.6, 9.8], [-4.1, 1.9, 10.8], "fabric"))
    # Playroom: toy pile, toy chest, lever (drawn), ceiling mobile (drawn).
    f.append(box("ToyPile", [-8, 0, 7.1], [-7, 0.8, 7.9], "#6A4A6A"))
    f.append(box("ToyChest", [-6.6, 0, 9.9], [-5.4, 0.6, 10.9], "wood"))
    f.append(render_only("PlayroomLever", [-10.9, 1.0, 5.9], [-10.8, 1.4, 6.1], "metal"))
    f.append(playroom_mobile())
    # TV room: sofa facing east, coffee table, TV on the east wall.
    f.append(box("Sofa", [5.0, 0, -7.5], [6.0, 0.9, -5.5], "fabric"))
    f.append(box("CoffeeTable", [7.0, 0, -6.8], [8.0, 0.45, -6.2], "wood"))
    f.append(box("TV", [10.8, 0.7, -7.3], [10.9, 1.7, -5.7], "dark"))
    # Key room: tall cabinet (2.4 m) in the NE corner, altar table, curtain.
    f.append(box("TallCabinet", [5.0, 0, 4.0], [5.9, 2.4, 4.9], "wood"))
    f.append(box("AltarTable", [3.4, 0, 4.1], [4.6, 0.9, 4.7], "dark"))
    f.append(render_only("KeyRoomCurtain", [1.7, 0.2, 4.3], [2.7, 2.8, 4.9], "fabric"))
    # Bathroom: shower tray (SE corner), bath tub on the east wall, bath mat.
    f.append(render_only("ShowerTray", [9.4, 0.0, -0.9], [10.9, 0.05, 1.0], "white"))
    f.append(box("BathTub", [10.0, 0, 2.2], [10.9, 0.6, 4.9], "white"))
    f.append(render_only("BathMat", [8.8, 0.0, 2.6], [9.6, 0.02, 4.0], "#5A7A8A"))
    # Bedroom: bed, wardrobe in the SE corner, mirror on the south wall.
    f.append(box("Bed", [5.5, 0, 8.5], [7.5, 0.6, 10.9], "fabric"))
    f.append(box("Wardrobe", [9.8, 0, 5.1], [10.9, 2.2, 6.5], "wood"))
    f.append(render_only("Mirror", [3.0, 1.1, 5.1], [4.0, 2.1, 5.12], "glass"))
    # Garage: car parked east-west, workbench, paint shelf on the south wall.
    f.append(box("Car", [12.9, 0, -5.9], [17.1, 1.4, -4.1], "car"))
    f.append(box("Workbench", [16.5, 0, -2.0], [18.5, 1.0, -1.0], "wood"))
    f.append(box("PaintShelf", [17.0, 0, -8.9], [18.9, 2.0, -8.3], "metal"))
    # Basement: boxes in the NW corner, washing machine, photo wall, coffin in the crypt.
    f.append(box("BasementBoxes", [-10.9, -3, 3.9], [-9.9, -1.8, 4.9], "wood"))
    f.append(box("WashingMachine", [-10.9, -3, 0.45], [-10.2, -2.1, 1.15], "white"))
    f.append(render_only("PhotoWall", [-1.62, -2.2, -2.0], [-1.6, -0.8, 2.0], "#6A5A4A"))
    f.append(box("Coffin", [-3.0, -3, 2.6], [-2.0, -2.3, 4.4], "dark"))
    # Hidden room: weapon wall (drawn), locker on the east wall.
    f.append(render_only("WeaponWall", [-9.5, -2.4, 10.88], [-6.5, -1.0, 10.9], "metal"))
    f.append(box("Locker", [-5.9, -3, 6.0], [-5.1, -1.0, 7.0], "metal"))
    # Back garden: deck chair (drawn, low).
    f.append(render_only("DeckChair", [14.1, 0.0, 19.0], [14.9, 0.4, 20.0], "white"))
    return {"object": {"id": "inner", "name": "InnerHouseFurniture", "layer": "House", "children": f}}




def main():
    _names.clear()
    write(content_path("prefabs", "house.json"), house())
    _names.clear()
    write(content_path("prefabs", "inner-house.json"), inner_house())
    write(content_path("prefabs", "doors.json"), doors())


if __name__ == "__main__":
    main()
