#!/usr/bin/env python3
"""Draws the program's icon and writes it as a Windows .ico (16, 32 and 48 pixels, 32-bit with alpha).

The picture: a white crescent and a gold star on a rounded green square. Run it again after changing the
drawing: python3 tools/icon/make-icon.py src/shell/tovimo.ico
"""
import math
import struct
import sys

GREEN = (0x0F, 0x6E, 0x5A)
WHITE = (0xFF, 0xFF, 0xFF)
GOLD = (0xF2, 0xC1, 0x2E)
SAMPLES = 4  # per side of a pixel, for smooth edges


def inside_rounded_square(x, y):
    radius, edge = 0.2, 0.02
    cx = min(max(x, edge + radius), 1 - edge - radius)
    cy = min(max(y, edge + radius), 1 - edge - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and edge <= x <= 1 - edge and edge <= y <= 1 - edge


def inside_crescent(x, y):
    outer = (x - 0.44) ** 2 + (y - 0.5) ** 2 <= 0.33 ** 2
    inner = (x - 0.56) ** 2 + (y - 0.44) ** 2 <= 0.28 ** 2
    return outer and not inner


def inside_star(x, y, cx=0.70, cy=0.40, outer=0.13, inner=0.055):
    # A five-pointed star as a polygon, tested by the even-odd rule.
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    hit = False
    for i in range(10):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % 10]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def colour_at(x, y):
    if not inside_rounded_square(x, y):
        return None
    if inside_star(x, y):
        return GOLD
    if inside_crescent(x, y):
        return WHITE
    return GREEN


def pixel(size, px, py):
    totals, covered = [0, 0, 0], 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
            if c:
                covered += 1
                for k in range(3):
                    totals[k] += c[k]
    if not covered:
        return (0, 0, 0, 0)
    r, g, b = (t // covered for t in totals)
    return (r, g, b, covered * 255 // (SAMPLES * SAMPLES))


def image(size):
    rows = [[pixel(size, x, y) for x in range(size)] for y in range(size)]
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main(path):
    sizes = [16, 32, 48]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])
