#!/usr/bin/env python3
"""Writes the interface prefabs that are laid out from tables rather than by hand:

    content/prefabs/ui/settings-panel.json   the settings panel (tabs, rows, keys page)
    content/prefabs/ui/content-note.json     the first-launch note on frightening content
    content/prefabs/hud/captions.json        the captions and subtitles line of the HUD

Their components (SettingsPanel, SettingRow, LanguageRow, KeyRow, Captions) live in game/settings
and game/ui/hud. Texts are the game's own (Chinese); content/lang holds their other languages.
"""

import jsonout

WHITE = "#FFFFFFFF"
ROW_H, ROW_GAP = 38, 4
COLUMN_W = 430

# Pages of the panel: (tab label, columns of rows). A row is (kind, label, setting, extra).
PAGES = [
    ("声音", [[
        ("range", "主音量", "MasterVolume", {}),
        ("range", "音乐", "MusicVolume", {}),
        ("range", "音效", "EffectsVolume", {}),
        ("range", "语音", "VoiceVolume", {}),
        ("range", "界面音效", "UiVolume", {}),
        ("toggle", "静音", "Muted", {}),
    ]]),
    ("控制", [[
        ("range", "触屏视角灵敏度", "TouchSensitivity", {}),
        ("range", "鼠标视角灵敏度", "MouseSensitivity", {}),
        ("range", "手柄视角灵敏度", "StickSensitivity", {}),
        ("toggle", "触屏反转上下", "TouchInvertY", {}),
        ("toggle", "鼠标反转上下", "MouseInvertY", {}),
        ("toggle", "手柄反转上下", "StickInvertY", {}),
    ], [
        ("range", "按钮大小", "ControlSize", {}),
        ("range", "按钮不透明度", "ControlOpacity", {}),
        ("toggle", "左手模式", "LeftHanded", {}),
    ]]),
    ("画面", [[
        ("range", "视野", "FieldOfView", {"format": "{0}°"}),
        ("range", "走路晃动", "HeadBob", {}),
        ("range", "镜头震动", "CameraShake", {}),
        ("range", "界面大小", "UiScale", {}),
    ], [
        ("choice", "帧率上限", "FrameRateCap", {"choiceLabels": ["30", "60", "跟随显示器"]}),
        ("toggle", "失去焦点时暂停", "PauseWhenUnfocused", {}),
    ]]),
    ("辅助", [[
        ("language", "语言", None, {}),
        ("toggle", "语音字幕", "Subtitles", {}),
        ("toggle", "声音提示字幕", "Captions", {}),
        ("toggle", "降低惊吓强度", "ReduceScare", {}),
    ]]),
    ("按键", [[
        ("key", None, "MoveForward", {}),
        ("key", None, "MoveBack", {}),
        ("key", None, "MoveLeft", {}),
        ("key", None, "MoveRight", {}),
        ("key", None, "Interact", {}),
    ], [
        ("key", None, "Sprint", {}),
        ("key", None, "Hide", {}),
        ("key", None, "Pause", {}),
        ("key", None, "TrayNext", {}),
        ("key", None, "TrayPrevious", {}),
    ]]),
]


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot is not None:
        r["pivot"] = pivot
    return r


def text(content, size, align="MiddleLeft", bold=False, color=WHITE, fit=False):
    t = {"type": "Text", "text": content, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if bold:
        t["bold"] = True
    if fit:
        t.update({"bestFit": True, "minFontSize": 12})
    return t


def label(oid, name, content, size, x, width, align="MiddleLeft", fit=True):
    return {"id": oid, "name": name, "layer": "UI",
            "components": [rect([0, 0.5], [0, 0.5], [x, 0], [width, ROW_H], [0, 0.5]),
                           text(content, size, align, fit=fit)]}


def button(oid, name, caption, x, width, calls, size=20, height=ROW_H - 4, anchor=(0, 0.5), pivot=(0, 0.5)):
    return {"id": oid, "name": name, "layer": "UI",
            "components": [rect(list(anchor), list(anchor), [x, 0], [width, height], list(pivot)),
                           {"type": "Image", "color": "#3A4254F2"},
                           {"type": "Button", "onClick": calls}],
            "children": [{"id": oid + "-label", "name": "Label", "layer": "UI",
                          "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                         text(caption, size, "MiddleCenter", bold=True, fit=True)]}]}


def call(target, method, component, argument=None):
    c = {"target": "@" + target, "method": method, "component": component}
    if argument is not None:
        c["argument"] = argument
    return c


def row(oid, kind, caption, setting, extra, x, y):
    base = {"id": oid, "name": setting or "Language", "layer": "UI",
            "components": [rect([0, 1], [0, 1], [x, y], [COLUMN_W, ROW_H], [0, 1])]}
    if kind == "key":
        base["components"].append({"type": "KeyRow", "action": setting, "labelText": f"@{oid}-label",
                                   "keyText": f"@{oid}-value"})
        base["children"] = [
            label(f"{oid}-label", "ActionLabel", "", 20, 0, 170),
            label(f"{oid}-value", "KeyText", "", 20, 176, 150, "MiddleCenter"),
            button(f"{oid}-change", "ChangeButton", "更改", 330, 100, [call(oid, "Rebind", "KeyRow")]),
        ]
        return base
    if kind == "language":
        component = {"type": "LanguageRow", "valueText": f"@{oid}-value"}
        minus, plus = call(oid, "Previous", "LanguageRow"), call(oid, "Next", "LanguageRow")
    else:
        component = {"type": "SettingRow", "setting": setting, "valueText": f"@{oid}-value", **extra}
        minus, plus = call(oid, "Decrease", "SettingRow"), call(oid, "Increase", "SettingRow")
    base["components"].append(component)
    base["children"] = [
        label(f"{oid}-label", "Label", caption, 20, 0, 220),
        button(f"{oid}-minus", "Decrease", "－", 226, 40, [minus], size=22),
        label(f"{oid}-value", "Value", "", 20, 270, 100, "MiddleCenter"),
        button(f"{oid}-plus", "Increase", "＋", 376, 40, [plus], size=22),
    ]
    return base


def settings_panel():
    box_w, box_h = 920, 520
    pages, tabs = [], []
    for index, (tab, columns) in enumerate(PAGES):
        page_id = f"page{index}"
        children = []
        for c, column in enumerate(columns):
            for r, (kind, caption, setting, extra) in enumerate(column):
                oid = f"{page_id}-row{c}-{r}"
                children.append(row(oid, kind, caption, setting, extra, 20 + c * (COLUMN_W + 20), -r * (ROW_H + ROW_GAP)))
        pages.append({"id": page_id, "name": f"Page{index}", "layer": "UI", "active": index == 0,
                      "components": [rect([0, 1], [1, 1], [0, -134], [0, 286], [0.5, 1])],
                      "children": children})
        tabs.append(button(f"tab{index}", f"Tab{index}", tab, -344 + index * 172, 164,
                           [call("settings-panel", "ShowPage", "SettingsPanel", index)], size=22, height=46,
                           anchor=(0.5, 1), pivot=(0.5, 1)))
        tabs[-1]["components"][0]["anchoredPosition"] = [-344 + index * 172, -74]
    bottom = [
        button("reset", "ResetButton", "恢复默认", 20, 200, [call("settings-panel", "ResetToDefaults", "SettingsPanel")],
               height=46, anchor=(0, 0), pivot=(0, 0)),
        button("close", "CloseButton", "关闭", -20, 200, [call("settings-panel", "Close", "SettingsPanel")],
               height=46, anchor=(1, 0), pivot=(1, 0)),
    ]
    bottom[0]["components"][0]["anchoredPosition"] = [20, 12]
    bottom[1]["components"][0]["anchoredPosition"] = [-20, 12]
    box = {"id": "box", "name": "Box", "layer": "UI",
           "components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [box_w, box_h]), {"type": "Image", "color": "#1A1E28F5"}],
           "children": [
               {"id": "title", "name": "Title", "layer": "UI",
                "components": [rect([0.5, 1], [0.5, 1], [0, -14], [600, 52], [0.5, 1]),
                               text("设置", 36, "MiddleCenter", bold=True)]},
               *tabs, *pages,
               {"id": "warning", "name": "Warning", "layer": "UI",
                "components": [rect([0, 0], [1, 0], [0, 64], [-40, 34], [0.5, 0]),
                               text("", 18, "MiddleCenter", color="#FFC83AFF", fit=True)]},
               *bottom]}
    return {"object": {
        "id": "settings-panel", "name": "SettingsPanel", "layer": "UI", "active": False,
        "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "Image", "color": "#000000CC"},
                       {"type": "SettingsPanel", "pages": [f"@page{i}" for i in range(len(PAGES))],
                        "tabs": [f"@tab{i}" for i in range(len(PAGES))], "warningText": "@warning"}],
        "children": [box]}}


def captions():
    return {"object": {
        "id": "captions", "name": "Captions", "layer": "UI",
        "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                       {"type": "Captions", "captionText": "@caption-text", "panel": "@caption-panel"}],
        "children": [{
            "id": "caption-panel", "name": "CaptionPanel", "layer": "UI", "active": False,
            "components": [rect([0.5, 0], [0.5, 0], [0, 132], [640, 96], [0.5, 0]),
                           {"type": "Image", "color": "#000000A6", "raycastTarget": False}],
            "children": [{"id": "caption-text", "name": "CaptionText", "layer": "UI",
                          "components": [rect([0, 0], [1, 1], [0, 0], [-24, -8]),
                                         text("", 24, "MiddleCenter", fit=True)]}]}]}}


def content_note():
    """The first-launch note: what the game shows, the reduce-scare switch, and continue."""
    switch = row("note-scare", "toggle", "降低惊吓强度", "ReduceScare", {}, 0, 0)
    switch["components"][0] = rect([0.5, 0], [0.5, 0], [-215, 120], [COLUMN_W, ROW_H], [0, 0])
    proceed = button("note-continue", "ContinueButton", "继续", 0, 240, [call("content-note", "Dismiss", "ContentNote")],
                     size=26, height=64, anchor=(0.5, 0), pivot=(0.5, 0))
    proceed["components"][0]["anchoredPosition"] = [0, 28]
    return {"object": {
        "id": "content-note", "name": "ContentNote", "layer": "UI",
        "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]), {"type": "Image", "color": "#000000F0"},
                       {"type": "ContentNote"}],
        "children": [{
            "id": "note-box", "name": "Box", "layer": "UI",
            "components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [860, 440]), {"type": "Image", "color": "#1A1E28F5"}],
            "children": [
                {"id": "note-title", "name": "Title", "layer": "UI",
                 "components": [rect([0.5, 1], [0.5, 1], [0, -20], [760, 56], [0.5, 1]),
                                text("内容提示", 36, "MiddleCenter", bold=True, color="#FFC83AFF")]},
                {"id": "note-text", "name": "NoteText", "layer": "UI",
                 "components": [rect([0, 0], [1, 1], [0, 20], [-80, -240]),
                                text("这是一款恐怖游戏：有突然的惊吓、尖叫声和闪烁的灯光。\n如果你对闪光敏感，或想要温和一些，请打开“降低惊吓强度”（也可以随时在设置中更改）。",
                                     24, "MiddleCenter", fit=True)]},
                switch,
                proceed,
            ]}]}}


def main():
    jsonout.write(jsonout.content_path("prefabs", "ui", "settings-panel.json"), settings_panel())
    jsonout.write(jsonout.content_path("prefabs", "ui", "content-note.json"), content_note())
    jsonout.write(jsonout.content_path("prefabs", "hud", "captions.json"), captions())


if __name__ == "__main__":
    main()
