"""The night sky: the moon hanging where the moonlight comes from (the Environment's "Moon"
light shines from the south-west, high up), with a faint halo. Drawn without fog and without
shadows, inside the main camera's reach from anywhere on the site."""

import math

# The moonlight's direction is the Moon light's forward axis: pitch 38, yaw 32 (make_scene).
PITCH, YAW = 38.0, 32.0
DISTANCE = 60.0


def _toward_moon():
    p, y = math.radians(PITCH), math.radians(YAW)
    forward = (math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p))
    return [-c * DISTANCE for c in forward]


def scene_pieces():
    at = [round(c, 3) for c in _toward_moon()]
    disc = {"name": "MoonDisc", "layer": "Default",
            "transform": {"position": at, "scale": [3.2, 3.2, 3.2]},
            "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#C8CCD8",
                            "emissive": [0.85, 0.88, 0.95, 1], "fog": False, "castShadows": False}]}
    halo = {"name": "MoonHalo", "layer": "Default",
            "transform": {"position": at, "scale": [9, 9, 9]},
            "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": [0.3, 0.35, 0.5, 0.12],
                            "emissive": [0.08, 0.1, 0.16, 1], "fog": False, "castShadows": False}]}
    return [{"id": "sky", "name": "Sky", "layer": "Default", "children": [halo, disc]}]
