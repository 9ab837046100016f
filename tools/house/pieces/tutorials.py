"""Tutorial pieces: the walking, looking and collecting chain of level 1, the hint tutorial at
level 2's locked gate, the third level's tutorials after a fail (the kid shown, the hint and
inventory tutorials, the key room), the floating map and radar hints, the player's tutorial
zones (forward, ghost indicator) and the HUD's hint tutorial and ghost-indicator panels.

The pieces join each level's template in the GamePlay scene (ids "lN-..."), next to the
interaction family's pick-ups, spots and code panels they bind to: level 1 "l1-crowbar-box" (the
looking step's target), level 2 "l2-gate-blocker" (the hint tutorial's solid), level 3
"l3-ladder-placer" (the ladder spot the inventory tutorial enlarges). Level 6's hide tutorial
zone stands in the effects family's "HideStage", next to the kid's call it starts.
"""

from .interaction import group, model, trigger

GLOW = "#FFC83D"
HINT_PANEL = "hint-tutorial"


def tagged_zone(name, tag, centre, size, ident=None, active=True):
    """A trigger the player controller reacts to by its tag."""
    return group(name, centre, ident=ident, tag=tag, active=active, components=[trigger(size)])


def floating_sign(name, mesh, scale, colour):
    """A glowing floating model (the hint the player walks up to)."""
    return model(name, mesh, (0, 0, 0), scale, colour, colour)


# ----------------------------------------------------------------------------------------------
# The levels


def level1():
    forward = tagged_zone("ForwardZone", "ForwardTutorial", (0, 1.5, -27.5), (3, 3, 3), ident="l1-forward-zone")
    hide_forward = tagged_zone("HideForwardZone", "HideForwardTutorial", (0, 1.5, -24.5), (4, 3, 1),
                               ident="l1-hide-forward-zone")
    walk = group("WalkStepHolder", ident="l1-walk-step-holder", children=[
        group("WalkStep", (0, 1.5, -21), ident="l1-walk-step",
              components=[{"type": "MovementTutorial", "target": "@l1-look-step"}, trigger((4, 3, 1.5))])])
    # The sign glows where the toolbox will stand, 90 degrees left of the player at the walk step.
    sign = model("LookSign", "Box", (-4.5, 1.0, -21), (0.1, 0.6, 0.9), GLOW, GLOW, ident="l1-look-sign",
                 extra=[{"type": "RotationTutorial", "shouldEnableTarget": True, "target": "@l1-crowbar-box"}])
    look = group("LookStep", active=False, ident="l1-look-step",
                 children=[group("LookStepHolder", children=[sign])])
    return [forward, hide_forward, walk, look]


def level2():
    # Bumping the gate's blocker starts the hint tutorial.
    return [{"id": "l2-gate-blocker", "components": [{"type": "ShowTutorialHint"}]}]


def level3():
    ghost = tagged_zone("GhostZone", "GhostIndicatorTutorial", (0, 1.5, -5), (3, 3, 1), ident="l3-ghost-zone")
    neighbour = group("NeighbourShow", (0, 1.5, -3), ident="l3-neighbour-show",
                      components=[{"type": "ShowNeighbourTutorial"}, trigger((3, 3, 1))])
    map_hint = group("HallMapMarker", (0, 1, 0), ident="l3-map-marker",
                     components=[{"type": "MapTutorial"}, trigger((2, 3, 2), (0, 0.5, 0))],
                     children=[floating_sign("Map", "Box", (0.5, 0.02, 0.36), "#E8D9A8"),
                               model("Route", "Box", (0, 0.015, 0), (0.34, 0.01, 0.04), "#C0392B", "#C0392B")])
    manager = group("L3Manager", ident="l3-manager",
                    components=[{"type": "ManageLevel3Tutorials", "reachKeyRoomManager": "@l3-reach-key-room",
                                 "showHintTutorialObj": "@l3-hint-zone",
                                 "ladderPacerTutorial": "@l3-ladder-placer"}])
    # Key room x 2.5..6, z -1..5; the hint zone also takes the hall in front of its door.
    key_room = group("ReachKeyRoom", (4.25, 1.5, 2.0), ident="l3-reach-key-room",
                     components=[{"type": "ReachKeyRoom", "logEvent": "KeyRoom:Reached"}, trigger((3.5, 3, 6))])
    hint_zone = group("L3HintZone", (2.25, 1.5, 2.0), active=False, ident="l3-hint-zone",
                      components=[{"type": "Level3HintTutorial"}, trigger((7.5, 3, 6))])
    return [ghost, neighbour, map_hint, manager, key_room, hint_zone]


def level4():
    radar = group("RadarHint", (3, 1, -5.5), ident="l4-radar-hint",
                  components=[{"type": "RadarTutorial"}, trigger((2, 3, 2), (0, 0.5, 0))],
                  children=[floating_sign("Dish", "Cylinder", (0.5, 0.03, 0.5), "#3CC86A"),
                            model("Blip", "Sphere", (0.12, 0.05, 0.1), (0.08, 0.08, 0.08), "#E5342A", "#E5342A")])
    return [radar]


LEVELS = {1: level1, 2: level2, 3: level3, 4: level4}


def level_scene_children(n):
    return LEVELS[n]() if n in LEVELS else []


# ----------------------------------------------------------------------------------------------
# The HUD: the hint tutorial panel (below the hint button, clear of the radar, its arrow pointing
# at the button) and the ghost-indicator panel's button.


def hud_children():
    text = {"id": f"{HINT_PANEL}-text", "name": "HintTutorialText", "layer": "UI",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                            "anchoredPosition": [0, 0], "sizeDelta": [-40, -36]},
                           {"type": "Text", "text": "", "fontSize": 30, "bestFit": True, "minFontSize": 20,
                            "alignment": "MiddleCenter", "color": "#FFF2C0FF", "bold": True,
                            "raycastTarget": False}]}
    # Left of the hint button, pointing right at it (the arrow art points down-right).
    pointer = {"name": "Pointer", "layer": "UI", "transform": {"rotation": [0, 0, 45]},
               "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                               "anchoredPosition": [-10, 130], "sizeDelta": [64, 64]},
                              {"type": "Image", "sprite": "hud/pointer", "raycastTarget": False}]}
    panel = {"id": HINT_PANEL, "name": "HintTutorial", "layer": "UI", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                             "anchoredPosition": [-530, -200], "sizeDelta": [560, 190], "pivot": [0.5, 1]},
                            {"type": "Image", "sprite": "procedural/ui_plate", "color": "#101420F0",
                             "raycastTarget": False}],
             "children": [text, pointer]}
    return [panel]


def hud_overrides():
    done = {"name": "DoneButton", "layer": "UI",
            "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                            "anchoredPosition": [0, -44], "sizeDelta": [180, 70]},
                           {"type": "Image", "sprite": "procedural/ui_plate_green", "color": "#FFFFFFFF"},
                           {"type": "Button", "onClick": [{"target": "/HUD/ghostIndicatorTutorial", "method": "Done",
                                                           "component": "GhostIndicatorTutorial"}]},
                           {"type": "ButtonShortcut", "action": "Interact"}],
            "children": [{"name": "Label", "layer": "UI",
                          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                         {"type": "Text", "text": "知道了", "fontSize": 30,
                                          "alignment": "MiddleCenter", "color": "#FFFFFFFF", "bold": True,
                                          "raycastTarget": False}]}]}
    return {"ghostIndicatorTutorial": {"components": [{"type": "GhostIndicatorTutorial"}], "children": [done]}}


def hint_manager_fields():
    # PassMachine: where level 2's hint tutorial turns the view (the gate keypad's plate).
    return {"TutorialHint": f"@{HINT_PANEL}", "hintTutorialText": f"@{HINT_PANEL}-text",
            "PassMachine": "@pass-machine-point"}


def scene_pieces():
    return [{"id": "pass-machine-point", "name": "PassMachinePoint", "transform": {"position": [2.4, 1.15, -17.77]}}]
