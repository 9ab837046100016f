#!/usr/bin/env python3
"""Writes the 16 level templates content/prefabs/levels/levelNN.json and the waypoint template
content/prefabs/waypoint.json.

Each level template holds its LevelData (start poses, patrol settings, tools, instructions, hint
records), its own copies of the waypoints of its route, its hint records with the markers their
direction guide leads to, and an End win trigger at the level's goal. The set pieces of each level
(interactables, tools, cinematics) are not part of these files.

Run from the repository root:  python3 tools/house/make_all.py (it runs every generator in order)
"""

import math

import explore
import pieces
from jsonout import content_path, write

# Where the enemy goes; shared by the routes below (each level copies what it uses).
SPOTS = {
    "H1": (0, 0, -7.5), "H2": (0, 0, 1), "H3": (0, 0, 9.5), "N0": (0, 0, 12),
    "N1": (-8, 0, 12), "N2": (8, 0, 12), "KR1": (4, 0, 3), "K1": (-4, 0, -6),
    "K2": (-9.5, 0, -4.5), "K3": (-9.8, 0, -8.0), "D1": (-6, 0, -1.5), "T1": (6, 0, -3.5),
    "T2": (9.8, 0, -8), "T3": (9.8, 0, -4), "BR1": (4, 0, 7.5), "BED": (6.5, 0, 8.0),
    "C1": (-3.3, 0, 9.3), "P1": (-7.5, 0, 8), "G1": (15, 0, -3), "BS1": (-9.5, -3, -1.8),
    "BS2": (-5, -3, 1), "E1": (9, 0, -22.5), "E2": (12, 0, -26.5), "E3": (16, 0, -27.5),
    "E4": (16, 0, -20.5), "BG1": (0, 0, 15.5), "B1": (9.5, 0, 0.8), "CAB": (16, 0, 22.5),
    "DECK": (4, 0, 16.2), "PW1": (5, -1.4, 19), "PW2": (11, -1.4, 19.5), "PW3": (11, -1.4, 23.5),
    "PW4": (5, -1.4, 23),
}

INSTRUCTIONS = {
    1: [
        '向前推动摇杆，沿着小路往前走。',
        '在屏幕右侧向左滑动，看看左边。',
        '点击"打开"，打开工具箱。',
        '点击交互按钮，拿起撬棍。',
        '梯子在花园小屋里。打开小屋的门，拿走梯子。',
        '很好！现在走到大门前。',
    ],
    2: [
        '看！那个吓人的孩子在花园里。别让他看见你。',
        '跟着发光的脚印走，寻找大门的密码。',
        '记住纸条上的数字，回到大门前。',
        '大门开了！悄悄溜进前院。',
        '躲在门廊左边的角落里，别出声……',
    ],
    3: [
        '沿着走廊往前走。',
        '看！那就是吓人的孩子。站着别动……',
        '别让他看见你。去钥匙房找万能钥匙。',
        '爬上梯子，拿走柜子顶上的万能钥匙！',
    ],
    4: [
        '去电视房，找到通往车库的门。',
        '门开了！进车库偷走分心器。',
    ],
    5: [
        '魔法书藏在地下室，可是地下室的门锁着。到厨房里用放屁坐垫。',
        '等一会儿，门锁就会打开。然后下到地下室。',
        '打开电灯。在地下室尽头的墓穴里，用万能钥匙打开棺材。',
        '棺材打开了！拿走魔法书。',
    ],
    6: [
        '偷走房子里的两个食物盒。看提示找到它们。',
        '还剩一个食物盒！',
        '你拿走了他的食物！快去卧室，躲进衣柜。',
        '嘘……孩子来找他的食物了。',
        '他走过去了！点按钮出来，取笑他！',
    ],
    7: [
        '去钥匙房的祭坛，用魔法书念咒语。',
        '圣剑出现了！拿起它。',
        '被附身的孩子来找你了！躲进厨房，准备战斗！',
    ],
    8: [
        '在车库的架子上找到紫色染料。',
        '把染料放进卧室浴室的淋浴喷头里。',
        '孩子要来洗澡了！快躲进卧室的衣柜。',
    ],
    9: [
        '孩子在睡觉。先在电视房的茶几上拿到遥控器。',
        '站在电视房门口，打开电视把他引开。',
        '地下室的钥匙在厨房或餐厅里。拿到钥匙，打开厨房里的地下室门。',
        '打开电灯，在照片墙上找到他最后一个受害者的照片。',
    ],
    10: [
        '去孩子的卧室，把受害者的照片挂在床对面的墙上。',
        '快离开卧室，躲进走廊对面的储藏间！',
        '他看到照片了！出来，锁上卧室的门！',
        '他被锁在里面了……',
    ],
    11: [
        '别进餐厅！先去游戏室找一根棒球棒。',
        '打开餐厅的门，站在门口，点物品栏里的球棒把它扔进去。',
        '盘子都飞到球棒那边去了！穿过餐厅，拿走边柜上的召唤咒语。',
    ],
    12: [
        '在厨房水槽边拿到彩色肥皂。',
        '等孩子去游泳池。他出去以后，你才能从后门出去。',
        '他在游泳池里！走到池边，把肥皂扔进水里。',
        '水变色了！快拿走躺椅上的魔法娃娃。',
    ],
    13: [
        '去车库的工作台拿胶水。',
        '下到地下室。铁门的密码就藏在照片墙上。',
        '铁门开了！进入密室。',
        '别踩有裂缝的地板！在墙上的武器上涂胶水。',
        '武器粘住了！走近柜子，拿走地图。',
    ],
    14: [
        '巧克力酱在厨房的冰箱里。打开冰箱拿到它。',
        '把巧克力酱放在储藏间的架子上。',
        '快离开！躲进卧室的衣柜，等孩子进储藏间。',
        '他在吃巧克力！快去锁上储藏间的门！',
    ],
    15: [
        '在储藏间的架子上找到玩具猫。',
        '狗守着游戏室里的活板门。进游戏室，站在玩具箱前，扔出玩具猫引开它。',
        '叫声会把孩子引来！快拉墙上的拉杆，打开活板门，躲进密室。',
        '在武器墙前等着，等孩子被叫声引过来……',
        '孩子来了！在武器墙前用魔法娃娃，让武器攻击他！',
        '召唤咒语掉下来了！等孩子逃出后门，再上去拿走它。',
    ],
    16: [
        '在厨房南墙的抽屉里找到火柴盒。',
        '去游戏室，先关上地板上的逃生活板门。',
        '用火柴点燃玩具堆。',
        '烧起来了！快离开，躲进走廊东头的柜子。',
        '他进了游戏室！快去锁上游戏室的门！',
    ],
}

# Hint records of each level, in order: (text, marker position of the direction guide, or None
# when the hint gives no direction). Level 1 has no hint button and no records.
HINTS = {
    2: [
        ('在大门旁的密码机上输入纸条上的两位数字 47，再点"确定"。', (2.4, 0, -18.4)),
        ('密码写在花园小屋里的纸条上（两位数字）。看完后回来，在大门旁的密码机上输入。', (-11.0, 0, -27.0)),
    ],
    3: [
        ('钥匙房在走廊右边中间的那扇门后。跟着箭头走！', (3.5, 0, 2.0)),
        ('钥匙在高柜顶上。站到柜子前，点物品栏里的梯子。', (5.0, 0, 3.2)),
        ('点击交互按钮，拿走万能钥匙。', None),
    ],
    4: [
        ('车库门在电视房的东墙上。站在门前，点物品栏里的撬棍撬开门锁。', (10.0, 0, -4.0)),
        ('分心器就是工作台上的放屁坐垫。', (17.0, 0, -2.0)),
    ],
    5: [
        ('站在厨房里地下室门的旁边，点物品栏里的放屁坐垫。', (-8.0, 0, -6.5)),
        ('棺材在地下室东边的墓穴里。站在棺材前，点物品栏里的万能钥匙；魔法书飘起来以后，点击交互按钮拿走它。',
         (-2.8, -3, 2.6)),
    ],
    6: [  # 0-3 are the food boxes' rooms, in the order the box scripts number them
        ('有一个食物盒在厨房的台面上。', (-6.0, 0, -7.6)),
        ('有一个食物盒在电视房的茶几上。', (7.5, 0, -5.6)),
        ('有一个食物盒在餐厅的餐桌上。', (-6.0, 0, -0.5)),
        ('有一个食物盒在储藏间的架子上。', (-3.3, 0, 9.8)),
        ('去卧室，躲进东南角的衣柜。', (9.2, 0, 5.8)),
    ],
    7: [
        ('祭坛在钥匙房里。站在祭坛前，点物品栏里的魔法书。', (4.0, 0, 3.4)),
        ('剑在祭坛上，点击交互按钮拿起它。', None),
        ('等他靠近，点物品栏里的剑砍他！', (-6.5, 0, -7.0)),
    ],
    8: [
        ('车库在电视房东边。染料在车库后墙的架子上。', (17.5, 0, -7.6)),
        ('浴室在卧室里面。站在淋浴旁，点物品栏里的染料。', (9.3, 0, 0.9)),
        ('躲进卧室东南角的衣柜，等他洗完澡。', (9.2, 0, 5.8)),
    ],
    9: [
        ('遥控器在电视房的茶几上。', (7.5, 0, -5.6)),
        ('站在电视房门口，点物品栏里的遥控器。', (2.6, 0, -5.5)),
        ('钥匙可能在厨房的抽屉里，也可能在餐厅的边柜上。', None),  # the key's place is random
        ('掀开照片墙上的布，拿走最上面那张新照片。', (-2.4, -3, 0)),
    ],
    10: [
        ('卧室是走廊东边北面那扇门。站在床对面的墙前，点物品栏里的照片。', (4.0, 0, 6.0)),
        ('储藏间在卧室门的正对面。进去后点"躲藏"按钮。', (-3.3, 0, 9.0)),
    ],
    11: [
        ('球棒在游戏室西墙的拉杆下面。', (-10.0, 0, 6.5)),
        ('站在走廊里餐厅的门前（别进去），点物品栏里的球棒。', (-0.5, 0, 1.0)),
        ('召唤咒语在餐厅西墙的边柜上。', (-10.0, 0, 1.0)),
    ],
    12: [
        ('肥皂在厨房水槽旁边。', (-5.0, 0, -8.0)),
        ('等孩子进了泳池，从走廊北端的后门出去，站在泳池南边，点物品栏里的肥皂。', (8.0, 0, 16.0)),
        ('魔法娃娃在更衣室旁边的躺椅上。', (14.5, 0, 19.0)),
    ],
    13: [
        ('胶水在车库的工作台上。', (17.5, 0, -2.6)),
        ('数一数照片墙上有几张照片，把这个数字拨到铁门的密码轮上（6）。', (-6.6, -3, 4.0)),
        ('绕开有裂缝的地板，站在武器墙前，点物品栏里的胶水。', (-8.0, -3, 9.0)),
        ('柜子在密室东边，走近它就会打开。', (-6.0, -3, 6.5)),
    ],
    14: [
        ('冰箱在厨房西墙边。点门按钮打开冰箱门。', (-9.6, 0, -4.5)),
        ('储藏间在走廊西边北面那扇门。站在架子前，点物品栏里的巧克力酱。', (-3.3, 0, 9.6)),
        ('躲进卧室的衣柜。孩子进储藏间后，回到储藏间门口点交互按钮锁门。', (9.2, 0, 5.8)),
    ],
    15: [
        ('玩具猫在储藏间的架子上。', (-4.5, 0, 10.0)),
        ('进游戏室，站在玩具箱前，点物品栏里的玩具猫。', (-6.5, 0, 9.0)),
        ('拉杆在游戏室西墙上，活板门就在旁边的地板上。', (-10.0, 0, 6.0)),
        ('孩子走到走廊里的玩具猫旁边后，站在武器墙前，点物品栏里的魔法娃娃。', (-8.0, -3, 9.4)),
        ('等孩子逃到后花园，再回到走廊拿召唤咒语。', (-5.3, 0, 11.6)),
    ],
    16: [
        ('火柴盒在厨房南墙的抽屉里。', (-3.0, 0, -7.8)),
        ('逃生活板门在游戏室西边的地板上。站在它旁边点交互按钮。', (-9.0, 0, 7.0)),
        ('站在玩具堆前，点物品栏里的火柴盒。', (-7.5, 0, 6.6)),
        ('躲进走廊东头的柜子。孩子进游戏室后，去游戏室门口锁门。', (9.8, 0, 12.0)),
    ],
}

G = {"ghost": True}
ND = {"nd": True}
SWIM = {"reach": "Swimming", "play": "Swimming", "speed": 0.8, "nd": True}

# start: (position, yaw) of the player; child: (spot or position, yaw) of the enemy.
# route rows: (spot, waitTime, settings that differ from the defaults).
LEVELS = {
    1: dict(start=((0, 0, -27.5), 0), child=((0, 0, -7.5), 0), enabled=False, loop=False,
            counter=10, wait=0, hint=-1, tools=["Crowbar", "Ladder"], route=[]),
    2: dict(start=((-2, 0, -28), 60), child=("E4", 270), counter=90, wait=6, hint=1, tools=[],
            route=[("E1", 3, {}), ("E2", 4, {}), ("E3", 3, {}), ("E4", 5, {"play": "Crying", **ND})]),
    3: dict(start=((0, 0, -7.5), 0), child=("N1", 90), counter=40, wait=5, hint=0,
            tools=["Ladder", "MasterKey"],
            route=[("N1", 999, {}), ("N2", 3, {}), ("H3", 2, {}), ("BR1", 5, G), ("H3", 2, {}),
                   ("P1", 6, G)]),
    4: dict(start=("H3", 180), child=("K1", 270), counter=45, wait=5, hint=0,
            tools=["Crowbar", "SquechyCushion"],
            route=[("K1", 4, {}), ("K2", 5, {}), ("D1", 3, {}), ("H2", 2, {}),
                   ("T1", 8, {"play": "Dancing", **ND}), ("H1", 3, {})]),
    5: dict(start=((-8, 0, -1.5), 125), child=("BR1", 90), counter=60, wait=6, hint=0,
            tools=["MasterKey", "SquechyCushion", "SpellBook"],
            route=[("BED", 6, {}), ("H2", 2, {}), ("K1", 3, {}), ("K3", 4, {}), ("K2", 4, {}),
                   ("D1", 3, {}), ("H3", 2, {})]),
    6: dict(start=((0, 0, 10), 180), child=("K1", 270), counter=240, wait=6, hint=-1,
            tools=["FoodBox"],
            route=[("K1", 4, {}), ("K2", 6, {}), ("D1", 4, {}), ("H2", 2, {}), ("T1", 6, {}),
                   ("T2", 4, {}), ("H1", 3, {})]),
    7: dict(start=("H1", 0), child=("BR1", 0), counter=50, wait=2, hint=0,
            tools=["SpellBook", "Sword"],
            route=[("BR1", 5, {}), ("H3", 2, G), ("P1", 5, G), ("N1", 2, G), ("N2", 3, {})]),
    8: dict(start=((0, 0, 10), 180), child=("T1", 90), counter=60, wait=7, hint=0,
            tools=["PurpleDie"],
            route=[("T1", 6, {}), ("T2", 4, {}), ("K1", 4, {}), ("D1", 6, {}), ("K2", 5, {}),
                   ("H1", 3, {})]),
    9: dict(start=("H1", 0), child=("BED", 270), counter=90, wait=0, hint=0,
            tools=["TV_Remote", "Picture"],
            route=[("BED", 20, ND), ("H2", 3, {}), ("K1", 4, {}), ("K3", 4, {}), ("D1", 3, {}),
                   ("H3", 2, {})]),
    10: dict(start=("H1", 0), child=("K1", 270), counter=60, wait=7, hint=0, tools=["Picture"],
             route=[("K1", 4, {}), ("D1", 4, G), ("P1", 5, G), ("N1", 2, {}), ("N2", 2, {}),
                    ("H2", 2, {}), ("T1", 5, {}), ("H1", 3, {})]),
    11: dict(start=((0, 0, 10), 180), child=("G1", 270), counter=60, wait=2, hint=0,
             tools=["baseballBat", "SummoningCharm"],
             route=[("T1", 6, {}), ("T2", 5, {}), ("G1", 12, {}), ("T3", 4, {}), ("H1", 4, {}),
                    ("K1", 5, {}), ("K2", 4, {}), ("H1", 3, {})]),
    12: dict(start=("H1", 0), child=("BR1", 270), loop=False, counter=120, wait=8, hint=0,
             tools=["Soap", "ToyDoll"],
             route=[("BR1", 2, {}), ("H3", 0.5, {}), ("BG1", 1, {}), ("CAB", 6, {}),
                    ("DECK", 2, {"play": "JumpingIntoPool", "uh": True}), ("PW1", 6, SWIM),
                    ("PW2", 6, SWIM), ("PW3", 6, SWIM),
                    ("PW4", 6, {"reach": "Swimming", "play": "GettingOutOfPool", "speed": 0.8})]),
    13: dict(start=("H3", 180), child=("H1", 90), counter=180, wait=9, hint=0, tools=["Glue"],
             route=[("H1", 3, {}), ("K1", 3, {}), ("K3", 2, {}), ("BS1", 5, {}), ("BS2", 6, {}),
                    ("K2", 4, {}), ("D1", 3, {}), ("H2", 2, {}), ("T1", 5, {})]),
    14: dict(start=("C1", 125), child=("T1", 270), counter=60, wait=7, hint=0,
             tools=["ChocolateSauce"],
             route=[("K2", 5, {}), ("D1", 4, {}), ("H2", 2, {}), ("T1", 6, {}), ("T3", 3, {}),
                    ("H1", 3, {}), ("K1", 3, {})]),
    15: dict(start=("H3", 180), child=("T1", 270), counter=80, wait=10, hint=0,
             tools=["ToyCat", "ToyDoll"],
             route=[("T1", 5, {}), ("H1", 3, {}), ("K1", 4, {}), ("D1", 4, {}), ("H2", 2, {}),
                    ("KR1", 4, {})]),
    16: dict(start=((0, 0, 10), 180), child=("T1", 270), counter=60, wait=2, hint=0,
             tools=["MatchBox"],
             route=[("T1", 5, {}), ("T2", 4, {}), ("KR1", 4, {}), ("BR1", 5, G), ("H3", 2, G),
                    ("H2", 2, {})]),
}


def where(spot):
    return list(SPOTS[spot]) if isinstance(spot, str) else list(spot)


def yaw_towards(a, b, same_place_yaw):
    """Heading in degrees (0 = +z, 90 = +x) of the leg from a to b."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    if abs(dx) < 1e-6 and abs(dz) < 1e-6:
        return same_place_yaw
    return round(math.degrees(math.atan2(dx, dz)) % 360.0, 1)


def waypoint(index, spot, wait, settings, previous, previous_yaw):
    at = where(spot)
    fields = {"type": "WayPoint", "waitTime": wait}
    if "speed" in settings:
        fields["navAgentSpeed"] = settings["speed"]
    if "reach" in settings:
        fields["animationToReachWaypoint"] = settings["reach"]
    if "play" in settings:
        fields["animationToPlay"] = settings["play"]
    if settings.get("ghost"):
        fields["IsGhostMode"] = True
    if settings.get("nd"):
        fields["playerDetection"] = "notDetect"
    if settings.get("uh"):
        fields["shouldUpdateHint"] = True
    # A waypoint's rotation is the facing on arrival: the heading of the leg that leads there.
    return {"id": f"wp{index}", "name": f"WP{index}_{spot if isinstance(spot, str) else 'Spot'}",
            "template": "prefabs/waypoint.json",
            "transform": {"position": at, "rotation": [0, yaw_towards(previous, at, previous_yaw), 0]},
            "components": [fields]}


MARKER_GLOW = "#FFC83D"
MARKER_EMISSIVE = "#A87A10"
RING_RADIUS = 0.9
RING_SEGMENTS = 12


def glowing(name, position, scale, rotation=None):
    obj = {"name": name, "transform": {"position": position, "scale": scale},
           "components": [{"type": "MeshRenderer", "mesh": "Box", "color": MARKER_GLOW,
                           "emissive": MARKER_EMISSIVE, "castShadows": False}]}
    if rotation is not None:
        obj["transform"]["rotation"] = rotation
    return obj


def hint_marker(index, at):
    """Where a hint's direction guide leads: a glowing ring on the floor and a 2 m trigger that
    swaps the player's guide for a downward arrow above the ring while the player stands in it.
    Hidden until the hint is given; the guide hides it again at the next instruction."""
    ring = []
    segment = 2 * math.pi * RING_RADIUS / RING_SEGMENTS + 0.03  # a little overlap closes the joints
    for k in range(RING_SEGMENTS):
        angle = 2 * math.pi * k / RING_SEGMENTS
        ring.append(glowing(f"Segment{k}",
                            [round(RING_RADIUS * math.sin(angle), 3), 0.015, round(RING_RADIUS * math.cos(angle), 3)],
                            [round(segment, 3), 0.03, 0.12], [0, round(math.degrees(angle), 1), 0]))
    # Two crossed diamonds under a shaft, pointing down at the ring; kept under the 2.8 m ceilings.
    arrow = {"id": f"hint{index}-arrow", "name": "FinalArrow", "active": False,
             "transform": {"position": [0, 1.85, 0]},
             "children": [glowing("Shaft", [0, 0.45, 0], [0.1, 0.5, 0.1]),
                          glowing("Tip", [0, 0, 0], [0.36, 0.36, 0.08], [0, 0, 45]),
                          glowing("TipCross", [0, 0, 0], [0.36, 0.36, 0.08], [0, 90, 45])]}
    return {"id": f"hint{index}-marker", "name": "Marker", "active": False,
            "transform": {"position": list(at)},
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2, 2.5, 2],
                            "center": [0, 1.25, 0]},
                           {"type": "FinalPositionArrow", "FinalArrow": f"@hint{index}-arrow"}],
            "children": [{"name": "Ring", "children": ring}, arrow]}


def hint_records(n):
    records = []
    for i, (text, at) in enumerate(HINTS.get(n, [])):
        data = {"type": "HintData", "Hint": text, "IsRedirectionRequired": at is not None}
        record = {"id": f"hint{i}", "name": f"Hint{i}", "components": [data]}
        if at is not None:
            data["RedirectPosition"] = f"@hint{i}-marker"
            record["children"] = [hint_marker(i, at)]
        records.append(record)
    return records


def level(n, d):
    start_at, start_yaw = d["start"]
    child_at, child_yaw = d["child"]
    children = [
        {"id": "player-start", "name": "PlayerStartPosition",
         "transform": {"position": where(start_at), "rotation": [0, start_yaw, 0]}},
        {"id": "child-start", "name": "ChildStartPosition",
         "transform": {"position": where(child_at), "rotation": [0, child_yaw, 0]}},
    ]
    route = []
    previous, previous_yaw = where(child_at), child_yaw
    for i, (spot, wait, settings) in enumerate(d["route"]):
        route.append(waypoint(i, spot, wait, settings, previous, previous_yaw))
        previous_yaw = route[-1]["transform"]["rotation"][1]
        previous = where(spot)
    children.append({"id": "route", "name": "ChildlevelWayPoints", "children": route})
    records = hint_records(n)
    if records:
        children.append({"id": "hints", "name": "HintsDetails", "children": records})
    children.extend(pieces.level_pieces(n))
    if not pieces.replaces_end(n):
        raise SystemExit(f"make_levels: no set-piece module gives level {n} its win")
    data = {"type": "LevelData",
            "PlayerStartPosition": "@player-start",
            "ChildStartPosition": "@child-start",
            "WaitBeforeWaypointMovement": d["wait"],
            "isStartCinematicOn": False,
            "shouldChildEnableInLevel": d.get("enabled", True),
            "shouldChildMoveRandomly": False,
            "ChildWaypointLoopMovement": d.get("loop", True),
            "enemyCounterTime": d["counter"],
            "levelDataHintIndex": d["hint"],
            "ChildlevelWayPoints": [f"@wp{i}" for i in range(len(route))],
            "instructions": INSTRUCTIONS[n],
            "HintsDetails": [f"@hint{i}" for i in range(len(records))],
            "toolsForLevel": d["tools"]}
    data.update(pieces.level_fields(n))
    return {"object": {"id": "level", "name": f"Level{n:02d}", "components": [data],
                       "children": children}}


def waypoint_template():
    # Only the waypoint the enemy walks to has its collider on: the patrol switches it.
    return {"object": {"id": "waypoint", "name": "WayPoint", "tag": "WayPoint",
                       "components": [
                           {"type": "WayPoint", "animationSpeedToReachWaypoint": 0.8,
                            "animationToReachWaypoint": "Walk"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 2, 1.2],
                            "center": [0, 1, 0], "enabled": False}]}}




def main():
    write(content_path("prefabs", "waypoint.json"), waypoint_template())
    for n, d in LEVELS.items():
        write(content_path("prefabs", "levels", f"level{n:02d}.json"), level(n, d))
    write(content_path("prefabs", "levels", "explore.json"), explore.template())


if __name__ == "__main__":
    main()
