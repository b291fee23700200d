#!/usr/bin/env python3
"""Writes lighting/lightlayouttables.cpp: the per-layout tables of the key-area Wave and
Radar effects for every layout group but 104 (whose tables are written by hand in
lightcolortables.cpp).

The output is committed; run this again after changing a layout:
    python3 tools/make_light_tables.py

Each group's tables follow the key positions of one layout. Groups with a model of ours
use its layout (make_layouts.py); the others take the nearest layout of ours or, for the
keypads, the key block their custom-light defaults describe. Colour grids are black
where the layout has no key. Shapes:
  line    a hue run from red to magenta across the board, by each key's x position (so
          the rows follow their stagger);
  spread  hue rings about the board's middle: red in the centre, magenta and pink at
          both edges;
  radar   hue by angle around a point below the middle of the bottom row: red at the
          bottom centre, yellow and green to the left, magenta and blue to the right.
Level tables of the single-colour effects:
  spread  two ridges of 240 with a valley at the centre and slopes to the outer edges;
          mask bits set on the outer slopes;
  radar   group 104's table, shifted so that its centre column meets the layout's,
          0 beyond the layout's width.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "lighting", "lightlayouttables.cpp")
sys.path.insert(0, HERE)
import make_layouts  # noqa: E402

ROWS, COLUMNS = 6, 22


class Layout:
    """Key presence and key centres (in key units) on the 6 x 22 grid."""

    def __init__(self, present, centre):
        self.present = present  # [row][column] -> bool
        self.centre = centre  # (row, column) -> (x, y)

    def width(self):
        return 1 + max(c for r in range(ROWS) for c in range(COLUMNS) if self.present[r][c])


def from_model(model):
    present = [[False] * COLUMNS for _ in range(ROWS)]
    centre = {}
    for r, cells in enumerate(model.grid):
        for c, name in enumerate(cells):
            if name:
                x, y, w, h = model.geometry[name]
                present[r][c] = True
                centre[(r, c)] = (x + w / 2.0, y + h / 2.0)
    return Layout(present, centre)


def from_block(columns, missing):
    """A keypad: every slot of the first `columns` columns but the `missing` ones."""
    present = [[c < columns and (r, c) not in missing for c in range(COLUMNS)]
               for r in range(ROWS)]
    centre = {(r, c): (c + 0.5, r + 0.5) for r in range(ROWS) for c in range(COLUMNS)
              if present[r][c]}
    return Layout(present, centre)


def hue_rgb(hue):
    """A colour on the edge of the saturated hue hexagon (one channel 255, one 0)."""
    hue %= 360.0
    sector = int(hue // 60) % 6
    f = (hue - 60 * int(hue // 60)) / 60.0
    rise, fall = round(255 * f), round(255 * (1 - f))
    return [(255, rise, 0), (fall, 255, 0), (0, 255, rise),
            (0, fall, 255), (rise, 0, 255), (255, 0, fall)][sector]


def colour_grid(layout, hue_of, width):
    grid = []
    for r in range(ROWS):
        grid.append([hue_rgb(hue_of(*layout.centre[(r, c)]))
                     if c < COLUMNS and layout.present[r][c] else (0, 0, 0)
                     for c in range(width)])
    return grid


def colour_tables(layout):
    xs = [p[0] for p in layout.centre.values()]
    ys = [p[1] for p in layout.centre.values()]
    x0, x1, y1 = min(xs), max(xs), max(ys)
    cx = (x0 + x1) / 2.0
    span = max(x1 - x0, 1e-6)
    half = max(max(abs(x - cx) for x in xs), 1e-6)
    line = colour_grid(layout, lambda x, y: 300.0 * (x - x0) / span, COLUMNS + 2)
    spread = colour_grid(layout, lambda x, y: 330.0 * abs(x - cx) / half, COLUMNS)

    def radar_hue(x, y):
        angle = math.degrees(math.atan2(x - cx, (y1 + 1.0) - y))  # -90 left .. 90 right
        return -angle * 4.0 / 3.0

    radar = colour_grid(layout, radar_hue, COLUMNS)
    return line, spread, radar


def spread_levels(width):
    centre = (width - 1) / 2.0
    nearest = centre - int(centre)  # distance of the column nearest the centre
    ridge = nearest + max(1, round(width * 5 / 22.0))
    levels, mask = [], []
    for c in range(COLUMNS):
        if c >= width:
            levels.append(0)
            mask.append(0)
            continue
        d = abs(c - centre)
        if d <= ridge:
            levels.append(round(10 + 230 * (d - nearest) / (ridge - nearest)))
            mask.append(0)
        else:
            levels.append(round(240 - 204 * (d - ridge) / max(centre - ridge, 1e-6)))
            mask.append(63)
    return [list(levels) for _ in range(ROWS)], mask


def group104_levels():
    """Group 104's radar levels and mask as lightcolortables.cpp holds them."""
    text = open(os.path.join(ROOT, "lighting", "lightcolortables.cpp")).read()

    def block(name):
        m = re.search(r"%s\[[^=]*=\s*\{(.*?)\};" % name, text, re.S)
        return [int(v) for v in re.findall(r"\d+", m.group(1))]

    levels = block("group104RadarLevels")
    return [levels[r * COLUMNS:(r + 1) * COLUMNS] for r in range(ROWS)], block("group104RadarMask")


def radar_levels(width, base_levels, base_mask):
    shift = 10 - (width - 1) // 2
    levels = [[base_levels[r][c + shift] if c < width else 0 for c in range(COLUMNS)]
              for r in range(ROWS)]
    mask = [base_mask[c + shift] if c < width else 0 for c in range(COLUMNS)]
    return levels, mask


def main():
    models = {m.name: from_model(m) for m in (make_layouts.vk108(), make_layouts.vk98(),
                                              make_layouts.vk84(), make_layouts.vk68(),
                                              make_layouts.vk61())}
    # The 34-key pad: the numeric block of its custom-light defaults with the arrow
    # cluster beside it (columns 0..5); the 21-key pad: a numeric pad of four columns.
    pad34 = from_block(6, {(4, 0), (4, 2)})
    pad21 = from_block(4, {(3, 3), (5, 3), (5, 1)})
    groups = [  # group, layout, Wave profile, level tables (own name or shared)
        (108, models["VK108"], "waveProfileA", "group104"),
        (98, models["VK98"], "waveProfileA", "group98"),
        (83, models["VK84"], "waveProfileB", "group83"),
        (82, models["VK84"], "waveProfileB", "group82"),
        (68, models["VK68"], "waveProfileB", "compact"),
        (63, models["VK61"], "waveProfileB", "compact"),
        (61, models["VK61"], "waveProfileB", "compact"),
        (34, pad34, "waveProfileA", "group34"),
        (21, pad21, "waveProfileA", "group21"),
    ]
    widths = {"group98": models["VK98"].width(), "group83": models["VK84"].width(),
              "group82": models["VK84"].width(), "compact": models["VK68"].width(),
              "group34": pad34.width(), "group21": pad21.width()}
    base_levels, base_mask = group104_levels()

    out = ["// Generated by tools/make_light_tables.py from the layouts; do not edit.",
           '#include "lightcolortables.h"', "", "namespace LightTables {", "",
           "namespace {", ""]

    def rgb_grid(name, grid):
        out.append("const LightRgb %s[6][%d] = {" % (name, len(grid[0])))
        for row in grid:
            out.append("    {")
            cells = ["{ %d, %d, %d }," % rgb for rgb in row]
            for i in range(0, len(cells), 5):
                out.append("        " + " ".join(cells[i:i + 5]))
            out.append("    },")
        out.append("};")

    def int_grid(name, grid):
        out.append("const quint8 %s[6][22] = {" % name)
        for row in grid:
            out.append("    { " + ", ".join(map(str, row[:11])) + ",")
            out.append("        " + ", ".join(map(str, row[11:])) + " },")
        out.append("};")

    def int_row(name, values):
        out.append("const quint8 %s[22] = { " % name + ", ".join(map(str, values[:11])) + ",")
        out.append("    " + ", ".join(map(str, values[11:])) + " };")

    for name, width in sorted(widths.items()):
        levels, mask = spread_levels(width)
        int_grid(name + "SpreadLevels", levels)
        int_row(name + "SpreadMask", mask)
        levels, mask = radar_levels(width, base_levels, base_mask)
        int_grid(name + "RadarLevels", levels)
        int_row(name + "RadarMask", mask)
        out.append("")
    for group, layout, _, _ in groups:
        line, spread, radar = colour_tables(layout)
        rgb_grid("group%dLine" % group, line)
        rgb_grid("group%dSpread" % group, spread)
        rgb_grid("group%dRadar" % group, radar)
        out.append("")
    for group, _, profile, levels in groups:
        out.append("const LayoutTables tables%d = { %d, group%dLine, group%dSpread, group%dRadar,"
                   % (group, group, group, group, group))
        out.append("    %s, %sSpreadLevels, %sSpreadMask, %sRadarLevels, %sRadarMask };"
                   % (profile, levels, levels, levels, levels))
    out += ["", "} // namespace", "", "const LayoutTables *generatedLayoutTables(int group)", "{",
            "    switch (group) {"]
    for group, _, _, _ in groups:
        out += ["    case %d:" % group, "        return &tables%d;" % group]
    out += ["    default:", "        return nullptr;", "    }", "}", "",
            "} // namespace LightTables", ""]
    with open(OUT, "w") as f:
        f.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
