#!/usr/bin/env python3
"""Writes the player and enemy templates: content/prefabs/player.json and
content/prefabs/enemy.json.

Both pivots stand at the feet. The models are built from primitive meshes (unit box, sphere of
diameter 1, capsule of diameter 1 and height 2, cylinder of diameter 1 and height 1) and draw
only: the bodies' own capsules are the colliders. References to the HUD's controls, the hint
manager and the player are filled in by the scene, which owns those objects.

Run from the repository root:  python3 tools/house/make_all.py (it runs every generator in order)
"""

import pieces
from jsonout import content_path, write


def part(name, mesh, position, scale, colour, emissive=None, rotation=None, layer=None):
    obj = {"name": name, "transform": {"position": position, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": mesh, "color": colour}]}
    if rotation is not None:
        obj["transform"]["rotation"] = rotation
    if emissive is not None:
        obj["components"][0]["emissive"] = emissive
    if layer is not None:
        obj["layer"] = layer
    return obj


def kid_model(name, active, skin, clothes, trousers, hair, eyes, eye_glow, layer="Enemy"):
    """A child about 1.5 m tall facing +z: legs, torso, arms, head, hair and two eyes."""
    parts = [
        part("LegL", "Cylinder", [-0.1, 0.3, 0], [0.15, 0.6, 0.15], trousers),
        part("LegR", "Cylinder", [0.1, 0.3, 0], [0.15, 0.6, 0.15], trousers),
        part("Torso", "Capsule", [0, 0.93, 0], [0.42, 0.32, 0.3], clothes),
        part("ArmL", "Capsule", [-0.27, 0.92, 0], [0.11, 0.27, 0.11], clothes, rotation=[0, 0, -8]),
        part("ArmR", "Capsule", [0.27, 0.92, 0], [0.11, 0.27, 0.11], clothes, rotation=[0, 0, 8]),
        part("Head", "Sphere", [0, 1.42, 0], [0.32, 0.34, 0.32], skin),
        part("Hair", "Sphere", [0, 1.5, -0.03], [0.34, 0.22, 0.34], hair),
        part("EyeL", "Sphere", [-0.065, 1.45, 0.14], [0.06, 0.06, 0.04], eyes, emissive=eye_glow),
        part("EyeR", "Sphere", [0.065, 1.45, 0.14], [0.06, 0.06, 0.04], eyes, emissive=eye_glow),
    ]
    for p in parts:
        p["layer"] = layer
    return {"id": name.lower(), "name": name, "layer": layer, "active": active, "children": parts}


def enemy():
    simple = kid_model("SimpleMode", True, "#B9A58E", "#5B1F22", "#23232B", "#1A1410",
                       "#101010", "#300000")
    ghost = kid_model("GhostMode", False, "#C8D4E0", "#9FB0C8", "#8090A8", "#E0E8F0",
                      "#FF3020", "#E02010")
    die = kid_model("DieMode", False, "#4A2A50", "#3A1840", "#201020", "#100810",
                    "#FFB040", "#A04000")
    # Sight: a 7 m sphere on an untagged child of its own (on the root it would be the collider
    # that waypoints, doors and zones meet), with the eyes at 1.3 m.
    sight = {"id": "line-of-sight", "name": "LineOfSight", "layer": "Enemy",
             "components": [{"type": "LineOfSight", "isMom": False, "pointForRaycast": "@eyes",
                             "alertComp": "@alert"},
                            {"type": "SphereCollider", "isTrigger": True, "radius": 7}],
             "children": [{"id": "eyes", "name": "pointForRaycast", "transform": {"position": [0, 1.3, 0]}}]}
    # The visible model: the patrol's and the animation controller's "Obj", animated in place.
    model = {"id": "model", "name": "Obj", "layer": "Enemy",
             "components": [{"type": "Animator", "controller": "EnemyController"},
                            # limbs of the drawn model: a stride per 1.1 m, arms up to scream
                            {"type": "ProceduralGait", "strideLength": 1.1}],
             "children": [simple, ghost, die]}
    alert = {"id": "alert", "name": "alert", "tag": "alert", "layer": "Enemy",
             "components": [{"type": "AlertComponent", "chaseSound": "@chase-sound",
                             "detectionSound": "@detection-sound", "footSteps": "@enemy"}],
             "children": [
                 # shown when he spots the player
                 {"id": "detection-sound", "name": "detectionSound", "active": False,
                  "components": [{"type": "AudioSource", "clip": "scream", "playOnAwake": True,
                                  "spatialBlend": 1.0, "maxDistance": 25, "stinger": True,
                                  "caption": "[尖叫声]"}]},
                 # the one source that plays while he chases
                 {"id": "chase-sound", "name": "chaseSound", "tag": "DangerSound",
                  "components": [{"type": "AudioSource", "clip": "heartbeat", "loop": True,
                                  "playOnAwake": False, "volume": 0.8}]}]}
    # One-shot cues, at head height so that their ray to the player clears the furniture tops:
    # a sting the first time the player stands in plain line while he is not looking, and a
    # heartbeat the first time that happens close by.
    cues = {"name": "SoundCues", "layer": "Enemy", "transform": {"position": [0, 1.3, 0]},
            "children": [
                {"id": "detection-cue", "name": "DetectionCue", "layer": "Enemy",
                 "components": [{"type": "AudioSource", "clip": "near_neighbour", "playOnAwake": False,
                                 "spatialBlend": 1.0, "maxDistance": 20, "stinger": True,
                                 "caption": "[附近有动静]"},
                                {"type": "DetectionSound", "enemyDetection": "@detection-cue"}]},
                {"id": "chase-cue", "name": "ChaseCue", "layer": "Enemy",
                 "components": [{"type": "AudioSource", "clip": "heartbeat", "playOnAwake": False,
                                 "spatialBlend": 1.0, "maxDistance": 20},
                                {"type": "NeighborChase", "enemyChase": "@chase-cue"}]}]}
    return {"object": {
        "id": "enemy", "name": "Neighbor", "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "speed": 1.0,
             "stoppingDistance": 0.1},
            # The collider that waypoints, doors and zones meet (the agent makes it a body).
            {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
            {"type": "AudioSource", "spatialBlend": 1.0, "maxDistance": 20, "caption": "[脚步声]"},
            # Its revive positions and the player's rig are scene objects, set by the scene.
            {"type": "NeighbourController", "myLineOfSight": "@line-of-sight", "alert": "@alert"},
            {"type": "WayPointMovement", "Obj": "@model", "SimpleMode": "@simplemode",
             "GhostMode": "@ghostmode", "DieMode": "@diemode"},
            {"type": "EnemyAnimationController", "animatorController": "@model", "Neighbor": "@enemy",
             "Obj": "@model", "alerComp": "@alert"},
            {"type": "DisableRandomMovement"},
        ],
        "children": [model, alert, sight, cues, *pieces.enemy_children()]}}


ARROW_LAYER = 1  # "TransparentFX": only the arrow camera draws it


def guide_arrow():
    """The hint guide's arrow (the player's `origin`): low in the view, turned by ArrowLookAt
    toward the next turn of the path, hidden until a hint leads somewhere. A chevron of three
    flat bars pointing along +z."""
    colour, glow = "#FFC83A", [1.0, 0.75, 0.2, 1]
    bars = [part("Shaft", "Box", [0, 0, -0.05], [0.05, 0.02, 0.32], colour, emissive=glow, layer="TransparentFX"),
            part("HeadLeft", "Box", [-0.06, 0, 0.07], [0.04, 0.02, 0.2], colour, emissive=glow,
                 rotation=[0, 35, 0], layer="TransparentFX"),
            part("HeadRight", "Box", [0.06, 0, 0.07], [0.04, 0.02, 0.2], colour, emissive=glow,
                 rotation=[0, -35, 0], layer="TransparentFX")]
    return {"id": "guide-arrow", "name": "GuideArrow", "layer": "TransparentFX", "active": False,
            "transform": {"position": [0, -0.36, 1.2]},
            "components": [{"type": "ArrowLookAt"}], "children": bars}


def player():
    # The main camera sees every layer but the player's own ("Player", layer 9) and the guide
    # arrow's, which the arrow camera draws over the view so that walls never hide it.
    everything_but_player = -1 & ~(1 << 9) & ~(1 << ARROW_LAYER)
    arrow_camera = {"id": "arrow-camera", "name": "ArrowCam", "active": False,
                    "components": [{"type": "Camera", "fieldOfView": 62, "nearClipPlane": 0.05,
                                    "farClipPlane": 5, "depth": 1, "clearFlags": "DepthOnly",
                                    "cullingMask": 1 << ARROW_LAYER}]}
    camera = {"id": "main-camera", "name": "mainCamera", "tag": "MainCamera",
              "components": [
                  {"type": "Camera", "fieldOfView": 62, "nearClipPlane": 0.05,
                   "farClipPlane": 90, "cullingMask": everything_but_player,
                   "clearFlags": "SolidColor", "backgroundColor": [0.03, 0.04, 0.07, 1]},
                  {"type": "AudioListener"},
                  # Switched on while walking by the movement component.
                  {"type": "Animator", "controller": "HeadBob", "enabled": False},
                  {"type": "CameraFollowExample"}],
              "children": [guide_arrow(), arrow_camera]}
    rig = {"id": "rig", "name": "PlayerCam", "tag": "PlayerCam", "layer": "Player",
           "transform": {"position": [0, 2, 0]},
           # A trigger: zones still meet it, and it never stands 2.25 m high in a 2.2 m door.
           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.5]}],
           "children": [
               camera,
               {"id": "floating-target", "name": "targetForFloatingObjects",
                "transform": {"position": [0, 0, 1.2]}},
               *pieces.player_children()]}
    body = {"id": "cocoon", "name": "Cocoon", "layer": "Player",
            "children": [
                part("Body", "Capsule", [0, 0.9, 0], [0.55, 0.6, 0.4], "#3A4A5A", layer="Player"),
                part("Head", "Sphere", [0, 1.62, 0], [0.3, 0.32, 0.3], "#B09070", layer="Player")]}
    return {"object": {
        "id": "player", "name": "Player", "tag": "Player", "layer": "Player",
        "components": [
            # The mover lifts the capsule by stepOffset before it slides and does not retry
            # without the lift when the lifted capsule meets a lintel: 1.8 m plus the step
            # and the skin must stay under the 2.2 m doorways.
            {"type": "CharacterController", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0],
             "stepOffset": 0.2, "slopeLimit": 45},
            # Footsteps: switched on and off by the movement component.
            {"type": "AudioSource", "clip": "footstep", "loop": True, "playOnAwake": False,
             "enabled": False},
            {"type": "Controller3DExample", "movementSpeed": 3, "mainCamera": "@main-camera"},
            {"type": "PlayerController", "myController3D": "@player",
             "myCameraFollowExample": "@main-camera",
             "pointForMyRaycast": "@raycast-point", "origin": "@guide-arrow", "ArrowCam": "@arrow-camera"},
        ],
        "children": [
            body,
            {"id": "raycast-point", "name": "pointForMyRaycast",
             "transform": {"position": [0, 1.2, 0]}},
            # Where the player notices the enemy; on a child of its own, untagged, so that the
            # 9 m sphere never counts as the player's collider for zones and sight.
            {"id": "notice-range", "name": "NoticeRange",
             "components": [{"type": "SeeAndDistractEnemy", "playerController": "@player"},
                            {"type": "SphereCollider", "isTrigger": True, "radius": 9}]},
            rig]}}




def main():
    write(content_path("prefabs", "player.json"), player())
    write(content_path("prefabs", "enemy.json"), enemy())


if __name__ == "__main__":
    main()
