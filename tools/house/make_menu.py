#!/usr/bin/env python3
"""Writes content/scenes/Splash.json and content/scenes/Menu.json: the splash screen and the main
menu (the house at night behind the menu's panels: main panel, level screen with its three
episodes and 16 level buttons, storyboard, loading screen, rate-us and privacy popups, explore
panel).

The scenes are generated: edit this script, then run, from the repository root,
    python3 tools/house/make_all.py
"""

import math

from jsonout import content_path, write

# Palette.
NIGHT = [0.03, 0.035, 0.06, 1]
PANEL = [0.06, 0.07, 0.11, 0.92]
SHADE = [0.02, 0.02, 0.04, 0.82]
GOLD = [0.95, 0.76, 0.3, 1]
GOLD_DARK = [0.45, 0.33, 0.1, 1]
BUTTON = [0.16, 0.19, 0.28, 0.95]
BUTTON_EDGE = [0.42, 0.46, 0.6, 1]
OPEN_LEVEL = [0.22, 0.3, 0.46, 1]
LOCKED_LEVEL = [0.1, 0.11, 0.15, 1]
WHITE = [1, 1, 1, 1]
SOFT = [0.8, 0.82, 0.9, 1]
DIM = [0.55, 0.58, 0.68, 1]
INK = [0.08, 0.06, 0.03, 1]
CLEAR = [0, 0, 0, 0]

CANVAS = {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
          "matchWidthOrHeight": 1.0}

# The 16 levels on the three episode panels.
EPISODES = [
    ("Easy", "简单", "第1–5关", range(1, 6)),
    ("Medium", "中等", "第6–10关", range(6, 11)),
    ("Hard", "困难", "第11–16关", range(11, 17)),
]
EPISODE_LOCK_TEXT = [None, "解锁第6关后开放", "解锁第11关后开放"]

STORY_CAPTIONS = [
    "镇上有一座老房子，从来没有人敢靠近。",
    "一个吓人的孩子占据了它。进去的人，再也没有出来。",
    "传说他被一个凶手的灵魂附身，力量来自一件召唤护符。",
    "今晚，你要潜入这座房子，结束这一切。",
]


# ----------------------------------------------------------------------------------------------
# UI building blocks


def rt(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor_min),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rt((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def image(colour, raycast=True, sprite=None):
    c = {"type": "Image", "color": colour}
    if not raycast:
        c["raycastTarget"] = False
    if sprite:
        c["sprite"] = sprite
    return c


def text(s, size, colour=WHITE, bold=False, align="MiddleCenter", best_fit=False, min_size=None):
    c = {"type": "Text", "text": s, "fontSize": size, "color": colour, "alignment": align, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if best_fit:
        c["bestFit"] = True
        c["minFontSize"] = min_size or max(10, size // 2)
    return c


def node(name, rect, components=(), children=(), ident=None, active=True):
    o = {"name": name, "layer": "UI", "components": [rect, *components]}
    if ident:
        o["id"] = ident
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def label(s, size, colour=WHITE, bold=False, inset=8, name="Label", **kw):
    return node(name, stretch(inset), [text(s, size, colour, bold, **kw)])


def call(target, component, method, argument=None):
    c = {"target": target, "method": method, "component": component}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, rect, caption, calls, size=30, colour=BUTTON, text_colour=WHITE, bold=False, ident=None,
           children=(), edge=BUTTON_EDGE, extra=()):
    """A button: an edge frame behind a filled face with its caption."""
    face = [image(colour), {"type": "Button", "onClick": list(calls)}, *extra]
    kids = []
    if edge:
        kids.append(node("Edge", rt((0, 0), (1, 1), (0, 0), (4, 4)), [image(edge, raycast=False)]))
        kids.append(node("Face", stretch(), [image(colour, raycast=False)]))
        face[0] = image(CLEAR)
    if caption:
        kids.append(label(caption, size, text_colour, bold, best_fit=True, min_size=max(14, int(size * 0.6))))
    kids.extend(children)
    return node(name, rect, face, kids, ident=ident)


def show(target):
    return {"target": target, "method": "Show", "component": "ActiveSwitch"}


def hide(target):
    return {"target": target, "method": "Hide", "component": "ActiveSwitch"}


def switch(target):
    return {"type": "ActiveSwitch", "target": target}


def padlock(name="Lock", scale=1.0, ident=None, active=True):
    """A padlock drawn from boxes: the shackle (three bars) over the body with its keyhole."""
    s = scale
    parts = [
        node("ShackleLeft", rt(pos=(-14 * s, 14 * s), size=(7 * s, 26 * s)), [image(GOLD, raycast=False)]),
        node("ShackleRight", rt(pos=(14 * s, 14 * s), size=(7 * s, 26 * s)), [image(GOLD, raycast=False)]),
        node("ShackleTop", rt(pos=(0, 26 * s), size=(35 * s, 7 * s)), [image(GOLD, raycast=False)]),
        node("Body", rt(pos=(0, -8 * s), size=(48 * s, 36 * s)), [image(GOLD, raycast=False)]),
        node("Keyhole", rt(pos=(0, -6 * s), size=(8 * s, 14 * s)), [image(GOLD_DARK, raycast=False)]),
    ]
    return node(name, rt(size=(60 * s, 70 * s)), [], parts, ident=ident, active=active)


def frame(name, colour, thickness, ident=None, active=True):
    """A ring around its parent: four bars just outside its edges."""
    t = thickness
    bars = [
        node("Top", rt((0, 1), (1, 1), (0, t / 2), (2 * t, t)), [image(colour, raycast=False)]),
        node("Bottom", rt((0, 0), (1, 0), (0, -t / 2), (2 * t, t)), [image(colour, raycast=False)]),
        node("Left", rt((0, 0), (0, 1), (-t / 2, 0), (t, 0)), [image(colour, raycast=False)]),
        node("Right", rt((1, 0), (1, 1), (t / 2, 0), (t, 0)), [image(colour, raycast=False)]),
    ]
    return node(name, stretch(), [], bars, ident=ident, active=active)


def spinner(rect):
    """The loading spinner: a ring of eight dots, brightest first, turning."""
    dots = []
    for k in range(8):
        a = math.radians(90 - k * 45)
        alpha = round(1.0 - k * 0.11, 2)
        dots.append(node(f"Dot{k}", rt(pos=(round(20 * math.cos(a), 2), round(20 * math.sin(a), 2)), size=(10, 10)),
                         [image([*GOLD[:3], alpha], raycast=False)]))
    return node("Spinner", rect, [{"type": "Spinner"}], dots)


def popup(name, ident, title, body, buttons, size=(680, 380)):
    """A centred dialog over a shade that takes every press behind it."""
    w, h = size
    box = node("Box", rt(size=size), [image(PANEL)], [
        frame("Border", BUTTON_EDGE, 3),
        node("Title", rt((0.5, 1), (0.5, 1), (0, -52), (w - 60, 60)), [text(title, 36, GOLD, bold=True)]),
        node("Body", rt(pos=(0, 20), size=(w - 80, h - 210)), [text(body, 28, SOFT, best_fit=True, min_size=18)]),
        *buttons,
    ])
    return node(name, stretch(), [image(SHADE), switch(None)], [box], ident=ident, active=False)


# ----------------------------------------------------------------------------------------------
# The scene behind the menu: the house at night from the street.


def backdrop():
    lights = [
        ("moon", "Moon", (-30, 60, -45), (0.55, 0.62, 0.85), 1.0, 160),
        ("facade-fill", "FacadeFill", (8, 7, -22), (0.45, 0.52, 0.8), 0.9, 26),
        ("dormer-glow", "DormerGlow", (-4, 4.3, -10.4), (1.0, 0.72, 0.35), 1.6, 6),
        ("porch-light", "PorchLight", (0, 2.6, -10.2), (1.0, 0.8, 0.5), 1.0, 10),
        ("gate-lamp", "GateLamp", (2.4, 2.4, -17.8), (1.0, 0.85, 0.6), 0.9, 9),
        ("street-lamp", "StreetLamp", (9, 4.5, -31), (0.7, 0.78, 1.0), 0.8, 16),
    ]
    return [
        {"id": "menu-camera", "name": "Main Camera", "tag": "MainCamera",
         "transform": {"position": [3, 7.5, -33], "rotation": [11, -26, 0]},
         "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor",
                         "backgroundColor": [0.03, 0.04, 0.08, 1]},
                        {"type": "AudioListener"}]},
        {"id": "environment", "name": "Environment",
         "components": [{"type": "RenderSettings", "ambient": [0.16, 0.18, 0.27, 1], "fog": "Linear",
                         "fogColor": [0.03, 0.04, 0.08, 1], "fogStart": 18, "fogEnd": 110},
                        # The sky of the hour the corner slider sets (night by default, dawn at its
                        # right end: hour 30 is 6 in the morning).
                        {"type": "TimeOfDaySky", "hour": 23, "skyCameras": ["@menu-camera"],
                         "settings": "@environment", "sun": "@moon",
                         "nightSky": [0.03, 0.04, 0.08, 1], "nightAmbient": [0.16, 0.18, 0.27, 1],
                         "nightSun": [0.55, 0.62, 0.85, 1], "duskSky": [0.14, 0.09, 0.2, 1],
                         "duskAmbient": [0.3, 0.24, 0.34, 1], "duskSun": [0.8, 0.52, 0.5, 1]},
                        {"type": "DayNightCycle", "DayNightSlider": 23, "skyManager": "@environment"}],
         "children": [{"id": ident, "name": n, "transform": {"position": list(at)},
                       "components": [{"type": "Light", "color": [*c, 1], "intensity": i, "range": r}]}
                      for ident, n, at, c, i, r in lights]},
        # The house as the game builds it; the menu needs no navigation mesh of it.
        {"name": "House", "template": "prefabs/house.json",
         "components": [{"type": "NavMeshSurface", "enabled": False}]},
        {"name": "MoonDisk", "transform": {"position": [-2, 13, 14], "scale": [2.4, 2.4, 2.4]},
         "components": [{"type": "MeshRenderer", "mesh": "Sphere", "color": [0.9, 0.92, 1.0, 1],
                         "emissive": [0.85, 0.88, 0.95, 1], "castShadows": False}]},
        # The dormer window lit from inside, just in front of the house's own pane.
        {"name": "DormerLight", "transform": {"position": [-4.0, 4.2, -9.47], "scale": [0.8, 1.0, 0.02]},
         "components": [{"type": "MeshRenderer", "mesh": "Box", "color": [1.0, 0.8, 0.45, 1],
                         "emissive": [1.0, 0.72, 0.35, 1], "castShadows": False}]},
        # The menu's weather: thunder bursts with a lightning flash over the house, the rain, and the
        # night music; the thunder and rain are muted while the storyboard shows.
        {"id": "weather", "name": "ExteriorEffect",
         "components": [{"type": "ExteriorEffect", "ThunderSound": "@thunder", "thunderLigt": "@lightning",
                         "stormSound": "@storm"}],
         "children": [
             {"id": "thunder", "name": "ThunderSound",
              "components": [{"type": "AudioSource", "clip": "thunder", "playOnAwake": False, "volume": 0.9}]},
             {"id": "storm", "name": "stormSound",
              "components": [{"type": "AudioSource", "clip": "rain", "playOnAwake": True, "loop": True,
                              "volume": 0.45}]},
             {"id": "lightning", "name": "Lightning", "active": False, "transform": {"position": [-6, 30, -20]},
              "components": [{"type": "Light", "color": [0.75, 0.82, 1.0, 1], "intensity": 2.5, "range": 90}]}]},
        {"id": "music", "name": "MenuMusic", "tag": "BGsound",
         "components": [{"type": "AudioSource", "clip": "menu_drone", "playOnAwake": True, "loop": True,
                         "volume": 0.6}]},
    ]


# ----------------------------------------------------------------------------------------------
# Panels


def day_night_slider():
    """The "night <-> dawn" slider: hours 23 to 30 (6 in the morning) into the sky's hour."""
    track = node("Slider", rt((0, 0), (1, 0), (0, 6), (-120, 12), (0.5, 0)),
                 [image([0.2, 0.22, 0.3, 0.9]),
                  {"type": "Slider", "minValue": 23, "maxValue": 30, "value": 23, "fillRect": "@day-fill",
                   "handleRect": "@day-handle",
                   "onValueChanged": [call("@environment", "DayNightCycle", "setTime")]}],
                 [node("Fill", rt((0, 0), (0, 1), (0, 0), (0, 0)), [image(GOLD_DARK, raycast=False)],
                       ident="day-fill"),
                  node("Handle", rt((0, 0.5), (0, 0.5), (0, 0), (26, 26)), [image(GOLD, raycast=False)],
                       ident="day-handle")])
    return node("DayNight", stretch(), [], [
        node("Night", rt((0, 0), (0, 0), (0, 0), (60, 24), (0, 0)), [text("夜晚", 20, SOFT, align="MiddleLeft")]),
        node("Dawn", rt((1, 0), (1, 0), (0, 0), (60, 24), (1, 0)), [text("黎明", 20, SOFT, align="MiddleRight")]),
        track,
    ])


def main_panel():
    left = (0, 0.5)
    menu = "@menu"
    column = [
        button("Play", rt(left, left, (80, 70), (380, 108), (0, 0.5)), "开始游戏",
               [call(menu, "MainMenu", "OnPlayButtonPressed")], size=46, colour=GOLD, text_colour=INK, bold=True,
               edge=[1.0, 0.9, 0.6, 1], extra=[{"type": "ScaleAnim"}]),
        button("Explore", rt(left, left, (80, -52), (380, 80), (0, 0.5)), "探索房子",
               [show("@explore-panel")], size=34),
        button("RateUs", rt(left, left, (80, -148), (184, 64), (0, 0.5)), "评价我们",
               [call(menu, "MainMenu", "OpenRateUsPopUp")], size=26),
        button("Privacy", rt(left, left, (276, -148), (184, 64), (0, 0.5)), "隐私政策",
               [call(menu, "MainMenu", "OpenPrivacyPolicyPopUp")], size=26),
    ]
    bottom = [
        ("MoreGames", "更多游戏", "MoreWonderful"),
        ("CustomerService", "客服", "ContactCustomerService"),
        ("Terms", "用户协议", "PrivacyPolicy"),
        ("Facebook", "脸书", "FaceBookButtonPressed"),
        ("Twitter", "推特", "TwitterButtonPressed"),
    ]
    row = [button(name, rt((0, 0), (0, 0), (80 + i * 160, 34), (150, 52), (0, 0)), caption,
                  [call(menu, "MainMenu", method)], size=22, colour=[0.1, 0.12, 0.18, 0.9])
           for i, (name, caption, method) in enumerate(bottom)]
    title = [
        node("Title", rt((0, 1), (0, 1), (76, -40), (700, 110), (0, 1)),
             [text("Hush House", 92, GOLD, bold=True, align="MiddleLeft")]),
        node("Subtitle", rt((0, 1), (0, 1), (82, -150), (700, 44), (0, 1)),
             [text("别出声，别被发现。", 30, SOFT, align="MiddleLeft")]),
    ]
    # Top right: the settings button, a free slot beside it for the credits button, and below
    # them the day-night slider of the menu's sky.
    settings = button("SettingsButton", stretch(), "设置",
                      [call("/MenuCanvas/SettingsPanel", "SettingsPanel", "Open")], size=26)
    credits = button("CreditsButton", stretch(), "鸣谢",
                     [call("/MenuCanvas/CreditsPanel", "CreditsPanel", "Open")], size=26)
    slots = [
        node("SettingsSlot", rt((1, 1), (1, 1), (-40, -36), (150, 56), (1, 1)), [], [settings]),
        node("CreditsSlot", rt((1, 1), (1, 1), (-202, -36), (150, 56), (1, 1)), [], [credits]),
        node("DayNightSlot", rt((1, 1), (1, 1), (-40, -116), (300, 56), (1, 1)), [], [day_night_slider()]),
    ]
    return node("MainPanel", stretch(), [], [*title, *column, *row, *slots], ident="main-panel")


def level_button(n):
    """Level button n: its number, the padlock while locked, the gold ring while current."""
    lock = node("LockedObj", stretch(), [image([0.06, 0.065, 0.09, 0.94], raycast=False)],
                [padlock(scale=1.1)], ident=f"lock{n}")
    ring = frame("currentObj", GOLD, 6, ident=f"current{n}")
    face = node("Face", stretch(), [image(OPEN_LEVEL, raycast=False)])
    return node(f"Level{n}", rt(size=(132, 132)),
                [image(CLEAR), {"type": "Button", "onClick": [call("@menu", "MainMenu", "BtnPressed", n)]},
                 {"type": "LevelScreen", "index": n, "LockedObj": f"@lock{n}", "currentObj": f"@current{n}"}],
                [face, label(str(n), 56, WHITE, bold=True), lock, ring])


def episode_panel(i, key, title, levels):
    ident = f"episode-{key.lower()}"
    buttons = [level_button(n) for n in levels]
    row = node("Levels", rt(pos=(0, -10), size=(1000, 132)),
               [{"type": "HorizontalLayoutGroup", "spacing": 26, "childAlignment": "MiddleCenter"}], buttons)
    back = button("Back", rt((0, 1), (0, 1), (40, -40), (150, 64), (0, 1)), "返回",
                  [call("@level-screen", "EpisodeManager", f"BackButton{key}Episodes")], size=28)
    heading = node("Heading", rt((0.5, 1), (0.5, 1), (0, -72), (700, 70)), [text(title, 48, GOLD, bold=True)])
    hint = node("Hint", rt((0.5, 0), (0.5, 0), (0, 120), (900, 44)),
                [text("点击已解锁的关卡开始游戏", 26, DIM)])
    return node(f"{key}Episode", stretch(), [], [heading, row, back, hint], ident=ident, active=False)


def episode_card(i, key, title, levels_text):
    x = (i - 1) * 300
    lock_text = EPISODE_LOCK_TEXT[i]
    children = [node("Levels", rt((0.5, 0), (0.5, 0), (0, 56), (240, 40)), [text(levels_text, 26, SOFT)])]
    if lock_text:
        children.append(node("Lock", stretch(), [image([0.03, 0.035, 0.06, 0.62], raycast=False)], [
            node("Padlock", rt(pos=(0, 0), size=(60, 70)), [], [padlock(scale=0.8)]),
            node("Text", rt((0.5, 0), (0.5, 0), (0, 100), (236, 40)), [text(lock_text, 24, GOLD, best_fit=True)]),
        ], ident=f"episode-lock-{i}"))
    return button(key, rt(pos=(x, -20), size=(260, 330)), None,
                  [call("@level-screen", "EpisodeManager", f"Show{key}Episodes")],
                  children=[node("Title", rt((0.5, 1), (0.5, 1), (0, -90), (240, 90)),
                                 [text(title, 60, GOLD, bold=True)]), *children])


def level_screen():
    cards = [episode_card(i, key, title, sub) for i, (key, title, sub, _levels) in enumerate(EPISODES)]
    menu = node("episodeMenu", stretch(), [], [
        node("Heading", rt((0.5, 1), (0.5, 1), (0, -72), (700, 70)), [text("选择难度", 48, GOLD, bold=True)]),
        *cards,
        button("Back", rt((0, 1), (0, 1), (40, -40), (150, 64), (0, 1)), "返回",
               [call("@menu", "MainMenu", "LevelBackBtnPressed")], size=28),
    ], ident="episode-menu")
    panels = [episode_panel(i, key, title, levels) for i, (key, title, _sub, levels) in enumerate(EPISODES)]
    manager = {"type": "EpisodeManager", "episodes": [f"@episode-{k.lower()}" for k, *_ in EPISODES],
               "episodeMenu": "@episode-menu",
               "episodeLocks": [None, "@episode-lock-1", "@episode-lock-2"]}
    return node("levelScreen", stretch(), [image([0.02, 0.025, 0.045, 0.96]), manager], [menu, *panels], ident="level-screen",
                active=False)


def storyboard():
    pager = {"type": "Paging", "Pages": 4, "Auto_Play": True, "AutoPlayDelay": 4, "Auto_Replay": False,
             "MoveTime": 500, "isTesting": False,
             "StoryImages": [f"storyboard/page{n}" for n in range(1, 5)],
             "StoryCaptions": STORY_CAPTIONS, "caption": "@story-caption",
             "story": "@story", "Button": "@story-continue", "PageWith": "@story-area", "Scroll_Rect": "@story-strip",
             "Button_Rect": "@story-dots", "DummyImage": "@story-page", "DummyToggleButton": "@story-dot"}
    strip = node("Strip", rt((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
                 [{"type": "HorizontalLayoutGroup", "childAlignment": "MiddleLeft"}], ident="story-strip")
    area = node("ScrollArea", stretch(),
                [image(CLEAR), {"type": "RectMask"},
                 {"type": "ScrollRect", "content": "@story-strip", "horizontal": True, "vertical": False,
                  "movementType": "Clamped", "inertia": False,
                  "onValueChanged": [call("@story", "Paging", "OnScroll")]},
                 {"type": "DragScrollRect", "_paing": "@story"}],
                [strip], ident="story-area")
    band = node("CaptionBand", rt((0, 0), (1, 0), (0, 0), (0, 150), (0.5, 0)),
                [image([0, 0, 0, 0.6], raycast=False)],
                [node("StoryCaption", rt((0.5, 0.5), (0.5, 0.5), (0, 16), (1040, 80)),
                      [text("", 34, WHITE, best_fit=True, min_size=20)], ident="story-caption")])
    dots = node("Dots", rt((0.5, 0), (0.5, 0), (0, 34), (200, 22)),
                [{"type": "HorizontalLayoutGroup", "spacing": 18, "childAlignment": "MiddleCenter",
                  "reverseArrangement": True}], ident="story-dots")
    cont = button("Continue", rt((1, 0), (1, 0), (-40, 180), (220, 76), (1, 0)), "继续",
                  [call("@menu", "MainMenu", "ContinueStoryBoard")], size=34, colour=GOLD, text_colour=INK,
                  bold=True, ident="story-continue", edge=[1.0, 0.9, 0.6, 1])
    cont["active"] = False
    return node("storyBoard", stretch(), [image([0, 0, 0, 1]), pager], [area, band, dots, cont], ident="story",
                active=False)


def story_templates():
    # A page fills a quarter of the strip (the strip is four page widths wide).
    page = node("DummyImage", rt((0, 0), (0.25, 1), (0, 0), (0, 0)), [image(WHITE, raycast=False)],
                ident="story-page")
    dot = node("DummyToggleButton", rt(size=(22, 22)),
               [image([0.5, 0.5, 0.5, 1]), {"type": "Button", "onClick": [call("@story-dot", "ButtonAction",
                                                                                "CallParentFunction")]},
                {"type": "ButtonAction"}], ident="story-dot")
    return [page, dot]


def waiting_bg():
    return node("waitingBG", stretch(), [image([1, 1, 1, 1], sprite="loading/hall")], [
        node("Shade", stretch(), [image([0, 0, 0, 0.55], raycast=False)]),
        node("Objective", rt((0.5, 0.5), (0.5, 0.5), (0, 70), (600, 50)), [text("目标", 36, GOLD, bold=True)]),
        node("DescriptionText", rt((0.5, 0.5), (0.5, 0.5), (0, -40), (1000, 170)),
             [text("", 34, WHITE, best_fit=True, min_size=18)], ident="description"),
        node("Loading", rt((0.5, 0), (0.5, 0), (0, 70), (600, 50)), [text("加载中……", 30, SOFT)]),
        spinner(rt((0.5, 0), (0.5, 0), (0, 150), (56, 56))),
    ], ident="waiting-bg", active=False)


def rate_us():
    buttons = [
        button("Yes", rt((0.5, 0), (0.5, 0), (-130, 50), (220, 72), (0.5, 0)), "好的",
               [call("@menu", "MainMenu", "RateUsButtonPressed")], size=32, colour=GOLD, text_colour=INK, bold=True),
        button("Later", rt((0.5, 0), (0.5, 0), (130, 50), (220, 72), (0.5, 0)), "以后再说",
               [hide("@rate-us")], size=30),
    ]
    return popup("rateUsPopup", "rate-us", "评价我们", "喜欢这个游戏吗？给我们五星好评吧！", buttons)


def privacy():
    buttons = [
        button("Read", rt((0.5, 0), (0.5, 0), (-130, 50), (220, 72), (0.5, 0)), "阅读",
               [call("@menu", "MainMenu", "PrivacyPolicyButtonPressed")], size=32, colour=GOLD, text_colour=INK,
               bold=True),
        button("Close", rt((0.5, 0), (0.5, 0), (130, 50), (220, 72), (0.5, 0)), "关闭",
               [hide("@privacy")], size=30),
    ]
    return popup("privacyPolicyPopup", "privacy", "隐私政策",
                 "你的游戏进度只保存在这台设备上。我们不收集任何个人信息。", buttons)


def explore_panel():
    buttons = [
        button("ExploreStart", rt((0.5, 0), (0.5, 0), (-130, 50), (220, 72), (0.5, 0)), "开始",
               [call("@explore-panel", "UnlockLevels", "StartExploreEpisode")], size=32, colour=GOLD,
               text_colour=INK, bold=True),
        button("Close", rt((0.5, 0), (0.5, 0), (130, 50), (220, 72), (0.5, 0)), "关闭",
               [call("@explore-panel", "UnlockLevels", "ClosePanel")], size=30),
    ]
    panel = popup("ExplorePanel", "explore-panel", "探索房子", "自由探索这座房子。没有敌人，也没有任务。", buttons)
    panel["components"] = [c for c in panel["components"] if c["type"] != "ActiveSwitch"]
    panel["components"].append({"type": "UnlockLevels", "waitingBG": "@waiting-bg", "DescriptionText": "@description"})
    panel["components"].append(switch(None))
    return panel


def menu_scene():
    menu = {"type": "MainMenu", "storyBoard": "@story", "levelScreen": "@level-screen", "waitingBG": "@waiting-bg",
            "rateUsPopup": "@rate-us", "privacyPolicyPopup": "@privacy", "explorePanel": "@explore-panel",
            "DescriptionText": "@description", "menuBgSound": "@music", "exteriorEffect": "@weather"}
    canvas = node("MenuCanvas", None, [CANVAS, menu], [
        # Left of the menu's column the night is a little darker, so the buttons read well.
        *[node(f"ColumnShade{i}", rt((0, 0), (0, 1), (0, 0), (w, 0), (0, 0.5)),
               [image([0.01, 0.01, 0.03, a], raycast=False)])
          for i, (w, a) in enumerate([(720 - 24 * k, 0.07) for k in range(9)])],
        main_panel(),
        explore_panel(),
        rate_us(),
        privacy(),
        level_screen(),
        storyboard(),
        waiting_bg(),
        # Over everything: the settings panel, and the first-launch note on the game's content.
        {"name": "SettingsPanel", "template": "prefabs/ui/settings-panel.json"},
        {"name": "CreditsPanel", "template": "prefabs/ui/credits-panel.json"},
        {"name": "ContentNote", "template": "prefabs/ui/content-note.json"},
    ], ident="menu")
    canvas["components"] = [CANVAS, menu]
    return {"scene": "Menu", "objects": [*backdrop(), canvas], "templates": story_templates()}


def splash_scene():
    canvas = {"name": "SplashCanvas", "layer": "UI", "components": [CANVAS, {"type": "Splash", "deletePref": False}],
              "children": [
                  node("Background", stretch(), [image([0, 0, 0, 1], raycast=False)]),
                  node("Logo", rt(pos=(0, 60), size=(900, 140)), [text("Hush House", 110, GOLD, bold=True)]),
                  node("Tagline", rt(pos=(0, -40), size=(900, 50)), [text("别出声，别被发现。", 32, SOFT)]),
                  spinner(rt((0.5, 0), (0.5, 0), (0, 110), (56, 56))),
              ]}
    return {"scene": "Splash", "objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]},
                        {"type": "AudioListener"}]},
        canvas]}


def build_list():
    return {"scenes": ["Splash", "Menu", "GamePlay"]}


def main():
    write(content_path("scenes", "Splash.json"), splash_scene())
    write(content_path("scenes", "Menu.json"), menu_scene())
    write(content_path("scenes", "build.json"), build_list())


if __name__ == "__main__":
    main()
