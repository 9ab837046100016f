"""Effect and throwable pieces of single levels: level 2's glowing footprint trails (start ->
shed -> gate), level 3's bobbing master key, level 6's food boxes placed at random, checked room
by room and the tease box tossed at the hide stage; level 7's flash in the possession vision;
level 8's dye drop, the kid turned purple and the flash that ends the bath cut-scene; level 9's
snore and the cloth over the photo; level 11's fan winding up; level 12's coloured pool; level
13's shaking rack; level 14's "well done" as the kid walks into the closet; level 15's barking
dog; level 16's blaze, the kid's lure into it and the fire of the trap (the kid burning, the
flash, his last scream, the room ablaze).

Parts of other families' objects are given under their ids and merged there: the interaction
family's "l3-master-key-bob", level 6's pick-ups "l6-box-*", level 8's bottle "l8-dye-in-shower",
"l12-pool-color" and level 16's "l16-playroom-fire" (its fire spot shows it); the level-script family's
"l2-trail1" and "l14-in-closet"; the cinematics family's "l7-possession-vision" and
"l8-purple-shower"; the enemy family's "l8-bath-flash", level 9's snore "l9-snore", level 12's
"l12-changed-water", level 13's "l13-weapons-attack", level 15's "l15-dog"
and "l16-trap-sequence" (its redirect, shown by the interaction family's playroom lock). The
level-6 hide stage calls the enemy family's "l6-kid-comes".
"""

import math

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


def footprints(prefix, points, count):
    """COUNT glowing prints spaced evenly along the polyline POINTS (x, z on the ground),
    alternately left and right of it and pointing along it, and the brighter print the trail's
    blinking moves from one to the next ("PREFIX-glow")."""
    legs = [(a, b, math.dist(a, b)) for a, b in zip(points, points[1:])]
    total = sum(length for _, _, length in legs)
    prints = []
    for k in range(count):
        along = total * k / (count - 1)
        for (ax, az), (bx, bz), length in legs:
            if along <= length + 1e-6:
                break
            along -= length
        t = along / length
        dx, dz = (bx - ax) / length, (bz - az) / length
        side = 0.13 if k % 2 else -0.13
        x, z = ax + (bx - ax) * t + dz * side, az + (bz - az) * t - dx * side
        prints.append({"id": f"{prefix}-print-{k}", "name": f"Print{k}",
                       "transform": {"position": v3((x, 0.02, z)), "rotation": [0, round(math.degrees(math.atan2(dx, dz)), 1), 0]}})
    sole = {"name": "Sole", "transform": {"scale": [0.11, 0.01, 0.26]},
            "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#7FD8FF80", "emissive": [0.2, 0.5, 0.65, 1]}]}
    bright = {"name": "Sole", "transform": {"position": [0, 0.01, 0], "scale": [0.14, 0.012, 0.32]},
              "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": "#E8FAFF", "emissive": [0.75, 0.95, 1.0, 1]}]}
    for p in prints:
        p["children"] = [dict(sole)]
    glow = {"id": f"{prefix}-glow", "name": "Glow", "transform": {"position": v3((points[0][0], 0.02, points[0][1]))},
            "children": [bright]}
    blinking = {"type": "FootprintsBlinking", "footprints": [f"@{p['id']}" for p in prints],
                "highlightedFootstep": f"@{prefix}-glow", "count": count}
    return blinking, [*prints, glow]


def level2():
    # The glowing trail from the start to the shed (the level-script family's "l2-trail1", shown
    # when the player is let go) hands over to the one from the shed to the gate's keypad once the
    # player is in the shed; that one goes when the code opens the gate.
    first, first_prints = footprints("l2-trail1", [(-2.0, -27.5), (-8.0, -26.8)], 8)
    trail1 = {"id": "l2-trail1", "children": first_prints, "components": [
        first, {"type": "FootprintsDisable", "relatedObject": "@l2-shed-check", "nextFootprints": "@l2-trail2"}]}
    second, second_prints = footprints("l2-trail2", [(-7.6, -26.2), (-6.2, -21.3), (2.0, -18.8)], 10)
    trail2 = group("Trail2", ident="l2-trail2", active=False, children=second_prints, components=[
        second, {"type": "FootprintsDisable", "relatedObject": "@l2-gate-blocker"}])
    return [trail1, trail2]


def level3():
    # The master key bobs on the cabinet top (the interaction family's "l3-master-key-bob").
    return [{"id": "l3-master-key-bob", "components": [
        {"type": "MoveTween", "EndPos": [0, 0.1, 0], "EaseType": "InOutSine", "loopType": "PingPong", "time": 0.8}]}]


def level7():
    # A white flash in the possession vision (the cinematics family's "l7-possession-vision"), half
    # a second after the level shows it (the objective popup keeps the level switched off), framed
    # in a dark violet border till the vision ends.
    return [{"id": "l7-possession-vision", "components": [
        {"type": "FadeInOut", "flash": "@l7-flash", "Border": "@l7-flash-border", "startDelay": 0.5}],
        "children": [flash_canvas(7, "#2A0A36C0")]}]


def level14():
    # "干得好！" when the kid walks into the closet after the chocolate (the level-script family's
    # "l14-in-closet").
    well_done = group("WellDone", ident="l14-well-done", components=[
        {"type": "AudioSource", "clip": "key_pickup", "playOnAwake": False, "spatialBlend": 0.0,
         "caption": "干得好！"}])
    return [{"id": "l14-in-closet", "components": [{"type": "SoundOnTrigger", "welldoneSound": "@l14-well-done"}],
             "children": [well_done]}]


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
    # The kid walking into the purple shower (the cinematics family's "l8-purple-shower") turns
    # purple; the bathroom cut-scene ends in a white flash (the enemy family's "l8-bath-flash").
    purple = {"id": "l8-purple-shower", "components": [{"type": "ChangeChildBodyColor"}]}
    flash = {"id": "l8-bath-flash", "components": [
        {"type": "FadeInOut", "flash": "@l8-flash", "Border": "@l8-flash-border", "startDelay": 0.5}],
        "children": [flash_canvas(8, "#5A1E8CB0")]}
    return [drop, bottle, purple, flash]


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


def flash_canvas(n=16, border="#B01E10B0"):
    """A white flash over the screen (FadeInOut's "lN-flash") with a border of that colour
    ("lN-flash-border") shown as it starts."""
    def bar(name, anchor_min, anchor_max, size):
        return {"name": name, "layer": "UI", "components": [
            {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "anchoredPosition": [0, 0],
             "sizeDelta": size},
            {"type": "Image", "color": border, "raycastTarget": False}]}
    return {"id": f"l{n}-flash-canvas", "name": f"L{n}FlashCanvas", "layer": "UI",
            "components": [{"type": "Canvas", "sortOrder": 5, "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
            "children": [
                {"id": f"l{n}-flash", "name": "Flash", "layer": "UI", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                     "sizeDelta": [0, 0]},
                    {"type": "Image", "color": "#FFFFFF00", "raycastTarget": False}]},
                {"id": f"l{n}-flash-border", "name": "Border", "layer": "UI", "active": False, "components": [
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


LEVELS = {2: level2, 3: level3, 6: level6, 7: level7, 8: level8, 9: level9, 11: level11, 12: level12, 13: level13,
          14: level14, 15: level15, 16: level16}


def level_scene_children(n):
    return LEVELS[n]() if n in LEVELS else []


def replaces_end(n):
    # Level 16 is won by locking the kid in the burning playroom (the interaction family's lock,
    # shown once this module's lure has brought him in).
    return n == 16
