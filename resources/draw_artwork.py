#!/usr/bin/env python3
"""Draws the program's artwork: the program icon (32 and 16 pixels), the two pick
cursors (32 x 32, hot spot at the fingertip) and the banner bitmap (78 x 325, 24-bit);
for the installed program, the icon and the analysis file's icon in the desktop's
icon sizes (packaging/icons/hicolor).

Standard library only, so the files can be drawn again anywhere:
    python3 resources/draw_artwork.py
The generated files are committed; the build does not run this script.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
HICOLOR = os.path.join(HERE, os.pardir, "packaging", "icons", "hicolor")

# The sizes a desktop asks an icon theme for, in pixels.
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Names in the icon theme: the program's (its desktop entry's id) and its file type's.
PROGRAM_ICON = "org.tessivar.Tessivar"
FILE_TYPE_ICON = "application-x-tessivar-analysis"

# The fingertip of both pick cursors; the code uses the same hot spot.
HOT_SPOT = (12, 1)


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_bmp24(path, width, height, pixels):
    """A bottom-up 24-bit Windows bitmap; pixels: rows of (r, g, b), top row first."""
    stride = (width * 3 + 3) & ~3
    body = b""
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        body += line + b"\x00" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + body)


def blend(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


# ---------------------------------------------------------------- program icon

def supersampled(draw, size, factor=4):
    """draw(size * factor) box-filtered down to size, averaged with premultiplied alpha
    so the edges do not darken."""
    big = draw(size * factor)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            block = [big[y * factor + j][x * factor + i]
                     for j in range(factor) for i in range(factor)]
            alpha = sum(p[3] for p in block)
            if alpha == 0:
                row.append((0, 0, 0, 0))
                continue
            colour = tuple(int(round(sum(p[c] * p[3] for p in block) / alpha)) for c in range(3))
            row.append(colour + (int(round(alpha / len(block))),))
        pixels.append(row)
    return pixels


def grain_colour(cx, cy, outline):
    """The tilted grain of the icons at design point (cx, cy) of a 32-unit square, or
    None outside it; `outline` is the cyan band's depth in the ellipse's measure."""
    a = math.radians(35)
    u = (cx - 16) * math.cos(a) + (cy - 16) * math.sin(a)
    v = -(cx - 16) * math.sin(a) + (cy - 16) * math.cos(a)
    d = (u / 12.0) ** 2 + (v / 6.0) ** 2
    if d <= 1.0:
        chalk = ((u + 2.5) / 5.0) ** 2 + ((v - 1.0) / 3.2) ** 2
        return (255, 255, 255) if chalk <= 1.0 else (226, 214, 178)
    if d <= 1.0 + outline:
        return (0, 255, 255)
    return None


def draw_icon(size, outline=None):
    """A milled grain on a dark tray: cream body, white chalky belly, cyan outline (one
    pixel wide unless `outline` gives its depth in the ellipse's measure)."""
    s = size / 32.0
    if outline is None:
        outline = 0.45 / s
    tray = (24, 30, 44)
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            cx, cy = (x + 0.5) / s, (y + 0.5) / s
            # Rounded square tray.
            dx = max(abs(cx - 16) - 12.5, 0)
            dy = max(abs(cy - 16) - 12.5, 0)
            if math.hypot(dx, dy) > 3.2:
                row.append((0, 0, 0, 0))
                continue
            # The grain: an ellipse tilted by 35 degrees.
            colour = grain_colour(cx, cy, outline)
            row.append((colour or tray) + (255,))
        pixels.append(row)
    return pixels


def draw_file_icon(size):
    """The analysis file: a sheet with a folded corner holding the program's grain on
    its dark tray."""
    s = size / 32.0
    paper, edge, fold = (250, 250, 246), (150, 156, 168), (214, 218, 226)
    tray = (24, 30, 44)
    left, right, top, bottom, corner = 5.0, 27.0, 1.5, 30.5, 7.0
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            cx, cy = (x + 0.5) / s, (y + 0.5) / s
            inside = left <= cx <= right and top <= cy <= bottom
            cut = cx - (right - corner) > cy - top
            if not inside or cut:
                row.append((0, 0, 0, 0))
                continue
            on_edge = min(cx - left, right - cx, cy - top, bottom - cy) < 0.7 or \
                abs((cx - (right - corner)) - (cy - top)) < 0.5
            in_fold = cx >= right - corner and cy <= top + corner
            # The grain, two thirds of the program's, on its tray in the sheet's middle.
            gx, gy = (cx - 16) * 1.5 + 16, (cy - 19) * 1.5 + 16
            on_tray = abs(gx - 16) <= 14.5 and abs(gy - 16) <= 11.5
            if on_edge:
                colour = edge
            elif in_fold:
                colour = fold
            elif on_tray:
                colour = grain_colour(gx, gy, 0.2) or tray
            else:
                colour = paper
            row.append(colour + (255,))
        pixels.append(row)
    return pixels


# ---------------------------------------------------------------- pick cursors

def hand_shape():
    """The set of (x, y) inside a hand pointing up with its index finger."""
    inside = set()

    def rounded_rect(x0, y0, x1, y1, r):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                cx = min(max(x, x0 + r), x1 - r)
                cy = min(max(y, y0 + r), y1 - r)
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.5:
                    inside.add((x, y))

    rounded_rect(11, 2, 13, 16, 1)    # index finger, tip at (12, 2)
    rounded_rect(15, 9, 17, 17, 1)    # middle finger, folded
    rounded_rect(19, 10, 21, 18, 1)   # ring finger
    rounded_rect(23, 11, 25, 19, 1)   # little finger
    rounded_rect(11, 15, 25, 24, 2)   # palm
    for y in range(15, 21):            # thumb, leaning out to the left
        for x in range(5 + (20 - y) // 2, 11):
            inside.add((x, y))
    rounded_rect(7, 19, 12, 23, 2)
    return inside


def draw_cursor(cuff_colour):
    black, white = (0, 0, 0, 255), (255, 255, 255, 255)
    hand = hand_shape()
    cuff = {(x, y) for x in range(12, 25) for y in range(26, 31)}
    grid = [[(0, 0, 0, 0)] * 32 for _ in range(32)]
    body = hand | cuff
    for (x, y) in body:
        grid[y][x] = white
    for (x, y) in cuff:
        grid[y][x] = cuff_colour
    # One-pixel black outline around everything.
    for y in range(32):
        for x in range(32):
            if (x, y) in body:
                continue
            if any((x + dx, y + dy) in body for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                grid[y][x] = black
    # Creases between the folded fingers and the knuckles.
    for x0, y0, y1 in ((14, 9, 16), (18, 10, 17), (22, 11, 18)):
        for y in range(y0, y1 + 1):
            grid[y][x0] = black
    for x in range(12, 25):
        grid[25][x] = black
    assert grid[HOT_SPOT[1]][HOT_SPOT[0]] == black, "the hot spot must be the fingertip"
    return grid


# ---------------------------------------------------------------- banner

GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
}


def leaf_colour(x, y):
    """Long rice leaves crossing a pale field; None where no leaf lies."""
    leaves = [  # centre x, centre y, half length, half width, angle in degrees
        (20, 40, 70, 7, 62), (60, 90, 80, 8, 118), (15, 150, 75, 6, 70),
        (62, 200, 70, 7, 105), (25, 250, 80, 8, 60), (58, 300, 60, 6, 120),
        (40, 120, 50, 5, 85), (38, 270, 55, 5, 95),
    ]
    best = None
    for i, (cx, cy, half_len, half_wid, angle) in enumerate(leaves):
        a = math.radians(angle)
        u = (x - cx) * math.cos(a) + (y - cy) * math.sin(a)
        v = -(x - cx) * math.sin(a) + (y - cy) * math.cos(a)
        taper = max(0.0, 1.0 - (u / half_len) ** 2)
        width = half_wid * math.sqrt(taper)
        if abs(u) < half_len and abs(v) <= width:
            shade = 0.5 + 0.5 * (u / half_len)
            colour = blend((46, 110, 40), (132, 176, 70), shade)
            if abs(v) < 0.7:
                colour = blend(colour, (225, 235, 170), 0.6)  # midrib
            elif v > 0:
                colour = blend(colour, (20, 60, 20), 0.25)  # the shaded half
            best = (i, colour)
    return None if best is None else best[1]


def draw_banner():
    width, height, scale = 78, 325, 4
    pixels = []
    for y in range(height):
        t = y / (height - 1)
        field = blend((236, 240, 214), (196, 214, 160), t)
        row = [leaf_colour(x, y) or field for x in range(width)]
        pixels.append(row)
    text = "Tessivar"
    gap = 9
    total = len(text) * 7 * scale + (len(text) - 1) * gap
    top = (height - total) // 2
    ink = set()
    for n, letter in enumerate(text):
        y0 = top + n * (7 * scale + gap)
        x0 = (width - 5 * scale) // 2
        for gy, line in enumerate(GLYPHS[letter]):
            for gx, cell in enumerate(line):
                if cell == "#":
                    for dy in range(scale):
                        for dx in range(scale):
                            ink.add((x0 + gx * scale + dx, y0 + gy * scale + dy))
    # A pale halo keeps the letters readable over the leaves.
    for (x, y) in ink:
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                if (x + dx, y + dy) not in ink and 0 <= x + dx < width and 0 <= y + dy < height:
                    pixels[y + dy][x + dx] = blend(pixels[y + dy][x + dx], (250, 250, 235), 0.8)
    for (x, y) in ink:
        pixels[y][x] = (28, 52, 96)
    return width, height, pixels


def main():
    for size in (32, 16):
        write_png(os.path.join(HERE, "icons", "program-%d.png" % size), size, size,
                  draw_icon(size))
    write_png(os.path.join(HERE, "cursors", "background-pick.png"), 32, 32,
              draw_cursor((255, 255, 255, 255)))
    write_png(os.path.join(HERE, "cursors", "chalk-pick.png"), 32, 32,
              draw_cursor((40, 80, 220, 255)))
    width, height, pixels = draw_banner()
    write_bmp24(os.path.join(HERE, "bitmaps", "banner.bmp"), width, height, pixels)
    for size in HICOLOR_SIZES:
        folder = os.path.join(HICOLOR, "%dx%d" % (size, size))
        for kind in ("apps", "mimetypes"):
            os.makedirs(os.path.join(folder, kind), exist_ok=True)
        # The window's own icon where it has one of this size, so menu and window agree;
        # the others smoothed, the large ones with a finer outline.
        program = draw_icon(size) if size in (16, 32) else \
            supersampled(lambda big: draw_icon(big, outline=0.45 if size < 48 else 0.22), size)
        write_png(os.path.join(folder, "apps", PROGRAM_ICON + ".png"), size, size, program)
        write_png(os.path.join(folder, "mimetypes", FILE_TYPE_ICON + ".png"), size, size,
                  supersampled(draw_file_icon, size))


if __name__ == "__main__":
    main()
