"""The player's settings in the level: the settings panel (opened from the pause screen), the
captions line, and the layout of the on-screen controls (size, opacity, left hand, hidden while a
gamepad is in use)."""

# The on-screen controls that take the player's size and opacity and hide for a gamepad, and
# those that swap sides for the left hand.
ACTION_BUTTONS = ["/HUD/HideModule/HideHolder/HideBtn", "/HUD/HUDITems/doorOpenButton",
                  "/HUD/HUDITems/doorCloseButton", "/HUD/HUDITems/keyUnlockBtn",
                  "/HUD/HUDITems/InteractionHolder/interactionBtn", "/HUD/HUDITems/SprintHolder/SprintBtn"]
CONTROLS = ["/HUD/joyStickControl/joyStick", *ACTION_BUTTONS]
MIRRORED = ["/HUD/joyStickControl/joyStick", "/HUD/joyStickControl/CNControlCamera", *ACTION_BUTTONS]


def hud_children():
    return [
        {"id": "captions", "name": "Captions", "template": "prefabs/hud/captions.json"},
        {"name": "OnScreenControls",
         "components": [{"type": "OnScreenControls", "controls": CONTROLS, "mirrored": MIRRORED},
                        {"type": "TrayShortcuts", "tray": "/HUD/HUDITems/InventoryTray"}]},
        # Last: drawn over every other part of the HUD.
        {"id": "settings", "name": "SettingsPanel", "template": "prefabs/ui/settings-panel.json"},
    ]


def hud_overrides():
    settings_button = {
        "id": "pause-settings", "name": "SettingsButton", "layer": "UI",
        "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
             "anchoredPosition": [0, -210], "sizeDelta": [240, 84]},
            {"type": "Image", "color": "#3A4254F2"},
            {"type": "Button", "onClick": [{"target": "/HUD/SettingsPanel", "method": "Open",
                                            "component": "SettingsPanel"}]}],
        "children": [{"id": "pause-settings-label", "name": "Label", "layer": "UI",
                      "components": [
                          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                           "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                          {"type": "Text", "text": "设置", "fontSize": 28, "alignment": "MiddleCenter",
                           "color": "#FFFFFFFF", "bold": True, "raycastTarget": False}]}]}
    return {"PauseScreen": {"children": [settings_button]}}
