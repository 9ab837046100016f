"""The last pieces of the designed wins of levels 2, 6 and 13, whose other pieces come from the
interaction, enemy, effects and tutorial families:

- level 2: the porch nook. Hiding there after the gate is open advances the bar and sends the kid
  to the keypad ("l2-gate-reaction", the enemy family's VandalizeReaction), which wins the level.
- level 6: nothing to add; the unhide tutorial after the wardrobe wins it (the tutorial family's
  hide stage, the enemy family's "KidComes" with its fallback).
- level 13: the three cracked boards of the hidden room. Stepping on one shows "l13-weapons-attack"
  (the enemy family's ThrowWeaponToPlayer): before the glue the weapons fly at the player, after
  it (the glue placer turned the attack off) the level is won.
"""

from ._enemy_parts import box_trigger, mesh, scoped

CRACKED_BOARDS = [(-9.8, -3.0, 6.6), (-6.3, -3.0, 8.6), (-8.5, -3.0, 10.4)]


def level2():
    nook = {"id": "porch-nook", "name": "PorchNook", "transform": {"position": [-4.5, 1.5, -10.0]},
            "components": [{"type": "HintUpdater", "shouldUpdateHint": True, "nextObj": "@l2-gate-reaction"},
                           box_trigger((2, 3, 2), centre=(0, 0, 0))]}
    return [nook]


def level13():
    boards = []
    for i, (x, y, z) in enumerate(CRACKED_BOARDS, start=1):
        # A darker, split plank on the floor, so the boards can be seen and walked round.
        planks = [mesh("Plank", "Box", (0, 0.012, 0), (1.2, 0.02, 1.2), "#4A3420"),
                  mesh("Crack", "Box", (0.05, 0.024, 0), (0.05, 0.01, 1.1), "#120C08", rotation=(0, 18, 0)),
                  mesh("Crack2", "Box", (-0.3, 0.024, 0.25), (0.04, 0.01, 0.5), "#120C08", rotation=(0, -35, 0))]
        boards.append({"id": f"creak-{i}", "name": f"Creak_{i}", "transform": {"position": [x, y, z]},
                       "components": [{"type": "HintUpdater", "shouldUpdateHint": False,
                                       "nextObj": "@l13-weapons-attack"},
                                      box_trigger((1.2, 1, 1.2), centre=(0, 0.5, 0))],
                       "children": planks})
    return [{"id": "cracked-boards", "name": "CrackedBoards", "children": boards}]


LEVELS = {2: level2, 13: level13}


def level_scene_children(n):
    return scoped(n, LEVELS[n]()) if n in LEVELS else []


def replaces_end(n):
    return n in (2, 6, 13)
