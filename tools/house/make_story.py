#!/usr/bin/env python3
"""Writes the studio scenes the storyboard's pictures and the loading screen's picture are
rendered from: content/scenes/StoryPage1.json ... StoryPage4.json and LoadingHall.json. Each is
the house (or a set of its own) at night with the props of its picture and one camera.

    python3 tools/house/make_all.py        # writes the scenes
    bash scripts/storyboard.sh [BUILD_DIR] # renders them into content/ui/storyboard/ and
                                           # content/ui/loading/ with the game's own renderer

The captions are not drawn into the pictures: the storyboard shows them as a text in the
player's language.
"""

import math
import random

from jsonout import content_path, write

NIGHT_SKY = [0.025, 0.03, 0.06, 1]


def camera(at, rotation, fov=55, background=NIGHT_SKY):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": list(at), "rotation": list(rotation)},
            "components": [{"type": "Camera", "fieldOfView": fov, "clearFlags": "SolidColor",
                            "backgroundColor": background}]}


def light(name, at, colour, intensity, reach, spot=None):
    c = {"type": "Light", "color": [*colour, 1], "intensity": intensity, "range": reach}
    o = {"name": name, "transform": {"position": list(at)}, "components": [c]}
    if spot:
        c["lightType"] = "Spot"
        c["spotAngle"] = spot["angle"]
        o["transform"]["rotation"] = list(spot["rotation"])
    return o


def environment(ambient, lights, fog_end=60, fog=(0.03, 0.035, 0.07)):
    return {"name": "Environment",
            "components": [{"type": "RenderSettings", "ambient": [*ambient, 1], "fog": "Linear",
                            "fogColor": [*fog, 1], "fogStart": 10, "fogEnd": fog_end}],
            "children": lights}


def shape(name, mesh, at, scale, colour, emissive=None, rotation=None):
    o = {"name": name, "transform": {"position": list(at), "scale": list(scale)},
         "components": [{"type": "MeshRenderer", "mesh": mesh, "color": colour, "castShadows": False}]}
    if rotation:
        o["transform"]["rotation"] = list(rotation)
    if emissive:
        o["components"][0]["emissive"] = emissive
    return o


def rain(seed, centre, extent, count=160, tilt=12, width=0.012):
    """Thin pale streaks falling a little slanted through a box of space."""
    rng = random.Random(seed)
    cx, cy, cz = centre
    ex, ey, ez = extent
    drops = []
    for i in range(count):
        at = (round(cx + rng.uniform(-ex, ex), 2), round(cy + rng.uniform(-ey, ey), 2),
              round(cz + rng.uniform(-ez, ez), 2))
        drops.append(shape(f"Drop{i}", "Box", at, (width, round(rng.uniform(0.35, 0.7), 2), width),
                           [0.7, 0.75, 0.9, 1], emissive=[0.18, 0.2, 0.28, 1], rotation=(0, 0, tilt)))
    return {"name": "Rain", "children": drops}


def bolt(start, steps, seed):
    """A lightning bolt: a zig-zag of glowing segments down from START."""
    rng = random.Random(seed)
    x, y, z = start
    parts = []
    for i in range(steps):
        nx, ny = x + rng.uniform(-2.4, 2.4), y - rng.uniform(2.4, 3.6)
        length = math.hypot(nx - x, ny - y)
        angle = math.degrees(math.atan2(nx - x, ny - y))
        parts.append(shape(f"Segment{i}", "Box", ((x + nx) / 2, (y + ny) / 2, z), (0.4, length, 0.4),
                           [0.9, 0.93, 1.0, 1], emissive=[0.85, 0.9, 1.0, 1], rotation=(0, 0, -angle)))
        x, y = nx, ny
    return {"name": "Bolt", "children": parts}


def clouds(seed, y, z, count=9):
    rng = random.Random(seed)
    return {"name": "Clouds", "children": [
        shape(f"Cloud{i}", "Sphere", (round(rng.uniform(-40, 40), 1), round(y + rng.uniform(-3, 3), 1), z),
              (round(rng.uniform(12, 20), 1), round(rng.uniform(4, 7), 1), 6), [0.07, 0.08, 0.12, 1])
        for i in range(count)]}


def house():
    return [{"name": "House", "template": "prefabs/house.json",
             "components": [{"type": "NavMeshSurface", "enabled": False}]},
            {"name": "Doors", "template": "prefabs/doors.json"}]


def dormer_light(glow=(1.0, 0.72, 0.35)):
    return shape("DormerLight", "Box", (-4.0, 4.2, -9.47), (0.8, 1.0, 0.02), [1.0, 0.8, 0.45, 1],
                 emissive=[*glow, 1])


def page1():
    """The old house on a stormy night, seen from the street."""
    lights = [light("Moon", (-30, 60, -45), (0.5, 0.58, 0.85), 0.8, 160),
              light("Lightning", (-8, 40, -20), (0.75, 0.82, 1.0), 2.2, 100),
              light("DormerGlow", (-4, 4.3, -10.4), (1.0, 0.72, 0.35), 1.6, 6),
              light("StreetLamp", (6, 4.0, -31), (1.0, 0.85, 0.6), 1.0, 14)]
    return {"scene": "StoryPage1", "objects": [
        camera((3, 5.2, -33), (5, -8, 0), fov=56),
        environment((0.14, 0.16, 0.26), lights, fog_end=90),
        *house(), dormer_light(),
        clouds(11, 26, 30), bolt((-16, 27, 25), 6, 3),
        rain(1, (3, 5, -28.5), (6, 3.5, 2.5)),
    ]}


def face(at, scale=1.0):
    """A pale child's face: head, long dark hair round it, big hollow eyes and a small open mouth."""
    x, y, z = at
    s = scale
    return {"name": "Face", "children": [
        shape("Hair", "Sphere", (x, y + 0.05 * s, z + 0.1 * s), (0.56 * s, 0.72 * s, 0.4 * s), [0.02, 0.02, 0.03, 1]),
        shape("Head", "Sphere", (x, y, z), (0.36 * s, 0.46 * s, 0.3 * s), [0.8, 0.86, 0.8, 1],
              emissive=[0.22, 0.27, 0.23, 1]),
        shape("Fringe", "Sphere", (x, y + 0.2 * s, z - 0.03 * s), (0.38 * s, 0.14 * s, 0.3 * s), [0.02, 0.02, 0.03, 1]),
        shape("EyeLeft", "Sphere", (x - 0.085 * s, y + 0.03 * s, z - 0.13 * s), (0.1 * s, 0.13 * s, 0.05 * s),
              [0.0, 0.0, 0.0, 1]),
        shape("EyeRight", "Sphere", (x + 0.085 * s, y + 0.03 * s, z - 0.13 * s), (0.1 * s, 0.13 * s, 0.05 * s),
              [0.0, 0.0, 0.0, 1]),
        shape("Mouth", "Sphere", (x, y - 0.14 * s, z - 0.13 * s), (0.05 * s, 0.08 * s, 0.03 * s), [0.05, 0.0, 0.01, 1]),
    ]}


def page2():
    """A pale kid's face at the dormer window."""
    lights = [light("Moon", (-30, 60, -45), (0.5, 0.58, 0.85), 0.8, 160),
              light("WindowGlow", (-4, 4.2, -10.0), (1.0, 0.7, 0.35), 0.8, 4),
              light("FaceLight", (-4.2, 3.9, -10.6), (0.7, 0.85, 0.75), 0.8, 2.5)]
    return {"scene": "StoryPage2", "objects": [
        camera((-3.2, 3.5, -13.2), (-10, -10, 0), fov=40),
        environment((0.1, 0.12, 0.2), lights, fog_end=40),
        *house(), dormer_light((0.55, 0.32, 0.12)),
        face((-4.0, 4.15, -9.62), 1.0),
        rain(2, (-3.8, 3.8, -11.0), (1.8, 1.6, 0.7), count=70, width=0.006),
    ]}


def page3():
    """The kid holding a glowing charm, a murderer's shadow behind him."""
    lights = [light("CharmGlow", (0.05, 1.05, -0.45), (1.0, 0.3, 0.15), 2.2, 4.5),
              light("Fill", (1.8, 2.4, -2.6), (0.3, 0.35, 0.6), 0.5, 8)]
    kid = {"name": "Kid", "children": [
        shape("Body", "Capsule", (0, 0.62, 0), (0.42, 0.55, 0.3), [0.12, 0.1, 0.16, 1]),
        face((0, 1.42, 0.0), 0.78),
        shape("ArmLeft", "Capsule", (-0.16, 0.92, -0.22), (0.09, 0.22, 0.09), [0.12, 0.1, 0.16, 1], rotation=(70, 0, 15)),
        shape("ArmRight", "Capsule", (0.16, 0.92, -0.22), (0.09, 0.22, 0.09), [0.12, 0.1, 0.16, 1],
              rotation=(70, 0, -15)),
        shape("Charm", "Box", (0.0, 1.0, -0.42), (0.13, 0.13, 0.13), [1.0, 0.45, 0.2, 1],
              emissive=[1.0, 0.35, 0.12, 1], rotation=(45, 30, 45)),
    ]}
    # The murderer's shadow thrown on the wall behind him, with the glint of his eyes.
    wall_z = 2.48
    shadow = {"name": "MurdererShadow", "children": [
        shape("Body", "Capsule", (0.5, 1.5, wall_z), (1.5, 1.45, 0.04), [0.0, 0.0, 0.0, 1]),
        shape("Head", "Sphere", (0.5, 3.05, wall_z), (0.62, 0.7, 0.04), [0.0, 0.0, 0.0, 1]),
        shape("HatBrim", "Box", (0.5, 3.38, wall_z), (1.2, 0.08, 0.04), [0.0, 0.0, 0.0, 1]),
        shape("HatTop", "Box", (0.5, 3.6, wall_z), (0.66, 0.42, 0.04), [0.0, 0.0, 0.0, 1]),
        shape("Arm", "Capsule", (1.35, 1.9, wall_z), (0.3, 0.9, 0.04), [0.0, 0.0, 0.0, 1], rotation=(0, 0, -35)),
        shape("Blade", "Box", (1.95, 2.55, wall_z), (0.08, 0.7, 0.04), [0.0, 0.0, 0.0, 1], rotation=(0, 0, -35)),
        shape("EyeLeft", "Sphere", (0.34, 3.1, wall_z - 0.05), (0.08, 0.04, 0.02), [0.9, 0.1, 0.05, 1],
              emissive=[0.9, 0.08, 0.04, 1]),
        shape("EyeRight", "Sphere", (0.66, 3.1, wall_z - 0.05), (0.08, 0.04, 0.02), [0.9, 0.1, 0.05, 1],
              emissive=[0.9, 0.08, 0.04, 1]),
    ]}
    room = {"name": "Room", "children": [
        shape("Floor", "Box", (0, -0.05, 0), (8, 0.1, 8), [0.2, 0.14, 0.1, 1]),
        shape("BackWall", "Box", (0, 2, 2.6), (8, 4, 0.2), [0.26, 0.22, 0.2, 1]),
        shape("LeftWall", "Box", (-3.2, 2, 0), (0.2, 4, 8), [0.24, 0.2, 0.18, 1]),
    ]}
    return {"scene": "StoryPage3", "objects": [
        camera((0.4, 1.2, -2.9), (-12, -6, 0), fov=56, background=[0, 0, 0, 1]),
        environment((0.05, 0.05, 0.08), lights, fog_end=14, fog=(0.01, 0.01, 0.02)),
        room, shadow, kid,
    ]}


def page4():
    """The player's torch at the garden gate."""
    torch = {"type": "Light", "lightType": "Spot", "spotAngle": 34, "color": [1.0, 0.92, 0.7, 1],
             "intensity": 3.2, "range": 22}
    lights = [light("Moon", (-30, 60, -45), (0.45, 0.52, 0.8), 0.6, 160),
              light("DormerGlow", (-4, 4.3, -10.4), (1.0, 0.72, 0.35), 1.6, 6),
              {"name": "Torch", "transform": {"position": [0.45, 1.35, -23.4], "rotation": [6, -2, 0]},
               "components": [torch]}]
    hand = {"name": "TorchInHand", "children": [
        shape("Barrel", "Cylinder", (0.42, 1.22, -23.3), (0.09, 0.22, 0.09), [0.15, 0.15, 0.17, 1], rotation=(80, 0, 0)),
        shape("Lens", "Cylinder", (0.42, 1.24, -23.08), (0.11, 0.02, 0.11), [1.0, 0.95, 0.8, 1],
              emissive=[1.0, 0.95, 0.75, 1], rotation=(80, 0, 0)),
        shape("Hand", "Sphere", (0.44, 1.18, -23.42), (0.12, 0.1, 0.16), [0.72, 0.55, 0.45, 1]),
    ]}
    return {"scene": "StoryPage4", "objects": [
        camera((0.2, 1.6, -24.0), (2, 0, 0), fov=60),
        environment((0.08, 0.09, 0.15), lights, fog_end=45),
        *house(), dormer_light(), hand,
        rain(4, (0.3, 2.0, -21.5), (3, 2, 1.5), count=110),
    ]}


def loading_hall():
    """The hall in the dark, for the loading screen."""
    lights = [light("HallLightNorth", (0, 2.7, 7), (1.0, 0.78, 0.55), 0.7, 9),
              light("Moonlight", (0, 2.2, -8.5), (0.45, 0.52, 0.8), 0.5, 8)]
    return {"scene": "LoadingHall", "objects": [
        camera((0.3, 1.7, -7.8), (3, -2, 0), fov=62, background=[0, 0, 0, 1]),
        environment((0.08, 0.08, 0.12), lights, fog_end=24, fog=(0.01, 0.01, 0.02)),
        *house(),
        {"name": "Furniture", "template": "prefabs/inner-house.json"},
    ]}


SCENES = [page1, page2, page3, page4, loading_hall]


def main():
    for make in SCENES:
        scene = make()
        write(content_path("scenes", scene["scene"] + ".json"), scene)


if __name__ == "__main__":
    main()
