"""Camera pieces: level 10's CCTV, a picture-in-picture view in the top-left corner that follows
the enemy from room to room (one view per room, switched by the room volumes), with the HUD's
instruction bar and objective button moved down out of its way while it shows.
"""

import math

# (view name, room rectangle x0, x1, z0, z1, floor y, camera corner x, z): ids 0-8 in this order.
ROOMS = [
    ("Hall", -1.5, 1.5, -9, 11, 0, 1.3, -8.8),
    ("Kitchen", -11, -1.5, -9, -3, 0, -1.7, -3.2),
    ("Dining", -11, -1.5, -3, 5, 0, -1.7, 4.8),
    ("TVRoom", 1.5, 11, -9, -1, 0, 1.7, -1.2),
    ("KeyRoom", 1.5, 6, -1, 5, 0, 5.8, -0.8),
    ("Bedroom", 1.5, 11, 5, 11, 0, 10.8, 10.8),
    ("Closet", -5, -1.5, 5, 11, 0, -1.7, 5.2),
    ("Playroom", -11, -5, 5, 11, 0, -5.2, 5.2),
    ("Corridor", -11, 11, 11, 13, 0, 10.8, 12.8),
]
CAMERA_HEIGHT = 2.7
VIEW = [0.0, 0.7, 0.3, 0.3]  # the secondary view's small rectangle (origin bottom-left)
HUD_TOP_LEFT = ["/HUD/Hintbar", "/HUD/TopButtons/ShowObjectivebtn"]
VIEW_HEIGHT_UNITS = 216  # 30% of the 720-unit canvas height


def v3(p):
    return [round(float(c), 3) for c in p]


def look_at(eye, target):
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def room_view(i, name, x0, x1, z0, z1, floor, cx, cz):
    eye = (cx, floor + CAMERA_HEIGHT, cz)
    centre = ((x0 + x1) / 2, floor + 0.6, (z0 + z1) / 2)
    return {"id": f"cctv-view-{i}", "name": f"{name}View", "active": False,
            "transform": {"position": v3(eye), "rotation": look_at(eye, centre)},
            "components": [{"type": "Camera", "fieldOfView": 78, "nearClipPlane": 0.1, "farClipPlane": 30,
                            "depth": 2, "rect": VIEW, "clearFlags": "SolidColor",
                            "backgroundColor": [0.02, 0.02, 0.03, 1],
                            # everything but the hint guide's arrow (layer 1)
                            "cullingMask": -1 & ~(1 << 1)}]}


ROOM_INSET = 0.45  # the enemy's capsule (radius 0.35) must be inside, not touching through a wall


def room_volume(i, name, x0, x1, z0, z1, floor, _cx, _cz):
    x0, x1, z0, z1 = x0 + ROOM_INSET, x1 - ROOM_INSET, z0 + ROOM_INSET, z1 - ROOM_INSET
    return {"name": f"{name}Volume", "transform": {"position": v3(((x0 + x1) / 2, floor + 1.5, (z0 + z1) / 2))},
            "components": [{"type": "RoomTrigger", "enemyCamController": "@cctv", "id": i},
                           {"type": "BoxCollider", "isTrigger": True, "size": v3((x1 - x0, 3, z1 - z0))}]}


def frame_bar(name, anchor_min, anchor_max, size):
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "anchoredPosition": [0, 0],
         "sizeDelta": size, "pivot": [0.5, 0.5]},
        {"type": "Image", "color": "#1A1D24FF", "raycastTarget": False}]}


def cctv_frame():
    """A dark frame round the view with a blinking recording mark, on a canvas of the level."""
    region = {"name": "CCTVFrame", "layer": "UI", "components": [
        {"type": "RectTransform", "anchorMin": [VIEW[0], VIEW[1]], "anchorMax": [VIEW[0] + VIEW[2], VIEW[1] + VIEW[3]],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}],
        "children": [
            frame_bar("Top", [0, 1], [1, 1], [0, 6]),
            frame_bar("Bottom", [0, 0], [1, 0], [0, 6]),
            frame_bar("Left", [0, 0], [0, 1], [6, 0]),
            frame_bar("Right", [1, 0], [1, 1], [6, 0]),
            {"name": "Rec", "layer": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [18, -18],
                 "sizeDelta": [14, 14]},
                {"type": "Image", "sprite": "hud/disc", "color": "#E02828FF", "raycastTarget": False},
                {"type": "SwitchOnOff", "speed": 0.6, "obj": "@cctv-rec"}], "id": "cctv-rec"},
            {"name": "Label", "layer": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [70, -18],
                 "sizeDelta": [90, 28]},
                {"type": "Text", "text": "监控", "fontSize": 20, "alignment": "MiddleLeft", "color": "#F0F0F0FF",
                 "bold": True, "raycastTarget": False}]},
            {"id": "cctv-timer", "name": "Timer", "layer": "UI", "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-40, 20],
                 "sizeDelta": [70, 30]},
                {"type": "Text", "text": "", "fontSize": 22, "alignment": "MiddleRight", "color": "#F0F0F0FF",
                 "bold": True, "raycastTarget": False}]}]}
    return {"id": "cctv-canvas", "name": "CCTVCanvas", "layer": "UI",
            "components": [{"type": "Canvas", "sortOrder": 1, "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
            "children": [region]}


def cctv():
    views = [room_view(i, *room) for i, room in enumerate(ROOMS)]
    volumes = [room_volume(i, *room) for i, room in enumerate(ROOMS)]
    return {"id": "cctv", "name": "CCTV", "tag": "SecondaryCamera",
            "components": [
                {"type": "SecondaryCam", "Cam": "@cctv-view-0", "timer": "@cctv-timer", "levelTime": 0},
                {"type": "DiableSecondaryCam", "episodeNumber": 2},
                {"type": "EnemyCam", "CamArray": [f"@cctv-view-{i}" for i in range(len(ROOMS))]},
                # the instruction bar and the objective button go below the view while it shows
                {"type": "ShiftWhileShown", "targets": HUD_TOP_LEFT, "offset": [0, -(VIEW_HEIGHT_UNITS - 10)]}],
            "children": [*views, {"name": "RoomVolumes", "children": volumes}, cctv_frame()]}


def level_pieces(n):
    return [cctv()] if n == 10 else []
