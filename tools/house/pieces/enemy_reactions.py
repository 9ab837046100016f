"""The enemy's reactions at the end of set pieces, and their one-purpose helpers: the angry kid
at the gate (level 2), the purple bath water (level 8), the haunted portrait and its call for
help (level 10), the coloured pool (level 12), the weapons that fly off the wall (level 13) and
the weapon walkers sent at the charm (level 15).

The pieces join each level's template in the GamePlay scene; their ids are prefixed "lN-" there.
Ids other families bind to: level 2 "l2-gate-reaction" (shown by the porch-nook hint updater);
level 8 "l8-dye-in-shower" (the interaction family's bottle; the drop piece adds its DropScript
and drop); level 10 "l10-hung-picture" (the interaction family's portrait), "l10-ghost-lure" (its
trap adds OnMouseTrap, its hint updater the "PortraitSeen" child); level 12 "l12-changed-water"
(the pool pieces add their sound); level 13 "l13-weapons-attack" (shown by the creaky boards,
handed to the glue placer with "l13-weapon-0".."l13-weapon-5"); level 15
"l15-weapons-hit-stage" (the interaction family's stage, shown by the doll spot).
"""

from ._enemy_parts import box_trigger, camera, mesh, scoped, sound, waypoint_fields

STEEL, WOOD, DARK = "#A8ADB5", "#6A4A2A", "#2B2B30"


def level2():
    at = (3.2, 0, -18.4)
    return [
        camera("porch-cam", "PorchCam", (-0.5, 2.3, -10.6), 160, pitch=10),
        {"id": "gate-reaction", "name": "GateReaction", "tag": "WayPoint", "active": False,
         "transform": {"position": list(at), "rotation": [0, 0, 0]},
         "components": [
             {"type": "WayPoint", **waypoint_fields(20, speed=1.5, play="Scream")},
             box_trigger((1.2, 2, 1.2), enabled=False),
             {"type": "VandalizeReaction", "reactionCam": "@porch-cam", "Anim_time": 8,
              "vandalizeReact": "@gate-shout", "dialogue": "@gate-line"},
             {"type": "AngryAnimation", "enabled": False}],
         "children": [sound("gate-shout", "AngryShout", "angry_shout", position=[0, 1.4, 0], reach=35),
                      sound("gate-line", "WhoOpenedMyGate", "kid_voice", position=[0, 1.4, 0], reach=35)]},
    ]


def level8():
    purple, clear = "#8A2BD8", "#9CC8E8"
    # The interaction family's bottle (shown by its dye spot) gets the pour and the bath water.
    bottle = {"id": "l8-dye-in-shower", "name": "DyeInShower", "active": False,
              "transform": {"position": [10.0, 2.1, 0.5]},
              "components": [{"type": "Animator", "controller": "DyeBottle"},
                             {"type": "ApplyDie", "Die": "@dye-steam", "PrevWater": "@bath-water",
                              "WaterColor": "@purple-water", "WaterShower": "@shower-spray"}]}
    spray = {"id": "shower-spray", "name": "WaterShower", "active": False,
             "children": [mesh("Spray", "Box", [10.3, 1.15, 0.45], [0.3, 2.0, 0.3], "#C8E4FF80")]}
    water = {"id": "bath-water", "name": "PrevWater",
             "children": [mesh("Water", "Box", [10.45, 0.5, 3.55], [0.8, 0.04, 2.5], clear)]}
    coloured = {"id": "purple-water", "name": "WaterColor", "active": False,
                "children": [mesh("Water", "Box", [10.45, 0.5, 3.55], [0.8, 0.04, 2.5], purple,
                                  emissive=[0.3, 0.05, 0.45, 1])]}
    steam = {"id": "dye-steam", "name": "Die", "active": False,
             "children": [mesh(f"Puff{i}", "Sphere", [10.45, 0.9 + 0.35 * i, 2.8 + 0.6 * i], [0.5, 0.35, 0.5],
                               "#B070E0A0", emissive=[0.25, 0.05, 0.35, 1]) for i in range(3)]}
    return [bottle, {"id": "bath-water-group", "name": "BathWater", "children": [spray, water, coloured, steam]}]


def level10():
    # Eyes on the interaction family's portrait (shown by its picture spot).
    portrait_at = (4.0, 1.5, 5.13)
    eyes = []
    for i, dx in enumerate((-0.06, 0.06)):
        eyes.append({"name": f"Eye{i}", "transform": {"position": [dx, 0.3, 0.03]},
                     "components": [{"type": "LookInOneDirection"}],
                     "children": [mesh("Ball", "Sphere", [0, 0, 0], [0.045, 0.045, 0.045], "#F0F0E0"),
                                  mesh("Pupil", "Sphere", [0, 0, 0.02], [0.022, 0.022, 0.012], "#100808",
                                       emissive=[0.4, 0.0, 0.0, 1])]})
    picture = {"id": "l10-hung-picture", "name": "HungPicture", "active": False,
               "transform": {"position": list(portrait_at)}, "children": eyes}
    lure = {"id": "ghost-lure", "name": "GhostLure", "tag": "WayPoint", "active": False,
            # A metre in front of the picture, south of the door's line: from here the wall hides the
            # hall between the closet and the bedroom door, where the player comes out to lock him in.
            "transform": {"position": [4.0, 0, 6.2], "rotation": [0, 180, 0]},
            "components": [{"type": "WayPoint", **waypoint_fields(120, speed=1.2, play="Scared")},
                           box_trigger((1.2, 2, 1.2), enabled=False),
                           {"type": "HelpMe", "helpMe": "@help-voice"}],
            "children": [sound("help-voice", "HelpMeVoice", "help_me", position=[1.1, 1.6, -2.3], reach=30)]}
    # The picture spot shows the lure 10 s after the picture is hung.
    hook = {"id": "l10-picture-hook", "components": [{"type": "ToolPlacer", "merge": True,
                                                      "targetParticle": "@ghost-lure", "targetEnableTime": 10}]}
    return [picture, lure, hook]


def level12():
    # The water volume of the pool (x 3..12, z 17..25, bottom -1.4, surface -0.2).
    return [{"id": "changed-water", "name": "ChangedWater", "transform": {"position": [7.5, -0.8, 21.0]},
             "components": [{"type": "VandalizeAnimationChange"}, box_trigger((9, 1.2, 8), (0, 0, 0))]}]


def weapon_parts(kind):
    if kind == 0:  # sword
        return [mesh("Blade", "Box", [0, 0.35, 0], [0.06, 0.7, 0.015], STEEL),
                mesh("Guard", "Box", [0, 0.0, 0], [0.2, 0.03, 0.04], DARK),
                mesh("Grip", "Cylinder", [0, -0.1, 0], [0.035, 0.18, 0.035], WOOD)]
    if kind == 1:  # axe
        return [mesh("Haft", "Cylinder", [0, 0.1, 0], [0.04, 0.8, 0.04], WOOD),
                mesh("Head", "Box", [0.09, 0.42, 0], [0.16, 0.14, 0.02], STEEL)]
    return [mesh("Shaft", "Cylinder", [0, 0.1, 0], [0.03, 0.9, 0.03], WOOD),  # spear
            mesh("Tip", "Box", [0, 0.58, 0], [0.05, 0.14, 0.01], STEEL, rotation=[0, 0, 45])]


def level13():
    # Six weapons hung on the hidden room's north wall (kinematic, colliders off until thrown).
    weapons = []
    for i in range(6):
        x = -9.2 + 0.5 * i
        weapons.append({"id": f"weapon-{i}", "name": f"Weapon{i}",
                        "transform": {"position": [x, -1.6, 10.75], "rotation": [0, 0, 12 if i % 2 else -12]},
                        "components": [{"type": "BoxCollider", "size": [0.2, 0.9, 0.1], "center": [0, 0.25, 0],
                                        "isTrigger": True, "enabled": False},
                                       {"type": "Rigidbody", "isKinematic": True}],
                        "children": weapon_parts(i % 3)})
    return [{"id": "weapon-rack", "name": "WeaponRack", "children": weapons},
            {"id": "weapons-attack", "name": "WeaponsAttack", "active": False,
             "components": [{"type": "ThrowWeaponToPlayer", "shouldAttackOnPlayer": True,
                             "weapons": [f"@weapon-{i}" for i in range(6)]}]}]


def level15():
    # Six weapons that come alive and walk up the trapdoor stair to the charm in the corridor.
    walkers = []
    for i in range(6):
        walkers.append({"id": f"walker-{i}", "name": f"WeaponWalker{i}", "tag": "Weapon",
                        "transform": {"position": [-9.2 + 0.5 * i, -3, 10.3]},
                        "components": [{"type": "NavMeshAgent", "radius": 0.2, "height": 1.4, "speed": 3.5,
                                        "stoppingDistance": 0.3},
                                       {"type": "BoxCollider", "size": [0.3, 1.0, 0.3], "center": [0, 1.2, 0],
                                        "isTrigger": True}],
                        "children": [{"name": "Model", "transform": {"position": [0, 1.0, 0]},
                                      "children": weapon_parts(i % 3)}]})
    return [{"id": "weapon-walkers", "name": "WeaponWalkers", "children": walkers},
            {"id": "l15-weapons-hit-stage", "name": "WeaponsHitStage", "active": False,
             "transform": {"position": [0, 0, 0]},
             "components": [{"type": "WeaponsHit", "weapons": [f"@walker-{i}" for i in range(6)]}]}]


def level_scene_children(n):
    return scoped(n, {2: level2, 8: level8, 10: level10, 12: level12, 13: level13, 15: level15}.get(n, list)())
