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
                                                "component": "Inventory"}]}],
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
