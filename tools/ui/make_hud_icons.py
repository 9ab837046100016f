#!/usr/bin/env python3
"""Draws the sprint button's pictures as white-on-transparent PNG files in content/ui/hud/ (the
images tint them): disc.png (the button face), ring.png (the energy gauge, filled radially by
the game) and sprint.png (a running figure). Pure Python (zlib for the PNG); run from the
repository root:  python3 tools/ui/make_hud_icons.py
"""

import math
import os
import struct
import zlib

SIZE = 128
SS = 4  # subsamples per axis for smooth edges

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(REPO, "content", "ui", "hud")


def write_png(path, coverage):
    """coverage: SIZE x SIZE rows (top first) of 0..1; written as white with that alpha."""
    raw = bytearray()
    for row in coverage:
        raw.append(0)
        for a in row:
            raw += bytes((255, 255, 255, int(round(max(0.0, min(1.0, a)) * 255))))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def render(inside):
    """Supersampled coverage of the predicate inside(x, y) over the pixel grid (y down)."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    if inside(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS):
                        hits += 1
            row.append(hits / (SS * SS))
        rows.append(row)
    return rows


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def runner(x, y):
    """A figure running to the right: head, leaning body, swinging arms and striding legs."""
    if math.hypot(x - 78, y - 22) < 11:
        return True
    limbs = [
        ((72, 38), (58, 72), 8),    # body
        ((70, 44), (88, 58), 6),    # front upper arm
        ((88, 58), (100, 48), 5.5),  # front forearm
        ((68, 44), (50, 50), 6),    # back upper arm
        ((50, 50), (40, 64), 5.5),  # back forearm
        ((58, 72), (78, 86), 7),    # front thigh
        ((78, 86), (74, 110), 6.5),  # front shin
        ((74, 110), (86, 112), 5),  # front foot
        ((58, 72), (44, 92), 7),    # back thigh
        ((44, 92), (24, 98), 6.5),  # back shin
    ]
    return any(segment_distance(x, y, a, b) < w for a, b, w in limbs)


def main():
    os.makedirs(OUT, exist_ok=True)
    c = SIZE / 2
    write_png(os.path.join(OUT, "disc.png"), render(lambda x, y: math.hypot(x - c, y - c) < c - 1))
    write_png(os.path.join(OUT, "ring.png"), render(lambda x, y: c - 13 < math.hypot(x - c, y - c) < c - 1))
    write_png(os.path.join(OUT, "sprint.png"), render(runner))


if __name__ == "__main__":
    main()
