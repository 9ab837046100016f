"""The guard dog of level 15: the dog itself with its one-marker route beside the trapdoor lever,
the lure that sends it to the thrown toy cat, and the toy with the spot where it plays.

Ids (prefixed "l15-" in the level's template): "l15-dog-lure" is the interaction family's lure
(shown by its toy-cat spot), "l15-dog" the dog (bumping it calls the enemy, a sound piece of the
effects family), "l15-toy-spot" where the thrown cat lies.
"""

from ._enemy_parts import box_trigger, mesh, route_waypoint, scoped

FUR, DARK, TONGUE = "#6B4A2E", "#2A1E16", "#C04050"


def dog_model():
    """A medium dog about 0.65 m at the head, facing +z, built from primitives."""
    parts = [
        mesh("Body", "Capsule", [0, 0.42, 0], [0.34, 0.3, 0.34], FUR, rotation=[90, 0, 0]),
        mesh("Chest", "Sphere", [0, 0.44, 0.24], [0.34, 0.34, 0.32], FUR),
        mesh("Head", "Sphere", [0, 0.64, 0.42], [0.26, 0.24, 0.26], FUR),
        mesh("Snout", "Box", [0, 0.6, 0.57], [0.12, 0.1, 0.14], DARK),
        mesh("Nose", "Sphere", [0, 0.63, 0.64], [0.05, 0.04, 0.04], "#101010"),
        mesh("Tongue", "Box", [0, 0.54, 0.6], [0.05, 0.01, 0.06], TONGUE),
        mesh("EarL", "Box", [-0.1, 0.76, 0.38], [0.06, 0.12, 0.04], DARK, rotation=[0, 0, 20]),
        mesh("EarR", "Box", [0.1, 0.76, 0.38], [0.06, 0.12, 0.04], DARK, rotation=[0, 0, -20]),
        mesh("EyeL", "Sphere", [-0.06, 0.68, 0.53], [0.035, 0.035, 0.02], "#F0E0A0", emissive=[0.3, 0.25, 0.05, 1]),
        mesh("EyeR", "Sphere", [0.06, 0.68, 0.53], [0.035, 0.035, 0.02], "#F0E0A0", emissive=[0.3, 0.25, 0.05, 1]),
        mesh("Tail", "Cylinder", [0, 0.52, -0.36], [0.05, 0.22, 0.05], FUR, rotation=[-50, 0, 0]),
    ]
    for i, (x, z) in enumerate([(-0.1, 0.22), (0.1, 0.22), (-0.1, -0.2), (0.1, -0.2)]):
        parts.append(mesh(f"Leg{i}", "Cylinder", [x, 0.14, z], [0.08, 0.28, 0.08], FUR))
    # The drawn model trots as the dog moves: a stride per 0.6 m.
    return {"id": "dog-model", "name": "Model",
            "components": [{"type": "Animator", "controller": "Dog"},
                           {"type": "ProceduralGait", "strideLength": 0.6, "walkSpeed": 0.8, "fourLegs": True}],
            "children": parts}


def dog():
    # Starts at DW1 beside the lever; its route is that one marker, so it arrives and stays.
    start = [-9.6, 0, 6.4]
    return [
        route_waypoint("dw1", "DW1", start, 90, 0),
        {"id": "dog", "name": "Dog", "tag": "Dog", "transform": {"position": start, "rotation": [0, 90, 0]},
         "components": [
             {"type": "NavMeshAgent", "radius": 0.4, "height": 0.8, "speed": 1.0, "stoppingDistance": 0.1},
             # What the player bumps into and what the toy's play zone meets.
             {"type": "BoxCollider", "size": [0.5, 0.8, 0.9], "center": [0, 0.4, 0]},
             {"type": "AudioSource", "clip": "dog_bark", "playOnAwake": False, "spatialBlend": 1.0,
              "maxDistance": 25},
             {"type": "DogController", "dogAnimator": "@dog-model", "wayPointsData": ["@dw1"]}],
         "children": [dog_model()]},
    ]


def toy_spot():
    """Where the thrown toy cat lies (the interaction family shows the cat itself with the lure):
    its first child is the spot the dog runs to, next to it the zone where the dog starts
    playing."""
    spot = {"name": "DogSpot", "transform": {"position": [0.7, 0, -0.5]}}
    play = {"name": "DogPlay", "transform": {"position": [0.7, 0, -0.5]},
            "components": [{"type": "ChangeDogAnim"}, box_trigger((1.6, 2, 1.6))]}
    return {"id": "toy-spot", "name": "ThrownToySpot", "active": False,
            "transform": {"position": [-4.0, 0, 12.2]}, "children": [spot, play]}


def level_scene_children(n):
    if n != 15:
        return []
    # The lure is the interaction family's "DogLure" (shown by the toy-cat spot, the cat inside).
    return scoped(n, [*dog(), toy_spot(),
                      {"id": "l15-dog-lure", "name": "DogLure", "active": False, "transform": {"position": [0, 0, 0]},
                       "components": [{"type": "RedirectDog", "toy": "@toy-spot", "dog": "@dog"}]}])
