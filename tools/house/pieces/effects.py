"""Environment and effect pieces: the storm outside and the house's ambience, the basement light
switch and its flickering bulb, the pet grave's sound, the level bounds of the first levels, the
enemy's mutterings, voice lines and flames, the food box the player tosses, and the HUD's sprint
button and radar wiring.
"""

import math

PLAYER = "/Player"
PLAYER_RIG = "/Player/PlayerCam"
ENEMY = "/Neighbor"


def v3(p):
    return [round(float(c), 3) for c in p]


def model(name, mesh, position, scale, colour, emissive=None, rotation=None, active=True, ident=None):
    """A drawn shape with no collider."""
    renderer = {"type": "MeshRenderer", "mesh": mesh, "color": colour}
    if emissive:
        renderer["emissive"] = emissive
    obj = {"name": name, "transform": {"position": v3(position), "scale": v3(scale)}, "components": [renderer]}
    if rotation is not None:
        obj["transform"]["rotation"] = v3(rotation)
    if not active:
        obj["active"] = False
    if ident:
        obj["id"] = ident
    return obj


def group(name, position=(0, 0, 0), children=(), components=(), active=True, ident=None, rotation=None, tag=None):
    obj = {"name": name, "transform": {"position": v3(position)}}
    if rotation is not None:
        obj["transform"]["rotation"] = v3(rotation)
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


def loop(clip, volume=1.0, spatial=0.0, play=True, max_distance=None):
    source = {"type": "AudioSource", "clip": clip, "loop": True, "playOnAwake": play, "volume": volume,
              "spatialBlend": spatial}
    if max_distance:
        source["maxDistance"] = max_distance
    return source


def light(colour, intensity, reach, kind=None):
    entry = {"type": "Light", "color": [*colour, 1], "intensity": intensity, "range": reach}
    if kind:
        entry["lightType"] = kind
    return entry


# ----------------------------------------------------------------------------------------------
# Flames: glowing tongues round a flickering light, with their crackle.

FLAME_COLOURS = [  # base to tip: (colour, emissive)
    ("#E8501A", [0.9, 0.25, 0.04, 1]),
    ("#FF8A22", [1.0, 0.45, 0.08, 1]),
    ("#FFD04A", [1.0, 0.75, 0.2, 1]),
]


def flame(prefix, x, z, tall, ident, lean):
    """One tongue of fire: three narrow glowing blobs, stacked and narrowing to a tip, leaning a
    little."""
    parts = []
    for j, (colour, glow) in enumerate(FLAME_COLOURS):
        width = tall * (0.24 - 0.06 * j)
        height = tall * (0.62 - 0.12 * j)
        y = tall * (0.26 + 0.26 * j)
        parts.append(model(f"{prefix}Part{j}", "Sphere", (x + lean * 0.01 * j * tall, y, z), (width, height, width),
                           colour, glow, rotation=(0, 0, lean), ident=f"{ident}-{j}"))
    return parts, [f"@{ident}-{j}" for j in range(len(FLAME_COLOURS))]


def flames(name, centre, spread, height, ident, active=False, count=5, reach=7.0, intensity=2.2):
    """A fire at CENTRE: COUNT tongues of flame over a disc of radius SPREAD, about HEIGHT tall,
    that shake their scale, glow and light the room with a flickering orange light."""
    parts, glowing = [], []
    for i in range(count):
        angle = i * 2.399  # golden angle: an even scatter
        r = spread * (0.25 + 0.75 * ((i * 0.618) % 1.0))
        tall = height * (0.7 + 0.3 * ((i * 0.37) % 1.0))
        lean = (((i * 0.53) % 1.0) - 0.5) * 16  # -8..8 degrees
        tongue, lit = flame(f"Flame{i}", r * math.cos(angle), r * math.sin(angle), tall, f"{ident}-flame{i}", lean)
        parts += tongue
        glowing += lit
    dance = group("Flames", children=parts,
                  components=[{"type": "ShakeTween", "StartPos": [0.12, 0.22, 0.12], "time": 0.6,
                               "loopType": "Restart"}])
    glow = group("FireLight", (0, height * 0.6, 0),
                 components=[light((1.0, 0.55, 0.2), intensity, reach),
                             {"type": "LightFlicker", "amount": 0.45, "glowing": glowing}])
    crackle = group("Crackle", components=[loop("fire_crackle", 0.9, spatial=1.0, max_distance=18)])
    return group(name, centre, [dance, glow, crackle], ident=ident, active=active)


# ----------------------------------------------------------------------------------------------
# The storm and the house's ambience


def storm():
    """Thunder and lightning over the whole site. Its first child, a gusting wind, is heard while
    the player is in one of the two garden volumes; the rain (StormSound) plays everywhere until
    the house's ambience takes over indoors. The lightning is a sky light with a fill inside the
    house (there are no windows to let the flash in)."""
    lightning = group("Lightning", (0, 30, 0), rotation=(58, 25, 0), active=False, ident="lightning",
                      components=[light((0.78, 0.84, 1.0), 2.4, 200, kind="Directional")],
                      children=[group("LightningFill", (0, -27.5, 2), components=[light((0.7, 0.78, 1.0), 1.1, 40)])])
    return group("Storm", (3, 0, 0), ident="storm", components=[
        {"type": "ExteriorEffect", "ThunderSound": "@thunder-sound", "thunderLigt": "@lightning",
         "stormSound": "@storm-sound"},
        trigger((32, 3, 19.8), center=(0, 1.5, -19.1)),  # outer front garden and front yard
        trigger((32, 3, 15.8), center=(0, 1.5, 21.1)),   # back garden
    ], children=[
        group("GardenWind", active=False, components=[loop("wind", 0.55)]),
        group("StormSound", ident="storm-sound", components=[loop("rain", 0.45)]),
        group("ThunderSound", ident="thunder-sound",
              components=[{"type": "AudioSource", "clip": "thunder", "playOnAwake": False, "volume": 1.0,
                           "spatialBlend": 0.0}]),
        lightning])


def house_ambience():
    """Indoors (the main block, basement and hidden room included) the rain outside gives way to
    its muffled sound through the walls."""
    return group("HouseAmbience", (0, 0, 2), components=[
        {"type": "EnvironmentSoundChange", "exteriorSound": "/Storm/StormSound",
         "interiorSound": "@interior-ambience"},
        trigger((22, 6.2, 22))],
        children=[group("InteriorAmbience", ident="interior-ambience", active=False,
                        components=[loop("house_ambience", 0.5)])])


# ----------------------------------------------------------------------------------------------
# The basement light switch and its bulb

SWITCH_BUTTON_AT = [-290, 380]  # the place of the level pieces' own buttons


def basement_lights():
    bulbs = [(-8.0, -0.4, -0.5), (-4.0, -0.4, 3.0)]
    children = []
    for i, at in enumerate(bulbs):
        children.append(group(f"BasementLamp{i}", at, components=[light((1.0, 0.86, 0.62), 1.0, 9)],
                              children=[model("Bulb", "Sphere", (0, 0.05, 0), (0.16, 0.2, 0.16), "#FFF1C8",
                                              [1.0, 0.9, 0.6, 1])]))
    return group("BasementLights", ident="basement-lights", active=False, children=children)


def basement_switch():
    lever = group("SwitchLever", (-0.6, -0.3, 0.4), rotation=(30, 0, 0), ident="basement-switch-lever",
                  children=[model("Handle", "Box", (0, 0.06, 0.04), (0.04, 0.14, 0.04), "#C9C2B0")])
    plate = model("SwitchPlate", "Box", (-0.6, -0.3, 0.4), (0.02, 0.24, 0.14), "#6A665C")
    canvas = {"id": "basement-switch-canvas", "name": "BasementSwitchCanvas", "layer": "UI",
              "components": [{"type": "Canvas", "sortOrder": 1, "scaleMode": "ScaleWithScreenSize",
                              "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
              "children": [{"id": "basement-switch-button", "name": "LightButton", "layer": "UI", "active": False,
                            "components": [
                                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
                                 "anchoredPosition": SWITCH_BUTTON_AT, "sizeDelta": [150, 110], "pivot": [0.5, 0.5]},
                                {"type": "Image", "color": "#6B5A1EE6"},
                                {"type": "Button", "onClick": [{"target": "@basement-switch", "method": "lightOnOff",
                                                                "component": "LightInteraction"}]}],
                            "children": [{"name": "Label", "layer": "UI", "components": [
                                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                {"type": "Text", "text": "开灯", "fontSize": 30, "alignment": "MiddleCenter",
                                 "color": "#FFFFFFFF", "bold": True, "raycastTarget": False}]}]}]}
    # The zone takes in the foot of the cellar stair; the switch is on the west wall beside it.
    switch = group("BasementSwitch", (-10.0, -1.5, -1.4), ident="basement-switch", components=[
        {"type": "LightInteraction", "lights": "@basement-lights", "panel": "@basement-switch-lever",
         "interactionBtn": "@basement-switch-button"},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        trigger((2, 3, 2))], children=[plate, lever])
    bulb = group("BasementBulb", (-6.0, -0.45, 1.0), ident="basement-bulb",
                 components=[{"type": "SwitchOnOff", "speed": 0.4, "obj": "@basement-bulb-glass"}],
                 children=[model("Wire", "Cylinder", (0, 0.14, 0), (0.01, 0.14, 0.01), "#202020"),
                           model("Glass", "Sphere", (0, 0, 0), (0.14, 0.18, 0.14), "#E8F0C0", [0.6, 0.7, 0.35, 1],
                                 ident="basement-bulb-glass")])
    return [basement_lights(), switch, bulb, canvas]


# ----------------------------------------------------------------------------------------------
# Other permanent pieces


def pet_grave():
    return group("PetGraveSound", (-9, 1.5, 25), components=[{"type": "GraveSoundEffect"}, trigger((2, 3, 2))])


# Doors locked by the first levels (stored levels 3 and 4): basement, playroom, closet, bedroom,
# bathroom, back door and the garage's inner door (level 4 opens it with the crowbar).
BOUNDED_DOORS = ["/Doors/BasementDoor", "/Doors/PlayroomDoor", "/Doors/ClosetDoor", "/Doors/BedroomDoor",
                 "/Doors/BathroomDoor", "/Doors/BackDoor", "/Doors/GarageInnerDoor"]


def level_bounds():
    return group("LevelBoundedArea", components=[
        {"type": "LevelBoundedArea", "doorsGameObjects": [], "doorsGameObjects2": [],
         "doorsGameObjects3": BOUNDED_DOORS, "doorsGameObjects4": BOUNDED_DOORS}])


def furniture_overrides():
    """The dining fan turns (standing still until a level winds it up); the playroom mobile turns
    slowly for ever."""
    return {"Fans": {"components": [{"type": "Rotate", "rotateAngle": [0, 240, 0], "speed": 1},
                                    {"type": "StopWindmill"}]},
            "PlayroomMobile": {"components": [{"type": "ContinuousRotation"}]}}


def scene_pieces():
    return [storm(), house_ambience(), *basement_switch(), pet_grave(), level_bounds()]


# ----------------------------------------------------------------------------------------------
# The food box the player tosses (the level-6 tease), copied at the camera rig.


def scene_templates():
    box = {"id": "foodbox-toss", "name": "FoodBoxToss",
           "components": [{"type": "Rigidbody", "mass": 1.0},
                          {"type": "BoxCollider", "size": [0.36, 0.24, 0.28]},
                          {"type": "SelfDestroy", "selfDestroyTime": 6}],
           "children": [model("Carton", "Box", (0, 0, 0), (0.36, 0.24, 0.28), "#C8863A"),
                        model("Label", "Box", (0, 0.01, 0.141), (0.22, 0.12, 0.004), "#F2E6C8")]}
    return [box]


def player_overrides():
    return {"PlayerCam": {"components": [{"type": "PlaceFoodBox", "FoodBox": "@foodbox-toss"}]}}


# ----------------------------------------------------------------------------------------------
# The enemy: mumbling on patrol, voice lines for its animation events, and its flames.


def enemy_children():
    return [flames("Fire", (0, 0, 0), 0.35, 1.5, "enemy-fire", count=6, reach=6.0, intensity=1.8)]


def enemy_components():
    return [
        {"type": "RandomSounds", "duringPatroling": ["mutter_1", "mutter_2", "mutter_3"], "Target": PLAYER},
        {"type": "EnableFire", "Fire": ENEMY + "/Fire"},
        {"type": "SituationSounds", "mAudioSource": ENEMY, "pinReaction": "miss_pin",
         "shoutBeforeLeave": "mutter_2", "shoutInFear": "scream", "snoring": "snore",
         "missTScreem": "scream", "animalTrap": "stun_zap", "animalTrapAfter": "mutter_3",
         "mouseTrap": "stun_zap", "mouseTrapAfter": "mutter_1"},
    ]


# ----------------------------------------------------------------------------------------------
# HUD: the sprint button's player and camera, and the radar's camera.


def hud_overrides():
    return {
        "HUDITems/SprintHolder/SprintBtn": {"components": [
            {"type": "Sprint", "controller": PLAYER, "cameraController": PLAYER_RIG + "/mainCamera"}]},
        "HUDITems/Radar": {"components": [{"type": "Radar", "PlayerCamera": PLAYER_RIG}]},
    }
