"""Shared builders for the enemy families' set pieces (enemy_*.py): primitive bodies, route and
distraction markers, sound sources and cameras. Not a family module itself (the leading
underscore keeps it out of the module list)."""

import math


def mesh(name, shape, position, scale, colour, emissive=None, rotation=None, layer=None):
    obj = {"name": name, "transform": {"position": list(position), "scale": list(scale)},
           "components": [{"type": "MeshRenderer", "mesh": shape, "color": colour}]}
    if rotation is not None:
        obj["transform"]["rotation"] = list(rotation)
    if emissive is not None:
        obj["components"][0]["emissive"] = emissive
    if layer is not None:
        obj["layer"] = layer
    return obj


def yaw_to(a, b):
    """Heading in degrees (0 = +z, 90 = +x) from a to b."""
    return round(math.degrees(math.atan2(b[0] - a[0], b[2] - a[2])) % 360.0, 1)


def box_trigger(size, centre=(0, 1, 0), enabled=True):
    entry = {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": list(centre)}
    if not enabled:
        entry["enabled"] = False
    return entry


def sound(ident, name, clip, loop=False, play_on_awake=False, position=None, volume=1.0, reach=20):
    obj = {"id": ident, "name": name,
           "components": [{"type": "AudioSource", "clip": clip, "loop": loop, "playOnAwake": play_on_awake,
                           "spatialBlend": 1.0, "maxDistance": reach, "volume": volume}]}
    if position is not None:
        obj["transform"] = {"position": list(position)}
    return obj


def waypoint_fields(wait, speed=1.0, reach="Walk", play="IDLE", update_hint=False):
    fields = {"waitTime": wait, "navAgentSpeed": speed, "animationSpeedToReachWaypoint": 0.8,
              "animationToReachWaypoint": reach, "animationToPlay": play}
    if update_hint:
        fields["shouldUpdateHint"] = True
    return fields


def route_waypoint(ident, name, at, yaw, wait, active=True, **settings):
    """A marker of the enemy's route (tagged "WayPoint", its box off until a leg leads there)."""
    obj = {"id": ident, "name": name, "template": "prefabs/waypoint.json",
           "transform": {"position": list(at), "rotation": [0, yaw, 0]},
           "components": [{"type": "WayPoint", **waypoint_fields(wait, **settings)}]}
    if not active:
        obj["active"] = False
    return obj


def distract_waypoint(ident, name, at, yaw, wait, play="IDLE", update_hint=False):
    """The end point of a distraction: untagged (a "WayPoint" tag would make the arrival a
    patrol arrival and cut the distraction short), its trigger on."""
    fields = {"waitTime": wait, "animationToPlay": play}
    if update_hint:
        fields["shouldUpdateHint"] = True
    return {"id": ident, "name": name, "transform": {"position": list(at), "rotation": [0, yaw, 0]},
            "components": [{"type": "DistractWayPoint", **fields}, box_trigger((1.2, 2, 1.2))]}


def camera(ident, name, at, yaw, pitch=8, active=False):
    """A full-screen view drawn over the player's (shown by a set piece)."""
    everything_but_player = -1 & ~(1 << 9)
    obj = {"id": ident, "name": name, "transform": {"position": list(at), "rotation": [pitch, yaw, 0]},
           "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.1, "farClipPlane": 60,
                           "depth": 3, "cullingMask": everything_but_player, "clearFlags": "SolidColor",
                           "backgroundColor": [0.03, 0.04, 0.07, 1]}]}
    if not active:
        obj["active"] = False
    return obj


def scoped(n, objects):
    """Level n's pieces with every id they define, and every reference to one, prefixed "lN-":
    the pieces join the level's template in the GamePlay scene, where ids must be unique.
    Ids already carrying the prefix are the ones another family's part of the same object uses,
    and stay as they are."""
    prefix = f"l{n}-"
    defined = set()

    def collect(obj):
        if "id" in obj:
            defined.add(obj["id"])
        for child in obj.get("children", []):
            collect(child)

    def rename(value):
        if isinstance(value, str) and value.startswith("@") and value[1:] in defined and not value[1:].startswith(prefix):
            return "@" + prefix + value[1:]
        if isinstance(value, list):
            return [rename(v) for v in value]
        if isinstance(value, dict):
            return {k: rename(v) for k, v in value.items()}
        return value

    def rewrite(obj):
        out = dict(obj)
        if "id" in out and not out["id"].startswith(prefix):
            out["id"] = prefix + out["id"]
        if "components" in out:
            out["components"] = [rename(c) for c in out["components"]]
        if "children" in out:
            out["children"] = [rewrite(c) for c in out["children"]]
        return out

    for obj in objects:
        collect(obj)
    return [rewrite(obj) for obj in objects]
