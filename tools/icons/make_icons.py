#!/usr/bin/env python3
"""Draws the game's icon: a dark house under a night sky with one lit window and a door left
ajar. One list of shapes makes both the scalable SVG and the 48, 128 and 256 pixel PNGs (pure
Python: polygons filled with 4x4 supersampling, written with zlib).

    python3 tools/icons/make_icons.py           # write dist/linux/icons/
    python3 tools/icons/make_icons.py --check   # exit 1 when the files differ from this script
"""

import os
import struct
import sys
import tempfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
APP_ID = "com.hushhouse.game"
SIZES = (48, 128, 256)

# Shapes on a 256 x 256 canvas, drawn in order: (colour RGBA, polygon points).
SKY = (22, 24, 44, 255)
SHAPES = [
    ((52, 46, 84, 255), [(48, 236), (48, 128), (128, 56), (208, 128), (208, 236)]),     # the house
    ((30, 26, 50, 255), [(36, 136), (128, 44), (220, 136), (206, 148), (128, 72), (50, 148)]),  # roof edge
    ((255, 200, 74, 255), [(78, 140), (114, 140), (114, 180), (78, 180)]),              # lit window
    ((34, 30, 56, 255), [(94, 140), (98, 140), (98, 180), (94, 180)]),                  # window bar
    ((12, 10, 20, 255), [(144, 160), (180, 160), (180, 236), (144, 236)]),              # doorway
    ((78, 68, 112, 255), [(144, 160), (158, 168), (158, 230), (144, 236)]),             # door ajar
    ((236, 236, 220, 255), [(196, 36), (206, 40), (212, 52), (206, 62), (196, 64), (202, 56), (204, 48), (200, 40)]),  # moon
]
RADIUS = 40  # rounded corners of the background


def inside(x, y, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def in_background(x, y):
    cx = min(max(x, RADIUS), 256 - RADIUS)
    cy = min(max(y, RADIUS), 256 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2


def colour_at(x, y):
    if not in_background(x, y):
        return (0, 0, 0, 0)
    colour = SKY
    for fill, poly in SHAPES:
        if inside(x, y, poly):
            colour = fill
    return colour


def png(size):
    samples = 4
    step = 256.0 / size / samples
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px * samples + sx + 0.5) * step, (py * samples + sy + 0.5) * step)
                    a = c[3]
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if acc[3] == 0:
                row += bytes(4)
            else:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha)])
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def svg():
    def hexa(c):
        return "#%02x%02x%02x" % c[:3]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
             f'  <rect width="256" height="256" rx="{RADIUS}" ry="{RADIUS}" fill="{hexa(SKY)}"/>']
    for fill, poly in SHAPES:
        points = " ".join(f"{x},{y}" for x, y in poly)
        parts.append(f'  <polygon points="{points}" fill="{hexa(fill)}"/>')
    parts.append("</svg>")
    return ("\n".join(parts) + "\n").encode()


def outputs():
    files = {os.path.join("scalable", "apps", APP_ID + ".svg"): svg()}
    for size in SIZES:
        files[os.path.join(f"{size}x{size}", "apps", APP_ID + ".png")] = png(size)
    return files


def main(argv):
    folder = os.path.join(ROOT, "dist", "linux", "icons")
    stale = []
    for rel, data in outputs().items():
        path = os.path.join(folder, rel)
        if "--check" in argv:
            if not os.path.exists(path) or open(path, "rb").read() != data:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
    for rel in stale:
        print(f"dist/linux/icons/{rel}: out of date with tools/icons/make_icons.py")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
