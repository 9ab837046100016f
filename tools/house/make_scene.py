#!/usr/bin/env python3
"""Writes content/scenes/GamePlay.json: the one gameplay scene that holds the whole house, its
permanent objects and, outside the scene graph, the 16 level templates.

The scene is generated: edit this script (and make_house.py, make_actors.py, make_levels.py for
the prefabs it uses), then run, from the repository root,
    python3 tools/house/make_all.py
(set pieces of each family live in tools/house/pieces/, one module per family).
"""

import explore
import pieces
from pieces import hud_art
from jsonout import content_path, write

# Hiding places: zone centre (a 2 x 3 x 2 trigger) and where the camera rig goes.
HIDING_SPOTS = [
    ("HP1", "BedroomWardrobe", (9.2, 1.5, 5.8), (10.4, 1.6, 5.75)),
    ("HP2", "UnderTheBed", (6.5, 1.5, 7.6), (6.5, 0.4, 9.3)),
    ("HP3", "ClosetCoats", (-3.3, 1.5, 9.0), (-4.5, 1.6, 10.3)),
    ("HP4", "KitchenPantry", (-2.6, 1.5, -7.8), (-2.2, 1.6, -8.7)),
    ("HP5", "BehindTheSofa", (4.5, 1.5, -6.5), (4.0, 0.6, -6.5)),
    ("HP6", "DiningCurtains", (-10.0, 1.5, -2.0), (-10.7, 1.6, -2.6)),
    ("HP7", "GarageCar", (14.0, 1.5, -5.0), (15.0, 1.2, -4.8)),
    ("HP8", "ToyChest", (-6.0, 1.5, 9.6), (-6.0, 0.7, 10.4)),
    ("HP9", "BasementBoxes", (-9.5, -1.5, 3.5), (-10.3, -2.3, 4.3)),
    ("HP10", "KeyRoomCurtain", (2.6, 1.5, 4.2), (2.2, 1.6, 4.7)),
    ("HP11", "BathTubCurtain", (9.6, 1.5, 3.6), (10.4, 1.6, 4.3)),
    ("HP12", "LinenCabinet", (9.8, 1.5, 12.0), (10.6, 1.6, 12.0)),
    ("HP13", "BackGardenHedge", (-9.5, 1.5, 20.0), (-10.8, 1.4, 20.5)),
]

# Every room has a lamp of its own so that it reads from its doorway (the renderer lights each
# surface with the lights that reach it). The two hall lamps are spots straight down that cast
# shadows: the kid's shadow runs ahead of him along the spine of the house.
INTERIOR_LIGHTS = [
    ("HallLightSouth", (0, 2.85, -4), (1.0, 0.82, 0.6), 1.3, 9, {"lightType": "Spot", "spotAngle": 130, "shadows": True}),
    ("HallLightNorth", (0, 2.85, 6), (1.0, 0.82, 0.6), 1.3, 9, {"lightType": "Spot", "spotAngle": 130, "shadows": True}),
    ("CorridorLightWest", (-6, 2.7, 12), (1.0, 0.8, 0.6), 1.1, 9),
    ("CorridorLightEast", (6, 2.7, 12), (1.0, 0.8, 0.6), 1.1, 9),
    ("KitchenLight", (-6, 2.7, -6), (0.95, 0.92, 0.8), 1.1, 8),
    ("DiningLight", (-6, 2.4, 1), (1.0, 0.78, 0.55), 1.0, 8),
    ("ClosetLight", (-3.3, 2.7, 8), (1.0, 0.85, 0.65), 1.2, 5.2),
    ("PlayroomLight", (-8, 2.7, 8), (1.0, 0.72, 0.78), 0.9, 7),
    ("TVRoomLight", (6.5, 2.6, -5), (0.75, 0.8, 1.0), 1.0, 8),
    ("TVGlow", (10.2, 1.2, -6.5), (0.45, 0.6, 1.0), 0.7, 4.5),
    ("KeyRoomLight", (3.8, 2.6, 2), (1.0, 0.62, 0.45), 0.9, 6),
    ("BathroomLight", (8.5, 2.7, 2), (0.85, 0.95, 1.0), 1.0, 6),
    ("BedroomLight", (6, 2.7, 8), (1.0, 0.75, 0.55), 1.0, 8),
    ("GarageLight", (15, 2.8, -4), (0.88, 0.95, 1.0), 1.0, 10),
    ("StairwellLight", (-12, 1.6, -5), (1.0, 0.8, 0.6), 0.7, 6),
    ("HiddenRoomLight", (-8, -0.6, 8), (0.7, 0.9, 0.7), 1.1, 6),
    # The basement's own bulbs wait for its switch; until then only a faint cold fill (the spill from the
    # stairwell opening) shows its doors and props.
    ("BasementFill", (-7.0, -0.7, 0.5), (0.6, 0.68, 0.85), 0.4, 9),
]

OUTDOOR_LIGHTS = [
    ("PorchLight", (0, 2.6, -10.2), (1.0, 0.8, 0.5), 1.0, 10),
    ("GateLamp", (2.4, 2.4, -17.8), (1.0, 0.85, 0.6), 0.9, 9),
    ("ShedLamp", (-8.2, 2.3, -26.8), (1.0, 0.8, 0.55), 0.8, 8),
    ("ShedInsideLight", (-10.5, 2.2, -26.8), (1.0, 0.85, 0.6), 0.9, 5),
    ("PoolLight", (7.5, 0.5, 21), (0.5, 0.8, 1.0), 0.8, 9),
]


def light(name, at, colour, intensity, reach=9, extra=None):
    """A point light, or with `extra` {"lightType": "Spot", ...} a spot shining straight down."""
    obj = {"name": name, "transform": {"position": list(at)},
           "components": [{"type": "Light", "color": [*colour, 1], "intensity": intensity,
                           "range": reach, **(extra or {})}]}
    if extra and extra.get("lightType") == "Spot":
        obj["transform"]["rotation"] = [90, 0, 0]
    return obj


def environment():
    # Night: a dim blue ambient, fog, and the moon low in the south-west casting shadows (the
    # roof and ceilings keep its light out of the house; outside, the kid's moon shadow shows
    # past the hedges).
    return {"id": "environment", "name": "Environment",
            "components": [{"type": "RenderSettings", "ambient": [0.2, 0.22, 0.3, 1], "fog": "Linear",
                            "fogColor": [0.04, 0.05, 0.08, 1], "fogStart": 8, "fogEnd": 45}],
            "children": [
                {"id": "moon", "name": "Moon", "transform": {"position": [-30, 60, -45], "rotation": [38, 32, 0]},
                 "components": [{"type": "Light", "lightType": "Directional", "color": [0.55, 0.62, 0.85, 1],
                                 "intensity": 0.8, "shadows": True}]}]}


def hiding_spot(ident, name, centre, hide_at):
    offset = [round(h - c, 3) for h, c in zip(hide_at, centre)]
    return {"id": ident.lower(), "name": f"{ident}_{name}",
            "transform": {"position": list(centre)},
            "components": [{"type": "PlayerCheck", "hidePos": "@" + ident.lower() + "-pos",
                            "hideBtn": "/HUD/HideModule/HideHolder/HideBtn", "TutorialPanel": "/HUD/hideTutorial"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [2, 3, 2]}],
            "children": [{"id": ident.lower() + "-pos", "name": "hidePos",
                          "transform": {"position": offset}}]}


def crypt_wall():
    """The panel that closes the crypt niche (x = -4, z 2..5) in the basement; level 5 removes
    it (SecretDoorEnable). A kinematic body keeps it out of the navigation bake, so the mesh reaches into the crypt
    once it is gone."""
    return {"id": "crypt-wall", "name": "CryptWall", "layer": "House",
            "transform": {"position": [-4.0, -1.6, 3.5]},
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "SecretDoorEnable"}],
            "children": [{"name": "CryptWallPanel", "layer": "House",
                          "transform": {"scale": [0.2, 2.8, 3.2]},
                          "components": [{"type": "MeshRenderer", "color": "#6A6458"},
                                         {"type": "BoxCollider"}]}]}


def inner_house():
    spots = [hiding_spot(*s) for s in HIDING_SPOTS if s[0] != "HP13"]
    return {"id": "inner-house", "name": "InnerHouse",
            "children": [
                {"name": "Furniture", "template": "prefabs/inner-house.json",
                 "overrides": pieces.furniture_overrides()},
                {"id": "inner-lights", "name": "InteriorLights",
                 "children": [light(*l) for l in INTERIOR_LIGHTS]},
                {"id": "inner-hiding", "name": "HidingPlaces", "children": spots}]}


SOUND_CLIPS = {
    "buttonClick": "click", "FOOTSTEP": "footstep", "DOOR_OPEN": "door_open", "SCREAM": "scream",
    "OPEN_DOOR": "door_open", "CLOSE_DOOR": "door_close", "HIDE": "hide", "UNHIDE": "unhide",
    "GRAVESOUND": "grave", "CARDCOLLECTION": "key_pickup", "DOORLOCK": "door_locked",
    "RUNNING": "running", "NEARNEIGHBOUR": "near_neighbour", "UNLOCKINGWITHKEY": "unlock",
    "STUNGUN": "stun_zap", "MISSTPIN": "miss_pin", "BEEPER": "beeper", "MAIN_GATE": "gate",
}


def sound_manager():
    # efxSource is the first source on the manager's own object, so that stopping the running
    # sound (which stops that first source) stops what efxSource plays.
    fields = {"type": "SoundManager", "efxSource": "@sound-manager", "FootStepSound": "@footsteps"}
    fields.update(SOUND_CLIPS)
    return {"id": "sound-manager", "name": "SoundManager",
            "components": [{"type": "AudioSource", "playOnAwake": False}, fields],
            "children": [{"id": "footsteps", "name": "FootStepSound",
                          "components": [{"type": "AudioSource", "clip": "footstep",
                                          "playOnAwake": False}]}]}


def manager():
    spawner = {"type": "LevelSpawner",
               "levelEp1": [f"@level{n:02d}" for n in range(1, 17)],
               "levelEp2": ["@explore"],
               "scaryChild": "/Neighbor", "Player": "/Player", "playerCam": "/Player/PlayerCam",
               "innerHouseElements": "@inner-house"}
    spawner["inventory"] = "@inventory"
    game_manager = {"type": "GameManagerScript", "player": "/Player", "neighbor": "/Neighbor",
                    "HUD": "/HUD", "joyStick": "/HUD/joyStickControl/joyStick", "HintMod": "/HUD/HintMod",
                    "hideBtn": "/HUD/HideModule/HideHolder/HideBtn"}
    return {"id": "manager", "name": "Manager", "tag": "Manager",
            "components": [spawner, game_manager, {"type": "TargetFrameRate", "FrameRate": 60},
                           {"type": "GameScene"}]}


def merged_overrides(*tables):
    """HUD overrides of several sources in one table: entries for the same path keep every
    source's components and children (the art of a button and its action together)."""
    out = {}
    for table in tables:
        for path, entry in table.items():
            merged = out.setdefault(path, {})
            for key, value in entry.items():
                if key in ("components", "children"):
                    merged.setdefault(key, []).extend(value)
                else:
                    merged[key] = value
    return out


def hud():
    """The HUD prefab, with what only the scene knows: the player, the enemy, the hide button's
    action, and the hint manager on its own child tagged "Hint" (the hint buttons' target, which
    the free-hint offer updates too)."""
    hint = {"id": "hint", "name": "Hint", "tag": "Hint",
            "components": [{"type": "HintManager", "obj": "/HUD/HintMod/hintBtn/VideoBadge",
                            "instructionBar": "/HUD/Hintbar", "InstructionText": "/HUD/Hintbar/InstructionText",
                            "offIcon": "/HUD/Hintbar/offIcon", "onIcon": "/HUD/Hintbar/onIcon",
                            "hintBtn": "/HUD/HintMod/hintBtn", "hintDisableBtn": "/HUD/HintMod/hintDisableBtn",
                            "hintHighlightBtn": "/HUD/HintMod/hintHighlightBtn",
                            "hintsQuantity": "/HUD/HintMod/hintsQuantity", **pieces.hint_manager_fields()}]}
    return {"name": "HUD", "template": "prefabs/hud.json",
            "components": [{"type": "HUD", "player": "/Player", "scaryChild": "/Neighbor",
                            "hintmanager": "@hint"}],
            "overrides": merged_overrides(pieces.hud_overrides(), hud_art.SCENE_BUTTONS, {
                          "HideModule/HideHolder/HideBtn": {"components": [
                              {"type": "Button", "onClick": [{"target": "@manager", "method": "HidePlayer",
                                                              "component": "GameManagerScript"}]}]},
                          "FreeHint": {"components": [{"type": "HintSource", "hintManager": "@hint"}]},
                          "HintMod/hintBtn": {"components": [
                              {"type": "Button", "onClick": [{"target": "@hint", "method": "UpdateHint",
                                                              "component": "HintManager"}]}]},
                          "HintMod/hintDisableBtn": {"components": [
                              {"type": "Button", "onClick": [{"target": "@hint", "method": "disableHintBtnPressed",
                                                              "component": "HintManager"}]}]}}),
            "children": [hint, *pieces.hud_children()]}


def inventory():
    return {"id": "inventory", "name": "Inventory", "tag": "Inventory",
            "components": [{"type": "Inventory", "hud": "/HUD", **pieces.inventory_fields()}],
            "children": pieces.inventory_children()}


def level_templates():
    templates = []
    for n in range(1, 17):
        entry = {"id": f"level{n:02d}", "name": f"Level{n:02d}", "template": f"prefabs/levels/level{n:02d}.json"}
        children = pieces.level_scene_children(n)
        if children:
            entry["children"] = children
        templates.append(entry)
    templates.append({"id": "explore", "name": "Explore", "template": "prefabs/levels/explore.json",
                      "overrides": explore.scene_overrides()})
    return templates


def scene():
    garden_spot = [hiding_spot(*s) for s in HIDING_SPOTS if s[0] == "HP13"]
    objects = [
        environment(),
        {"name": "House", "template": "prefabs/house.json"},
        {"name": "Doors", "template": "prefabs/doors.json"},
        crypt_wall(),
        inner_house(),
        {"id": "garden-hiding", "name": "GardenHidingPlace", "children": garden_spot},
        {"id": "outdoor-lights", "name": "OutdoorLights",
         "children": [light(*l) for l in OUTDOOR_LIGHTS]},
        # Template instances carry no id of their own (an instance id would hide the template
        # root's id from the template's own references); the scene names them by path.
        {"name": "Player", "template": "prefabs/player.json",
         "transform": {"position": [0, 0, 10], "rotation": [0, 180, 0]},
         "components": [
             {"type": "Controller3DExample", "MovementJoystick": "/HUD/joyStickControl/joyStick"},
             {"type": "PlayerController", "myCNControl": "/HUD/joyStickControl/joyStick",
              "hintManager": "@hint"}],
         "overrides": {**pieces.player_overrides(), "PlayerCam/mainCamera": {"components": [
             {"type": "CameraFollowExample", "RotateJoystick": "/HUD/joyStickControl/CNControlCamera"}]}}},
        {"name": "Neighbor", "template": "prefabs/enemy.json", "transform": {"position": [0, 0, 1]},
         "components": [{"type": "NeighbourController", "playerCam": "/Player/PlayerCam",
                         "childRevivePosition": "@revive-1", "childRevivePosition2": "@revive-2"},
                        *pieces.enemy_components()]},
        # Where a revive puts the enemy: just outside the main gate (levels up to 9), in the
        # front yard (levels 10 on).
        {"id": "revive-1", "name": "childRevivePosition", "transform": {"position": [0, 0, -19.5]}},
        {"id": "revive-2", "name": "childRevivePosition2", "transform": {"position": [0, 0, -12.0]}},
        manager(),
        hud(),
        inventory(),
        sound_manager(),
        *pieces.scene_pieces(),
    ]
    return {"scene": "GamePlay", "objects": objects, "templates": level_templates() + pieces.scene_templates()}




def main():
    write(content_path("scenes", "GamePlay.json"), scene())


if __name__ == "__main__":
    main()
