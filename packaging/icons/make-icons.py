#!/usr/bin/env python3
"""Draws the program icon once and writes it in the three forms the release needs.

A white chart card holds five bars of rising height, one per sorting procedure: a list
after sorting.  Every shape sits on the 32 x 32 pixel grid and uses the standard
16-colour palette, so the scalable SVG and the 16-colour bitmaps show the same picture.

    python3 packaging/icons/make-icons.py     # rewrites the files beside this script

Writes scalable/ID.svg (desktop menus), 32x32/ID.png (window icon and small menus,
4-bit palette) and sortdemo.ico (Windows executable, 4 bits per pixel).  Only the
standard library is used; the outputs are committed, so building needs no Python.
"""

import pathlib
import struct
import zlib

APP_ID = "io.github.sortdemo.SortDemo"
SIZE = 32

# The standard 16-colour palette; index 0 is left transparent in the bitmaps.
PALETTE = {
    "clear": (0, 0, 0),
    "black": (0x00, 0x00, 0x00),
    "maroon": (0x80, 0x00, 0x00),
    "green": (0x00, 0x80, 0x00),
    "olive": (0x80, 0x80, 0x00),
    "navy": (0x00, 0x00, 0x80),
    "teal": (0x00, 0x80, 0x80),
    "gray": (0x80, 0x80, 0x80),
    "silver": (0xC0, 0xC0, 0xC0),
    "red": (0xFF, 0x00, 0x00),
    "lime": (0x00, 0xFF, 0x00),
    "yellow": (0xFF, 0xFF, 0x00),
    "blue": (0x00, 0x00, 0xFF),
    "aqua": (0x00, 0xFF, 0xFF),
    "white": (0xFF, 0xFF, 0xFF),
}
INDEX = {name: i for i, name in enumerate(PALETTE)}
assert len(PALETTE) <= 16

CARD = (1, 1, 30, 30)          # x, y, width, height of the chart card
BASELINE = 28                  # the row the bars stand on
BAR_WIDTH = 4
BAR_LEFT = 4
BAR_PITCH = BAR_WIDTH + 1      # one pixel of card between bars
BAR_STEP = 4                   # each bar is this much taller than the one before
# (light face, shaded right edge) per bar, left to right
BAR_COLOURS = [("red", "maroon"), ("yellow", "olive"), ("lime", "green"),
               ("aqua", "teal"), ("blue", "navy")]


def shapes():
    """The picture as filled pixel rectangles (x, y, w, h, colour), back to front."""
    x, y, w, h = CARD
    yield (x, y, w, h, "gray")                       # card frame
    yield (x + 1, y + 1, w - 2, h - 2, "white")      # card face
    for step in range(1, len(BAR_COLOURS) + 1):      # faint grid lines level with the bar tops
        yield (3, BASELINE - step * BAR_STEP, 26, 1, "silver")
    yield (3, 4, 1, BASELINE - 4, "black")           # value axis
    yield (3, BASELINE, 26, 1, "black")              # baseline
    for i, (face, edge) in enumerate(BAR_COLOURS):
        left = BAR_LEFT + i * BAR_PITCH
        height = (i + 1) * BAR_STEP
        top = BASELINE - height
        yield (left, top, BAR_WIDTH - 1, height, face)
        yield (left + BAR_WIDTH - 1, top, 1, height, edge)


def card_corners():
    x, y, w, h = CARD
    return [(x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)]


def raster():
    pixels = [[INDEX["clear"]] * SIZE for _ in range(SIZE)]
    for x, y, w, h, colour in shapes():
        for row in range(y, y + h):
            for col in range(x, x + w):
                pixels[row][col] = INDEX[colour]
    for col, row in card_corners():                  # round the card's corners
        pixels[row][col] = INDEX["clear"]
    return pixels


def hex_colour(name):
    return "#%02x%02x%02x" % PALETTE[name]


def svg():
    x, y, w, h = CARD
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        '  <title>Test der Effizienz von Sortierverfahren</title>',
        # the frame is a stroke half a pixel inside the card, so it lands on the same pixels
        f'  <rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="1.5" '
        f'fill="{hex_colour("white")}" stroke="{hex_colour("gray")}"/>',
    ]
    for sx, sy, sw, sh, colour in list(shapes())[2:]:
        lines.append(f'  <rect x="{sx}" y="{sy}" width="{sw}" height="{sh}" '
                     f'fill="{hex_colour(colour)}"/>')
    lines.append('</svg>')
    return "\n".join(lines) + "\n"


def nibbles(row):
    return bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colours = list(PALETTE.values()) + [(0, 0, 0)] * (16 - len(PALETTE))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)   # 4-bit palette
    raw = b"".join(b"\x00" + nibbles(row) for row in pixels)     # filter 0 per row
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"PLTE", b"".join(bytes(c) for c in colours))
            + chunk(b"tRNS", b"\x00")                            # index 0 transparent
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico(pixels):
    colours = list(PALETTE.values()) + [(0, 0, 0)] * (16 - len(PALETTE))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    bottom_up = list(reversed(pixels))
    xor = b"".join(nibbles(row) for row in bottom_up)
    mask = b""                                       # 1 = transparent, rows padded to 4 bytes
    for row in bottom_up:
        bits = 0
        for p in row:
            bits = (bits << 1) | (p == INDEX["clear"])
        mask += struct.pack(">I", bits)
    # a bitmap in an icon counts the mask rows into its height
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                       len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    here = pathlib.Path(__file__).resolve().parent
    pixels = raster()
    (here / "scalable").mkdir(exist_ok=True)
    (here / "32x32").mkdir(exist_ok=True)
    (here / "scalable" / f"{APP_ID}.svg").write_text(svg(), encoding="utf-8")
    (here / "32x32" / f"{APP_ID}.png").write_bytes(png(pixels))
    (here / "sortdemo.ico").write_bytes(ico(pixels))


if __name__ == "__main__":
    main()
