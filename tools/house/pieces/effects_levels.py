"""Effect and throwable pieces of single levels: level 6's food boxes placed at random, checked
room by room and the tease box tossed at the hide stage; level 8's dye drop; level 9's snore and
the cloth over the photo; level 11's fan winding up; level 12's coloured pool; level 13's shaking
rack; level 15's barking dog; level 16's blaze, the kid's lure into it and the fire of the trap
(the kid burning, the flash, his last scream, the room ablaze).

Parts of other families' objects are given under their ids and merged there: level 6's pick-ups
"l6-box-*" (the interaction family), level 8's bottle "l8-dye-in-shower", level 16's
"l16-playroom-fire" (the interaction family's fire spot shows it), level 9's snore "l9-snore" and
level 12's "l12-pool-color" and "l12-changed-water", level 13's "l13-weapons-attack", level
15's "l15-dog" (the enemy family's), and "l16-trap-sequence" (the
enemy family's redirect, shown by the interaction family's playroom lock). The level-6 hide stage
calls the enemy family's "l6-kid-comes".
"""

from .effects import flames

# Level 6's four rooms in the placer's order; the pick-ups are the interaction pieces' "Box_*".
L6_BOXES = ["l6-box-kitchen", "l6-box-tv", "l6-box-dining", "l6-box-closet"]
HP1_ZONE = (9.2, 1.5, 5.8)  # the bedroom wardrobe's hiding zone


def v3(p):
    return [round(float(c), 3) for c in p]


def group(name, position=(0, 0, 0), children=(), components=(), active=True, ident=None, tag=None):
    obj = {"name": name, "transform": {"position": v3(position)}}
    if ident:
        obj["id"] = ident
    if tag:
        obj["tag"] = tag
    if not active:
        obj["active"] = False
    if components:
        obj["components"] = list(components)
    if children:
        obj["children"] = list(children)
    return obj


def trigger(size, center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": v3(size), "center": v3(center)}


def level6():
    placer = group("BoxPlacer", components=[{"type": "RandomizeBoxes", "Boxes": [f"@{b}" for b in L6_BOXES]}])
    models = [f"@{b}-item" for b in L6_BOXES]
    # Each taken box shows its room's check half a second later.
    picked = [{"id": box, "components": [{"type": "ToolCollection", "merge": True,
                                          "targetParticle": f"@l6-boxcheck-{k}", "targetEnableTime": 0.5}]}
              for k, box in enumerate(L6_BOXES)]
    checks = [group(f"BoxCheck_{k}", ident=f"l6-boxcheck-{k}", active=False,
                    components=[{"type": "CheckFoodBoxes", "index": k, "OtherBoxes": models, "Pos": "@l6-hide-stage"}])
              for k in range(4)]
    hide_zone = group("HideTutorialZone", HP1_ZONE, tag="HideTutorial", components=[trigger((2, 3, 2))])
    kid_call = group("KidCall", HP1_ZONE, components=[
        {"type": "HintUpdater", "shouldUpdateHint": False, "nextObj": "@l6-kid-comes"}, trigger((2, 3, 2))])
    tease = group("Tease", components=[{"type": "ThrowFoodBox"}])
    stage = group("HideStage", ident="l6-hide-stage", active=False, children=[hide_zone, kid_call, tease])
    return [placer, *picked, *checks, stage]


def level8():
    # The purple drop under the shower head (the bottle sits at (10, 2.1, 0.5)), hidden until the
    # bottle's pour; not the bottle's child, so it falls straight down while the bottle tips.
    drop = {"id": "l8-dye-drop", "name": "DyeDrop", "active": False, "transform": {"position": [10.0, 1.92, 0.5]},
            "children": [{"name": "Drop", "transform": {"scale": [0.07, 0.1, 0.07]},
                          "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#8A2BD0",
                                          "emissive": [0.45, 0.1, 0.7, 1]}]}]}
    bottle = {"id": "l8-dye-in-shower", "components": [{"type": "DropScript", "drop": "@l8-dye-drop"}]}
    return [drop, bottle]


def level9():
    # The kid asleep: his snore (the enemy family's "l9-snore") starts 2.5 s after the level shows.
    snore = group("SnoreStart", components=[{"type": "SnoringSound", "snoring": "@l9-snore", "time": 2.5}])
    quiet = {"id": "l9-snore", "active": False}
    # A cloth over the victim's photo on the basement wall: tap the frame to pull it off.
    cloth = group("PhotoCloth", (-1.62, -1.5, 0.0), components=[
        {"type": "VisibleBG", "BG": "@l9-photo-cloth"},
        {"type": "BoxCollider", "size": [0.08, 1.0, 1.3]}],
        children=[{"id": "l9-photo-cloth", "name": "Cloth", "transform": {"position": [-0.05, 0.0, 0.0],
                                                                          "scale": [0.03, 0.95, 1.2]},
                   "components": [{"type": "MeshRenderer", "color": "#5A1A1E"}]}])
    return [snore, quiet, cloth]


def level11():
    # The dining fan (the furniture's "Fans") slowly whirls faster.
    return [group("FanSpin", components=[{"type": "windMillFanControl", "speed": 0.05}])]


def level12():
    # The soap colours the pool 2 s after the pool stage shows (the interaction family's
    # "l12-pool-color"): the clear water goes and the enemy family's water volume "l12-changed-water"
    # shows with the coloured surface and his "恶心！" when he swims into it.
    colour = {"id": "l12-pool-color", "components": [
        {"type": "ChangePoolColor", "Water": "/House/Pool/PoolWater", "ChangedWater": "@l12-changed-water"}]}
    yuck = {"id": "l12-yuck", "name": "Yuck", "transform": {"position": [0, 0.9, 0]},
            "components": [{"type": "AudioSource", "clip": "kid_voice", "playOnAwake": False, "spatialBlend": 1.0,
                            "maxDistance": 30}]}
    surface = {"name": "ColouredSurface", "transform": {"position": [0, 0.58, 0], "scale": [9, 0.06, 8]},
               "components": [{"type": "MeshRenderer", "color": "#C25FC8", "emissive": [0.25, 0.05, 0.28, 1]}]}
    water = {"id": "l12-changed-water", "active": False,
             "components": [{"type": "SoundOnTrigger", "welldoneSound": "@l12-yuck"}],
             "children": [surface, yuck]}
    return [colour, water]


def level15():
    # Bumping the guard dog (the enemy family's "l15-dog") twice sends the kid running to WP_Bark,
    # whose collider the second bump switches on so that his patrol resumes there.
    bark_point = {"id": "l15-wp-bark", "name": "WP_Bark", "template": "prefabs/waypoint.json",
                  "transform": {"position": [-7.0, 0, 7.0], "rotation": [0, 270, 0]},
                  "components": [{"type": "WayPoint", "navAgentSpeed": 2, "animationToReachWaypoint": "Run",
                                  "animationToPlay": "Scared", "waitTime": 4}]}
    dog = {"id": "l15-dog", "components": [{"type": "PlayAudio", "audioSource": "@l15-dog", "pos": "@l15-wp-bark"}]}
    return [bark_point, dog]


def level13():
    # The weapon rack shakes as the weapons tear loose (the enemy family's "l13-weapons-attack").
    return [{"id": "l13-weapons-attack", "components": [
        {"type": "ShakeTween", "StartPos": [0.06, 0.06, 0.06], "time": 1.2, "loopType": "None"}]}]


def flash_canvas():
    """Level 16's white flash over the screen (FadeInOut) with a red border shown as it starts."""
    def bar(name, anchor_min, anchor_max, size):
        return {"name": name, "layer": "UI", "components": [
            {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "anchoredPosition": [0, 0],
             "sizeDelta": size},
            {"type": "Image", "color": "#B01E10B0", "raycastTarget": False}]}
    return {"id": "l16-flash-canvas", "name": "L16FlashCanvas", "layer": "UI",
            "components": [{"type": "Canvas", "sortOrder": 5, "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
            "children": [
                {"id": "l16-flash", "name": "Flash", "layer": "UI", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                     "sizeDelta": [0, 0]},
                    {"type": "Image", "color": "#FFFFFF00", "raycastTarget": False}]},
                {"id": "l16-flash-border", "name": "Border", "layer": "UI", "active": False, "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                     "sizeDelta": [0, 0]}],
                 "children": [bar("Top", [0, 1], [1, 1], [0, 36]), bar("Bottom", [0, 0], [1, 0], [0, 36]),
                              bar("Left", [0, 0], [0, 1], [36, 0]), bar("Right", [1, 0], [1, 1], [36, 0])]}]}


def level16():
    # The toy pile ablaze once the matches are used; 8 s later the lure shows and the kid runs to
    # the blaze in fear.
    blaze = {"id": "l16-playroom-fire", "children": [
        flames("Blaze", (-7.5, 0, 7.5), 0.5, 1.4, "l16-blaze", active=True, count=10, reach=9.0, intensity=2.6)],
        "components": [{"type": "EnableObjectWithDelay", "objectToEnable": "@l16-fire-lure", "objectEnableTime": 8}]}
    kid_in_playroom = group("KidInPlayroom", (-0.5, 1.5, -0.5), components=[
        {"type": "HintUpdaterByEnemy", "shouldUpdateHint": True, "nextObj": "@l16-lock-playroom"},
        trigger((5, 3, 5))])
    lure = {"id": "l16-fire-lure", "name": "FireLure", "template": "prefabs/waypoint.json", "active": False,
            "transform": {"position": [-7.5, 0, 8.5], "rotation": [0, 180, 0]},
            "components": [{"type": "WayPoint", "navAgentSpeed": 2, "animationToReachWaypoint": "Run",
                            "animationToPlay": "Scared", "waitTime": 120},
                           {"type": "BurningEffect"}],
            "children": [kid_in_playroom]}
    final = flames("FinalFlames", (-8.0, 0, 8.0), 2.4, 2.2, "l16-final-flames", count=22, reach=11.0, intensity=3.2)
    scream = group("LastScream", (-7.0, 1.2, 7.0), ident="l16-last-scream", components=[
        {"type": "AudioSource", "clip": "scream", "playOnAwake": False, "spatialBlend": 0.6, "maxDistance": 30}])
    # The playroom locked: the shutters close and the kid catches fire, the screen flashes, his
    # last scream, and the whole room goes up.
    trap = {"id": "l16-trap-sequence", "components": [
        {"type": "TurnFireOn"},
        {"type": "FadeInOut", "flash": "@l16-flash", "Border": "@l16-flash-border", "startDelay": 1},
        {"type": "EnableObjectWithDelay", "objectToEnable": "@l16-final-flames", "objectEnableTime": 2},
        {"type": "PlayAudioWithDelay", "audioToPlay": "@l16-last-scream", "audioEnableTime": 1.5}],
        "children": [flash_canvas()]}
    return [blaze, lure, final, scream, trap]


LEVELS = {6: level6, 8: level8, 9: level9, 11: level11, 12: level12, 13: level13, 15: level15, 16: level16}


def level_scene_children(n):
    return LEVELS[n]() if n in LEVELS else []


def replaces_end(n):
    # Level 16 is won by locking the kid in the burning playroom (the interaction family's lock,
    # shown once this module's lure has brought him in).
    return n == 16
