"""The HUD's drawn art: the movement stick and its knob, the look pad's hint, button plates with
their pictograms, the proximity gauge's dial. Pictures are painted by the game
("procedural/<name>", engine/render/ProceduralIcons); the HUD template's layout stays, only the
images' sprites and colours change and icons are added as children, so the controls sit and act
where they did. Labels keep their texts, moved to the foot of square buttons under the icon.
"""


def _image(sprite, colour="#FFFFFFFF"):
    return {"type": "Image", "sprite": "procedural/" + sprite, "color": colour}


def _icon(name, sprite, lo=(0.2, 0.3), hi=(0.8, 0.9), colour="#FFFFFFFF"):
    """A pictogram child filling the part lo..hi of its parent (anchors), not catching taps."""
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": list(lo), "anchorMax": list(hi),
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "procedural/" + sprite, "color": colour, "raycastTarget": False}]}


def _label_foot(right=1.0):
    """A button's label moved under its icon (`right`: where it ends, clear of a corner count)."""
    return {"components": [{"type": "RectTransform", "anchorMin": [0, 0.02], "anchorMax": [right, 0.34],
                            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}]}


def _square_button(plate, icon):
    return {"components": [_image(plate)], "children": [_icon("Icon", icon)]}


def hud_overrides():
    return {
        # Movement stick: a ring with direction marks and a shaded knob.
        "joyStickControl/joyStick": {"components": [_image("ui_stick_base", "#FFFFFFE6")]},
        "joyStickControl/joyStick/Handle": {"components": [_image("ui_stick_knob", "#FFFFFFF2")]},
        # Look pad: still an invisible half of the screen, with a faint hint in it.
        "joyStickControl/CNControlCamera": {"children": [{
            "name": "LookHint", "layer": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                 "anchoredPosition": [-70, 40], "sizeDelta": [120, 120]},
                {"type": "Image", "sprite": "procedural/ui_look_pad", "color": "#FFFFFF38",
                 "raycastTarget": False}]}]},
        # Door, lock and the top buttons.
        "HUDITems/doorOpenButton": _square_button("ui_plate", "icon_door_open"),
        "HUDITems/doorOpenButton/Label": _label_foot(),
        "HUDITems/doorCloseButton": _square_button("ui_plate", "icon_door_close"),
        "HUDITems/doorCloseButton/Label": _label_foot(),
        "HUDITems/keyUnlockBtn": _square_button("ui_plate_gold", "icon_key"),
        "HUDITems/keyUnlockBtn/Label": _label_foot(),
        "HideModule/HideHolder/HideBtn/Label": _label_foot(),
        "HintMod/hintBtn/Label": _label_foot(0.8),
        "HintMod/hintDisableBtn/Label": _label_foot(0.8),
        "HintMod/hintHighlightBtn": {"components": [_image("ui_slot_highlight", "#FFFFFFC0")]},
        # The instruction bar and its bulb, lit while a hint is shown.
        "Hintbar": {"components": [_image("ui_plate", "#FFFFFFD0")]},
        "Hintbar/offIcon": {"components": [_image("icon_hint", "#8A8F99FF")]},
        "Hintbar/onIcon": {"components": [_image("icon_hint", "#FFD24AFF")]},
        # The objective popup.
        "LevelObjectiveScreen/ObjectiveBox": {"components": [_image("ui_plate", "#FFFFFFF2")]},
        "LevelObjectiveScreen/ObjectiveBox/OkButton": {"components": [_image("ui_plate_green")]},
        "HintMod/freeHintBtn": {"components": [_image("ui_plate_green")]},
        "TopButtons/pauseBtn": _square_button("ui_plate", "icon_pause"),
        "TopButtons/pauseBtn/Label": _label_foot(),
        "TopButtons/ShowObjectivebtn": {"components": [_image("ui_plate")],
                                        "children": [_icon("Icon", "icon_objective", (0.03, 0.12), (0.25, 0.88))]},
        "TopButtons/ShowObjectivebtn/Label": {"components": [
            {"type": "RectTransform", "anchorMin": [0.24, 0], "anchorMax": [1, 1],
             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}]},
        # The proximity gauge: a dial, and its red glow as the kid comes near.
        "WitchIndicator": {"components": [_image("ui_gauge")]},
        "WitchIndicator/Alert": {"components": [_image("ui_gauge_glow", "#FFFFFFC0")]},
    }


# Buttons whose overrides the scene writes itself (their actions); make_scene merges these in.
SCENE_BUTTONS = {
    "HideModule/HideHolder/HideBtn": _square_button("ui_plate_green", "icon_hide"),
    "HintMod/hintBtn": _square_button("ui_plate_gold", "icon_hint"),
    "HintMod/hintDisableBtn": _square_button("ui_plate", "icon_hint"),
}
