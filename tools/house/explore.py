"""The explore episode's one level template (episode 2, "Explore"): the house to walk through
freely, with no enemy, no instructions, no hints and no win of any kind. Its pieces use only
shouldUpdateHint false, since the episode has no hint bar.

Written by make_levels.py into content/prefabs/levels/explore.json; the GamePlay scene lists it as
the level spawner's levelEp2.
"""

from pieces.enemy_walkers import GUEST_LOOK, explore_pieces, kid_model
from pieces.level_scripts import caption_sound
from pieces.level_scripts import explore_pieces as explore_set_pieces

INTERACTION_BUTTON = "/HUD/HUDITems/InteractionHolder/interactionBtn"


def scene_overrides():
    """What only the GamePlay scene knows: its inner house and the HUD's interaction button (the
    template file is checked on its own, where neither exists)."""
    return {"InteriorOn": {"components": [{"type": "EnableObject", "Object": "/InnerHouse"}]},
            "RoseBush": {"components": [{"type": "CollectBucket", "interactionBtn": INTERACTION_BUTTON}]}}


def box(name, at, size, colour, emissive=None, solid=False, rotation=None, ident=None, active=True):
    o = {"name": name, "transform": {"position": list(at)}}
    if rotation:
        o["transform"]["rotation"] = list(rotation)
    o["transform"]["scale"] = list(size)
    renderer = {"type": "MeshRenderer", "mesh": "Box", "color": colour}
    if emissive:
        renderer["emissive"] = emissive
    o["components"] = [renderer]
    if solid:
        o["components"].append({"type": "BoxCollider"})
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    return o


def zone(name, at, components, ident=None, size=(2, 3, 2), children=(), active=True):
    o = {"name": name, "transform": {"position": list(at)},
         "components": [*components, {"type": "BoxCollider", "isTrigger": True, "size": list(size)}]}
    if ident:
        o["id"] = ident
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def interior_on():
    # The code hides the inner house while the level is 1 or 2, and the explore episode runs as
    # level 1: shown again half a second after the level comes on. The cue's start step runs once
    # the objective popup lets the level run; an EnableObject shown with the level copy would hide
    # the interior again each time the popup switches the level back on.
    return [{"id": "interior-on", "name": "InteriorOn", "active": False,
             "components": [{"type": "EnableObject", "Time": 0.5}]},
            {"name": "InteriorCue", "components": [{"type": "ActivatingDemo", "time": 0, "nextObj": "@interior-on"}]}]


def open_doors():
    # The kitchen door, the dining room's double door and the trapdoor hatch start open: the ghosts
    # cannot open doors.
    spots = [("OpenKitchen", (-1.5, 1.5, -4.0)), ("OpenDining", (-1.5, 1.5, 1.0)), ("OpenHatch", (-10.0, 1.5, 8.4))]
    return [zone(name, at, [{"type": "OpenDoorManually"}], size=(1, 1, 1)) for name, at in spots]


def butler():
    # The ghost butler stands in the hall; once the player has picked a rose for him, the rose
    # shows in his hand, he takes it and thanks the player (GiveRose, switched on by RoseGift).
    model = {"id": "butler-model", "name": "Model",
             **kid_model(GUEST_LOOK["skin"], "#2A2E3A", "#1C1F28", "#C8D0DC", "Guard")}
    rose = {"id": "butler-rose", "name": "Rose", "active": False, "transform": {"position": [0.12, 0.86, 0.18]},
            "children": [box("Bloom", (0, 0.12, 0), (0.08, 0.07, 0.08), [0.85, 0.1, 0.15, 1], emissive=[0.35, 0.02, 0.05, 1]),
                         box("Stem", (0, 0, 0), (0.015, 0.22, 0.015), [0.15, 0.45, 0.15, 1])]}
    thanks = caption_sound("butler-thanks", "ThankYou", "mutter_2", "谢谢你。", position=[0, 1.6, 0], reach=15)
    return {"id": "butler", "name": "GhostButler", "tag": "Assistant",
            "transform": {"position": [-1.0, 0, 4.0], "rotation": [0, 90, 0], "scale": [1.15, 1.15, 1.15]},
            "components": [{"type": "Animation_Controller", "animatorController": "@butler-model"},
                           {"type": "GiveRose", "enabled": False, "Rose": "@butler-rose",
                            "thankYouVoice": "@butler-thanks"}],
            "children": [model, rose, thanks]}


def rose_bush():
    # "Pick a rose" in the back garden: the rose flies into the view and the rose gift for the
    # butler appears. The zone reaches a step past the bush, whose body keeps the player off it.
    bush = [box("Bush", (0, -0.9, 0), (1.4, 1.2, 1.4), [0.12, 0.3, 0.14, 1], solid=True),
            box("Rose", (0, -0.2, 0), (0.14, 0.14, 0.14), [0.85, 0.1, 0.15, 1], emissive=[0.35, 0.02, 0.05, 1],
                ident="rose")]
    return [
        zone("RoseBush", (-5, 1.5, 22),
             [{"type": "CollectBucket", "mObject": "@rose",
               "targetParticle": "@rose-gift", "objCol": "@rose-bush", "preciseInteraction": True,
               "shouldUpdateHint": False, "shouldSendLog": True, "logEvent": "PickRose"}],
             ident="rose-bush", children=bush, size=(3, 3, 3)),
        # Picking the rose switches on the butler's taking it.
        {"id": "rose-gift", "name": "RoseGift", "active": False, "components": [{"type": "EnableRose"}]},
    ]


def toy_chest():
    # The playroom's toy chest opens by itself when the player comes near: its lid, hinged at the
    # back edge of the chest's top, swings up (MoveChest starts the lid's animator).
    lid = {"id": "chest-lid", "name": "ChestLid", "transform": {"position": [-6.0, 0.6, 10.85]},
           "components": [{"type": "Animator", "controller": "ChestLid", "enabled": False}],
           "children": [box("Board", (0, 0.03, -0.47), (1.22, 0.06, 0.96), [0.12, 0.1, 0.09, 1])]}
    opener = {"id": "chest-open", "name": "ChestOpen", "active": False,
              "components": [{"type": "MoveChest", "Chest": "@chest-lid"}]}
    return [zone("ToyChestTrigger", (-6.5, 1.5, 8.6), [{"type": "HintUpdater", "shouldUpdateHint": False,
                                                        "nextObj": "@chest-open"}]), lid, opener]


def air_conditioner():
    # The key room's wall air-conditioner gives way when the player walks in: it tilts on its
    # mounting (ACBreak), pitching about the line of the wall.
    unit = {"id": "ac-unit", "name": "ACUnit", "transform": {"position": [5.68, 2.4, 2.0], "rotation": [0, 270, 0]},
            "children": [box("Body", (0, 0, 0), (1.1, 0.45, 0.4), [0.82, 0.84, 0.86, 1]),
                         box("Vent", (0, -0.17, 0.201), (0.9, 0.06, 0.01), [0.35, 0.37, 0.4, 1])]}
    drop = {"id": "ac-drop", "name": "ACDrop", "active": False, "components": [{"type": "ACBreak", "AC": "@ac-unit"}]}
    return [zone("ACTrigger", (3.8, 1.5, 2.0), [{"type": "HintUpdater", "shouldUpdateHint": False,
                                                 "nextObj": "@ac-drop"}]),
            unit, drop]


def front_door_talk():
    # The player's own line as he leaves the front door behind: the zone lies just ahead of the
    # start (a zone switched on around the standing player never meets him).
    line = caption_sound("front-door-line", "Line", "mutter_1", "这里好安静……太安静了。", reach=5)
    return zone("FrontDoorTalk", (0, 1.5, -5.5), [{"type": "SelfTalkOnStart", "selfTalkDialogue": "@front-door-line"}],
                size=(3, 3, 2), children=[line])


def diary():
    # The kid's diary on the bed: a tap opens it, the next closes it.
    opened = {"id": "diary-open", "name": "DiaryOpen", "active": False, "transform": {"position": [6.5, 0.72, 9.0]},
              "children": [box("LeftPage", (-0.16, 0, 0), (0.3, 0.02, 0.4), [0.92, 0.88, 0.76, 1]),
                           box("RightPage", (0.16, 0, 0), (0.3, 0.02, 0.4), [0.92, 0.88, 0.76, 1]),
                           box("Writing", (0.16, 0.012, 0.05), (0.22, 0.005, 0.02), [0.25, 0.1, 0.1, 1])]}
    closed = box("DiaryPage", (6.5, 0.72, 9.0), (0.3, 0.05, 0.4), [0.35, 0.12, 0.18, 1])
    closed["components"] += [{"type": "BoxCollider"}, {"type": "VisibleBG", "BG": "@diary-open", "myCheck": False}]
    return [closed, opened]


def template():
    children = [
        {"id": "player-start", "name": "PlayerStartPosition",
         "transform": {"position": [0, 0, -7.5], "rotation": [0, 0, 0]}},
        {"id": "child-start", "name": "ChildStartPosition", "transform": {"position": [0, 0, 1]}},
        *interior_on(),
        front_door_talk(),
        *open_doors(),
        *explore_pieces(),
        *explore_set_pieces(),
        butler(),
        *rose_bush(),
        *toy_chest(),
        *air_conditioner(),
        *diary(),
    ]
    data = {"type": "LevelData", "PlayerStartPosition": "@player-start", "ChildStartPosition": "@child-start",
            "WaitBeforeWaypointMovement": 0, "isStartCinematicOn": False, "shouldChildEnableInLevel": False,
            "shouldChildMoveRandomly": False, "ChildWaypointLoopMovement": False, "enemyCounterTime": 10,
            "levelDataHintIndex": -1, "ChildlevelWayPoints": [], "instructions": [], "HintsDetails": [],
            "toolsForLevel": []}
    return {"object": {"id": "level", "name": "Explore", "components": [data], "children": children}}
