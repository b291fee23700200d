#!/usr/bin/env python3
"""Writes the firmware images (resources/images/UpdateHex/<model>.hex), one per keyboard
model that can be updated, and the resource file that compiles them in.

The outputs are committed; run this again after changing a model's firmware entry:
    python3 tools/make_firmware.py

The images are synthetic: a block of deterministic pseudo-random "code" from address 0
and the 78-byte firmware info block at the chip family's address (build date, build
time, and the info text with the six fields the keyboard also reports: chip family,
three identifiers, model name, version). Written as Intel HEX with CR LF line ends,
upper-case digits, 16-byte data records (the last record of a run may be shorter), one
extended linear address record of 0000, one start linear address record and the
end-of-file record.
"""

import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "images", "UpdateHex")
QRC = os.path.join(ROOT, "resources", "firmware.qrc")

# Chip family -> (image size, address of the info block). "VCA108" is the text the VK108
# reports in place of a chip name (modelTraits.json, "firmwareChipFamily"); it takes the
# geometry of the "SN" family.
GEOMETRY = {
    "M252": (0x10000, 0xFE00),
    "NUC": (0x8000, 0x7E00),
    "NUC121": (0x8000, 0x7E00),
    "SN": (0x7800, 0x76A4),
    "VCA108": (0x7800, 0x76A4),
}

# model -> (chip family, identifier 1, 2, 3, version, code size in bytes)
MODELS = {
    "VK108": ("VCA108", "0001", "0002", "0003", "V1.02.00", 0x2345),
    "VK98": ("M252", "0A21", "0098", "EU", "V2.01.04", 0x3A07),
    "VK84": ("NUC121", "0B12", "0084", "US", "V1.10.00", 0x1F11),
    "VK68": ("NUC", "0B12", "0068", "US", "V1.07.02", 0x1C00),
    "VK61": ("SN", "0C33", "0061", "JP", "V3.00.01", 0x1803),
}

BUILD_DATE = b"Dec 12 2026"
BUILD_TIME = b"10:00:00"
START_ADDRESS = 0x000000C1


def record(rtype, offset, data):
    body = bytes([len(data), (offset >> 8) & 0xFF, offset & 0xFF, rtype]) + bytes(data)
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper() + "\r\n"


def data_records(address, data):
    lines = []
    for i in range(0, len(data), 16):
        lines.append(record(0x00, address + i, data[i:i + 16]))
    return lines


def info_block(model):
    family, id1, id2, id3, version, _ = MODELS[model]
    text = ",".join([family, id1, id2, id3, model, version]).encode("ascii")
    assert len(text) < 50 and len(BUILD_DATE) < 12 and len(BUILD_TIME) < 16
    return (BUILD_DATE.ljust(12, b"\0") + BUILD_TIME.ljust(16, b"\0")
            + text.ljust(50, b"\0"))


def image_text(model):
    family, _, _, _, _, code_size = MODELS[model]
    size, info_at = GEOMETRY[family]
    rng = random.Random("velmark-" + model)
    code = bytes(rng.randrange(256) for _ in range(code_size))
    block = info_block(model)
    assert code_size <= info_at and info_at + len(block) <= size
    lines = [record(0x04, 0, b"\x00\x00")]
    lines += data_records(0, code)
    lines += data_records(info_at, block)
    lines.append(record(0x05, 0, START_ADDRESS.to_bytes(4, "big")))
    lines.append(record(0x01, 0, b""))
    return "".join(lines)


def main():
    os.makedirs(OUT, exist_ok=True)
    for model in MODELS:
        with open(os.path.join(OUT, model + ".hex"), "w", newline="") as f:
            f.write(image_text(model))
    with open(QRC, "w", newline="\n") as f:
        f.write("<RCC>\n    <qresource prefix=\"/\">\n")
        for model in MODELS:
            f.write("        <file>images/UpdateHex/%s.hex</file>\n" % model)
        f.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
