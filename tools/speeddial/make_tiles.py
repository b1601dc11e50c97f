#!/usr/bin/env python3
"""Draws the three default speed-dial snapshots: 256 x 188 pixel, 24-bit Windows
bitmaps with a plain background, a lighter title band and a framed page block, each
in its own colour. Run from the source root; it writes assets/speeddial/*.bmp."""
import pathlib
import struct

WIDTH, HEIGHT = 256, 188
TILES = {
    "QUILLMEREWEBBITMAP": ((46, 84, 122), (214, 228, 240)),
    "FORUMWEBBITMAP": ((58, 110, 72), (220, 238, 222)),
    "FAQWEBBITMAP": ((122, 82, 46), (242, 230, 214)),
}


def pixel(x, y, dark, light):
    # y counts from the top here; the file stores rows bottom-up.
    if y < 28:
        return dark
    if 16 <= x < WIDTH - 16 and 44 <= y < HEIGHT - 16:
        edge = x in (16, WIDTH - 17) or y in (44, HEIGHT - 17)
        return dark if edge else (255, 255, 255)
    return light


def bitmap(dark, light):
    row_size = WIDTH * 3  # already a multiple of four
    rows = []
    for y in range(HEIGHT - 1, -1, -1):
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y, dark, light)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, row_size * HEIGHT, 2835, 2835, 0, 0)
    return header + info + data


def main():
    out = pathlib.Path("assets/speeddial")
    out.mkdir(parents=True, exist_ok=True)
    for name, (dark, light) in TILES.items():
        (out / f"{name}.bmp").write_bytes(bitmap(dark, light))


if __name__ == "__main__":
    main()
