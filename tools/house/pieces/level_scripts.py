"""Level trigger scripts: the props that belong to some levels only, the pieces that act when the
player first sees them (level 1's dormer window and apple tree), level 2's held start and the
shed mark, level 9's washing machine, level 10's portrait trap and bed, level 11's flying dishes
and their trap, level 14's sauce cup and chocolate trap, and level 15's noise spot and charm
drop; the explore episode's pieces (`explore_pieces()`, for its template). (Level 6's box placer
and level 16's fire lure and last flames come with the effects family's level pieces.)

The level pieces join each level's template in the GamePlay scene; their ids are prefixed "lN-"
there. Ids other families bind to or add their parts under: "l2-trail1" (level 2's first
footprints, shown when the player is let go: the footprints add their prints and blinking),
"l10-portrait-seen", "l11-dish-trap-zone", "l14-choco-lure", "l14-in-closet" (its welcome
sound).
"""

import random

from ._enemy_parts import box_trigger, mesh, route_waypoint, scoped, sound, waypoint_fields


def caption_sound(ident, name, clip, caption, position=None, reach=20, play_on_awake=False):
    obj = sound(ident, name, clip, position=position, reach=reach, play_on_awake=play_on_awake)
    obj["components"][0]["caption"] = caption
    return obj


def trap(ident, name, at, yaw, wait, speed, play, kind, extra=None, reach="Walk", active=False, children=()):
    """A place the enemy is sent to when it is shown: its waypoint (tagged "WayPoint", the box on
    only while a leg leads there) and the enemy reaction of KIND on arrival."""
    obj = {"id": ident, "name": name, "tag": "WayPoint", "transform": {"position": list(at), "rotation": [0, yaw, 0]},
           "components": [{"type": "WayPoint", **waypoint_fields(wait, speed=speed, reach=reach, play=play)},
                          box_trigger((1.2, 2, 1.2), enabled=False),
                          {"type": kind, **(extra or {})}],
           "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def zone(ident, name, at, size, components, centre=(0, 0, 0), active=True, children=()):
    obj = {"id": ident, "name": name, "transform": {"position": list(at)},
           "components": [*components, box_trigger(size, centre)], "children": list(children)}
    if not active:
        obj["active"] = False
    return obj


def merge(ident, kind, **fields):
    """Fields for the component of type KIND that another family gives the object IDENT."""
    return {"id": ident, "components": [{"type": kind, "merge": True, **fields}]}


# ----------------------------------------------------------------------------------------------
# Permanent props of some levels only


def scene_pieces():
    def prop(name, kind, at, scale, colour, emissive=None):
        obj = mesh(name, "Box", at, scale, colour, emissive=emissive)
        obj["components"].append({"type": kind})
        return obj
    sign = {"name": "WelcomeSign", "transform": {"position": [2.6, 0, -24.0], "rotation": [0, 200, 0]},
            "components": [{"type": "Check"}],
            "children": [mesh("Post", "Box", [0, 0.6, 0], [0.1, 1.2, 0.1], "#5E4630"),
                         mesh("Board", "Box", [0, 1.25, 0], [0.9, 0.45, 0.05], "#C8B48A"),
                         mesh("Paint", "Box", [0, 1.25, -0.03], [0.7, 0.08, 0.01], "#6A1A1A")]}
    return [
        sign,
        # Boards over the key room's skylight; gone in level 3, so the key room is lit.
        prop("KeyRoomBoards", "DisableWindow", [3.75, 2.94, 2.0], [1.6, 0.06, 1.6], "#4A3A28"),
        # A curtain over the closet shelf; gone in level 6, so the food box on it shows.
        prop("ClosetShelfCurtain", "DisableCloset", [-3.3, 1.3, 10.26], [2.0, 1.0, 0.03], "#6A3A4A"),
        # The photo on the basement's photo wall; gone in level 9, where the collectable copy hangs.
        prop("LastVictimPhoto_Static", "DisablePicture", [-1.64, -1.5, 0.0], [0.02, 0.22, 0.16], "#D8D0C0"),
    ]


def furniture_overrides():
    return {"FreezerChest": {"components": [{"type": "DisableFreezer"}]},
            "BathMat": {"components": [{"type": "DisableDoorMat"}]}}


# ----------------------------------------------------------------------------------------------
# The levels


# Where a figure in level 1's dormer window stands (on the sill, in front of the pane) and its
# flattened size (it fits the window's height, about 0.95 m).
DORMER_SILL = (-4.0, 3.725, -9.495)
DORMER_FIGURE = {"center": [0, 0.475, 0], "size": [0.45, 0.95, 0.01], "fit": "Stretch"}


def level1():
    # The kid's silhouette shows in the dormer window the first time the player looks at it: a
    # flat dark figure standing on the sill, just in front of the glowing pane.
    silhouette = {"id": "dormer-silhouette", "name": "KidSilhouette", "active": False,
                  "transform": {"position": list(DORMER_SILL), "rotation": [0, 180, 0]},
                  "components": [{"type": "Animator", "controller": "EnemyController", "enabled": False},
                                 {"type": "ModelRenderer", "model": "kid", **DORMER_FIGURE,
                                  "color": [0.05, 0.04, 0.05, 1]}]}
    window = {"id": "dormer-window", "name": "DormerWindow",
              "transform": {"position": [-4.0, 4.2, -9.47], "scale": [0.78, 0.95, 0.02]},
              "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#E8C070", "emissive": [0.5, 0.36, 0.12, 1]},
                             {"type": "Level1PlayAnimOnvisible", "shouldEnableTarget": True, "target": "@dormer-silhouette",
                              "myAnim": "@dormer-silhouette", "mySound": "@dormer-giggle", "sonReply": "@dormer-reply"}]}
    voices = [caption_sound("dormer-giggle", "Giggle", "kid_voice", "[孩子咯咯地笑]", position=[-4.0, 4.2, -9.3], reach=40),
              caption_sound("dormer-reply", "WhoIsOutThere", "kid_voice", "谁在外面？", position=[-4.0, 4.2, -9.3], reach=40)]
    # The apple tree's branch creaks when the player first looks at it.
    apples = {"id": "apples", "name": "Apples",
              "transform": {"position": [11.0, 2.6, -22.4], "scale": [0.14, 0.14, 0.14]},
              "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#B02020"},
                             {"type": "OnVisibleApple", "audio": "@apple-creak"}]}
    creak = caption_sound("apple-creak", "BranchCreak", "door_open", "[树枝嘎吱作响]", position=[11.0, 2.6, -22.4], reach=25)
    return [window, silhouette, *voices, apples, creak]


def level2():
    # Held at the start until the kid walks into his first waypoint, then let go on the trail.
    trail = {"id": "l2-trail1", "name": "Trail1", "active": False}
    intro = zone("l2-intro", "L2Intro", (9, 1.5, -22.5), (2, 3, 2),
                 [{"type": "Level2PlayerActivate", "footsteps": "@l2-trail1"}])
    shed = zone("shed-check", "ShedCheck", (-10.6, 1.5, -26.8), (2.4, 3, 2.4),
                [{"type": "TriggerForLogEvent", "logEvent": "ShedReached"}])
    return [trail, intro, shed]


def level9():
    # The washing machine in the laundry corner: it runs once the player passes it.
    machine = (-10.55, -3, 0.8)
    door = {"id": "washer-door", "name": "WasherDoor", "transform": {"position": [-10.18, -2.55, 0.52]},
            "components": [{"type": "Animator", "controller": "WasherDoor", "enabled": False}],
            "children": [mesh("Glass", "Cylinder", [0, 0, 0.28], [0.42, 0.02, 0.42], "#9AB0C0C0", rotation=[0, 0, 90])]}
    drum = {"id": "washer-drum", "name": "WasherDrum", "transform": {"position": [-10.5, -2.55, 0.8]},
            "components": [{"type": "Animator", "controller": "WasherDrum", "enabled": False}],
            "children": [mesh("Tub", "Cylinder", [0, 0, 0], [0.4, 0.3, 0.4], "#B0B4B8", rotation=[0, 0, 90])]}
    dirty = {"id": "dirty-cloth", "name": "DirtyCloth", "active": False,
             "children": [mesh("Heap", "Sphere", [-9.9, -2.85, 0.8], [0.5, 0.25, 0.4], "#6A5A48")]}
    clean = {"id": "clean-cloth", "name": "CleanCloth", "active": False,
             "children": [mesh("Folded", "Box", [-10.5, -1.95, 0.8], [0.4, 0.12, 0.3], "#E8E8F0")]}
    basket = {"id": "laundry-basket", "name": "Basket", "active": False,
              "children": [mesh("Basket", "Box", [-10.5, -2.03, 0.8], [0.5, 0.06, 0.4], "#A08050")]}
    laundry = zone("laundry", "Laundry", (-9.6, -1.5, 0.8), (2.4, 3, 2.6),
                   [{"type": "WashClothes", "DirtyCloth": "@dirty-cloth", "CleanCloth": "@clean-cloth",
                     "door": "@washer-door", "Machine": "@washer-drum", "place": "@laundry-basket"}],
                   children=[caption_sound("washer-hum", "Hum", "house_ambience", "[洗衣机在转]",
                                           position=[machine[0] + 9.6, -1.0, 0], reach=10)])
    return [laundry, door, drum, dirty, clean, basket]


def level10():
    # The portrait trap calls him to the picture; seeing it there advances the bar and offers the
    # lock. Once locked in he goes to bed, and the bed wins 5 s after he reaches it.
    seen = zone("l10-portrait-seen", "PortraitSeen", (0, 1.5, 0), (2, 3, 2),
                [{"type": "HintUpdaterByEnemy", "shouldUpdateHint": True, "nextObj": "@l10-lock-bedroom-door"}])
    return [{"id": "l10-ghost-lure", "components": [{"type": "OnMouseTrap"}], "children": [seen]},
            {"id": "l10-wp-bed", "components": [{"type": "BlanketTrigger"}]}]


def level11():
    rng = random.Random(11)
    dishes = []
    for i in range(8):
        x = (-7.4, -6.5, -5.5, -4.6)[i % 4]
        z = (0.5, 1.5)[i // 4]
        y = (1.6, 1.9, 2.2)[i % 3]
        cup = i % 3 == 1
        look = (mesh("Cup", "Cylinder", [0, 0, 0], [0.09, 0.1, 0.09], "#E8E4DA") if cup else
                mesh("Plate", "Cylinder", [0, 0, 0], [0.28, 0.015, 0.28], "#F0EEE6"))
        dishes.append({"id": f"dish-{i + 1}", "name": f"Dish_{i + 1}", "transform": {"position": [x, y, z]},
                       "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.15},
                                      {"type": "FlyingObject", "moveThisObject": True, "moveSpeed": 0.3,
                                       "move_Y_Offset": 0.25, "speed": 1,
                                       "rotateAngle": [round(rng.uniform(-40, 40), 1), round(rng.uniform(60, 160), 1),
                                                       round(rng.uniform(-40, 40), 1)]}],
                       "children": [look]})
    trap_zone = zone("dish-trap-zone", "DishTrapZone", (-6.25, 1.5, 1.0), (8.5, 3, 7),
                     [{"type": "FlyingObjectsHandler", "flyingObjects": [f"@dish-{i + 1}" for i in range(8)],
                       "forceMagnitude": -20, "radius": 20}])
    trap_off = {"id": "dish-trap-off", "name": "DishTrapOff", "active": False,
                "components": [{"type": "HideSpecificObject", "ObjectToHide": "DishTrapZone"}]}
    return [{"id": "dishes", "name": "FlyingDishes", "children": dishes}, trap_zone, trap_off,
            merge("l11-bat-placer", "BaseballBatToolPlacer", targetParticle="@dish-trap-off", targetEnableTime=3)]


def level14():
    # The sauce pours on the shelf; 8 s later the kid is called to the closet and eats there, and
    # his being inside offers the lock.
    drip = {"id": "sauce-drip", "name": "Drip",
            "children": [mesh("Drop", "Sphere", [0, 0.12, 0], [0.04, 0.06, 0.04], "#4A2410")]}
    pool = {"id": "sauce-pool", "name": "Sauce", "active": False,
            "children": [mesh("Pool", "Cylinder", [0, -0.08, 0.05], [0.3, 0.005, 0.3], "#4A2410")]}
    cup = {"id": "l14-sauce-cup", "components": [{"type": "PourCup", "Particle": "@sauce-drip", "Sauce": "@sauce-pool"}],
           "children": [drip, pool]}
    in_closet = zone("l14-in-closet", "InCloset", (0.05, 1.5, -1.3), (3.3, 3, 5.8),
                     [{"type": "HintUpdaterByEnemy", "shouldUpdateHint": True, "nextObj": "@l14-lock-closet-door"}])
    lure = trap("l14-choco-lure", "ChocoLure", (-3.3, 0, 9.3), 0, 120, 1.5, "IDLE", "OnThroneTrap",
                {"reactionCam": "@l14-choco-cam"}, children=[in_closet])
    return [cup, lure, merge("l14-closet-placer", "ToolPlacer", targetParticle="@l14-choco-lure", targetEnableTime=8)]


def level15():
    # The kid reaching the noise offers the doll; the weapons reaching him knock the charm off and
    # send him fleeing into the back garden.
    arrive = zone("noise-arrive", "NoiseArrive", (0, 1, 0), (1.6, 2, 1.6),
                  [{"type": "ObjectsEnable", "Item": "@l15-doll-stage"}])
    flee = route_waypoint("wp-flee", "WP_Flee", (-6, 0, 24), 0, 60, speed=1.5, reach="Run")
    drop = zone("charm-drop", "CharmDrop", (-4.5, 1, 12.0), (2, 2, 2),
                [{"type": "DropSummonCharm", "Redirect_Pos": "@wp-flee"}])
    return [{"id": "l15-cat-noise", "children": [arrive]}, drop, flee]


LEVELS = {1: level1, 2: level2, 9: level9, 10: level10, 11: level11, 14: level14, 15: level15}
# Levels whose chain to the designed win these pieces complete: the bed (10), the chocolate trap
# (14) and the charm drop (15).
WINS = {10, 14, 15}


def level_scene_children(n):
    return scoped(n, LEVELS[n]()) if n in LEVELS else []


def replaces_end(n):
    return n in WINS


# ----------------------------------------------------------------------------------------------
# The explore episode (no enemy, no win): the two tip cards, the donut, the spray can, the pool
# table and the portrait. The pieces on the template's own objects (the interior coming back, the
# butler taking the rose, the toy chest, the air-conditioner) are given there.


def explore_pieces():
    tip = {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -140],
           "sizeDelta": [880, 90]}

    def tip_card(ident, name, text, components, active):
        obj = {"id": ident, "name": name, "layer": "UI",
               "components": [tip, {"type": "Image", "color": "#101420D0"}, *components],
               "children": [{"name": "Text", "layer": "UI",
                             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                            {"type": "Text", "text": text, "fontSize": 34, "alignment": "MiddleCenter",
                                             "color": "#F0F0F0FF", "raycastTarget": False}]}]}
        if not active:
            obj["active"] = False
        return obj

    # Tip 1 hands over after 5 s to a glowing wisp up the hall; the second tip shows once the
    # player has it in view.
    tips = {"id": "explore-tips", "name": "ExploreTips", "layer": "UI",
            "components": [{"type": "Canvas", "sortOrder": 1, "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
            "children": [tip_card("explore-tip", "ExploreTip", "欢迎！这里没有敌人，随便看看吧。",
                                  [{"type": "ActivatingDemo", "time": 5, "nextObj": "@explore-tip-2"}], True),
                         tip_card("explore-tip-2-card", "ExploreTip2Card", "点击发光的东西，看看会发生什么。",
                                  [{"type": "SelfDestroy", "selfDestroyTime": 6}], False)]}
    wisp = {"id": "explore-tip-2", "name": "ExploreTip2", "active": False,
            "transform": {"position": [0.4, 1.6, -4.0], "scale": [0.16, 0.16, 0.16]},
            "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#CFE8FF", "emissive": [0.6, 0.8, 1.0, 1]},
                           {"type": "ActionOnVisible", "shouldEnableTarget": True, "target": "@explore-tip-2-card"}],
            "children": [{"name": "Glow", "components": [{"type": "Light", "color": [0.6, 0.8, 1.0, 1], "intensity": 1.5,
                                                          "range": 3}]}]}
    return [
        tips,
        wisp,
        {"id": "donut-plate", "name": "DonutPlate", "transform": {"position": [-5.0, 1.5, -7.6]},
         "components": [{"type": "DonutCollection", "shouldUpdateHint": False, "assistantDialogue": "@donut-line",
                         "objCol": "@donut-plate", "preciseInteraction": False},
                        box_trigger((2, 3, 2), (0, 0, 0))],
         "children": [mesh("Plate", "Cylinder", [0, -0.59, -0.8], [0.3, 0.01, 0.3], "#E8E4DA"),
                      mesh("Donut", "Sphere", [0, -0.55, -0.8], [0.2, 0.08, 0.2], "#C88A4A", emissive=[0.25, 0.12, 0.04, 1]),
                      caption_sound("donut-line", "DontEatHisDonut", "kid_voice", "别吃他的甜甜圈……")]},
        {"id": "spray-can", "name": "SprayCan", "transform": {"position": [17.5, 1.5, -7.6]},
         "components": [{"type": "SprayPaint", "shouldUpdateHint": False, "targetParticle": "@spray-cloud",
                         "objCol": "@spray-can", "preciseInteraction": False},
                        box_trigger((2, 3, 2), (0, 0, 0))],
         "children": [mesh("Can", "Cylinder", [0.5, -0.3, -0.9], [0.07, 0.12, 0.07], "#C03040", emissive=[0.3, 0.05, 0.08, 1])]},
        {"id": "spray-cloud", "name": "SprayCloud", "active": False, "components": [{"type": "DisableSray"}],
         "children": [mesh("Puff", "Sphere", [18.0, 1.3, -8.3], [0.6, 0.4, 0.6], "#E05070A0"),
                      caption_sound("spray-hiss", "Hiss", "whoosh", "[喷漆嘶嘶作响]", position=[18.0, 1.3, -8.3],
                                    reach=10, play_on_awake=True)]},
        pool_table(),
        portrait(),
    ]


def pool_table():
    # The TV room's pool table: the cue ball plays a shot by itself, its animation's events click,
    # knock and pot.
    felt_y = 0.86
    legs = [mesh(f"Leg{i}", "Box", [x, 0.4, z], [0.12, 0.8, 0.12], "#3A2416")
            for i, (x, z) in enumerate([(-1.1, -0.55), (1.1, -0.55), (-1.1, 0.55), (1.1, 0.55)])]
    pack = [mesh(f"Ball{i}", "Sphere", [x, felt_y + 0.03, z], [0.057] * 3, colour)
            for i, (x, z, colour) in enumerate([(0.55, 0.0, "#C02020"), (0.6, 0.035, "#E0C020"), (0.6, -0.035, "#2040B0"),
                                                (0.65, 0.0, "#101010")])]
    cue = {"name": "CueBall", "transform": {"position": [-0.7, felt_y + 0.03, 0.0], "scale": [0.057] * 3},
           "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#F4F0E8"},
                          {"type": "Animator", "controller": "PoolBalls"},
                          {"type": "CueBallAnimSound", "cueBallSound": "@cue-click", "ballCollideSound": "@cue-knock",
                           "ballPotSound": "@cue-pot"}]}
    return {"name": "PoolTable", "transform": {"position": [8.6, 0, -2.5]},
            "components": [{"type": "BoxCollider", "size": [2.4, 0.9, 1.3], "center": [0, 0.45, 0]}],
            "children": [mesh("Rim", "Box", [0, 0.8, 0], [2.4, 0.1, 1.3], "#4A2C18"),
                         mesh("Felt", "Box", [0, 0.85, 0], [2.2, 0.02, 1.1], "#1E6A3A"),
                         *legs, *pack, cue,
                         caption_sound("cue-click", "Click", "click", "[球杆击球]", position=[-0.7, 0.9, 0], reach=12),
                         caption_sound("cue-knock", "Knock", "click", "[台球碰撞声]", position=[0.5, 0.9, 0], reach=12),
                         caption_sound("cue-pot", "Pot", "door_close", "[球落袋]", position=[1.1, 0.9, 0.55], reach=12)]}


def portrait():
    # A portrait on the hall's east wall whose eyes start to move once the player looks at it.
    eyes = {"id": "portrait-eyes", "name": "Eyes", "transform": {"position": [-0.06, 0.14, 0]},
            "components": [{"type": "Animator", "controller": "PortraitEyes", "enabled": False}],
            "children": [mesh(f"Eye{i}", "Sphere", [0, 0, z], [0.02, 0.05, 0.05], "#F0E8D0", emissive=[0.4, 0.35, 0.2, 1])
                         for i, z in enumerate([-0.07, 0.07])]}
    frame = mesh("Frame", "Box", [0, 0, 0], [0.05, 0.8, 0.6], "#6A4A3A")
    frame["components"].append({"type": "PlayAnimOnVisible", "myAnim": "@portrait-eyes", "mySound": "@portrait-creak"})
    return {"name": "Portrait", "transform": {"position": [1.37, 1.7, -1.5]},
            "children": [frame,
                         mesh("Canvas", "Box", [-0.03, 0, 0], [0.02, 0.7, 0.5], "#3A3040"),
                         mesh("Face", "Sphere", [-0.04, 0.1, 0], [0.02, 0.3, 0.24], "#B8A08A"),
                         eyes,
                         caption_sound("portrait-creak", "Creak", "door_open", "[画像的眼睛在动]", reach=10)]}
