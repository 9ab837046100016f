"""Room surfaces: each room's own floor, wall lining and ceiling, so that every room reads as
itself (tiles in the kitchen and bathroom, carpet and wallpaper upstairs, stone below).

The linings are thin render-only boxes a few millimetres inside the shell: no colliders, so
physics, sight and the navigation bake see exactly the house they saw before. Wall linings are
cut from the wall pieces of content/prefabs/house.json that bound each room, so door openings
and lintels come out right wherever the shell has them.
"""

import json

from jsonout import content_path

# name, x0, x1, z0, z1, floor y, ceiling y, floor, walls, ceiling (procedural textures) and the
# floor's holes (x0, x1, z0, z1).
HATCH = (-11.0, -9.5, 6.6, 10.2)
ROOMS = [
    ("Hall", -1.5, 1.5, -9, 11, 0, 3, "wood_floor", "plaster", "ceiling", []),
    ("NorthCorridor", -11, 11, 11, 13, 0, 3, "wood_floor", "plaster", "ceiling", []),
    ("Kitchen", -11, -1.5, -9, -3, 0, 3, "kitchen_tiles", "wall_tiles", "ceiling", []),
    ("DiningRoom", -11, -1.5, -3, 5, 0, 3, "parquet", "wallpaper_damask", "ceiling", []),
    ("Closet", -5, -1.5, 5, 11, 0, 3, "dark_wood_floor", "wood_panel", "ceiling", []),
    ("Playroom", -11, -5, 5, 11, 0, 3, "play_carpet", "wallpaper_kids", "ceiling", [HATCH]),
    ("TVRoom", 1.5, 11, -9, -1, 0, 3, "dark_wood_floor", "wallpaper_stripes", "ceiling", []),
    ("KeyRoom", 1.5, 6, -1, 5, 0, 3, "carpet", "wood_panel", "ceiling", []),
    ("Bathroom", 6, 11, -1, 5, 0, 3, "bathroom_tiles", "wall_tiles", "ceiling", []),
    ("Bedroom", 1.5, 11, 5, 11, 0, 3, "wood_floor", "wallpaper_blue", "ceiling", []),
    ("Garage", 11, 19, -9, 1, 0, 3, None, "brick", "concrete", []),
    ("Stairwell", -13, -11, -9, -1, -3, 3, None, "brick", "ceiling", []),
    ("Basement", -11, -1.5, -3, 5, -3, -0.2, None, "stone_wall", "concrete", []),
    ("HiddenRoom", -11, -5, 5, 11, -3, -0.2, "flagstones", "stone_wall", "concrete", []),
]
TILING = {"wood_floor": 2.0, "dark_wood_floor": 2.0, "parquet": 1.6, "kitchen_tiles": 2.4,
          "bathroom_tiles": 2.0, "carpet": 2.0, "play_carpet": 2.5, "flagstones": 2.5, "plaster": 2.0,
          "wall_tiles": 1.6, "wallpaper_damask": 1.2, "wallpaper_kids": 1.5, "wallpaper_stripes": 1.5,
          "wallpaper_blue": 1.2, "wood_panel": 1.0, "brick": 2.4, "stone_wall": 2.5, "ceiling": 2.4,
          "concrete": 4.0}

INSET = 0.1 + 0.003   # the walls' inside faces lie 0.1 m in; linings sit 3 mm proud of them
SKIN = 0.002          # lining thickness
EPS = 1e-3


def surface(name, centre, size, texture):
    return {"name": name, "layer": "Default",
            "transform": {"position": [round(c, 4) for c in centre], "scale": [round(s, 4) for s in size]},
            "components": [{"type": "MeshRenderer", "color": "#FFFFFF", "texture": "procedural/" + texture,
                            "textureTiling": TILING.get(texture, 2.0), "castShadows": False}]}


def wall_boxes():
    """(x0, x1, y0, y1, z0, z1) of every solid axis-aligned box of the shell that is a wall:
    0.2 m thick along x or z."""
    with open(content_path("prefabs", "house.json"), encoding="utf-8") as f:
        house = json.load(f)
    boxes = []

    def visit(obj):
        t = obj.get("transform", {})
        types = {c.get("type") for c in obj.get("components", [])}
        if "BoxCollider" in types and "MeshRenderer" in types and "rotation" not in t and "scale" in t:
            p, s = t["position"], t["scale"]
            if abs(s[0] - 0.2) < EPS or abs(s[2] - 0.2) < EPS:
                boxes.append((p[0] - s[0] / 2, p[0] + s[0] / 2, p[1] - s[1] / 2, p[1] + s[1] / 2,
                              p[2] - s[2] / 2, p[2] + s[2] / 2))
        for child in obj.get("children", []):
            visit(child)

    visit(house["object"])
    return boxes


def rects_without(x0, x1, z0, z1, holes):
    """The rectangle less its holes, as up to four rectangles per hole."""
    rects = [(x0, x1, z0, z1)]
    for hx0, hx1, hz0, hz1 in holes:
        out = []
        for a0, a1, b0, b1 in rects:
            if hx1 <= a0 or hx0 >= a1 or hz1 <= b0 or hz0 >= b1:
                out.append((a0, a1, b0, b1))
                continue
            if hz0 > b0:
                out.append((a0, a1, b0, hz0))
            if hz1 < b1:
                out.append((a0, a1, hz1, b1))
            if hx0 > a0:
                out.append((a0, hx0, max(b0, hz0), min(b1, hz1)))
            if hx1 < a1:
                out.append((hx1, a1, max(b0, hz0), min(b1, hz1)))
        rects = out
    return [r for r in rects if r[1] - r[0] > EPS and r[3] - r[2] > EPS]


def linings(room, boxes):
    name, x0, x1, z0, z1, fy, cy, _floor, walls, _ceiling, _holes = room
    out = []
    ix0, ix1, iz0, iz1 = x0 + 0.1, x1 - 0.1, z0 + 0.1, z1 - 0.1
    n = 0
    for bx0, bx1, by0, by1, bz0, bz1 in boxes:
        y0, y1 = max(by0, fy), min(by1, cy)
        if y1 - y0 < EPS:
            continue
        xt = abs((bx1 - bx0) - 0.2) < EPS   # thin along x: a wall on a line x = const
        zt = abs((bz1 - bz0) - 0.2) < EPS
        line_x = (bx0 + bx1) / 2
        line_z = (bz0 + bz1) / 2
        for line, face, thin in ((x0, +1, xt), (x1, -1, xt)):
            if thin and abs(line_x - line) < EPS:
                a0, a1 = max(bz0, iz0), min(bz1, iz1)
                if a1 - a0 > EPS:
                    n += 1
                    out.append(surface(f"{name}Wall{n}", (line + face * INSET, (y0 + y1) / 2, (a0 + a1) / 2),
                                       (SKIN, y1 - y0, a1 - a0), walls))
        for line, face, thin in ((z0, +1, zt), (z1, -1, zt)):
            if thin and abs(line_z - line) < EPS:
                a0, a1 = max(bx0, ix0), min(bx1, ix1)
                if a1 - a0 > EPS:
                    n += 1
                    out.append(surface(f"{name}Wall{n}", ((a0 + a1) / 2, (y0 + y1) / 2, line + face * INSET),
                                       (a1 - a0, y1 - y0, SKIN), walls))
    return out


def room_surfaces(room, boxes):
    name, x0, x1, z0, z1, fy, cy, floor, _walls, ceiling, holes = room
    out = []
    if floor:
        for k, (a0, a1, b0, b1) in enumerate(rects_without(x0 + 0.1, x1 - 0.1, z0 + 0.1, z1 - 0.1, holes)):
            out.append(surface(f"{name}Floor{k + 1}", ((a0 + a1) / 2, fy + 0.003, (b0 + b1) / 2),
                               (a1 - a0, SKIN, b1 - b0), floor))
    if ceiling:
        out.append(surface(f"{name}Ceiling", ((x0 + x1) / 2, cy - 0.003, (z0 + z1) / 2),
                           (x1 - x0 - 0.2, SKIN, z1 - z0 - 0.2), ceiling))
    return out + linings(room, boxes)


# Where the moonlight does not reach: the house (with its cellar), the garage, the stairwell,
# the cabana and the shed, on the centre lines of their outer walls (outer faces stay outside).
INDOORS = [
    ("House", (-11, -3.3, -9), (11, 3.2, 13)),
    ("Garage", (11, 0, -9), (19, 3.2, 1)),
    ("Stairwell", (-13, -3.3, -9), (-11, 3.2, -1)),
    ("Cabana", (14, 0, 20), (18, 2.7, 25)),
    ("Shed", (-12.5, 0, -28.5), (-8.5, 2.6, -25)),
]


def indoors():
    out = []
    for name, lo, hi in INDOORS:
        out.append({"name": name + "Indoors",
                    "components": [{"type": "IndoorVolume",
                                    "center": [round((a + b) / 2, 3) for a, b in zip(lo, hi)],
                                    "size": [round(b - a, 3) for a, b in zip(lo, hi)]}]})
    return out


def scene_pieces():
    boxes = wall_boxes()
    rooms = []
    for room in ROOMS:
        rooms.append({"name": room[0], "children": room_surfaces(room, boxes)})
    return [{"id": "room-surfaces", "name": "RoomSurfaces", "layer": "Default", "children": rooms},
            {"id": "indoors", "name": "Indoors", "children": indoors()}]
