#!/usr/bin/env python3
"""Draws the macro page's small icons into resources/images/macro/ (grey for the normal
state, red for the hovered or selected one). Plain Python: shapes are sampled 4 x 4 per
pixel for smooth edges and written as RGBA PNG files.

    python3 tools/make_macro_icons.py
"""
import math
import os
import struct
import zlib

GREY = (185, 185, 185)
RED = (255, 49, 53)
OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'images', 'macro')


def png(path, size, rgb, inside):
    rows = []
    n = 4
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    if inside(x + (sx + 0.5) / n, y + (sy + 0.5) / n):
                        hits += 1
            row += bytes(rgb) + bytes([round(255 * hits / (n * n))])
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)


def seg(px, py, ax, ay, bx, by, w):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) <= w / 2


def rect(px, py, x0, y0, x1, y1):
    return x0 <= px <= x1 and y0 <= py <= y1


def ring(px, py, cx, cy, r, w):
    return abs(math.hypot(px - cx, py - cy) - r) <= w / 2


def disc(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) <= r


def clear(x, y):  # a bin
    return (rect(x, y, 3, 4, 15, 5.5) or rect(x, y, 7, 2, 11, 4)
            or (rect(x, y, 4.5, 5.5, 13.5, 16) and not rect(x, y, 6, 5.5, 12, 14.5))
            or rect(x, y, 8.3, 7.5, 9.7, 13))


def arrow(up, size):
    def shape(x, y):
        c = size / 2
        top, bottom = 2.5, size - 2.5
        tip = top if up else bottom
        back = tip + (5 if up else -5)
        return (seg(x, y, c, top, c, bottom, 1.8) or seg(x, y, c, tip, c - 4.5, back, 1.8)
                or seg(x, y, c, tip, c + 4.5, back, 1.8))
    return shape


def clock(x, y):
    return ring(x, y, 9, 9, 7, 1.6) or seg(x, y, 9, 9, 9, 4.5, 1.6) or seg(x, y, 9, 9, 12, 10.5, 1.6)


def record(x, y):
    return ring(x, y, 9, 9, 7.2, 1.6) or disc(x, y, 9, 9, 3.8)


def keyboard(x, y):
    body = rect(x, y, 1.5, 4.5, 16.5, 13.5) and not rect(x, y, 3, 6, 15, 12)
    keys = any(rect(x, y, kx, 7, kx + 1.6, 8.4) for kx in (4, 6.8, 9.6, 12.4))
    space = rect(x, y, 5.5, 9.8, 12.5, 11)
    return body or keys or space


def mouse(x, y):
    inside = ((x - 9) / 5.5) ** 2 + ((y - 9.5) / 7.5) ** 2
    shell = 0.72 <= inside <= 1.0
    return shell or seg(x, y, 9, 2.5, 9, 7.5, 1.4) or seg(x, y, 3.5, 8, 14.5, 8, 1.3)


def cross(x, y):
    return seg(x, y, 4.5, 4.5, 13.5, 13.5, 1.8) or seg(x, y, 13.5, 4.5, 4.5, 13.5, 1.8)


def key_down(x, y):  # arrow down onto a bar: pressed
    return arrow(False, 16)(x, y - 1) and y < 12.5 or rect(x, y, 3, 13.2, 13, 14.6)


def key_up(x, y):  # arrow up from a bar: released
    return arrow(True, 16)(x, y + 1) and y > 3.5 or rect(x, y, 3, 1.4, 13, 2.8)


ICONS = [
    ('clearMacro', 18, clear), ('moveUp', 18, arrow(True, 18)), ('moveDown', 18, arrow(False, 18)),
    ('time', 18, clock), ('record', 18, record), ('keyboard', 18, keyboard), ('mouse', 18, mouse),
    ('delete', 18, cross), ('keyDown', 16, key_down), ('keyUp', 16, key_up),
]

if __name__ == '__main__':
    for name, size, shape in ICONS:
        png(os.path.join(OUT, name + 'Def.png'), size, GREY, shape)
        png(os.path.join(OUT, name + 'Sel.png'), size, RED, shape)
