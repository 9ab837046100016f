"""Cinematics: the gate cinematic that ends level 1 (a fly-over of the house with the kid at the
dormer window), the start cinematics of levels 7, 11 and 16 (a view shown while the enemy is
kept out), the crypt's candle flares (level 5), the hungry-kid cards (level 6), the possessed
double of level 7 with its death-scene cameras, the TV cut-in (level 9), the pool look (level
12) and the chocolate view (level 14).

The pieces join each level's template in the GamePlay scene; their ids are prefixed "lN-" there.
Ids other families bind to or add their parts under: level 7 "l7-possession-vision" (the vision's
flash), level 8 "l8-purple-shower" (the kid's purple colour), "l12-pool-cut", "l14-choco-cam",
"l16-finale-intro".

A start cinematic's view carries a Cinematic (camera at once, UI back when it goes), so the HUD's
controls stay hidden while it shows even though the objective popup brings them back when it
closes: the view is a child of the StartCinematicTime object and is destroyed with it.
"""

from ._enemy_parts import box_trigger, camera, mesh, scoped, sound, yaw_to
from .level_scripts import DORMER_FIGURE, DORMER_SILL

GLOW = "#FFD27A"
KID = {"type": "ModelRenderer", "model": "kid", "center": [0.0, 0.75, 0.0], "size": [0.7, 1.5, 0.5], "fit": "Contain"}


def kid(name, at, yaw, colour=None, emissive=None, scale=1.0, ident=None, active=True, animator=None):
    """The kid's model (or a tinted double of it) standing at AT facing YAW."""
    look = dict(KID)
    if colour is not None:
        look["color"] = colour
    if emissive is not None:
        look["emissive"] = emissive
    obj = {"name": name, "transform": {"position": list(at), "rotation": [0, yaw, 0], "scale": [scale] * 3},
           "components": [look]}
    if animator:
        obj["components"].insert(0, {"type": "Animator", "controller": animator, "enabled": False})
    if ident:
        obj["id"] = ident
    if not active:
        obj["active"] = False
    return obj


def point_light(name, at, colour, intensity, reach):
    return {"name": name, "transform": {"position": list(at)},
            "components": [{"type": "Light", "color": [*colour, 1], "intensity": intensity, "range": reach}]}


def view(ident, name, at, yaw, pitch, listener=False, active=True, viewport=None, depth=None):
    """A cinematic camera (drawn over the player's view; with LISTENER it also hears, for views
    that replace the player's camera)."""
    cam = camera(ident, name, at, yaw, pitch=pitch, active=active)
    if listener:
        cam["components"].append({"type": "AudioListener"})
    if viewport is not None:
        cam["components"][0]["rect"] = list(viewport)
    if depth is not None:
        cam["components"][0]["depth"] = depth
    return cam


def start_cinematic(key, name, time, children, cam_id):
    """A level's start cinematic: StartCinematicTime on NAME, and its view (a child shown at
    0.5 s) carrying a Cinematic so the controls stay hidden until the cinematic is destroyed."""
    vision = {"id": key, "name": name, "active": False,
              "components": [{"type": "Cinematic", "cam": "@" + cam_id, "camEnabletime": 0, "shouldEnableUI": True}],
              "children": children}
    return {"id": key + "-intro", "name": name + "Intro",
            "components": [{"type": "StartCinematicTime", "mom": "@" + key, "time": time}],
            "children": [vision]}


# ----------------------------------------------------------------------------------------------


def level1():
    # The gate: walking up to it after both tools plays the fly-over and wins the level.
    reveal_cam = view("reveal-cam", "RevealCam", (0, 0, 0), yaw_to((0, 0, -18.5), (-4, 0, -9.2)), -8)
    reveal_cam["components"].append({"type": "LookTowardsMomCin", "target": "@dormer-kid-head"})
    rig = {"name": "RevealRig", "transform": {"position": [0, 2.2, -18.5]},
           "components": [{"type": "MoveTween", "EndPos": [-1.5, 4.4, -13.0], "EaseType": "InOutSine", "time": 4.6}],
           "children": [reveal_cam]}
    kid_at_window = kid("KidAtDormer", DORMER_SILL, 180, colour=[0.05, 0.04, 0.05, 1])
    kid_at_window["components"][0].update(DORMER_FIGURE)
    kid_at_window["children"] = [{"id": "dormer-kid-head", "name": "Head", "transform": {"position": [0, 0.8, 0]}}]
    # Its own Cinematic hides the controls and the hint button while the fly-over plays; the level
    # is won at its end, so nothing comes back.
    reveal = {"id": "house-reveal", "name": "HouseReveal", "active": False,
              "components": [{"type": "Cinematic", "cam": "@reveal-cam", "camEnabletime": 0.9, "shouldEnableUI": False}],
              "children": [rig, kid_at_window, point_light("DormerGlow", (-4.0, 4.3, -9.9), (1.0, 0.62, 0.3), 2.5, 4)]}
    gate = {"id": "gate-cinematic", "name": "GateCinematic", "active": False, "transform": {"position": [0, 1.5, -19]},
            "components": [{"type": "StartCinematic", "cinematic": "@house-reveal", "cam": "@reveal-cam",
                            "cinematicStartTime": 4, "shouldLevelComplete": True},
                           box_trigger((4, 3, 2), (0, 0, 0))]}
    # The ladder pick-up starts the way to the gate.
    ladder = {"id": "l1-ladder", "components": [{"type": "ToolCollection", "merge": True,
                                                 "targetParticle": "@gate-cinematic", "targetEnableTime": 1}]}
    return [reveal, gate, ladder]


def level5():
    flares = [{"id": f"flare-{i}", "name": f"CandleFlare{i}", "active": False, "transform": {"position": list(at)},
               "children": [mesh("Flame", "Sphere", [0, 0, 0], [0.12, 0.22, 0.12], "#FFB040", emissive=[1.0, 0.6, 0.15, 1]),
                            point_light("Glow", (0, 0.1, 0), (1.0, 0.55, 0.2), 2.0, 4)]}
              for i, at in enumerate([(-3.6, -2.0, 4.6), (-1.9, -2.0, 4.6)], start=1)]
    sparks = {"id": "crypt-sparks", "name": "CryptSparks", "active": False,
              "components": [{"type": "ScientistCinematic", "wait1": 1, "wait2": 2,
                              "particalEffect1": "@flare-1", "particalEffect2": "@flare-2"}],
              "children": flares}
    checkpoint = {"id": "l5-basement-checkpoint", "components": [
        {"type": "ToolPlacer", "merge": True, "targetParticle": "@crypt-sparks", "targetEnableTime": 1}]}
    return [sparks, checkpoint]


def card(ident, name, text, y, components=()):
    return {"id": ident, "name": name, "layer": "UI", "active": False,
            "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                            "anchoredPosition": [0, y], "sizeDelta": [760, 140]},
                           {"type": "Image", "color": "#1A0D0DE0"}, *components],
            "children": [{"name": "Text", "layer": "UI",
                          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                         {"type": "Text", "text": text, "fontSize": 56, "alignment": "MiddleCenter",
                                          "color": "#F4E2C8FF", "bold": True, "raycastTarget": False}]}]}


def level6():
    # Walking in from the start shows two cards: "He's hungry…", then "…steal his food!".
    backdrop = {"id": "cutout-backdrop", "name": "Backdrop", "layer": "UI",
                "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                               {"type": "Image", "color": "#000000B8", "raycastTarget": False}]}
    part1 = card("cutout-part1", "Part1", "他饿了……", 0)
    part1["active"] = True
    part2 = card("cutout-part2", "Part2", "……偷走他的食物！", 0, [{"type": "SelfDestroy", "selfDestroyTime": 3}])
    intro = {"id": "box-intro", "name": "BoxIntro", "layer": "UI", "active": False,
             "components": [{"type": "Canvas", "sortOrder": 2, "scaleMode": "ScaleWithScreenSize",
                             "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0},
                            {"type": "Level6Cutout", "cutOutTime": 2, "part1": "@cutout-part1",
                             "part2": "@cutout-part2", "canvas": "@cutout-backdrop"}],
             "children": [backdrop, part1, part2]}
    zone = {"id": "intro-zone", "name": "IntroZone", "transform": {"position": [0, 1.5, 10]},
            "components": [{"type": "HintUpdater", "shouldUpdateHint": False, "nextObj": "@box-intro"},
                           box_trigger((3, 3, 3), (0, 0, 0))]}
    return [intro, zone]


def level7():
    # The opening: the kid in front of his bedroom mirror, the murderer's shadow behind him.
    head = {"id": "vision-kid-head", "name": "Head", "transform": {"position": [0, 1.25, 0]}}
    the_kid = kid("KidAtMirror", (3.5, 0, 7.0), 180)
    the_kid["children"] = [head]
    shadow = kid("MurdererShadow", (3.95, 0, 7.9), 200, colour=[0.05, 0.03, 0.06, 0.75], scale=1.35)
    vision_cam = view("vision-cam", "VisionCam", (3.5, 1.75, 5.3), 0, 12, listener=True)
    vision_cam["components"].append({"type": "LookTowardsMomCin", "target": "@vision-kid-head"})
    intro = start_cinematic("possession-vision", "PossessionVision", 7, [
        vision_cam, the_kid, shadow, point_light("VisionLight", (3.5, 2.5, 6.2), (0.75, 0.35, 1.0), 3.0, 6)],
        "vision-cam")
    intro["name"] = "L7Intro"

    # The fight: the sword calls the kid into the TV room, where his possessed double takes over.
    fight_at = (5, 0, -5)
    swap = {"name": "Neighbor", "transform": {"position": [0, 0, 0]},
            "components": [{"type": "EnableCinematic", "Disable": False, "Cinematic": "@possessed-child"},
                           {"type": "DisableMyReplica"}, box_trigger((1.6, 2, 1.6))]}
    fight_call = {"id": "fight-call", "name": "FightCall", "tag": "WayPoint", "active": False,
                  "transform": {"position": list(fight_at), "rotation": [0, 270, 0]},
                  "components": [{"type": "WayPoint", "waitTime": 30, "navAgentSpeed": 1.5,
                                  "animationSpeedToReachWaypoint": 0.8, "animationToReachWaypoint": "Walk",
                                  "animationToPlay": "Scream"},
                                 box_trigger((1.2, 2, 1.2), enabled=False),
                                 {"type": "OnMouseTrap"}],
                  "children": [swap]}
    soul = {"id": "soul-leaving", "name": "SoulLeaving", "active": False,
            "children": [mesh(f"Wisp{i}", "Sphere", [0.25 * (i - 1), 1.3 + 0.3 * i, 0.1 * i], [0.3, 0.45, 0.3],
                              "#B8C8FF90", emissive=[0.35, 0.45, 0.9, 1]) for i in range(3)]}
    possessed_model = {"id": "possessed-model", "name": "PossessedModel",
                       "components": [{"type": "Animator", "controller": "EnemyController"},
                                      dict(KID, color=[0.55, 0.2, 0.22, 1], emissive=[0.18, 0.02, 0.02, 1])]}
    ghost = kid("MurdererGhost", (0, 0, 0), 0, colour=[0.7, 0.8, 1.0, 0.55], emissive=[0.15, 0.2, 0.4, 1],
                scale=1.3, ident="murderer-ghost", active=False)
    possessed = {"id": "possessed-child", "name": "PossessedChild", "active": False,
                 "transform": {"position": list(fight_at), "rotation": [0, 270, 0]},
                 "components": [{"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "speed": 2.5,
                                 "stoppingDistance": 0.5, "acceleration": 8},
                                {"type": "SphereCollider", "isTrigger": True, "radius": 1.6, "center": [0, 1, 0]},
                                {"type": "EndCutScene", "animatorController": "@possessed-model",
                                 "navAgent": "@possessed-child", "cinematicChild": "@possessed-model",
                                 "ghostModeChild": "@murderer-ghost", "particleEffect": "@soul-leaving",
                                 "targetCamera": "@death-cam-tv"}],
                 "children": [possessed_model, ghost, soul,
                              sound("possessed-growl", "Growl", "angry_shout", play_on_awake=True, position=[0, 1.4, 0])]}
    # The death scene is filmed from the room the player was last in.
    rooms = [("TV", (6.25, 1.5, -5.0), (9.5, 3, 8), (9.5, 2.4, -1.8), (5, 0, -5)),
             ("Hall", (0, 1.5, -4.5), (3, 3, 9), (0.5, 2.4, 0.5), (2, 0, -4.5)),
             ("Kitchen", (-6.25, 1.5, -6.0), (9.5, 3, 6), (-9.5, 2.4, -8.2), (-4, 0, -5.5))]
    selectors = []
    for room, centre, size, cam_at, look in rooms:
        key = f"death-cam-{room.lower()}"
        selectors.append(view(key, f"DeathCam{room}", cam_at, yaw_to(cam_at, look), 18, listener=True, active=False))
        selectors.append({"name": f"CamSel_{room}", "transform": {"position": list(centre)},
                          "components": [{"type": "RoomCameraSelectors", "endCutScene": "@possessed-child",
                                          "myCameraToEnable": "@" + key},
                                         box_trigger(size, (0, 0, 0))]})
    sword = {"id": "l7-sword", "components": [{"type": "ToolCollection", "merge": True,
                                               "targetParticle": "@fight-call", "targetEnableTime": 1}]}
    return [intro, fight_call, possessed, *selectors, sword]


def level8():
    b1 = (9.5, 0, 0.8)
    steam = {"id": "shower-steam", "name": "ShowerSteam", "transform": {"position": [0.8, 0, -0.35]},
             "children": [mesh(f"Puff{i}", "Sphere", [0.1 * i, 1.3 + 0.3 * i, 0.05 * i], [0.45, 0.3, 0.45], "#E8EEF4A0")
                          for i in range(3)]}
    shower = {"id": "purple-shower", "name": "PurpleShower",
              "components": [{"type": "DisableShower", "Shower": "@shower-steam"},
                             {"type": "EnableCinematic", "Disable": False, "Cinematic": "@l8-bath-cutscene"},
                             box_trigger((1.2, 2, 1.2))]}
    call = {"id": "bath-call", "name": "BathCall", "tag": "WayPoint", "active": False,
            "transform": {"position": list(b1), "rotation": [0, 90, 0]},
            "components": [{"type": "WayPoint", "waitTime": 30, "navAgentSpeed": 1.2,
                            "animationSpeedToReachWaypoint": 0.8, "animationToReachWaypoint": "Walk",
                            "animationToPlay": "BrushingTeeth"},
                           box_trigger((1.2, 2, 1.2), enabled=False),
                           {"type": "OnThroneTrap"}],
            "children": [shower, steam]}
    placer = {"id": "l8-dye-placer", "components": [{"type": "ToolPlacer", "merge": True,
                                                     "targetParticle": "@bath-call", "targetEnableTime": 5}]}
    return [call, placer]


def level9():
    # The TV coming on, seen from beside the sofa for 2 s (the player's view is off meanwhile).
    cut = {"name": "TVCut", "components": [{"type": "DisableAfterTime", "disableTime": 2}],
           "children": [view("tv-cut-cam", "TVCutCam", (8.6, 1.6, -4.3), yaw_to((8.6, 0, -4.3), (10.9, 0, -6.5)), 6,
                             listener=True)]}
    return [{"id": "l9-tv-on", "children": [cut]}]


def level12():
    # A 4 s look at the kid swimming, once he jumps in.
    cam_at = (3.0, 2.6, 14.6)
    cut = {"id": "pool-cut", "name": "PoolCut",
           "components": [{"type": "Cinematic", "cam": "@pool-cam", "camEnabletime": 0.2, "shouldEnableUI": True},
                          {"type": "SelfDestroy", "selfDestroyTime": 4}],
           "children": [view("pool-cam", "PoolCam", cam_at, yaw_to(cam_at, (8, 0, 21)), 16, active=False)]}
    arrive = {"id": "pool-arrive", "name": "PoolArrive", "transform": {"position": [4, 1.5, 16.2]},
              "components": [{"type": "HintUpdaterByEnemy", "shouldUpdateHint": False, "nextObj": "@l12-pool-stage"},
                             box_trigger((2, 3, 2), (0, 0, 0))]}
    return [{"id": "l12-pool-stage", "children": [cut]}, arrive]


def level14():
    # The kid eating the chocolate on the closet shelf, in a small view in the top-left corner.
    shelf_y = 1.92
    bars = []
    for i, x in enumerate((-3.75, -3.3, -2.85), start=1):
        bars.append(mesh(f"ChoclateBar{i}", "Box", [x, shelf_y + 0.05, 10.35], [0.32, 0.07, 0.14], "#5A3218"))
        bars[-1]["id"] = f"choco-bar-{i}"
        if i < 3:
            base = mesh(f"ChoclateBase{i}", "Box", [x, shelf_y + 0.005, 10.35], [0.36, 0.01, 0.18], "#D8C8A8")
            base["id"] = f"choco-base-{i}"
            bars.append(base)
    crumbs = {"id": "choco-crumbs", "name": "Crumbs", "active": False,
              "children": [mesh(f"Crumb{i}", "Sphere", [-3.6 + 0.2 * i, shelf_y + 0.12, 10.15], [0.05, 0.04, 0.05], "#4A2810")
                           for i in range(5)]}
    cam_at = (-3.3, 2.35, 9.35)
    choco = {"id": "choco-cam", "name": "ChocoCam", "active": False,
             "components": [{"type": "AudioSource", "clip": "click", "spatialBlend": 1.0, "maxDistance": 15,
                             "caption": "[咔嚓咔嚓]"},
                            {"type": "ChoclateAnim", "cam": "@choco-view", "camOnTime": 0,
                             "ChoclateBar1": "@choco-bar-1", "ChoclateBar2": "@choco-bar-2", "ChoclateBar3": "@choco-bar-3",
                             "ChoclateBase1": "@choco-base-1", "ChoclateBase2": "@choco-base-2",
                             "particles": "@choco-crumbs"}],
             "children": [view("choco-view", "ChocoView", cam_at, 0, 40, active=False, viewport=(0, 0.7, 0.3, 0.3), depth=4),
                          crumbs]}
    return [{"id": "chocolate", "name": "Chocolate", "children": bars}, choco]


def level16():
    cam = view("finale-cam", "FinaleCam", (0, 0, 0), 270, 6, listener=True)
    cam["components"].append({"type": "LookTowardsMomCin", "target": "@finale-focus"})
    dolly = {"name": "Dolly", "transform": {"position": [7.0, 1.8, 12.0]},
             "components": [{"type": "MoveTween", "EndPos": [-3.0, 1.6, 12.1], "EaseType": "InOutSine", "time": 8.5}],
             "children": [cam]}
    focus = {"id": "finale-focus", "name": "PlayroomDoor", "transform": {"position": [-8.0, 1.3, 10.6]}}
    intro = start_cinematic("finale-intro", "FinaleIntro", 9, [
        dolly, focus, point_light("PlayroomGlow", (-8.0, 2.2, 9.5), (1.0, 0.45, 0.2), 2.5, 6)], "finale-cam")
    intro["name"] = "L16Intro"
    return [intro]


def level11():
    # A camera circling the dining table with its floating dishes.
    cam = view("dish-cam", "DishCam", (0, 2.3, -3.8), 0, 18, listener=True)
    cam["components"].append({"type": "LookTowardsMomCin", "target": "@dish-focus"})
    orbit = {"name": "Orbit", "transform": {"position": [-6.0, 0, 1.0]},
             "components": [{"type": "Rotate", "rotateAngle": [0, 24, 0], "speed": 1}],
             "children": [cam]}
    focus = {"id": "dish-focus", "name": "TableCentre", "transform": {"position": [-6.0, 1.4, 1.0]}}
    intro = start_cinematic("dish-intro", "DishIntroCam", 8, [orbit, focus], "dish-cam")
    intro["name"] = "L11Intro"
    return [intro]


LEVELS = {1: level1, 5: level5, 6: level6, 7: level7, 8: level8, 9: level9, 11: level11, 12: level12, 14: level14,
          16: level16}
START_CINEMATIC_LEVELS = {7, 11, 16}
# Levels whose designed win comes through a cinematic of this module (level 1's gate, level 7's
# death scene) or whose chain to the win these pieces complete (level 8's bath call, level 12's
# pool look).
WINS = {1, 7, 8, 12}


def level_scene_children(n):
    return scoped(n, LEVELS[n]()) if n in LEVELS else []


def level_fields(n):
    return {"isStartCinematicOn": True} if n in START_CINEMATIC_LEVELS else {}


def replaces_end(n):
    return n in WINS
