#!/usr/bin/env python3
"""Writes the keyboard layout files (KeyInfo_<model>.config) and the custom-light default
files (customLightDefaultConfig*.xml) into resources/images/configDir.

The outputs are committed; run this again after changing a layout:
    python3 tools/make_layouts.py

Each layout is given as six grid rows of 22 slots. A slot holds a key name (from KEYS),
or None for a placeholder. Key geometry is given in key units (u) on the model's picture
and turned into pixels with the model's pitch.
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "images", "configDir")
COLUMNS = 22

# name -> (HID usage, Windows virtual-key code, Character value as the file holds it).
# Character values are written for the label rule: the value is printed as JSON and its
# double quotes are removed, so a value of '"|' becomes the label '\|'.
KEYS = {
    "Esc": (41, 27, "Esc"),
    "PrtSc": (70, 44, "PrtSc"), "ScrLk": (71, 145, "ScrLk"), "Pause": (72, 19, "Pause"),
    "`~": (53, 192, "`~"), "-_": (45, 189, "-_"), "=+": (46, 187, "=+"),
    "Backspace": (42, 8, "Backspace"), "Insert": (73, 45, "Insert"), "Home": (74, 36, "Home"),
    "Page Up": (75, 33, "Page Up"), "Num Lock": (83, 144, "Num Lock"),
    "Num /": (84, 111, "Num /"), "Num *": (85, 106, "Num *"), "Num -": (86, 109, "Num -"),
    "Tab": (43, 9, "Tab"), "[{": (47, 219, "[{"), "]}": (48, 221, "]}"),
    "\\|": (49, 220, '"|'), "Delete": (76, 46, "Delete"), "End": (77, 35, "End"),
    "Page Down": (78, 34, "Page Down"), "Num +": (87, 107, "Num +"),
    "Caps Lock": (57, 20, "Caps Lock"), "; :": (51, 186, "; :"), "'\"": (52, 222, '"'),
    "Enter": (40, 999, "Enter"),
    "Left Shift": (225, 160, "Left Shift"), ",<": (54, 188, ",<"), ".>": (55, 190, ".>"),
    "/?": (56, 191, "/?"), "Right Shift": (229, 161, "Right Shift"), "Up": (82, 38, "Up"),
    "Num Enter": (88, 998, "Num Enter"),
    "Left Ctrl": (224, 162, "Left Ctrl"), "Left Win": (227, 91, "Left Win"),
    "Left Alt": (226, 164, "Left Alt"), "Space": (44, 32, "Space"),
    "Right Alt": (230, 165, "Right Alt"), "Fn": (-10, -1, "Fn"),
    "Context Menu": (101, 93, "Context Menu"), "Right Ctrl": (228, 163, "Right Ctrl"),
    "Left": (80, 37, "Left"), "Down": (81, 40, "Down"), "Right": (79, 39, "Right"),
    "Num .Del": (99, 110, "Num .Del"),
    # The two extra keys of ISO boards.
    "#~": (50, 220, "#~"), "ISO \\|": (100, 226, '"|'),
    # The dedicated layer key of the onboard copies (it has no key code of its own).
    "FN1": (251, 0, "FN1"),
}
for i in range(12):
    KEYS["F%d" % (i + 1)] = (58 + i, 112 + i, "F%d" % (i + 1))
for i, (c, s) in enumerate(zip("1234567890", "!@#$%^&*()")):
    KEYS[c + s] = (30 + i, 49 + i if c != "0" else 48, c + s)
for c, usage in zip("ABCDEFGHIJKLMNOPQRSTUVWXYZ", range(4, 30)):
    KEYS[c] = (usage, ord(c), c)
for n, usage in zip(range(10), [98, 89, 90, 91, 92, 93, 94, 95, 96, 97]):
    KEYS["Num %d" % n] = (usage, 96 + n, "Num %d" % n)

# Row 07: the extra international keys, listed at one invisible position.
INTERNATIONAL = [(50, 220, "#~"), (100, 226, '"|'), (135, 0, '"-'), (136, 0, "Kana"),
                 (137, 0, "Yen"), (138, 28, "Henkan"), (139, 29, "Muhenkan"),
                 (144, 21, "Hangul"), (145, 25, "Hanja")]

NUMBER_ROW = ["`~", "1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)", "-_", "=+"]
TOP_LETTERS = ["Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[{", "]}"]
HOME_LETTERS = ["A", "S", "D", "F", "G", "H", "J", "K", "L", "; :"]
BOTTOM_LETTERS = ["Z", "X", "C", "V", "B", "N", "M", ",<", ".>", "/?"]
FKEYS = ["F%d" % i for i in range(1, 13)]


def row(*slots):
    """A grid row from (column, name) pairs; unnamed columns are placeholders."""
    cells = [None] * COLUMNS
    for column, name in slots:
        assert cells[column] is None, (column, name)
        cells[column] = name
    return cells


def seq(first, names):
    return [(first + i, n) for i, n in enumerate(names)]


def keys(*items):
    """Geometry: (name, x, width) on one physical row, or (name, x, width, height)."""
    return items


class Model:
    def __init__(self, name, intro, pitch, origin, grid, geometry, header, side=None):
        self.name, self.intro, self.pitch, self.origin = name, intro, pitch, origin
        self.grid, self.geometry, self.header, self.side = grid, geometry, header, side


GAP = 3  # pixels between neighbouring keys


def rect(model, name):
    x, y, w, h = model.geometry[name]
    p = model.pitch
    ox, oy = model.origin
    return (ox + round(x * p), oy + round(y * p), round(w * p) - GAP, round(h * p) - GAP)


def place(geometry, y, items):
    for item in items:
        name, x, w = item[0], item[1], item[2]
        h = item[3] if len(item) > 3 else 1
        assert name not in geometry, name
        geometry[name] = (x, y, w, h)


# ---- VK108: full size, side-light strip, onboard memory -------------------------------
def vk108():
    grid = [
        row((0, "Esc"), *seq(2, FKEYS), (15, "PrtSc"), (16, "ScrLk"), (17, "Pause")),
        row(*seq(0, NUMBER_ROW), (13, "Backspace"), (15, "Insert"), (16, "Home"),
            (17, "Page Up"), (18, "Num Lock"), (19, "Num /"), (20, "Num *"), (21, "Num -")),
        row((0, "Tab"), *seq(1, TOP_LETTERS), (14, "\\|"), (15, "Delete"), (16, "End"),
            (17, "Page Down"), (18, "Num 7"), (19, "Num 8"), (20, "Num 9"), (21, "Num +")),
        row((0, "Caps Lock"), *seq(2, HOME_LETTERS), (12, "'\""), (14, "Enter"),
            (18, "Num 4"), (19, "Num 5"), (20, "Num 6")),
        row((0, "Left Shift"), *seq(2, BOTTOM_LETTERS), (14, "Right Shift"), (16, "Up"),
            (18, "Num 1"), (19, "Num 2"), (20, "Num 3"), (21, "Num Enter")),
        row((0, "Left Ctrl"), (1, "Left Win"), (2, "Left Alt"), (5, "Space"), (10, "Right Alt"),
            (11, "Fn"), (12, "Context Menu"), (13, "Right Ctrl"), (15, "Left"), (16, "Down"),
            (17, "Right"), (18, "Num 0"), (20, "Num .Del")),
    ]
    g = {}
    fx = [2, 3, 4, 5, 6.5, 7.5, 8.5, 9.5, 11, 12, 13, 14]
    place(g, 0, [("Esc", 0, 1)] + [(f, x, 1) for f, x in zip(FKEYS, fx)]
          + [("PrtSc", 15.25, 1), ("ScrLk", 16.25, 1), ("Pause", 17.25, 1)])
    place(g, 1.25, [(n, i, 1) for i, n in enumerate(NUMBER_ROW)]
          + [("Backspace", 13, 2), ("Insert", 15.25, 1), ("Home", 16.25, 1),
             ("Page Up", 17.25, 1), ("Num Lock", 18.5, 1), ("Num /", 19.5, 1),
             ("Num *", 20.5, 1), ("Num -", 21.5, 1)])
    place(g, 2.25, [("Tab", 0, 1.5)] + [(n, 1.5 + i, 1) for i, n in enumerate(TOP_LETTERS)]
          + [("\\|", 13.5, 1.5), ("Delete", 15.25, 1), ("End", 16.25, 1),
             ("Page Down", 17.25, 1), ("Num 7", 18.5, 1), ("Num 8", 19.5, 1),
             ("Num 9", 20.5, 1), ("Num +", 21.5, 1, 2)])
    place(g, 3.25, [("Caps Lock", 0, 1.75)]
          + [(n, 1.75 + i, 1) for i, n in enumerate(HOME_LETTERS)]
          + [("'\"", 11.75, 1), ("Enter", 12.75, 2.25), ("Num 4", 18.5, 1),
             ("Num 5", 19.5, 1), ("Num 6", 20.5, 1)])
    place(g, 4.25, [("Left Shift", 0, 2.25)]
          + [(n, 2.25 + i, 1) for i, n in enumerate(BOTTOM_LETTERS)]
          + [("Right Shift", 12.25, 2.75), ("Up", 16.25, 1), ("Num 1", 18.5, 1),
             ("Num 2", 19.5, 1), ("Num 3", 20.5, 1), ("Num Enter", 21.5, 1, 2)])
    place(g, 5.25, [("Left Ctrl", 0, 1.25), ("Left Win", 1.25, 1.25), ("Left Alt", 2.5, 1.25),
                    ("Space", 3.75, 6.25), ("Right Alt", 10, 1.25), ("Fn", 11.25, 1.25),
                    ("Context Menu", 12.5, 1.25), ("Right Ctrl", 13.75, 1.25),
                    ("Left", 15.25, 1), ("Down", 16.25, 1), ("Right", 17.25, 1),
                    ("Num 0", 18.5, 2), ("Num .Del", 20.5, 1)])
    # Side strip: three bars up the left edge, eight along the bottom, three down the
    # right edge, numbered around the board; two spare entries close the list.
    side = []
    for y in (40, 95, 150):
        side.append(dict(PosX=2, PosY=y, Width=10, Height=40, SidePosition=1, rounded=0))
    for i in range(8):
        side.append(dict(PosX=51 + round(i * 77.5), PosY=220, Width=55, Height=10,
                         SidePosition=4, rounded=1))
    for y in (150, 95, 40):
        side.append(dict(PosX=688, PosY=y, Width=10, Height=40, SidePosition=2, rounded=0))
    for _ in range(2):
        side.append(dict(PosX=-15, PosY=-15, Width=10, Height=10, SidePosition=0, rounded=0,
                         valid=0))
    header = dict(sideLightHave=1, supportOnboard=1, specialEnterKey=0, showOnboardSelect=1,
                  specialEnterKeyShape=0, sideLightNum=14)
    return Model("VK108", "104Key", 29, (24, 24), grid, g, header, side)


# ---- VK98: compact full size with an ISO Enter ----------------------------------------
def vk98():
    grid = [
        row((0, "Esc"), *seq(2, FKEYS), (15, "PrtSc"), (16, "Delete"), (17, "Home")),
        row(*seq(0, NUMBER_ROW), (13, "Backspace"), (18, "Num Lock"), (19, "Num /"),
            (20, "Num *"), (21, "Num -")),
        row((0, "Tab"), *seq(1, TOP_LETTERS), (14, "#~"), (18, "Num 7"), (19, "Num 8"),
            (20, "Num 9"), (21, "Num +")),
        row((0, "Caps Lock"), *seq(2, HOME_LETTERS), (12, "'\""), (14, "Enter"),
            (18, "Num 4"), (19, "Num 5"), (20, "Num 6")),
        row((0, "Left Shift"), (1, "ISO \\|"), *seq(2, BOTTOM_LETTERS), (13, "Right Shift"),
            (14, "Up"), (18, "Num 1"), (19, "Num 2"), (20, "Num 3"), (21, "Num Enter")),
        row((0, "Left Ctrl"), (1, "Left Win"), (2, "Left Alt"), (5, "Space"), (10, "Right Alt"),
            (11, "Fn"), (12, "Right Ctrl"), (13, "Left"), (14, "Down"), (15, "Right"),
            (18, "Num 0"), (20, "Num .Del")),
    ]
    g = {}
    fx = [1.25, 2.25, 3.25, 4.25, 5.5, 6.5, 7.5, 8.5, 9.75, 10.75, 11.75, 12.75]
    place(g, 0, [("Esc", 0, 1)] + [(f, x, 1) for f, x in zip(FKEYS, fx)]
          + [("PrtSc", 15, 1), ("Delete", 16, 1), ("Home", 17, 1)])
    place(g, 1.25, [(n, i, 1) for i, n in enumerate(NUMBER_ROW)]
          + [("Backspace", 13, 2), ("Num Lock", 15, 1), ("Num /", 16, 1), ("Num *", 17, 1),
             ("Num -", 18, 1)])
    place(g, 2.25, [("Tab", 0, 1.5)] + [(n, 1.5 + i, 1) for i, n in enumerate(TOP_LETTERS)]
          + [("Enter", 13.5, 1.5, 2), ("Num 7", 15, 1), ("Num 8", 16, 1), ("Num 9", 17, 1),
             ("Num +", 18, 1, 2)])
    place(g, 3.25, [("Caps Lock", 0, 1.75)]
          + [(n, 1.75 + i, 1) for i, n in enumerate(HOME_LETTERS)]
          + [("'\"", 11.75, 1), ("#~", 12.75, 1), ("Num 4", 15, 1), ("Num 5", 16, 1),
             ("Num 6", 17, 1)])
    place(g, 4.25, [("Left Shift", 0, 1.25), ("ISO \\|", 1.25, 1)]
          + [(n, 2.25 + i, 1) for i, n in enumerate(BOTTOM_LETTERS)]
          + [("Right Shift", 12.25, 1.75), ("Up", 14, 1), ("Num 1", 15, 1), ("Num 2", 16, 1),
             ("Num 3", 17, 1), ("Num Enter", 18, 1, 2)])
    place(g, 5.25, [("Left Ctrl", 0, 1.25), ("Left Win", 1.25, 1.25), ("Left Alt", 2.5, 1.25),
                    ("Space", 3.75, 6.25), ("Right Alt", 10, 1), ("Fn", 11, 1),
                    ("Right Ctrl", 12, 1), ("Left", 13, 1), ("Down", 14, 1), ("Right", 15, 1),
                    ("Num 0", 16, 1), ("Num .Del", 17, 1)])
    header = dict(sideLightHave=0, supportOnboard=0, specialEnterKey=1, showOnboardSelect=0,
                  specialEnterKeyShape=1, sideLightNum=0)
    return Model("VK98", "98Key", 30, (45, 21), grid, g, header)


# ---- VK84, VK68, VK61: the 75 %, 65 % and 60 % boards ---------------------------------
def lower_rows(right):
    """Grid rows 2 to 5 shared by the ANSI compact boards; `right` names the keys of
    column 15 on rows 2 to 4 (or None)."""
    r2, r3, r4 = right
    return [
        row((0, "Tab"), *seq(1, TOP_LETTERS), (14, "\\|"), *([(15, r2)] if r2 else [])),
        row((0, "Caps Lock"), *seq(2, HOME_LETTERS), (12, "'\""), (14, "Enter"),
            *([(15, r3)] if r3 else [])),
        row((0, "Left Shift"), *seq(2, BOTTOM_LETTERS), (13, "Right Shift"),
            *([(14, "Up"), (15, r4)] if r4 else [])),
    ]


def compact_geometry(g, top, numbers, right, arrows):
    """Physical rows of the ANSI compact boards, starting at y = top."""
    r1, r2, r3, r4 = right
    place(g, top, [(n, i, 1) for i, n in enumerate(numbers)] + [("Backspace", 13, 2)]
          + ([(r1, 15, 1)] if r1 else []))
    place(g, top + 1, [("Tab", 0, 1.5)] + [(n, 1.5 + i, 1) for i, n in enumerate(TOP_LETTERS)]
          + [("\\|", 13.5, 1.5)] + ([(r2, 15, 1)] if r2 else []))
    place(g, top + 2, [("Caps Lock", 0, 1.75)]
          + [(n, 1.75 + i, 1) for i, n in enumerate(HOME_LETTERS)]
          + [("'\"", 11.75, 1), ("Enter", 12.75, 2.25)] + ([(r3, 15, 1)] if r3 else []))
    if arrows:
        place(g, top + 3, [("Left Shift", 0, 2.25)]
              + [(n, 2.25 + i, 1) for i, n in enumerate(BOTTOM_LETTERS)]
              + [("Right Shift", 12.25, 1.75), ("Up", 14, 1), (r4, 15, 1)])
        place(g, top + 4, [("Left Ctrl", 0, 1.25), ("Left Win", 1.25, 1.25),
                           ("Left Alt", 2.5, 1.25), ("Space", 3.75, 6.25), ("Right Alt", 10, 1),
                           ("Fn", 11, 1), ("Right Ctrl", 12, 1), ("Left", 13, 1),
                           ("Down", 14, 1), ("Right", 15, 1)])
    else:
        place(g, top + 3, [("Left Shift", 0, 2.25)]
              + [(n, 2.25 + i, 1) for i, n in enumerate(BOTTOM_LETTERS)]
              + [("Right Shift", 12.25, 2.75)])
        place(g, top + 4, [("Left Ctrl", 0, 1.25), ("Left Win", 1.25, 1.25),
                           ("Left Alt", 2.5, 1.25), ("Space", 3.75, 6.25),
                           ("Right Alt", 10, 1.25), ("Fn", 11.25, 1.25),
                           ("Context Menu", 12.5, 1.25), ("Right Ctrl", 13.75, 1.25)])


ARROW_BOTTOM = row((0, "Left Ctrl"), (1, "Left Win"), (2, "Left Alt"), (5, "Space"),
                   (10, "Right Alt"), (11, "Fn"), (12, "Right Ctrl"), (13, "Left"),
                   (14, "Down"), (15, "Right"))
PLAIN_HEADER = dict(sideLightHave=0, supportOnboard=0, specialEnterKey=0, showOnboardSelect=0,
                    specialEnterKeyShape=0, sideLightNum=0)


def vk84():
    header = dict(PLAIN_HEADER, supportOnboard=1, showOnboardSelect=1)
    grid = [row((0, "Esc"), *seq(2, FKEYS), (14, "PrtSc"), (15, "Pause"), (16, "Delete")),
            row(*seq(0, NUMBER_ROW), (13, "Backspace"), (15, "Home"))]
    grid += lower_rows(("Page Up", "Page Down", "End")) + [ARROW_BOTTOM]
    g = {}
    place(g, 0, [("Esc", 0, 1)] + [(f, 1 + i, 1) for i, f in enumerate(FKEYS)]
          + [("PrtSc", 13, 1), ("Pause", 14, 1), ("Delete", 15, 1)])
    compact_geometry(g, 1.25, NUMBER_ROW, ("Home", "Page Up", "Page Down", "End"), True)
    return Model("VK84", "84Key", 30, (40, 16), grid, g, header)


def vk68():
    numbers = ["Esc"] + NUMBER_ROW[1:]
    grid = [row(), row(*seq(0, numbers), (13, "Backspace"), (15, "`~"))]
    grid += lower_rows(("Delete", "Page Up", "Page Down")) + [ARROW_BOTTOM]
    g = {}
    compact_geometry(g, 0, numbers, ("`~", "Delete", "Page Up", "Page Down"), True)
    return Model("VK68", "68Key", 27, (24, 37), grid, g, dict(PLAIN_HEADER))


def vk61():
    numbers = ["Esc"] + NUMBER_ROW[1:]
    grid = [row(), row(*seq(0, numbers), (13, "Backspace"))] + [
        row((0, "Tab"), *seq(1, TOP_LETTERS), (14, "\\|")),
        row((0, "Caps Lock"), *seq(2, HOME_LETTERS), (12, "'\""), (14, "Enter")),
        row((0, "Left Shift"), *seq(2, BOTTOM_LETTERS), (13, "Right Shift")),
        row((0, "Left Ctrl"), (1, "Left Win"), (2, "Left Alt"), (5, "Space"), (10, "Right Alt"),
            (11, "Fn"), (12, "Context Menu"), (13, "Right Ctrl")),
    ]
    g = {}
    compact_geometry(g, 0, numbers, (None, None, None, None), False)
    header = dict(PLAIN_HEADER, supportOnboard=1, showOnboardSelect=1)
    del header["sideLightNum"]  # optional member; one file leaves it out
    return Model("VK61", "61Key", 27, (17, 37), grid, g, header)


# ---- writers ---------------------------------------------------------------------------
def num(v):
    return "00" if v == 0 else str(v)


def jstr(s):
    return json.dumps(s, ensure_ascii=True)


def placeholder():
    return ('{"PosX": -1, "PosY": -1, "Width": 00, "Height": 00, "Dec": 00, "qtDec": 00, '
            '"Character": "-"}')


def key_entry(model, name):
    usage, vk, character = KEYS[name]
    x, y, w, h = rect(model, name)
    return ('{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Dec": %s, "qtDec": %s, '
            '"Character": %s}' % (x, y, w, h, num(usage), num(vk), jstr(character)))


def write_layout(model):
    nl = "\r\n"
    h = model.header
    lines = ["{", '\t"Keyboard": {', '\t\t"KeyboardIntroduction": %s,' % jstr(model.intro)]
    for flag in ("sideLightHave", "supportOnboard", "specialEnterKey", "showOnboardSelect",
                 "specialEnterKeyShape", "sideLightNum"):
        if flag in h:
            lines.append('\t\t"%s": %d,' % (flag, h[flag]))
    lines += ['\t\t"flag": "true"', "\t},"]
    if model.side:
        lines.append('\t"EveryKeyInfo_Row00": [')
        entries = []
        for i, s in enumerate(model.side, 1):
            entries.append(
                '\t\t{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Index": %d, '
                '"validStatus": %d, "SidePosition": %d, "Mark": "0x%02d", "isDrawRounded": %d}'
                % (s["PosX"], s["PosY"], s["Width"], s["Height"], i, s.get("valid", 1),
                   s["SidePosition"], i, s["rounded"]))
        lines.append((","+nl).join(entries))
        lines.append("\t],")
    for r, cells in enumerate(model.grid, 1):
        assert len(cells) == COLUMNS
        lines.append('\t"EveryKeyInfo_Row0%d": [' % r)
        entries = ["\t\t" + (key_entry(model, c) if c else placeholder()) for c in cells]
        lines.append((","+nl).join(entries))
        lines.append("\t],")
    lines.append('\t"EveryKeyInfo_Row07": [')
    lines.append((","+nl).join(
        '\t\t{"PosX": -1, "PosY": -1, "Width": 00, "Height": 00, "Dec": %d, "qtDec": %s, '
        '"Character": %s}' % (u, num(vk), jstr(c)) for u, vk, c in INTERNATIONAL))
    lines.append("\t]")
    lines.append("}")
    path = os.path.join(OUT, "KeyInfo_%s.config" % model.name)
    with open(path, "w", newline="") as f:
        f.write(nl.join(lines) + nl)
    return path


def xml_escape(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def code_name(name):
    """The key's name as the key tables give it."""
    return {"ISO \\|": "\\|", "'\"": "' \""}.get(name, name)


def write_custom_defaults(file_name, schemes):
    """schemes: two lists of (name, row, column) for scheme 0 (blue) and 1 (red)."""
    nl = "\r\n"
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>', "<customLight>"]
    colours = [(0, 0, 255), (255, 0, 0)]
    for index in range(5):
        using = index < 2
        head = '    <customLed index="%d" name="Custom %d" isUsing="%s" usingFlagIndex="%d"' % (
            index, index, "Using" if using else "UnUsing", index if using else -1)
        if not using:
            lines.append(head + " />")
            continue
        lines.append(head + ">")
        r, g, b = colours[index]
        for name, x, y in schemes[index]:
            lines.append(
                '        <item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" colorR="%d" '
                'colorG="%d" colorB="%d" transparentNum="128" />'
                % (KEYS[name][0], xml_escape(code_name(name)), x, y, r, g, b))
        lines.append("    </customLed>")
    lines.append("</customLight>")
    with open(os.path.join(OUT, file_name), "w", newline="") as f:
        f.write(nl.join(lines) + nl)


def slots_of(model, names):
    found = []
    for name in names:
        hits = [(r, c) for r, cells in enumerate(model.grid) for c, n in enumerate(cells)
                if n == name]
        assert len(hits) == 1, (model.name, name)
        found.append((name,) + hits[0])
    return found


LETTER_BLOCK = TOP_LETTERS + ["\\|"] + HOME_LETTERS + ["'\""] + BOTTOM_LETTERS
WASD = ["W", "A", "S", "D"]
ARROWS = ["Up", "Left", "Down", "Right"]


def fixed_slots(arrow_up, arrow_row):
    """Letter block and arrows at the positions of a standard grid (used by the key
    counts no model of ours has)."""
    block = ([(n, 2, 1 + i) for i, n in enumerate(TOP_LETTERS)] + [("\\|", 2, 14)]
             + [(n, 3, 2 + i) for i, n in enumerate(HOME_LETTERS)] + [("'\"", 3, 12)]
             + [(n, 4, 2 + i) for i, n in enumerate(BOTTOM_LETTERS)])
    wasd = [("W", 2, 2), ("A", 3, 2), ("S", 3, 3), ("D", 3, 4)]
    arrows = [("Up", 4, arrow_up)] + [(n, 5, arrow_row + i)
                                     for i, n in enumerate(["Left", "Down", "Right"])]
    return block, wasd + arrows


# ---- onboard copies and layer presets -------------------------------------------------
# The onboard editor's view shows each onboard model in a frame of fixed size (the model's
# "onboardViewSize" in modelTraits.json). Its copy of the layout keeps the model's grid,
# so the key order of the onboard key stream is the device's own, with the key positions
# fitted into that frame.
ONBOARD_OUT = os.path.join(OUT, "onboardDeviceConfig")
ONBOARD_MARGIN = 8


def onboard_fitted(model, width, height):
    """The model's own geometry, scaled to fill the view and centred in it."""
    uw = max(x + w for x, _, w, _ in model.geometry.values())
    uh = max(y + h for _, y, _, h in model.geometry.values())
    pitch = int(min((width - 2 * ONBOARD_MARGIN) / uw, (height - 2 * ONBOARD_MARGIN) / uh))
    ox = (width - round(uw * pitch)) // 2
    oy = (height - round(uh * pitch)) // 2
    rects = {}
    for name, (x, y, w, h) in model.geometry.items():
        rects[name] = (ox + round(x * pitch), oy + round(y * pitch),
                       round(w * pitch) - GAP, round(h * pitch) - GAP)
    return rects


def onboard_split(width, height):
    """The 60 % board in a narrow view: its left half above its right half, each on five
    rows, as a split keyboard is drawn. Widths are in key units."""
    halves = [
        [[("Esc", 1)] + [(n, 1) for n in NUMBER_ROW[1:7]],
         [("Tab", 1.5)] + [(n, 1) for n in TOP_LETTERS[:5]],
         [("Caps Lock", 1.75)] + [(n, 1) for n in HOME_LETTERS[:5]],
         [("Left Shift", 2.25)] + [(n, 1) for n in BOTTOM_LETTERS[:5]],
         [("Left Ctrl", 1.25), ("Left Win", 1.25), ("Left Alt", 1.25), ("Space", 3.5)]],
        [[(n, 1) for n in NUMBER_ROW[7:]] + [("Backspace", 2)],
         [(n, 1) for n in TOP_LETTERS[5:]] + [("\\|", 1.5)],
         [(n, 1) for n in HOME_LETTERS[5:]] + [("'\"", 1), ("Enter", 2.25)],
         [(n, 1) for n in BOTTOM_LETTERS[5:]] + [("Right Shift", 2.75)],
         [("Right Alt", 1.25), ("FN1", 1.25), ("Context Menu", 1.25), ("Right Ctrl", 1.25)]],
    ]
    widest = max(sum(w for _, w in r) for half in halves for r in half)
    unit = int((width - 2 * ONBOARD_MARGIN) / widest)
    block_gap = 8
    row_h = (height - 2 * 6 - block_gap) // 10
    ox = (width - round(widest * unit)) // 2
    rects = {}
    for b, half in enumerate(halves):
        top = 6 + b * (5 * row_h + block_gap)
        for r, keys_of_row in enumerate(half):
            # The left half starts at the left edge, the right half ends at the right edge.
            x = 0 if b == 0 else widest - sum(w for _, w in keys_of_row)
            for name, w in keys_of_row:
                rects[name] = (ox + round(x * unit), top + r * row_h, round(w * unit) - GAP,
                               row_h - GAP)
                x += w
    return rects


def write_onboard_layout(name, intro, grid, rects):
    nl = "\r\n"
    lines = ["{", '\t"Keyboard": {', '\t\t"KeyboardIntroduction": %s,' % jstr(intro),
             '\t\t"supportOnboard": 1,', '\t\t"flag": "true"', "\t},"]
    for r, cells in enumerate(grid, 1):
        assert len(cells) == COLUMNS
        lines.append('\t"EveryKeyInfo_Row0%d": [' % r)
        entries = []
        for c in cells:
            if not c:
                entries.append("\t\t" + placeholder())
                continue
            usage, vk, character = KEYS[c]
            x, y, w, h = rects[c]
            entries.append('\t\t{"PosX": %d, "PosY": %d, "Width": %d, "Height": %d, "Dec": %s, '
                           '"qtDec": %s, "Character": %s}'
                           % (x, y, w, h, num(usage), num(vk), jstr(character)))
        lines.append((","+nl).join(entries))
        lines.append("\t]," if r < 6 else "\t]")
    lines.append("}")
    with open(os.path.join(ONBOARD_OUT, "KeyInfo_%s.config" % name), "w", newline="") as f:
        f.write(nl.join(lines) + nl)


# What a key sends in each preset: usage of the key at that position.
MAC_SWAP = {"Left Win": "Left Alt", "Left Alt": "Left Win", "Right Alt": "Right Win"}
DVORAK = dict(zip(
    ["-_", "=+"] + TOP_LETTERS + HOME_LETTERS + ["'\""] + BOTTOM_LETTERS,
    ["[{", "]}", "'\"", ",<", ".>", "P", "Y", "F", "G", "C", "R", "L", "/?", "=+",
     "A", "O", "E", "U", "I", "D", "H", "T", "N", "S", "-_",
     "; :", "Q", "J", "K", "X", "B", "M", "W", "V", "Z"]))
USAGE_EXTRA = {"Right Win": 231}


def sent_usage(layout, name):
    target = name
    if layout == "Mac":
        target = MAC_SWAP.get(name, name)
    elif layout == "Dvorak":
        target = DVORAK.get(name, name)
    return USAGE_EXTRA[target] if target in USAGE_EXTRA else KEYS[target][0]


def record(code, char, op, repeat, mode, value):
    return ('<item keyCode="%s" keyChar="%s" operateType="%s" repeatNum="%s" mode="%s" '
            'Value="%s" />' % (code, xml_escape(char), op, repeat, mode, value))


def preset_records(grid, layout, dedicated_fn1):
    out = []
    for cells in grid:
        for name in cells:
            if not name:
                out.append(record(-1, "-", -1, 0, 0, 0))
            elif name == "Fn":
                out.append(record(-10, "Fn", 0, 1, 1, -10))
            elif name == "FN1":
                out.append(record(251, "FN1", 0, 1, 1, -20))
            elif dedicated_fn1 and KEYS[name][0] in (38, 39):
                usage = KEYS[name][0]
                out.append(record(usage, code_name(name), 2, 1, 1, "2,%d" % usage))
            else:
                out.append(record(KEYS[name][0], code_name(name), 0, 1, 1,
                                  sent_usage(layout, name)))
    return out


# The FN1 map that comes with each preset: media keys on F7 to F12 (numbers 7 to = where
# a board has no F row). The editor takes only the first map of a preset.
FN1_MEDIA = [(5, "F7", "7&"), (3, "F8", "8*"), (4, "F9", "9("), (2, "F10", "0)"),
             (1, "F11", "-_"), (0, "F12", "=+")]


def fn1_records(grid, dedicated_fn1):
    names = {n for cells in grid for n in cells if n}
    out = []
    for value, fkey, fallback in FN1_MEDIA:
        key = fkey if fkey in names else fallback
        out.append(record(KEYS[key][0], code_name(key), 3, 1, 1, value))
    if dedicated_fn1:
        out.append(record(251, "FN1", 0, 1, 1, -20))
        out.append(record(41, "Esc", 0, 1, 1, 41))
    else:
        out.append(record(-10, "Fn", 0, 1, 1, -10))
    return out


def config_lines(index, name, records):
    i1, i2, i3 = " " * 4, " " * 8, " " * 12
    lines = [i1 + '<config index="%d" name="%s" proFileAppName="" proFileAppIco="">'
             % (index, name),
             i2 + '<light0 usingIndex="2" ledOpenOrClose="0" SynchronizeStatus="0" />',
             i2 + '<light1 usingIndex="2" />', i2 + '<light2 usingIndex="2" />',
             i2 + "<customColor />", i2 + "<customLight />", i2 + "<ribbon />",
             i2 + "<onboardBinding />", i2 + "<macro>"]
    lines += [i3 + r for r in records]
    lines += [i2 + "</macro>", i2 + "<dpi />", i2 + "<function>",
              i3 + '<Setting feature1="0" feature2="0" feature3="0" feature4="1" />',
              i2 + "</function>", i2 + "<bindMacro />", i1 + "</config>"]
    return lines


def write_presets(name, grid, dedicated_fn1):
    nl = "\r\n"
    for first, layout in ((1, "QWERTY"), (2, "Mac"), (3, "Dvorak")):
        lines = ['<?xml version="1.0" encoding="UTF-8" ?>', '<Parameters profileIndex="1">']
        lines += config_lines(first, "Profile_" + layout,
                              preset_records(grid, layout, dedicated_fn1))
        lines += config_lines(first + 3, "Profile_%s_FN1" % layout,
                              fn1_records(grid, dedicated_fn1))
        lines.append("</Parameters>")
        path = os.path.join(ONBOARD_OUT, "%s_Def%s.xml" % (name, layout))
        with open(path, "w", newline="") as f:
            f.write(nl.join(lines) + nl)


def write_onboard(by_name):
    os.makedirs(ONBOARD_OUT, exist_ok=True)
    with open(os.path.join(OUT, "modelTraits.json")) as f:
        traits = json.load(f)["models"]
    for name in ("VK108", "VK84", "VK61"):
        m = by_name[name]
        width, height = traits[name]["onboardViewSize"]
        dedicated = traits[name].get("onboardRole") == "dedicatedFn1"
        if dedicated:
            grid = [[("FN1" if c == "Fn" else c) for c in cells] for cells in m.grid]
            rects = onboard_split(width, height)
        else:
            grid = m.grid
            rects = onboard_fitted(m, width, height)
        visible = [c for cells in grid for c in cells if c]
        assert set(visible) == set(rects), (name, set(visible) ^ set(rects))
        for x, y, w, h in rects.values():
            assert x >= 0 and y >= 0 and x + w <= width and y + h <= height, name
        write_onboard_layout(name, m.intro, grid, rects)
        write_presets(name, grid, dedicated)


def main():
    models = [vk108(), vk98(), vk84(), vk68(), vk61()]
    key_counts = {"VK108": 104, "VK98": 98, "VK84": 84, "VK68": 68, "VK61": 61}
    for m in models:
        visible = [c for cells in m.grid for c in cells if c]
        assert len(visible) == key_counts[m.name], (m.name, len(visible))
        assert len(set(visible)) == len(visible), m.name
        assert set(visible) == set(m.geometry), (m.name, set(visible) ^ set(m.geometry))
        write_layout(m)
    by_name = {m.name: m for m in models}
    write_onboard(by_name)

    def block_of(m):
        if m.name == "VK98":  # the ISO board's key in the backslash slot is Non-US #
            return [n if n != "\\|" else "#~" for n in LETTER_BLOCK]
        return LETTER_BLOCK

    for suffix, model in (("", "VK108"), ("_98", "VK98"), ("_84", "VK84"), ("_68", "VK68"),
                          ("_61", "VK61")):
        m = by_name[model]
        red = WASD + ([] if model == "VK61" else ARROWS)
        write_custom_defaults("customLightDefaultConfig%s.xml" % suffix,
                              [slots_of(m, block_of(m)), slots_of(m, red)])
    # Key counts without a model of ours keep the standard positions of those boards.
    for suffix in ("_82", "_83"):
        write_custom_defaults("customLightDefaultConfig%s.xml" % suffix,
                              list(fixed_slots(15, 14)))
    pad = [("Num 7", 2, 3), ("Num 8", 2, 4), ("Num 9", 2, 5), ("Num 4", 3, 3), ("Num 5", 3, 4),
           ("Num 6", 3, 5), ("Num 1", 4, 3), ("Num 2", 4, 4), ("Num 3", 4, 5), ("Num 0", 5, 3),
           ("Num .Del", 5, 5)]
    arrows = [("Up", 4, 1), ("Left", 5, 0), ("Down", 5, 1), ("Right", 5, 2)]
    write_custom_defaults("customLightDefaultConfig_34.xml", [pad, arrows])
    return 0


if __name__ == "__main__":
    sys.exit(main())
