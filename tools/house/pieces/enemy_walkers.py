"""Walkers besides the enemy: the bathroom cut-scene of level 8 (the purple kid walking to the
mirror), and the ghost guests of the explore episode (guards that loop their own markers and
come to the player when the ghost girl is tapped).

Ids other families bind to (prefixed "l8-" in the level's template): "l8-bath-cutscene" (shown
by the bath trap's cinematic switch), "l8-bath-flash" (its fade piece adds FadeInOut). `explore_pieces()` gives the guests for the explore
template.
"""

from ._enemy_parts import box_trigger, camera, mesh, scoped, sound

KID = ("#8C4FC0", "#5A2A80", "#2A1840", "#20102A")  # skin, clothes, trousers, hair: purple


def kid_model(skin, clothes, trousers, hair, animator):
    parts = [
        mesh("LegL", "Cylinder", [-0.1, 0.3, 0], [0.15, 0.6, 0.15], trousers),
        mesh("LegR", "Cylinder", [0.1, 0.3, 0], [0.15, 0.6, 0.15], trousers),
        mesh("Torso", "Capsule", [0, 0.93, 0], [0.42, 0.32, 0.3], clothes),
        mesh("ArmL", "Capsule", [-0.27, 0.92, 0], [0.11, 0.27, 0.11], clothes, rotation=[0, 0, -8]),
        mesh("ArmR", "Capsule", [0.27, 0.92, 0], [0.11, 0.27, 0.11], clothes, rotation=[0, 0, 8]),
        mesh("Head", "Sphere", [0, 1.42, 0], [0.32, 0.34, 0.32], skin),
        mesh("Hair", "Sphere", [0, 1.5, -0.03], [0.34, 0.22, 0.34], hair),
        mesh("EyeL", "Sphere", [-0.065, 1.45, 0.14], [0.06, 0.06, 0.04], "#FFE060", emissive=[0.9, 0.7, 0.1, 1]),
        mesh("EyeR", "Sphere", [0.065, 1.45, 0.14], [0.06, 0.06, 0.04], "#FFE060", emissive=[0.9, 0.7, 0.1, 1]),
    ]
    # The drawn model's limbs swing as the walker moves (a stride per 1.1 m).
    return {"components": [{"type": "Animator", "controller": animator},
                           {"type": "ProceduralGait", "strideLength": 1.1}], "children": parts}


def level8():
    b1 = (9.5, 0, 0.8)
    mirror = (3.5, 0, 6.0)
    kid = {"id": "bath-kid", "name": "PurpleKid", **kid_model(*KID, "EnemyController")}
    sparks = {"id": "bath-sparks", "name": "PurpleSparks", "active": False,
              "children": [mesh(f"Spark{i}", "Sphere", [0.3 * (i - 2), 1.0 + 0.2 * (i % 3), 0.2], [0.08, 0.08, 0.08],
                                "#D090FF", emissive=[0.8, 0.4, 1.0, 1]) for i in range(5)]}
    return [
        {"id": "mirror-spot", "name": "MirrorSpot", "transform": {"position": list(mirror)}},
        {"id": "bath-cutscene", "name": "BathCutscene", "tag": "NPC", "active": False,
         "transform": {"position": list(b1), "rotation": [0, 0, 0]},
         "components": [
             {"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "speed": 3, "stoppingDistance": 0.1,
              "enabled": False},
             {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
             {"type": "ChildinBathroom", "navAgent": "@bath-cutscene", "destination": "@mirror-spot",
              "navMeshDistance": 0.5, "childAnimator": "@bath-kid", "angerSound": "@bath-anger",
              "particleEffect": "@bath-sparks", "targetObject": "@mirror-shock", "targetObject2": "@bath-win",
              "endCinematic": "@bath-flash"}],
         # First child: the view of the kid's face, walking with him; second: the purple kid.
         "children": [camera("bath-cut-cam", "BathCutCam", (0, 2.0, 2.6), 180, pitch=22),
                      kid, sparks, sound("bath-anger", "Anger", "angry_shout", position=[0, 1.4, 0], reach=30)]},
        {"id": "mirror-shock", "name": "MirrorShock", "active": False,
         "children": [mesh(f"Crack{i}", "Box", [3.5 + 0.12 * (i - 2), 1.6 + 0.1 * ((i * 7) % 5 - 2), 5.13],
                           [0.02, 0.5, 0.005], "#FFFFFF", emissive=[0.7, 0.7, 0.8, 1], rotation=[0, 0, 35 * i - 70])
                      for i in range(5)]},
        {"id": "bath-win", "name": "BathWin", "active": False, "components": [{"type": "LevelWin"}]},
        {"id": "bath-flash", "name": "BathFlash", "active": False},
    ]


GUEST_LOOK = {"skin": "#D8E4F0", "clothes": "#A8B8D8", "trousers": "#8898B8", "hair": "#F0F4FA"}


def guest(ident, name, tag, start, markers, pocket=False):
    model = {"id": f"{ident}-model", "name": "Model",
             **kid_model(GUEST_LOOK["skin"], GUEST_LOOK["clothes"], GUEST_LOOK["trousers"], GUEST_LOOK["hair"],
                         "Guard")}
    model["components"][0]["controller"] = "Guard"
    children = [model]
    route = []
    for k, (at, wait, state) in enumerate(markers):
        route.append(f"@{ident}-m{k}")
    spare = {"id": f"{ident}-spare", "name": f"{name}Spare", "tag": "WayPoint",
             "transform": {"position": list(start)},
             "components": [{"type": "WayPointNPC", "Navmesh_speed": 1.6, "Animation_toReach_WayPoint": "RUN"},
                            box_trigger((1.2, 2, 1.2), enabled=False)]}
    if pocket:
        children.append({"id": f"{ident}-locket", "name": "Locket", "active": False,
                         "transform": {"position": [0.15, 0.9, 0.18]},
                         "children": [mesh("Pendant", "Sphere", [0, 0, 0], [0.08, 0.1, 0.03], "#E8C040",
                                           emissive=[0.5, 0.35, 0.05, 1])]})
    walker = {"id": ident, "name": name, "tag": tag, "transform": {"position": list(start)},
              "components": [
                  {"type": "NavMeshAgent", "radius": 0.35, "height": 1.8, "speed": 0.9, "stoppingDistance": 0.1},
                  # Solid: taps on it reach NPC_Controller.
                  {"type": "CapsuleCollider", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
                  {"type": "Animation_Controller", "animatorController": f"@{ident}-model"},
                  {"type": "WayPointMovementNPC", "NPC_Obj": f"@{ident}-model", "wayPointsData": route,
                   "distract_wayPoint": f"@{ident}-spare"},
                  {"type": "NPC_Controller", "NavAgent": f"@{ident}", "npcAnimationController": f"@{ident}",
                   **({"PocketObject": f"@{ident}-locket"} if pocket else {})}],
              "children": children}
    marker_objects = [{"id": f"{ident}-m{k}", "name": f"{name}Marker{k}", "tag": "WayPoint",
                       "transform": {"position": list(at)},
                       "components": [{"type": "WayPointNPC", "waitTime": wait, "Navmesh_speed": 0.9,
                                       "Animation_OnReach_WayPoint": state},
                                      box_trigger((1.2, 2, 1.2), enabled=False)]}
                      for k, (at, wait, state) in enumerate(markers)]
    return [walker, spare, *marker_objects]


def explore_pieces():
    """The explore episode's ghost guests: three guards tagged "NPC" and the ghost girl tagged
    "Penelope" with the locket she drops, each looping the dining table, the hall, the TV room
    and the kitchen from a different start."""
    table, hall, tv, kitchen = ((-6, 0, -0.6), 10, "SIT_TALK"), ((0, 0, 1), 3, "WALK"), \
        ((6.5, 0, -4.5), 8, "STAND_LAUGHT"), ((-4, 0, -6), 6, "SIT_LAUGH")
    loops = [[table, hall, tv, kitchen], [hall, tv, kitchen, table], [tv, kitchen, table, hall],
             [kitchen, table, hall, tv]]
    starts = [(-7, 0, -0.6), (0, 0, 3), (7, 0, -3.5), (-5, 0, -6)]
    out = []
    for i, (route, start) in enumerate(zip(loops, starts)):
        girl = i == 3
        out.extend(guest(f"guest{i}", "GhostGirl" if girl else f"GhostGuest{i}", "Penelope" if girl else "NPC",
                         start, route, pocket=girl))
    return out


def level_scene_children(n):
    return scoped(n, level8()) if n == 8 else []
