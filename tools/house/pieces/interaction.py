"""Interaction pieces: the tool tray and the inventory's tools, and per level the pick-ups, keys,
tool spots, locks, code panels and levers of the interaction family.

Zones follow the level design's defaults: a 2 x 3 x 2 box trigger centred on the given point
(y = floor + 1.5), the component on the zone object (the sight ray starts at its centre),
`preciseInteraction` on, `objCol` = the zone, `shouldUpdateHint` on and `shouldSendLog` on with
the row's log text.
"""

INTERACTION_BUTTON = "/HUD/HUDITems/InteractionHolder/interactionBtn"
TRAY = "/HUD/HUDITems/InventoryTray/ToolTray"
TRAY_SLOTS = 6

# Every tool the game knows, in id order: (id name, icon under content/ui/tools/).
TOOLS = [
    ("Crowbar", "crowbar"), ("Ladder", "ladder"), ("MasterKey", "master_key"),
    ("SquechyCushion", "squeaky_cushion"), ("SpellBook", "spell_book"), ("FoodBox", "food_box"),
    ("PurpleDie", "purple_dye"), ("TV_Remote", "tv_remote"), ("Picture", "picture"),
    ("Sword", "sword"), ("Soap", "soap"), ("ToyDoll", "toy_doll"), ("baseballBat", "baseball_bat"),
    ("ChocolateSauce", "chocolate_sauce"), ("Glue", "glue"), ("ToyCat", "toy_cat"),
    ("MatchBox", "match_box"), ("SummoningCharm", "summoning_charm"),
]
MULTI_USE = {"Sword"}


# ----------------------------------------------------------------------------------------------
# HUD and inventory


SLOT_SIZE = 80
SLOT_STEP = 88


def tray_slot(i):
    """A tray slot: hidden until a tool fills it; child 0 the selection highlight (a gold rim
    round the slot), child 1 the tool's icon. A tap uses the selected tool."""
    x = (i - (TRAY_SLOTS - 1) / 2) * SLOT_STEP
    return {"name": f"Slot{i}", "layer": "UI", "active": False,
            "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                 "anchoredPosition": [x, 0], "sizeDelta": [SLOT_SIZE, SLOT_SIZE], "pivot": [0.5, 0.5]},
                {"type": "Image", "sprite": "procedural/ui_slot", "color": "#FFFFFFFF"},
                {"type": "Button", "onClick": [{"target": "@inventory", "method": "ToolTrayItemTapped",
                                                "component": "Inventory"}]},
                {"type": "ButtonShortcut", "action": f"Tray{i + 1}"}],
            "children": [
                {"name": "Highlight", "layer": "UI", "active": False, "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                     "anchoredPosition": [0, 0], "sizeDelta": [10, 10]},
                    {"type": "Image", "sprite": "procedural/ui_slot_highlight", "color": "#FFFFFFFF",
                     "raycastTarget": False}]},
                {"name": "Icon", "layer": "UI", "active": False, "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                     "anchoredPosition": [0, 0], "sizeDelta": [-10, -10]},
                    {"type": "Image", "raycastTarget": False}]}]}


def hud_overrides():
    tray = {"name": "ToolTray", "layer": "UI",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
            "children": [tray_slot(i) for i in range(TRAY_SLOTS)]}
    return {"HUDITems/InventoryTray": {
        "components": [{"type": "RectTransform", "sizeDelta": [540, 100]},
                       {"type": "Image", "sprite": "procedural/ui_plate", "color": "#FFFFFFB0"}],
        "children": [tray]}}


def inventory_fields():
    return {"allInventoryUIbtns": [f"{TRAY}/Slot{i}" for i in range(TRAY_SLOTS)],
            "allMyTools": [f"@tool-{name}" for name, _icon in TOOLS]}


def inventory_children():
    return [{"id": f"tool-{name}", "name": f"Tool_{name}",
             "components": [{"type": "Tool", "id": name, "toolSprite": f"tools/{icon}",
                             "canUseMultipleTime": name in MULTI_USE}]}
            for name, icon in TOOLS]


# ----------------------------------------------------------------------------------------------
# Building blocks

# Permanent objects the level pieces reach (in the GamePlay scene, so by path).
DOOR_LEAF = {
    "D1L": "/Doors/MainGate/doorPivot", "D1R": "/Doors/MainGate/doorPivot2",
    "D8": "/Doors/ClosetDoor/doorPivot", "D14": "/Doors/BedroomDoor/doorPivot",
    "D18": "/Doors/SteelDoor/SteelDoorLeaf", "D19": "/Doors/TrapdoorHatch/TrapdoorHatchFrame/doorPivot",
}
GARAGE_INNER_LOCK = "/Doors/GarageInnerDoor/GarageInnerLock"
GARAGE_MAIN_LOCK = "/Doors/MainGarageDoor/GarageMainLock"
PLAYER_RIG = "/Player/PlayerCam"

# Door centres, for the locks laid over them (their triggers meet the doors' zones).
DOOR_AT = {"D5": (-11, 0, -8.1), "D8": (-1.5, 0, 8.0), "D11": (11, 0, -4.0), "D13": (1.5, 0, 2.0),
           "D14": (1.5, 0, 8.0), "D15": (7.0, 0, 5.0), "D19": (-10.0, 0, 8.4)}

GLOW = "#FFC83D"


def v3(p):
    return [round(float(c), 4) for c in p]


def rel(point, origin):
    return [round(a - b, 4) for a, b in zip(point, origin)]


def model(name, mesh, position, scale, colour, emissive=None, rotation=None, active=True, ident=None,
          children=None, extra=None):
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
    if children:
        obj["children"] = children
    if extra:
        obj["components"].extend(extra)
    return obj


def group(name, position=(0, 0, 0), children=(), active=True, ident=None, components=(), tag=None, rotation=None):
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


def trigger(size=(2, 3, 2), center=(0, 0, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "size": v3(size), "center": v3(center)}


def zone(ident, name, centre, kind, fields, size=(2, 3, 2), children=(), active=True, log=None,
         offset=(0, 0, 0)):
    """An interactable on its zone object: the component, its trigger (objCol) and the visit
    counter. LOG sets logEvent with shouldSendLog on (None: no design event)."""
    settings = {"type": kind, "objCol": "@" + ident, **fields}
    if log:
        settings.update({"shouldSendLog": True, "logEvent": log})
    components = [settings, trigger(size, offset), {"type": "ObjectInteraction"}]
    return group(name, centre, children, active, ident, components)


def item_zone_centre(item, floor=0.0):
    return (item[0], floor + 1.5, item[2])


def pickup(n, key, name, tool, item_at, model_parts, zone_at=None, size=(2, 3, 2), fields=None,
           log=None, active=True, floor=0.0, kind="ToolCollection"):
    """A tool pick-up: the zone (at ZONE_AT, by default over the item) and the item model, which
    the pick-up flies into the camera."""
    centre = zone_at if zone_at is not None else item_zone_centre(item_at, floor)
    item = group(name + "Item", rel(item_at, centre), model_parts, ident=f"l{n}-{key}-item")
    settings = {"toolId": tool, "mObject": f"@l{n}-{key}-item", **(fields or {})}
    return zone(f"l{n}-{key}", name, centre, kind, settings, size, [item], active, log)


def spot(n, key, name, tool, centre, fields=None, size=(2, 3, 2), kind="ToolPlacer", children=(), log=None,
         active=True):
    """An inventory-dependent tool spot."""
    settings = {"isInventoryDependant": True, "DependancyTool": tool, **(fields or {})}
    return zone(f"l{n}-{key}", name, centre, kind, settings, size, children, active, log)


def checkpoint(n, key, name, centre, fields, log=None):
    settings = {"isCheckPoint": True, "preciseInteraction": False, **fields}
    return zone(f"l{n}-{key}", name, centre, "ToolPlacer", settings, log=log)


def lock(n, key, name, door, key_id, keys=(), active=True, size=(1.0, 2.0, 1.0)):
    """A key lock over a door: its trigger meets the door's zone, captures and locks the door.
    A lock opened with a key shows its button while the player is inside SIZE."""
    x, y, z = DOOR_AT[door]
    return group(name, (x, 1.5, z), active=active, ident=f"l{n}-{key}",
                 components=[{"type": "OpenDoorByKey", "KeyID": key_id, "keys": list(keys)},
                             trigger(size)])


def sound(clip):
    return {"type": "AudioSource", "clip": clip, "playOnAwake": False}


# Small item models (one glance tells them apart in the house, as in the tray).
def tool_model(tool):
    m = {
        "Crowbar": [model("Bar", "Box", (0, 0.05, 0), (0.08, 0.08, 0.9), "#C0392B", "#401010", rotation=(0, 30, 0))],
        "Ladder": [model("RailL", "Box", (-0.22, 1.0, 0), (0.06, 2.0, 0.06), "#C8873A"),
                   model("RailR", "Box", (0.22, 1.0, 0), (0.06, 2.0, 0.06), "#C8873A"),
                   *[model(f"Rung{i}", "Box", (0, 0.35 + 0.45 * i, 0), (0.44, 0.05, 0.05), "#E0A55A") for i in range(4)]],
        "MasterKey": [model("Bow", "Cylinder", (0, 0.06, 0), (0.14, 0.03, 0.14), "#F2C230", "#6A5010", rotation=(90, 0, 0)),
                      model("Shaft", "Box", (0.16, 0.06, 0), (0.22, 0.04, 0.03), "#F2C230", "#6A5010")],
        "SquechyCushion": [model("Cushion", "Sphere", (0, 0.06, 0), (0.36, 0.12, 0.3), "#F06AA8", "#3A1028")],
        "SpellBook": [model("Book", "Box", (0, 0.05, 0), (0.3, 0.08, 0.4), "#6C2FA8", "#2A0A48")],
        "FoodBox": [model("Box", "Box", (0, 0.15, 0), (0.4, 0.3, 0.3), "#C68A4C", "#201408")],
        "PurpleDie": [model("Bottle", "Cylinder", (0, 0.12, 0), (0.1, 0.24, 0.1), "#8E2FD0", "#3A0A5A")],
        "TV_Remote": [model("Remote", "Box", (0, 0.02, 0), (0.07, 0.03, 0.2), "#2E2E36"),
                      model("Button", "Box", (0, 0.04, 0.06), (0.03, 0.01, 0.03), "#E5342A", "#E5342A")],
        "Picture": [model("Frame", "Box", (0, 0.2, 0), (0.4, 0.5, 0.03), "#C9962E", "#302008")],
        "Sword": [model("Blade", "Box", (0, 0.05, 0.1), (0.06, 0.02, 0.8), "#DDE3EA", "#505860"),
                  model("Guard", "Box", (0, 0.05, -0.32), (0.25, 0.04, 0.05), "#E0B43A")],
        "Soap": [model("Soap", "Box", (0, 0.05, 0), (0.2, 0.08, 0.12), "#3CC8C0", "#104040")],
        "ToyDoll": [model("Body", "Capsule", (0, 0.15, 0), (0.14, 0.15, 0.14), "#D8345A"),
                    model("Head", "Sphere", (0, 0.36, 0), (0.14, 0.14, 0.14), "#F0CDA8")],
        "baseballBat": [model("Bat", "Cylinder", (0, 0.05, 0), (0.07, 0.45, 0.07), "#C8893E", rotation=(0, 0, 90))],
        "ChocolateSauce": [model("Bottle", "Cylinder", (0, 0.12, 0), (0.1, 0.24, 0.1), "#5A2E14", "#1A0A04")],
        "Glue": [model("Tube", "Cylinder", (0, 0.04, 0), (0.06, 0.12, 0.06), "#F2F2F2", "#303030", rotation=(0, 0, 90)),
                 model("Cap", "Cylinder", (0.14, 0.04, 0), (0.05, 0.03, 0.05), "#F28A1C", rotation=(0, 0, 90))],
        "ToyCat": [model("Cat", "Sphere", (0, 0.1, 0), (0.2, 0.18, 0.26), "#F29A2E", "#3A2008")],
        "MatchBox": [model("Box", "Box", (0, 0.03, 0), (0.12, 0.05, 0.08), "#C83A2A", "#401010")],
        "SummoningCharm": [model("Charm", "Cylinder", (0, 0.05, 0), (0.16, 0.02, 0.16), "#1E7A44", "#30E080", rotation=(90, 0, 0))],
    }
    return m[tool]


# ----------------------------------------------------------------------------------------------
# Level canvases: the world-anchored buttons of keys, boxes and levers, and the code panels.

BUTTON_AT = [-290, 380]  # above the shared interaction button, clear of the tray and the hide button


def canvas(n, children):
    return {"id": f"l{n}-canvas", "name": f"L{n}Canvas", "layer": "UI",
            "components": [{"type": "Canvas", "sortOrder": 1, "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
            "children": children}


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(position), "sizeDelta": list(size), "pivot": list(pivot)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def label(text, size=30, colour="#FFFFFFFF", ident=None, name="Label"):
    obj = {"name": name, "layer": "UI",
           "components": [stretch(), {"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter",
                                      "color": colour, "bold": True, "raycastTarget": False}]}
    if ident:
        obj["id"] = ident
    return obj


def button(ident, name, text, on_click, anchor=(1, 0), position=BUTTON_AT, size=(150, 110), colour="#6B4A1EE6",
           active=False, font=30, shortcut=None):
    obj = {"id": ident, "name": name, "layer": "UI",
           "components": [rect(anchor, position, size), {"type": "Image", "color": colour},
                          {"type": "Button", "onClick": on_click}],
           "children": [label(text, font)]}
    if shortcut:
        obj["components"].append({"type": "ButtonShortcut", "action": shortcut})
    if not active:
        obj["active"] = False
    return obj


def call(target, method, component, argument=None):
    c = {"target": target, "method": method, "component": component}
    if argument is not None:
        c["argument"] = argument
    return c


def code_panel(n, password, entry_id, machine, blocker, highlighter, door_point, keypad=True, wheel=False):
    """A code panel: the entry box, the wrong-code message and its buttons. With KEYPAD the digits
    0-9 type into the entry (at most two digits), "清除" clears it; with WHEEL a single digit
    wheel shows its digit in the entry box. "确定" checks the code, "取消" closes the panel. The game
    stands still while the panel is open."""
    pid = f"l{n}-code-panel"
    panel_fields = {"type": "CheckPassword", "Password": password, "PasswordText": "@" + entry_id,
                    "Msg": f"@l{n}-code-msg", "Blocker": blocker, "PassMachine": machine,
                    "Highlighter": highlighter, "DoorPoint": door_point}
    components = [rect((0.5, 0.5), (0, 10), (470, 610)), {"type": "Image", "color": "#15181FF2"}, panel_fields,
                  {"type": "TutorialPanel"}]
    children = [
        {"name": "EntryBox", "layer": "UI", "components": [rect((0.5, 1), (-45, -70), (240, 90)),
                                                          {"type": "Image", "color": "#2B3140FF"}],
         "children": [label("", 56, "#FFE45AFF", ident=entry_id, name="Entry")]},
        {"id": f"l{n}-code-msg", "name": "Msg", "layer": "UI", "active": False,
         "components": [rect((0.5, 1), (0, -140), (300, 44)), {"type": "Image", "color": "#8A1E1EE6"}],
         "children": [label("密码错误！", 28)]},
    ]
    key_w, key_h, gap = 118, 86, 12
    rows_top = -210
    if keypad:
        components.append({"type": "InputKey", "KeyText": "@" + entry_id, "PassTutorial": f"@l{n}-pass-hand"})
        layout = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["清除", "0", "确定"]]
        for r, row in enumerate(layout):
            for c, key in enumerate(row):
                x = (c - 1) * (key_w + gap)
                y = rows_top - r * (key_h + gap)
                if key.isdigit():
                    click = [call("@" + pid, "InputNumber", "InputKey", int(key))]
                    colour, name = "#3A4150FF", f"Key{key}"
                elif key == "清除":
                    click = [call("@" + pid, "ClearEntry", "InputKey")]
                    colour, name = "#5A4A2AFF", "Clear"
                else:
                    click = [call("@" + pid, "PasswordCheck", "CheckPassword")]
                    colour, name = "#2E6B3AFF", "OK"
                children.append(button(f"l{n}-key-{name.lower()}", name, key, click, (0.5, 1), (x, y),
                                       (key_w, key_h), colour, active=True, font=40 if key.isdigit() else 30))
        # The typing hint: a pointer over the first digit of the code.
        children.append({"id": f"l{n}-pass-hand", "name": "PassTutorial", "layer": "UI",
                         "components": [rect((0.5, 1), (-(key_w + gap) + 40, rows_top - (key_h + gap) + 50), (60, 60)),
                                        {"type": "Image", "sprite": "hud/pointer", "raycastTarget": False}]})
    if wheel:
        # The digit wheel is the entry box itself: each tap turns its digit.
        box = children[0]
        box["name"] = "Wheel"
        box["id"] = f"l{n}-wheel"
        box["components"].extend([
            {"type": "UpdateNumber", "NumberText": "@" + entry_id},
            {"type": "Button", "onClick": [call(f"@l{n}-wheel", "OnTap", "UpdateNumber")]},
            sound("click")])
        box["children"][0]["components"][1]["text"] = "0"
        children.append(button(f"l{n}-key-ok", "OK", "确定", [call("@" + pid, "PasswordCheck", "CheckPassword")],
                               (0.5, 1), (0, rows_top - 2 * (key_h + gap)), (300, key_h), "#2E6B3AFF", active=True))
    children.append(button(f"l{n}-key-cancel", "Cancel", "取消", [call("@" + pid, "Cancel", "CheckPassword")],
                           (1, 1), (-62, -70), (100, 90), "#6A2A2AFF", active=True))
    return {"id": pid, "name": "CodePanel", "layer": "UI", "active": False, "components": components,
            "children": children}


def keypad_machine(n, name, zone_at, plate_at, plate_rotation, fields, panel_id, log=None):
    """A keypad in the house: a LockedDoor zone whose use shows the code panel, the keypad plate
    (the view turns to it) and its blinking frame (a StartHighlighter tagged "Highlighter")."""
    plate = model("KeypadPlate", "Box", rel(plate_at, zone_at), (0.22, 0.3, 0.04), "#30343C", "#102030",
                  rotation=plate_rotation, ident=f"l{n}-keypad-plate",
                  children=[model(f"Button{i}", "Box", (-0.25 + 0.25 * (i % 3), 0.25 - 0.18 * (i // 3), -0.6),
                                  (0.18, 0.12, 0.5), "#8FD14F", "#204010") for i in range(9)])
    frame = model("Frame", "Box", rel(plate_at, zone_at), (0.34, 0.42, 0.02), GLOW, GLOW, rotation=plate_rotation,
                  active=False, ident=f"l{n}-keypad-frame")
    highlighter = group("KeypadHighlighter", (0, 0, 0), [frame], ident=f"l{n}-keypad-highlighter", tag="Highlighter",
                        components=[{"type": "StartHighlighter", "Highlighter": f"@l{n}-keypad-frame"}])
    settings = {"shouldUpdateHint": False, "targetParticle": "@" + panel_id, "targetEnableTime": 0, **fields}
    obj = zone(f"l{n}-pass-machine", name, zone_at, "LockedDoor", settings, children=[plate, highlighter], log=log)
    obj["components"].append(sound("beeper"))
    return obj


# ----------------------------------------------------------------------------------------------
# The levels


def level1():
    n = 1
    box_at = (-4.5, 0, -21)
    # The crowbar is the collecting step of the tutorial chain; the toolbox shows once the player
    # has looked at it (the looking step's target).
    crowbar = pickup(n, "crowbar", "CrowbarPickup", "Crowbar", (-4.5, 0.45, -21), tool_model("Crowbar"),
                     zone_at=(-4.5, 1.5, -21), size=(11, 3, 6), active=False, log="CrowbarCollected",
                     kind="CollectTutorial",
                     fields={"targetParticle": "@l1-ladder-stage", "targetEnableTime": 1, "hintIndexAfterAction": -1})
    toolbox = group("CrowbarBox", box_at, ident="l1-crowbar-box", active=False,
                    components=[{"type": "OpenBox", "Canvas": "@l1-open-box", "Crowbar": "@l1-crowbar",
                                 "particle": "@l1-box-sparkle"},
                                trigger((11, 3, 6), (0, 1.5, 0))],
                    children=[model("Toolbox", "Box", (0, 0.2, 0), (0.8, 0.4, 0.4), "#8A2A22", "#200808"),
                              model("Sparkle", "Sphere", (0, 0.55, 0), (0.18, 0.18, 0.18), GLOW, GLOW,
                                    ident="l1-box-sparkle")])
    shed_hand = group("ShedHand", (0, 0, 0), components=[{"type": "EnableDoor", "Hand": "@l1-shed-hand"}],
                      children=[model("Hand", "Box", (-8.2, 2.55, -26.8), (0.12, 0.4, 0.12), GLOW, GLOW,
                                      rotation=(0, 0, 20), active=False, ident="l1-shed-hand")])
    ladder = pickup(n, "ladder", "LadderPickup", "Ladder", (-11.5, 0, -27.0), tool_model("Ladder"), log="LadderCollected")
    stage = group("LadderStage", active=False, ident="l1-ladder-stage", children=[shed_hand, ladder])
    buttons = canvas(n, [button("l1-open-box", "OpenBoxButton", "打开", [call("@l1-crowbar-box", "Open", "OpenBox")],
                              shortcut="Interact")])
    return [buttons, toolbox, crowbar, stage]


def level2():
    n = 2
    note_at = (-12.2, 1.5, -27.0)
    note = zone("l2-code-note", "CodeNote", note_at, "Interactable",
                {"targetParticle": "@l2-code-note-ui", "targetEnableTime": 0, "hintIndexAfterAction": 0},
                log="CodeRead",
                children=[model("Note", "Box", (-0.17, -0.3, 0), (0.03, 0.3, 0.22), "#EDE3C8", "#3A3628")])
    note_ui = {"id": "l2-code-note-ui", "name": "CodeNoteUI", "layer": "UI", "active": False,
               "components": [rect((0.5, 0.5), (0, 40), (460, 260)), {"type": "Image", "color": "#EDE3C8F5"},
                              {"type": "SelfDestroy", "selfDestroyTime": 4}],
               "children": [label("大门密码：47", 56, "#2A2420FF")]}
    password_button = button("l2-password-button", "PasswordButton", "输入密码",
                             [call("@l2-pass-machine", "EnableTarget", "LockedDoor")], size=(190, 110))
    password_button["components"].append({"type": "Scale", "btn": "@l2-password-button"})
    tutorial = {"name": "PasswordTutorial", "tag": "PasswordTutorial", "layer": "UI", "components": [stretch()],
                "children": [password_button]}
    panel = code_panel(n, "47", "l2-code-entry", "@l2-pass-machine", "@l2-gate-blocker", "@l2-keypad-highlighter",
                       "@l2-keypad-plate")
    machine = keypad_machine(n, "PassMachine", (2.4, 1.5, -18.4), (2.4, 1.15, -17.77), (0, 180, 0),
                             {"hintIndexAfterAction": 0}, "l2-code-panel")
    blocker = model("GateBlocker", "Box", (0, 1.25, -17.45), (3.2, 2.5, 0.3), "#2A2E34", ident="l2-gate-blocker",
                    extra=[{"type": "BoxCollider"}])
    opener = group("GateOpener", (0, 0, -17), ident="l2-gate-opener", tag="MainDoor",
                   components=[sound("gate"), {"type": "OpenDoor", "leftDoor": DOOR_LEAF["D1L"],
                                               "RightDoor": DOOR_LEAF["D1R"]}])
    return [canvas(n, [note_ui, tutorial, panel]), note, machine, blocker, opener]


def level3():
    n = 3
    prop = group("LadderProp", (5.0, 0, 3.75), tool_model("Ladder"), active=False, ident="l3-ladder-prop",
                 rotation=(-12, 0, 0))
    ladder = spot(n, "ladder-placer", "LadderPlacer", "Ladder", (5.0, 1.5, 3.2), size=(1.6, 3, 1.6), log="LadderPlaced",
                  fields={"shouldShowTutorial": False, "mObject": "@l3-ladder-prop", "mObjectTime": 0.5,
                          "targetParticle": "@l3-master-key", "targetEnableTime": 1.5, "hintIndexAfterAction": 2})
    # The key model sits in its own group, which the effects family bobs.
    bob = group("KeyBob", children=tool_model("MasterKey"), ident="l3-master-key-bob")
    key = pickup(n, "master-key", "MasterKeyPickup", "MasterKey", (5.5, 2.45, 4.2), [bob],
                 zone_at=(5.0, 1.5, 3.5), size=(3, 3, 3), active=False, log="MasterKeyCollected",
                 fields={"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    return [ladder, prop, key]


def level4():
    n = 4
    garage_lock = lock(n, "garage-lock", "GarageLock", "D11", 97)
    padlock = model("Padlock", "Box", (10.85, 1.1, -4.45), (0.08, 0.16, 0.12), "#C9962E", "#302008", ident="l4-padlock")
    icon = model("PadlockIcon", "Box", (10.8, 2.45, -4.0), (0.06, 0.3, 0.3), GLOW, GLOW, active=False, ident="l4-lock-icon")
    lock_icon = group("GarageLockIcon", (9.0, 1.5, -4), components=[{"type": "EnableLock", "Lock": "@l4-lock-icon"},
                                                                   trigger((3, 3, 3))])
    pry = group("GaragePry", active=False, ident="l4-garage-pry",
                components=[{"type": "ApplyObject", "Object": "@l4-crowbar-in-lock", "Door1": GARAGE_INNER_LOCK,
                             "Door2": GARAGE_MAIN_LOCK, "Doorlock": "@l4-padlock"}],
                children=[model("CrowbarInLock", "Box", (10.8, 1.1, -4.45), (0.06, 0.06, 0.6), "#C0392B", "#401010",
                                rotation=(0, 60, 0), active=False, ident="l4-crowbar-in-lock")])
    placer = spot(n, "garage-placer", "GarageDoorPlacer", "Crowbar", (10.0, 1.5, -4.0), log="GarageForced",
                  fields={"mObject": "@l4-garage-pry", "mObjectTime": 0, "mySound": "@l4-garage-placer",
                          "hintIndexAfterAction": 1})
    placer["components"].append(sound("door_open"))
    cushion = pickup(n, "cushion", "CushionPickup", "SquechyCushion", (17.5, 1.0, -1.5), tool_model("SquechyCushion"),
                     zone_at=(17.5, 1.5, -2.6), log="CushionStolen",
                     fields={"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    return [garage_lock, padlock, icon, lock_icon, pry, placer, cushion]


def level5():
    n = 5
    basement_lock = lock(n, "basement-lock", "BasementLock", "D5", 98)
    thrower = group("CushionThrower", components=[{"type": "WoopeeCushion",
                                                   "woopeeCushionObject": PLAYER_RIG + "/WoopeeCushion",
                                                   "pointForWoopeeThrow": "@l5-cushion-point"}],
                    children=[group("CushionThrowPoint", (-10.3, 1.6, -8.1), ident="l5-cushion-point")])
    cushion_spot = spot(n, "cushion-spot", "CushionSpot", "SquechyCushion", (-8.0, 1.5, -6.5), log="CushionThrown",
                        kind="WoopeeCushionPlacer",
                        fields={"CloseddoorReference": "@l5-basement-lock", "hintIndexAfterAction": 1})
    basement = checkpoint(n, "basement-checkpoint", "BasementCheckpoint", (-9.5, -1.5, -1.8),
                          {"hintIndexAfterAction": 1}, log="Basement:Reached")
    coffin_at = (-2.8, -1.5, 2.6)
    lid = group("CoffinLid", rel((-2.5, -2.28, 2.6), coffin_at), ident="l5-coffin-lid",
                children=[model("Lid", "Box", (0, 0.03, 0.9), (1.04, 0.06, 1.84), "#3A2A2A", "#100808")])
    # The cut-in: its holder (revealed at 0.5 s) and the camera rig whose animator plays the push-in;
    # the lens carries the camera and a listener (the player's camera is off meanwhile).
    lens = {"name": "Lens", "components": [{"type": "Camera", "fieldOfView": 55, "depth": 5}, {"type": "AudioListener"}]}
    cut_in_rig = {"id": "l5-cut-in", "name": "CoffinCutIn",
                  "transform": {"position": rel((-2.5, -1.1, 0.4), coffin_at), "rotation": [28, 8, 0]},
                  "components": [{"type": "Animator", "controller": "CoffinCutIn"}], "children": [lens]}
    cut_in = group("CoffinCutInHolder", active=False, ident="l5-cut-in-holder", children=[cut_in_rig])
    book = model("RisingBook", "Box", rel((-2.5, -2.0, 3.5), coffin_at), (0.3, 0.08, 0.4), "#6C2FA8", "#5A20B0",
                 active=False, ident="l5-rising-book")
    smoke = model("PurpleSmoke", "Sphere", rel((-2.5, -2.1, 3.5), coffin_at), (1.0, 0.5, 1.6), "#7A3AB0", "#5A20A0",
                  active=False, ident="l5-purple-smoke")
    coffin = spot(n, "coffin", "Coffin", "MasterKey", coffin_at, size=(2.5, 3, 2.5), kind="OpenCoffin", log="CoffinOpened",
                  fields={"doors": ["@l5-coffin-lid"], "doorsOpeningValue": [[-110, 0, 0]], "doorOpeningTime": [1.5],
                          "mObject": "@l5-cut-in-holder", "mObjectTime": 0.5, "Cinematic": "@l5-cut-in",
                          "bookObj": "@l5-rising-book", "coffinParticleEffect": "@l5-purple-smoke",
                          "magicSpell": "@l5-spell-sound", "doorOpen": "@l5-lid-sound",
                          "targetParticle": "@l5-spell-book", "targetEnableTime": 9},
                  children=[lid, cut_in, book, smoke,
                            group("SpellSound", ident="l5-spell-sound", components=[sound("stun_zap")]),
                            group("LidSound", ident="l5-lid-sound", components=[sound("door_open")])])
    spell_book = zone("l5-spell-book", "SpellBookPickup", (-2.6, -1.5, 3.0), "ToolCollection",
                      {"toolId": "SpellBook", "mObject": "@l5-rising-book", "showLevelComplete": True,
                       "waitTimeForLevelComplete": 2}, size=(3, 3, 3), active=False)
    return [basement_lock, thrower, cushion_spot, basement, coffin, spell_book]


def level6():
    n = 6
    boxes = [("Box_Kitchen", (-6.0, 1.0, -8.5), (-6.0, 1.5, -7.6)), ("Box_TV", (7.5, 0.5, -6.5), (7.5, 1.5, -5.6)),
             ("Box_Dining", (-6.0, 0.9, 1.0), (-6.0, 1.5, -0.5)), ("Box_Closet", (-3.3, 1.2, 10.6), (-3.3, 1.5, 9.8))]
    pickups = [pickup(n, name.lower().replace("_", "-"), name, "FoodBox", at, tool_model("FoodBox"), zone_at=zone_at,
                      size=(2.5, 3, 3), active=False, fields={"hintIndexAfterAction": 4})
               for name, at, zone_at in boxes]
    # The box models start hidden too: the room checks (effect pieces) count a hidden model as a
    # box no longer in the house, and the box placer shows the ones it puts out.
    for box in pickups:
        box["children"][0]["active"] = False
    return pickups


def level7():
    n = 7
    altar_at = (4.0, 1.5, 3.4)
    leaves = [group("ReliquaryL", rel((3.72, 0.9, 4.15), altar_at), ident="l7-reliquary-l",
                    children=[model("Leaf", "Box", (0.14, 0.2, 0), (0.28, 0.4, 0.03), "#5A3A20", "#180C04")]),
              group("ReliquaryR", rel((4.28, 0.9, 4.15), altar_at), ident="l7-reliquary-r",
                    children=[model("Leaf", "Box", (-0.14, 0.2, 0), (0.28, 0.4, 0.03), "#5A3A20", "#180C04")])]
    circle = model("SpellCircle", "Cylinder", rel((4.0, 0.02, 3.6), altar_at), (1.4, 0.01, 1.4), "#8A3AF0", "#6A20D0",
                   active=False, ident="l7-spell-circle")
    altar = spot(n, "altar", "SpellAltar", "SpellBook", altar_at, kind="ToolPlacerAsDoor", log="SpellRead",
                 fields={"doors": ["@l7-reliquary-l", "@l7-reliquary-r"],
                         "doorsOpeningValue": [[0, -100, 0], [0, 100, 0]], "doorOpeningTime": [1, 1],
                         "mObject": "@l7-spell-circle", "targetParticle": "@l7-sword", "targetEnableTime": 1.5,
                         "hintIndexAfterAction": 1},
                 children=[*leaves, circle])
    sword = pickup(n, "sword", "SwordPickup", "Sword", (4.0, 1.0, 4.4), tool_model("Sword"), zone_at=(4.0, 1.5, 3.6),
                   active=False, fields={"hintIndexAfterAction": 2})
    fight = spot(n, "fight", "FightZone", "Sword", (2.0, 1.5, -4.5), size=(20, 3, 9), kind="SwordAsToolPlacer",
                 fields={"preciseInteraction": False, "shouldUpdateHint": False, "showLevelComplete": False,
                         "hintIndexAfterAction": -1})
    use_sword = group("UseSword", components=[{"type": "UseSword", "sword": PLAYER_RIG + "/Sword"}])
    return [altar, sword, fight, use_sword]


def level8():
    n = 8
    dye = pickup(n, "dye", "DyePickup", "PurpleDie", (18.0, 1.2, -8.5), tool_model("PurpleDie"),
                 fields={"hintIndexAfterAction": 1})
    bottle = group("DyeInShower", (10.0, 2.1, 0.5), tool_model("PurpleDie"), active=False, ident="l8-dye-in-shower")
    placer = spot(n, "dye-placer", "DyePlacer", "PurpleDie", (9.3, 1.5, 0.9), log="DyePlaced",
                  fields={"mObject": "@l8-dye-in-shower", "hintIndexAfterAction": 2})
    return [dye, bottle, placer]


def level9():
    n = 9
    remote = pickup(n, "remote", "RemotePickup", "TV_Remote", (7.5, 0.5, -6.5), tool_model("TV_Remote"),
                    fields={"hintIndexAfterAction": 1})
    tv_on = group("TVOn", active=False, ident="l9-tv-on",
                  children=[model("Screen", "Box", (10.84, 1.2, -6.5), (0.02, 0.9, 1.5), "#8FC8FF", "#6FA8FF")])
    tv = spot(n, "tv", "TVSet", "TV_Remote", (2.6, 1.5, -5.5), size=(2.5, 3, 3), log="TVOn",
              fields={"mObject": "@l9-tv-on", "mObjectTime": 1, "hintIndexAfterAction": 2})
    keys = []
    buttons = []
    for key, at in (("KeyA", (-7.0, 0.9, -8.6)), ("KeyB", (-10.6, 1.0, 1.0))):
        ident = f"l9-{key.lower()}"
        keys.append(group(key, at, active=False, ident=ident,
                          components=[{"type": "Collectable", "ObjectID": 1, "collectBtn": f"@{ident}-button"},
                                      {"type": "SphereCollider", "isTrigger": True, "radius": 2.0}],
                          children=tool_model("MasterKey")))
        buttons.append(button(f"{ident}-button", f"Take{key}", "拿钥匙", [call("@" + ident, "onCollection", "Collectable")],
                              shortcut="Interact"))
    # Deep enough along the kitchen's floor that the player standing at the door is inside it.
    basement_lock = lock(n, "basement-key-lock", "BasementKeyLock", "D5", 1, keys=["@l9-keya", "@l9-keyb"],
                         size=(2.4, 2.0, 1.2))
    basement = checkpoint(n, "basement-checkpoint", "BasementCheckpoint", (-9.5, -1.5, -1.8),
                          {"hintIndexAfterAction": 3}, log="Basement:Reached")
    photo = pickup(n, "photo", "LastVictimPhoto", "Picture", (-1.66, -1.5, 0), tool_model("Picture"),
                   zone_at=(-2.4, -1.5, 0), size=(2, 3, 1.5), log="PhotoFound",
                   fields={"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    photo["children"][0]["transform"]["rotation"] = [0, 90, 0]
    return [canvas(n, buttons), remote, tv_on, tv, *keys, basement_lock, basement, photo]


def level10():
    n = 10
    picture = group("HungPicture", (4.0, 1.5, 5.13), tool_model("Picture"), active=False, ident="l10-hung-picture")
    hook = spot(n, "picture-hook", "PictureHook", "Picture", (4.0, 1.5, 6.0), log="PictureHung",
                fields={"mObject": "@l10-hung-picture", "mObjectTime": 0.3, "shouldStopEnemyEncounterCode": True,
                        "hintIndexAfterAction": 1})
    lock_door = zone("l10-lock-bedroom-door", "LockBedroomDoor", (0.6, 1.5, 8.0), "InteractableAsDoor",
                     {"mObject": DOOR_LEAF["D14"], "targetParticle": "@l10-bedroom-lock", "targetEnableTime": 0,
                      "hintIndexAfterAction": -1},
                     size=(2, 3, 2.5), active=False, log="BedroomLocked")
    bedroom_lock = lock(n, "bedroom-lock", "BedroomLock", "D14", 96, active=False)
    return [picture, hook, lock_door, bedroom_lock]


def level11():
    n = 11
    bat = pickup(n, "bat", "BatPickup", "baseballBat", (-10.0, 0.4, 6.0), tool_model("baseballBat"),
                 fields={"hintIndexAfterAction": 1})
    thrown = group("ThrownBat", (-0.5, 1.3, 1.0), tool_model("baseballBat"), active=False, ident="l11-thrown-bat",
                   components=[{"type": "Rigidbody", "useGravity": False},
                               {"type": "BoxCollider", "size": [0.9, 0.1, 0.1], "center": [0, 0.05, 0]}])
    placer = spot(n, "bat-placer", "BatPlacer", "baseballBat", (-0.5, 1.5, 1.0), size=(2, 3, 3),
                  kind="BaseballBatToolPlacer", log="BatThrown",
                  fields={"pointForBaseballBatThrow": "@l11-bat-target", "mObject": "@l11-thrown-bat", "mObjectTime": 0,
                          "hintIndexAfterAction": 2},
                  children=[group("BatTarget", (-5.5, 0, 0), ident="l11-bat-target")])
    charm = pickup(n, "charm", "CharmPickup", "SummoningCharm", (-10.6, 1.0, 1.0), tool_model("SummoningCharm"),
                   zone_at=(-10.0, 1.5, 1.0), fields={"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    locks = [lock(n, f"random-lock-{d.lower()}", f"Lock{d}", d, 90 + i, active=False)
             for i, d in enumerate(("D13", "D15", "D8"))]
    random_locks = group("RandomLocks", components=[{"type": "LockSystem", "Locks": [f"@l11-random-lock-{d.lower()}"
                                                                                     for d in ("D13", "D15", "D8")]}],
                         children=locks)
    return [bat, thrown, placer, charm, random_locks]


def level12():
    n = 12
    soap = pickup(n, "soap", "SoapPickup", "Soap", (-5.0, 1.0, -8.6), tool_model("Soap"),
                  fields={"hintIndexAfterAction": 1})
    soap_placer = spot(n, "soap-placer", "SoapPlacer", "Soap", (8.0, 1.5, 16.0), size=(3, 3, 2), log="SoapThrown",
                       fields={"mObject": "@l12-pool-color", "mObjectTime": 0.5, "targetParticle": "@l12-doll",
                               "targetEnableTime": 2, "hintIndexAfterAction": 2})
    stage = group("PoolStage", active=False, ident="l12-pool-stage", children=[soap_placer])
    window = group("PoolColor", active=False, ident="l12-pool-color",
                   components=[{"type": "OpenWindow", "Cover": "@l12-window-cover", "particle": "@l12-window-sparkle"}],
                   children=[model("WindowSparkle", "Sphere", (16.0, 1.6, 19.9), (0.2, 0.2, 0.2), GLOW, GLOW,
                                   ident="l12-window-sparkle")])
    cover = model("CabanaWindowCover", "Box", (16.0, 1.6, 19.88), (1.2, 0.8, 0.04), "#4A4A50", ident="l12-window-cover")
    doll = pickup(n, "doll", "DollPickup", "ToyDoll", (14.5, 0.6, 19.5), tool_model("ToyDoll"), active=False,
                  fields={"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    return [soap, stage, window, cover, doll]


def level13():
    n = 13
    glue = pickup(n, "glue", "GluePickup", "Glue", (17.5, 1.0, -1.5), tool_model("Glue"), zone_at=(17.5, 1.5, -2.6),
                  fields={"hintIndexAfterAction": 1})
    panel = code_panel(n, "6", "l13-code-entry", "@l13-pass-machine", "@l13-steel-blocker",
                       "@l13-keypad-highlighter", "@l13-keypad-plate", keypad=False, wheel=True)
    machine = keypad_machine(n, "SteelKeypad", (-6.6, -1.5, 4.0), (-7.1, -1.8, 4.88), (0, 0, 0),
                             {"hintIndexAfterAction": 1}, "l13-code-panel")
    opener = group("SteelDoorOpener", (-8, -3, 5), ident="l13-steel-opener", tag="MainDoor",
                   components=[sound("door_open"), {"type": "OpenDoor", "leftDoor": DOOR_LEAF["D18"]}])
    blocker = group("SteelDoorBlocker", (-8, -1.9, 5.0), ident="l13-steel-blocker",
                    components=[{"type": "BoxCollider", "size": [1.2, 2.2, 0.1]}])
    hidden_room = checkpoint(n, "hidden-room-checkpoint", "HiddenRoomCheckpoint", (-7.5, -1.5, 5.8),
                             {"hintIndexAfterAction": 2}, log="HiddenRoom:Reached")
    tube = group("GlueTube", (-8.0, -2.0, 10.6), tool_model("Glue"), active=False, ident="l13-glue-tube")
    weapon_wall = spot(n, "weapon-wall", "WeaponWall", "Glue", (-8.0, -1.5, 9.4), size=(3, 3, 2), kind="GluePlacer",
                       log="WeaponsGlued",
                       fields={"throwWeaponToPlayer": "@l13-weapons-attack",
                               "weapons": [f"@l13-weapon-{i}" for i in range(6)], "glueOnWeapon": "#E8F4FFFF",
                               "mObject": "@l13-glue-tube", "mObjectTime": 0, "targetParticle": "@l13-locker-stage",
                               "targetEnableTime": 5, "hintIndexAfterAction": 3})
    locker_door = group("LockerDoor", (-5.95, -3.0, 6.0),
                        children=[model("Panel", "Box", (0, 1.0, 0.5), (0.04, 2.0, 1.0), "#6A7078", "#101418")])
    # In the locker stage's own space: the map lies at (-5.5, -1.5, 6.5).
    map_pickup = zone("l13-map", "MapPickup", (0.5, 0, 0), "Interactable",
                      {"preciseInteraction": False, "mObject": "@l13-map-item", "showLevelComplete": True,
                       "waitTimeForLevelComplete": 2}, log="MapTaken",
                      children=[model("Map", "Box", (0, -0.5, 0), (0.04, 0.3, 0.4), "#D8C89A", "#302818",
                                      ident="l13-map-item")])
    locker = group("LockerStage", (-6.0, -1.5, 6.5), active=False, ident="l13-locker-stage",
                   components=[{"type": "LockerDoor"}, trigger()], children=[map_pickup])
    side = [lock(n, f"side-lock-{d.lower()}", f"Lock{d}", d, 80 + i, active=False)
            for i, d in enumerate(("D13", "D15", "D8"))]
    side_locks = group("SideLocks", children=side,
                       components=[{"type": "DoorLocks", "doorLocks": [f"@l13-side-lock-{d.lower()}" for d in ("D13", "D15", "D8")],
                                    "minlockedDoor": 1, "maxlockedDoor": 3}])
    return [canvas(n, [panel]), glue, machine, opener, blocker, hidden_room, tube, weapon_wall, locker_door, locker,
            side_locks]


def level14():
    n = 14
    sauce_at = (-10.5, 1.1, -4.5)
    sauce = group("SaucePickup", sauce_at, ident="l14-sauce",
                  components=[{"type": "ToolCollection", "objCol": "@l14-sauce", "toolId": "ChocolateSauce",
                               "mObject": "@l14-sauce-item", "hintIndexAfterAction": 1},
                              trigger((2, 3, 2), rel((-9.6, 1.5, -4.5), sauce_at)), {"type": "ObjectInteraction"}],
                  children=[group("Item", (0, -0.12, 0), tool_model("ChocolateSauce"), ident="l14-sauce-item")])
    cup = group("SauceCup", (-3.3, 1.2, 10.5), tool_model("ChocolateSauce"), active=False, ident="l14-sauce-cup")
    placer = spot(n, "closet-placer", "ClosetPlacer", "ChocolateSauce", (-3.3, 1.5, 9.6), log="SaucePlaced",
                  fields={"mObject": "@l14-sauce-cup", "mObjectTime": 0, "shouldStopEnemyEncounterCode": True,
                          "hintIndexAfterAction": 2})
    lock_door = zone("l14-lock-closet-door", "LockClosetDoor", (-0.6, 1.5, 8.0), "InteractableAsDoor",
                     {"mObject": DOOR_LEAF["D8"], "targetParticle": "@l14-closet-lock", "showLevelComplete": True,
                      "waitTimeForLevelComplete": 3},
                     size=(2, 3, 2.5), active=False, log="ClosetLocked")
    closet_lock = lock(n, "closet-lock", "ClosetLock", "D8", 95, active=False)
    return [sauce, cup, placer, lock_door, closet_lock]


def level15():
    n = 15
    cat = pickup(n, "toy-cat", "ToyCatPickup", "ToyCat", (-4.5, 1.2, 10.6), tool_model("ToyCat"), zone_at=(-4.5, 1.5, 10.0),
                 fields={"hintIndexAfterAction": 1})
    lure = group("DogLure", active=False, ident="l15-dog-lure",
                 children=[group("ThrownToyCat", (-4.0, 0, 12.2), tool_model("ToyCat"), ident="l15-thrown-cat")])
    placer = spot(n, "cat-placer", "CatPlacer", "ToyCat", (-6.5, 1.5, 9.0), log="ToyCatThrown",
                  fields={"mObject": "@l15-dog-lure", "mObjectTime": 0.3, "hintIndexAfterAction": 2})
    handle = group("LeverHandle", (-10.85, 1.2, 6.0), ident="l15-lever-handle",
                   children=[model("Handle", "Box", (0, 0.15, 0), (0.06, 0.3, 0.06), "#9AA4AE", "#202428")])
    lever = group("TrapdoorLever", (-10.0, 1.5, 6.0), ident="l15-lever",
                  components=[{"type": "DoorLiver", "ObjectID": 0, "interactionBtn": "@l15-pull",
                               "panel": "@l15-lever-handle", "secretDoor": DOOR_LEAF["D19"]},
                              trigger(), {"type": "ObjectInteraction"}])
    stair = checkpoint(n, "stair-checkpoint", "StairCheckpoint", (-9.0, -1.5, 10.5), {"hintIndexAfterAction": 3})
    weapons_stage = group("WeaponsHitStage", active=False, ident="l15-weapons-hit-stage")
    doll_placer = spot(n, "doll-placer", "DollPlacer", "ToyDoll", (-8.0, -1.5, 9.4), size=(3, 3, 2), log="DollUsed",
                       fields={"mObject": "@l15-weapons-hit-stage", "mObjectTime": 0.5, "hintIndexAfterAction": 4})
    doll_stage = group("DollStage", active=False, ident="l15-doll-stage", children=[doll_placer])
    # The charm falls when shown (rigid body, a small solid box); its pick-up zone is a trigger
    # 1.35 m above it, on a child of its own, so the rig reaches it once the charm lies on the floor.
    charm_zone = zone("l15-charm-zone", "Zone", (0, 1.35, 0), "ToolCollection",
                      {"toolId": "SummoningCharm", "mObject": "@l15-charm", "showLevelComplete": True,
                       "waitTimeForLevelComplete": 2})
    charm = group("CharmPickup", (0, 0, 0), active=False, ident="l15-charm",
                  components=[{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2], "center": [0, 0.1, 0]}],
                  children=[*tool_model("SummoningCharm"), charm_zone])
    sum_charm = group("SumCharm", (-5.3, 1.2, 11.6), tag="SumCharm", children=[charm])
    buttons = canvas(n, [button("l15-pull", "PullButton", "拉", [call("@l15-lever", "onCollection", "DoorLiver")],
                                       shortcut="Interact")])
    return [buttons, cat, lure, placer, handle, lever, stair, weapons_stage, doll_stage, sum_charm]


def level16():
    n = 16
    hatch_opener = group("HatchOpener", (-10.0, 1.5, 8.4), components=[{"type": "OpenDoorManually"}, trigger((1, 1, 1))])
    shutters = group("Shutters", (-8.0, 0, 10.85), tag="Trap", rotation=(0, 180, 0), ident="l16-shutters",
                     components=[{"type": "OpenDoor", "leftDoor": "@l16-shutter-l", "RightDoor": "@l16-shutter-r"},
                                 {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                     children=[
                         group("ShutterL", (-0.7, 0, 0), ident="l16-shutter-l", rotation=(0, -90, 0),
                               components=[{"type": "BoxCollider", "center": [0.35, 1.1, 0], "size": [0.7, 2.2, 0.05]}],
                               children=[model("Panel", "Box", (0.35, 1.1, 0), (0.7, 2.2, 0.05), "#5D6468")]),
                         group("ShutterR", (0.7, 0, 0), ident="l16-shutter-r", rotation=(0, 90, 0),
                               components=[{"type": "BoxCollider", "center": [-0.35, 1.1, 0], "size": [0.7, 2.2, 0.05]}],
                               children=[model("Panel", "Box", (-0.35, 1.1, 0), (0.7, 2.2, 0.05), "#5D6468")])])
    matches = pickup(n, "matches", "MatchPickup", "MatchBox", (-3.0, 0.9, -8.6), tool_model("MatchBox"),
                     zone_at=(-3.0, 1.5, -7.8), fields={"hintIndexAfterAction": 1})
    close_hatch = zone("l16-close-hatch", "CloseEscapeHatch", (-9.0, 1.5, 7.0), "InteractableAsDoor",
                       {"mObject": DOOR_LEAF["D19"], "targetParticle": "@l16-fire-stage", "hintIndexAfterAction": 2},
                       log="EscapeHatchClosed")
    fire = group("PlayroomFire", active=False, ident="l16-playroom-fire")  # the effect pieces add the blaze
    fire_placer = spot(n, "fire-placer", "FirePlacer", "MatchBox", (-7.5, 1.5, 6.6), log="FireStarted",
                       fields={"mObject": "@l16-playroom-fire", "mObjectTime": 0.5, "shouldStopEnemyEncounterCode": True,
                               "hintIndexAfterAction": 3})
    hatch_lock = lock(n, "hatch-lock", "HatchLock", "D19", 94)
    stage = group("FireStage", active=False, ident="l16-fire-stage", children=[hatch_lock, fire_placer])
    lock_playroom = zone("l16-lock-playroom", "LockPlayroom", (-8.0, 1.5, 12.2), "LockedDoor",
                         {"showLevelComplete": True, "waitTimeForLevelComplete": 8}, size=(2.5, 3, 2),
                         active=False, log="PlayroomLocked")
    return [hatch_opener, shutters, matches, close_hatch, fire, stage, lock_playroom]


LEVELS = {1: level1, 2: level2, 3: level3, 4: level4, 5: level5, 6: level6, 7: level7, 8: level8, 9: level9,
          10: level10, 11: level11, 12: level12, 13: level13, 14: level14, 15: level15, 16: level16}

# Levels whose win is a piece of this module (the last pick-up of the route).
WINS = {3, 4, 5, 9, 11}


def level_scene_children(n):
    return LEVELS[n]() if n in LEVELS else []


def replaces_end(n):
    return n in WINS


# ----------------------------------------------------------------------------------------------
# On the player: the whoopee cushion (thrown in level 5) and the sword in view (level 7).


def player_children():
    cushion = {"name": "WoopeeCushion", "active": False, "transform": {"position": [0, -0.8, 0.5]},
               "components": [{"type": "Rigidbody", "useGravity": True},
                              {"type": "BoxCollider", "size": [0.4, 0.1, 0.4]},
                              {"type": "SphereCollider", "isTrigger": True, "radius": 0.8},
                              {"type": "PlayWoopheeSound"}],
               "children": [model("Cushion", "Sphere", (0, 0, 0), (0.4, 0.12, 0.34), "#F06AA8", "#3A1028"),
                            *[group(f"Sound{i}", components=[sound(clip)])
                              for i, clip in enumerate(("miss_pin", "stun_zap", "near_neighbour"))]]}
    sword = {"name": "Sword", "tag": "Weapon", "active": False, "transform": {"position": [0.25, -0.3, 0.8]},
             "components": [{"type": "CapsuleCollider", "isTrigger": True, "radius": 0.05, "height": 1.0,
                             "direction": 2},
                            {"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
             "children": tool_model("Sword")}
    return [cushion, sword]
