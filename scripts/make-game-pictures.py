#!/usr/bin/env python3
"""Writes Korvad's four game pictures, placeable Windows metafiles of our own:
a logo for El Gordo and one for Euromillones, each also turned a quarter clockwise
for slips laid out upright. Run it again after changing a drawing; the files it
writes are committed under assets/korvad/.

    python3 scripts/make-game-pictures.py [folder]
"""

import os
import struct
import sys

INCH = 1440  # one unit a twip


def rgb(r, g, b):
    return r | (g << 8) | (b << 16)


def record(function, *words):
    body = b"".join(struct.pack("<h", w) if w < 0x8000 else struct.pack("<H", w) for w in words)
    return struct.pack("<IH", 3 + len(words), function) + body


class Metafile:
    """A drawing of width x height twips; a turned one maps each point a quarter
    clockwise, so (x, y) lands on (height - y, x) of a height x width frame."""

    def __init__(self, width, height, turned):
        self.width, self.height, self.turned = width, height, turned
        self.records = []
        self.objects = 0
        self.most_objects = 0

    def point(self, x, y):
        return (self.height - y, x) if self.turned else (x, y)

    def box(self, left, top, right, bottom):
        (x1, y1), (x2, y2) = self.point(left, top), self.point(right, bottom)
        return min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2)

    def frame(self):
        return (self.height, self.width) if self.turned else (self.width, self.height)

    # The object table takes the lowest free slot; every drawing call below creates
    # its pen and brush, uses them and deletes them, so slots 0 and 1 are enough.
    def _with_tools(self, colour, draw):
        self.records.append(record(0x02FA, 0, 0, 0, colour & 0xFFFF, colour >> 16))  # pen, solid, 1 unit
        self.records.append(record(0x02FC, 0, colour & 0xFFFF, colour >> 16, 0))  # solid brush
        self.most_objects = max(self.most_objects, 2)
        self.records.append(record(0x012D, 0))
        self.records.append(record(0x012D, 1))
        self.records.append(draw)
        self.records.append(record(0x01F0, 0))
        self.records.append(record(0x01F0, 1))

    def rectangle(self, colour, left, top, right, bottom):
        l, t, r, b = self.box(left, top, right, bottom)
        self._with_tools(colour, record(0x041B, b, r, t, l))

    def ellipse(self, colour, left, top, right, bottom):
        l, t, r, b = self.box(left, top, right, bottom)
        self._with_tools(colour, record(0x0418, b, r, t, l))

    def polygon(self, colour, points):
        words = [len(points)]
        for x, y in points:
            words += list(self.point(x, y))
        self._with_tools(colour, record(0x0324, *words))

    def bytes(self):
        w, h = self.frame()
        body = [record(0x020B, 0, 0), record(0x020C, h, w)]  # window origin, extent (y, x)
        body += self.records
        body.append(record(0x0000))
        words = (18 + sum(len(r) for r in body)) // 2
        largest = max(len(r) for r in body) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, self.most_objects, largest, 0)
        placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, w, h, INCH, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + b"".join(body)


def gordo(turned):
    # 4 x 2 cm: a green field, a fat golden coin with a red band and a ribbon.
    m = Metafile(2268, 1134, turned)
    m.rectangle(rgb(0, 122, 61), 0, 0, 2268, 1134)
    m.rectangle(rgb(255, 255, 255), 60, 60, 2208, 1074)
    m.rectangle(rgb(0, 122, 61), 120, 120, 2148, 1014)
    m.ellipse(rgb(255, 196, 0), 240, 170, 1034, 964)
    m.ellipse(rgb(200, 16, 46), 400, 330, 874, 804)
    m.rectangle(rgb(255, 196, 0), 1200, 300, 2040, 480)
    m.rectangle(rgb(255, 255, 255), 1200, 560, 1900, 700)
    m.polygon(rgb(200, 16, 46), [(1200, 800), (2040, 800), (1900, 900), (2040, 1000), (1200, 1000)])
    return m


def euromillones(turned):
    # 5 x 2 cm: a deep blue field, a ring of gold stars and a white diamond.
    m = Metafile(2835, 1134, turned)
    m.rectangle(rgb(0, 51, 153), 0, 0, 2835, 1134)
    m.ellipse(rgb(255, 204, 0), 180, 120, 1074, 1014)
    m.ellipse(rgb(0, 51, 153), 300, 240, 954, 894)
    for cx, cy in [(627, 190), (900, 567), (627, 944), (354, 567)]:
        m.polygon(rgb(255, 204, 0), [(cx, cy - 90), (cx + 90, cy), (cx, cy + 90), (cx - 90, cy)])
    m.polygon(rgb(255, 255, 255), [(1900, 150), (2450, 567), (1900, 984), (1350, 567)])
    m.rectangle(rgb(230, 0, 40), 1750, 500, 2050, 634)
    return m


PICTURES = {
    "Gordo.wmf": gordo(False),
    "Gordo90.wmf": gordo(True),
    "Euromillones.WMF": euromillones(False),
    "Euromillones90.WMF": euromillones(True),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "korvad")
    os.makedirs(folder, exist_ok=True)
    for name, picture in PICTURES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(picture.bytes())


if __name__ == "__main__":
    main()
