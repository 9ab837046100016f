"""Distractions that pull the enemy off its route: the kid called to the hall in level 6, the
television in level 9, the bedroom redirect of level 10, the toy-cat noise in level 15 and the
fire trap's redirect in level 16.

The pieces join each level's template in the GamePlay scene; their ids are prefixed "lN-" there.
Ids other families bind to (they show these objects or add their own parts under the same id):
level 6 "l6-kid-comes"; level 9 "l9-tv-on" (the interaction family's object, shown by the
TV-remote spot; the TV cut-in adds its child), "l9-snore" (the snoring sound piece adds its
component); level 10 "l10-bedroom-lock" (the interaction family's lock; the bed trigger adds its
part on "l10-wp-bed"); level 15 "l15-cat-noise" (shown by the toy-cat spot; the arrival switch
adds its child), "l15-charm-marker"; level 16 "l16-trap-sequence" (the fire pieces add theirs).
"""

from ._enemy_parts import box_trigger, distract_waypoint, mesh, route_waypoint, scoped, sound, yaw_to


def level6():
    # Shown once the player hides: 6 s later the kid runs to the hall outside the bedroom, where
    # meeting the zone starts the unhide tutorial; the fallback wins 15 s after he gets there.
    zone = ((0, 1.5, 6.0), (3, 3, 3))
    return [
        {"id": "hall-by-bedroom", "name": "HallByBedroom", "transform": {"position": [0, 0, 6.0]}},
        {"id": "kid-comes", "name": "KidComes", "active": False,
         "components": [{"type": "DistractChild", "childDistractedPosition": "@hall-by-bedroom",
                         "distractTime": 6}],
         "children": [
             {"name": "UnhideZone", "transform": {"position": list(zone[0])},
              "components": [{"type": "EnableUnhide"}, box_trigger(zone[1], (0, 0, 0))]},
             {"name": "L6Fallback", "transform": {"position": list(zone[0])},
              "components": [{"type": "LevelEnd", "time": 15}, box_trigger(zone[1], (0, 0, 0))]}]},
    ]


def level9():
    tv = (10.9, 1.2, -6.5)
    # The interaction family's "TVOn" (shown by its TV-remote spot, with the lit picture) gets the
    # music, the lure and the wake-up; it stands at the origin, so positions here are the world's.
    tv_on = {"id": "l9-tv-on", "name": "TVOn", "active": False, "transform": {"position": [0, 0, 0]},
             "components": [
                 {"type": "AudioSource", "clip": "tv_music", "loop": True, "playOnAwake": False,
                  "spatialBlend": 1.0, "maxDistance": 30},
                 {"type": "PlayMusicAndDistract", "distractedWayPoints": "@wp-tv"},
                 {"type": "RunAway", "snoring": "@snore", "dialogue": "@tv-line"}],
             "children": [sound("tv-line", "WhoTurnedOnMyTV", "kid_voice", position=[7.9, 1.5, -5.0])]}
    wp_tv = (7.0, 0, -4.5)
    return [
        # His snoring at the bed; the television wakes him and stops it.
        sound("snore", "Snore", "snore", loop=True, play_on_awake=True, position=[6.5, 0.8, 8.6], reach=14),
        tv_on,
        # In front of the TV, facing it: he dances there for 25 s.
        distract_waypoint("wp-tv", "WP_TV", wp_tv, yaw_to(wp_tv, tv), 25, play="Dancing"),
    ]


def level10():
    # On the bedroom door D14; locking it sends him to bed (WP_Bed at BED, local to the door).
    door = (1.5, 1.5, 8.0)  # where the interaction family's lock stands
    bed = (6.5, 0, 8.0)
    return [
        {"id": "l10-bedroom-lock", "name": "BedroomLock", "active": False, "transform": {"position": list(door)},
         "components": [{"type": "RedirectNeighbor", "RedirectPositions": ["@wp-bed"], "StartRedirectTime": 1,
                         "PosChangeTime": 15}],
         "children": [route_waypoint("wp-bed", "WP_Bed", [b - d for b, d in zip(bed, door)], 270, 60,
                                     play="Crying")]},
    ]


def level15():
    noise_at = (-4.5, 0, 12.0)
    glow = mesh("Glow", "Sphere", [0, 1.0, 0], [0.35, 0.35, 0.35], "#B070FF", emissive=[0.6, 0.3, 1.0, 1])
    glow["active"] = False
    return [
        {"id": "cat-noise", "name": "CatNoise", "active": False,
         "components": [
             {"type": "AudioSource", "clip": "dog_bark", "loop": True, "playOnAwake": False,
              "spatialBlend": 1.0, "maxDistance": 40},
             {"type": "PlayMusicAndDistract", "distractedWayPoints": "@wp-noise"}],
         "transform": {"position": list(noise_at)},
         "children": [
             # Children of their own, so they stay put when the point moves to the origin.
             distract_waypoint("wp-noise", "WP_Noise", (0, 0, 0), 90, 40, update_hint=True),
             {"id": "charm-marker", "name": "CharmMarker", "tag": "Charm", "children": [glow]},
             sound("cat-squeak", "Squeak", "toy_squeak", play_on_awake=True, position=[0.5, 0.1, 0.2])]},
        # The toy-cat spot starts the noise 6 s after the throw.
        {"id": "l15-cat-placer", "components": [{"type": "ToolPlacer", "merge": True, "targetParticle": "@cat-noise",
                                                 "targetEnableTime": 6}]},
    ]


def level16():
    burn = (-7.0, 0, 7.0)
    return [
        {"id": "trap-sequence", "name": "TrapSequence", "active": False,
         "components": [{"type": "RedirectNeighbor", "RedirectPositions": ["@wp-burn"], "StartRedirectTime": 0.5}],
         "children": [route_waypoint("wp-burn", "WP_Burn", burn, 180, 60, speed=2, reach="Run",
                                     play="DeathByFire")]},
        # Locking the playroom springs the trap.
        {"id": "l16-lock-playroom", "components": [{"type": "LockedDoor", "merge": True,
                                                    "targetParticle": "@trap-sequence"}]},
    ]


def level_scene_children(n):
    return scoped(n, {6: level6, 9: level9, 10: level10, 15: level15, 16: level16}.get(n, list)())
