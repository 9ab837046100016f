#!/usr/bin/env python3
"""Draws the tray icons of the 18 tools as 128 x 128 PNG files in content/ui/tools/ (and the
interaction button's pointer in content/ui/hud/).

Each icon is a few flat shapes in strong colours with a dark outline around the whole figure, so
the tools read apart on a small phone screen and on the tray's dark slots. Pure Python (zlib for
the PNG); run from the repository root:  python3 tools/ui/make_tool_icons.py
"""

import math
import os
import struct
import zlib

SIZE = 128
SS = 3  # subsamples per axis
OUTLINE = 3  # pixels of dark outline around the figure
OUTLINE_COLOUR = (18, 16, 20)
ERASE = (26, 26, 26)  # shapes of this colour cut the figure out (gaps, slots)

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(REPO, "content", "ui", "tools")


def hexc(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# ------------------------------------------------------------------------------------------
# Shapes: each knows its bounding box and whether a point lies inside. Coordinates are pixels of
# the 128 grid, y down.

class Shape:
    def __init__(self, colour):
        self.colour = hexc(colour) if isinstance(colour, str) else colour

    def bbox(self):
        raise NotImplementedError

    def inside(self, x, y):
        raise NotImplementedError


class Poly(Shape):
    def __init__(self, colour, points):
        super().__init__(colour)
        self.points = points

    def bbox(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs), min(ys), max(xs), max(ys)

    def inside(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


class Ellipse(Shape):
    def __init__(self, colour, cx, cy, rx, ry=None):
        super().__init__(colour)
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry if ry is not None else rx

    def bbox(self):
        return self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry

    def inside(self, x, y):
        dx, dy = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0


class Ring(Ellipse):
    def __init__(self, colour, cx, cy, r, width):
        super().__init__(colour, cx, cy, r)
        self.inner = r - width

    def inside(self, x, y):
        d = math.hypot(x - self.cx, y - self.cy)
        return self.inner <= d <= self.rx


class RoundRect(Shape):
    def __init__(self, colour, x0, y0, x1, y1, r):
        super().__init__(colour)
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def bbox(self):
        return self.x0, self.y0, self.x1, self.y1

    def inside(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        r = self.r
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(colour, x0, y0, x1, y1):
    return RoundRect(colour, x0, y0, x1, y1, 0.01)


def bar(colour, a, b, width):
    """A straight stroke from a to b, `width` thick, with square ends."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return Poly(colour, [(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)])


def arc(colour, cx, cy, r, width, start, end, steps=24):
    """A thick circular stroke from angle START to END (degrees, y down, clockwise on screen)."""
    outer, inner = [], []
    for k in range(steps + 1):
        a = math.radians(start + (end - start) * k / steps)
        outer.append((cx + (r + width / 2) * math.cos(a), cy + (r + width / 2) * math.sin(a)))
        inner.append((cx + (r - width / 2) * math.cos(a), cy + (r - width / 2) * math.sin(a)))
    return Poly(colour, outer + inner[::-1])


def star(colour, cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Poly(colour, pts)


# ------------------------------------------------------------------------------------------
# The icons

def crowbar():
    steel, red = "#C8CDD2", "#D0392B"
    return [bar(red, (30, 108), (86, 40), 13),
            arc(red, 74, 38, 13, 12, 20, -200),
            Poly(steel, [(16, 118), (30, 96), (40, 104), (28, 124)]),
            Poly(ERASE, [(20, 122), (28, 108), (31, 111), (24, 124)])]


def ladder():
    wood = "#C8873A"
    shapes = [bar(wood, (40, 12), (34, 118), 9), bar(wood, (88, 12), (94, 118), 9)]
    for y in (28, 50, 72, 94):
        shapes.append(bar("#E0A55A", (38, y), (90, y), 7))
    return shapes


def master_key():
    gold, dark = "#F2C230", "#9A7010"
    return [Ring(gold, 36, 64, 24, 10), Ellipse(dark, 36, 64, 6),
            rect(gold, 56, 58, 116, 70),
            rect(gold, 98, 70, 106, 88), rect(gold, 84, 70, 92, 82)]


def cushion():
    pink = "#F06AA8"
    return [Ellipse(pink, 60, 70, 46, 34), Ellipse("#F9A8CC", 48, 58, 18, 10),
            Poly(pink, [(100, 58), (120, 48), (122, 62), (104, 74)]),
            Ellipse("#B83276", 60, 80, 20, 6)]


def spell_book():
    return [RoundRect("#6C2FA8", 20, 14, 106, 116, 6), rect("#EDE3C8", 100, 20, 110, 110),
            rect("#4A1C78", 20, 14, 32, 116), star("#FFD84A", 66, 64, 28, 11)]


def food_box():
    card = "#C68A4C"
    return [Poly("#E0A866", [(16, 42), (64, 22), (112, 42), (64, 62)]),
            Poly(card, [(16, 42), (64, 62), (64, 116), (16, 96)]),
            Poly("#A86E36", [(112, 42), (64, 62), (64, 116), (112, 96)]),
            Ellipse("#E8412E", 40, 78, 9), rect("#FFFFFF", 82, 70, 100, 82)]


def purple_dye():
    return [rect("#3A3A3A", 54, 10, 74, 28), RoundRect("#EDEDED", 50, 26, 78, 40, 3),
            RoundRect("#8E2FD0", 30, 38, 98, 116, 14), Ellipse("#C98AF2", 48, 62, 7, 14),
            Poly("#B45CF0", [(104, 86), (112, 100), (104, 106), (96, 100)])]


def tv_remote():
    return [RoundRect("#2E2E36", 38, 8, 90, 120, 12), Ellipse("#E5342A", 64, 26, 9),
            Ellipse("#8FD14F", 52, 52, 6), Ellipse("#4FA3E8", 76, 52, 6),
            Ellipse("#D8D8D8", 52, 74, 6), Ellipse("#D8D8D8", 76, 74, 6),
            Ellipse("#D8D8D8", 52, 96, 6), Ellipse("#D8D8D8", 76, 96, 6)]


def picture():
    return [rect("#C9962E", 16, 12, 112, 116), rect("#6E8FA8", 28, 24, 100, 104),
            Ellipse("#E8D2B0", 64, 54, 16, 19), Poly("#3A2A24", [(38, 104), (44, 80), (64, 72), (84, 80), (90, 104)]),
            Ellipse("#3A2A24", 64, 42, 17, 10)]


def sword():
    return [Poly("#DDE3EA", [(60, 6), (68, 6), (70, 84), (64, 92), (58, 84)]), rect("#9AA4AE", 63, 10, 65, 82),
            RoundRect("#E0B43A", 34, 84, 94, 94, 4), rect("#7A4A22", 59, 94, 69, 114),
            Ellipse("#E0B43A", 64, 118, 7)]


def soap():
    return [RoundRect("#3CC8C0", 16, 54, 104, 106, 16), RoundRect("#F06AA8", 16, 54, 60, 106, 16),
            rect("#F06AA8", 40, 54, 60, 106), RoundRect("#FFE45A", 30, 66, 90, 92, 10),
            Ring("#BFEFFF", 92, 30, 14, 4), Ring("#BFEFFF", 62, 26, 9, 3), Ring("#BFEFFF", 112, 58, 7, 3)]


def toy_doll():
    return [Ellipse("#F0CDA8", 64, 34, 20), Ellipse("#E8C030", 64, 22, 22, 12),
            Ellipse("#202020", 57, 36, 3), Ellipse("#202020", 71, 36, 3),
            Poly("#D8345A", [(44, 56), (84, 56), (102, 112), (26, 112)]),
            bar("#F0CDA8", (44, 62), (26, 84), 8), bar("#F0CDA8", (84, 62), (102, 84), 8)]


def baseball_bat():
    return [Poly("#C8893E", [(18, 116), (26, 108), (100, 20), (112, 12), (120, 22), (112, 34), (32, 114)]),
            bar("#6E4420", (16, 118), (30, 104), 10), Ellipse("#6E4420", 17, 117, 7),
            Ellipse("#FFFFFF", 96, 100, 14), Poly("#D83A2E", [(88, 92), (90, 96), (86, 100)])]


def chocolate_sauce():
    return [RoundRect("#5A2E14", 38, 32, 90, 116, 12), Poly("#E8E0D0", [(54, 32), (74, 32), (70, 14), (58, 14)]),
            Poly("#E83A2E", [(60, 14), (68, 14), (64, 4)]), rect("#F0D9A0", 42, 60, 86, 86),
            Ellipse("#5A2E14", 64, 73, 10), Poly("#3A1A08", [(92, 90), (100, 108), (92, 114), (84, 108)])]


def glue():
    return [Poly("#F2F2F2", [(20, 96), (84, 32), (100, 48), (36, 112)]),
            Poly("#F28A1C", [(84, 32), (96, 20), (112, 36), (100, 48)]),
            Poly("#F28A1C", [(106, 26), (116, 16), (122, 22), (112, 32)]),
            bar("#2F78D0", (40, 84), (70, 54), 10),
            Poly("#F2F2F2", [(10, 110), (20, 96), (36, 112), (24, 120)])]


def toy_cat():
    orange = "#F29A2E"
    return [Poly(orange, [(24, 60), (30, 14), (56, 40)]), Poly(orange, [(104, 60), (98, 14), (72, 40)]),
            Ellipse(orange, 64, 72, 44, 38), Poly("#F6C8A0", [(32, 52), (34, 26), (48, 44)]),
            Poly("#F6C8A0", [(96, 52), (94, 26), (80, 44)]),
            Ellipse("#3AA84A", 46, 68, 8, 10), Ellipse("#3AA84A", 82, 68, 8, 10),
            Ellipse("#101010", 46, 68, 3, 8), Ellipse("#101010", 82, 68, 3, 8),
            Poly("#E0587A", [(58, 84), (70, 84), (64, 92)]),
            bar("#FFFFFF", (20, 86), (50, 90), 3), bar("#FFFFFF", (78, 90), (108, 86), 3)]


def match_box():
    return [Poly("#C83A2A", [(14, 70), (78, 50), (114, 70), (50, 92)]),
            Poly("#A02A1E", [(14, 70), (50, 92), (50, 116), (14, 94)]),
            Poly("#7E1E14", [(114, 70), (50, 92), (50, 116), (114, 94)]),
            bar("#F0D9A0", (66, 62), (92, 18), 7), Ellipse("#8A2E1E", 92, 18, 7, 8),
            Poly("#FFB02E", [(92, 2), (104, 16), (96, 30), (86, 18)]), Poly("#FFE45A", [(93, 10), (99, 18), (94, 26), (89, 18)])]


def summoning_charm():
    return [bar("#B0B8C0", (30, 8), (56, 40), 4), bar("#B0B8C0", (98, 8), (72, 40), 4),
            Ellipse("#1E7A44", 64, 74, 42), Ring("#7CF0A8", 64, 74, 36, 5),
            star("#B8FFD0", 64, 74, 26, 10, points=6), Ellipse("#1E7A44", 64, 74, 9), Ellipse("#FF3A5A", 64, 74, 5)]


ICONS = [("crowbar", crowbar), ("ladder", ladder), ("master_key", master_key), ("squeaky_cushion", cushion),
         ("spell_book", spell_book), ("food_box", food_box), ("purple_dye", purple_dye),
         ("tv_remote", tv_remote), ("picture", picture), ("sword", sword), ("soap", soap),
         ("toy_doll", toy_doll), ("baseball_bat", baseball_bat), ("chocolate_sauce", chocolate_sauce),
         ("glue", glue), ("toy_cat", toy_cat), ("match_box", match_box), ("summoning_charm", summoning_charm)]


def pointer():
    """The interaction button's pointer: a fat yellow arrow pointing down and to the right."""
    return [Poly("#FFD23A", [(118, 118), (58, 112), (72, 96), (18, 42), (42, 18), (96, 72), (112, 58)]),
            Poly("#FFF1A8", [(30, 30), (36, 24), (90, 78), (84, 84)])]


# Icons of the HUD itself (content/ui/hud/).
HUD_ICONS = [("pointer", pointer)]


# ------------------------------------------------------------------------------------------
# Rasterising

def render(shapes):
    """Premultiplied-free RGBA rows: shapes painted in order, each pixel from SS x SS samples."""
    # Each sample holds the colour of the top shape covering it (None = empty).
    n = SIZE * SS
    samples = [[None] * n for _ in range(n)]
    for shape in shapes:
        x0, y0, x1, y1 = shape.bbox()
        sx0, sy0 = max(0, int(math.floor(x0 * SS))), max(0, int(math.floor(y0 * SS)))
        sx1, sy1 = min(n - 1, int(math.ceil(x1 * SS))), min(n - 1, int(math.ceil(y1 * SS)))
        colour = shape.colour
        for sy in range(sy0, sy1 + 1):
            y = (sy + 0.5) / SS
            row = samples[sy]
            for sx in range(sx0, sx1 + 1):
                if shape.inside((sx + 0.5) / SS, y):
                    row[sx] = None if colour == ERASE else colour
    pixels = []
    coverage = []
    for py in range(SIZE):
        prow, crow = [], []
        for px in range(SIZE):
            r = g = b = count = 0
            for sy in range(py * SS, py * SS + SS):
                row = samples[sy]
                for sx in range(px * SS, px * SS + SS):
                    c = row[sx]
                    if c is not None:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        count += 1
            if count:
                prow.append((r // count, g // count, b // count))
            else:
                prow.append((0, 0, 0))
            crow.append(count / (SS * SS))
        pixels.append(prow)
        coverage.append(crow)
    # Outline: coverage grown by OUTLINE pixels (a disc), drawn under the figure.
    grown = [[0.0] * SIZE for _ in range(SIZE)]
    offsets = [(dx, dy, 1.0 - max(0.0, math.hypot(dx, dy) - OUTLINE) )
               for dy in range(-OUTLINE - 1, OUTLINE + 2) for dx in range(-OUTLINE - 1, OUTLINE + 2)
               if math.hypot(dx, dy) <= OUTLINE + 1]
    for y in range(SIZE):
        for x in range(SIZE):
            best = 0.0
            for dx, dy, w in offsets:
                xx, yy = x + dx, y + dy
                if 0 <= xx < SIZE and 0 <= yy < SIZE:
                    v = coverage[yy][xx] * min(1.0, w)
                    if v > best:
                        best = v
            grown[y][x] = best
    out = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            a_fig = coverage[y][x]
            a_out = grown[y][x]
            alpha = a_fig + a_out * (1.0 - a_fig)
            if alpha <= 0.0:
                row += bytes((0, 0, 0, 0))
                continue
            fr, fg, fb = pixels[y][x]
            r = (fr * a_fig + OUTLINE_COLOUR[0] * a_out * (1.0 - a_fig)) / alpha
            g = (fg * a_fig + OUTLINE_COLOUR[1] * a_out * (1.0 - a_fig)) / alpha
            b = (fb * a_fig + OUTLINE_COLOUR[2] * a_out * (1.0 - a_fig)) / alpha
            row += bytes((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(alpha * 255 + 0.5)))
        out.append(bytes(row))
    return out


def write_png(path, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    hud = os.path.join(os.path.dirname(OUT), "hud")
    for folder, icons in ((OUT, ICONS), (hud, HUD_ICONS)):
        os.makedirs(folder, exist_ok=True)
        for name, draw in icons:
            path = os.path.join(folder, name + ".png")
            write_png(path, render(draw()))
            print("wrote", os.path.relpath(path, REPO))


if __name__ == "__main__":
    main()
