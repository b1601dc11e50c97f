#!/usr/bin/python3
"""Builds the two built-in icon-set packages from Debian's icon themes.

The small default set ("Fugue", package FUGUEICONS.zip) comes from the Tango
theme (tango-icon-theme), the large set ("FatCow", package FATCOWICONS.zip)
from the Oxygen theme (oxygen-icon-theme). icon-map.tsv says, for every icon
number, what the program shows it for, which theme pictures stand for it and
its size in each set; a number without a theme picture gets a drawn one.

The packages are committed, so a build never needs the themes; run this again
only after changing the map:

    apt-get install tango-icon-theme oxygen-icon-theme python3-pil
    tools/iconsets/make_iconsets.py

Writes assets/iconsets/FUGUEICONS.zip, FATCOWICONS.zip and SOURCES.tsv (the
theme file or drawing behind every packaged file). The output is byte-for-byte
reproducible from the same inputs.
"""

import io
import math
import os
import struct
import sys
import zipfile

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "iconsets")

# The icon numbers that also have an ICO file, for places that need an icon
# file rather than a picture (the taskbar's task list).
ICO_NUMBERS = (27, 35, 51, 75, 83, 113, 119, 121, 147, 149, 170)

SETS = (
    # name, package, theme root, sizes the theme ships as PNG, map column, ICO size
    ("Fugue", "FUGUEICONS", "/usr/share/icons/Tango", (16, 22, 24, 32), 3, 16),
    ("FatCow", "FATCOWICONS", "/usr/share/icons/oxygen/base", (16, 22, 32, 48, 64, 128, 256), 4, 32),
)

FIXED_TIME = (1980, 1, 1, 0, 0, 0)
SUPERSAMPLE = 8


def read_map():
    rows = []
    with open(os.path.join(HERE, "icon-map.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, subject, picture, small, large = line.rstrip("\n").split("\t")
            rows.append((int(number), subject, picture.split("|"), small, large))
    if [r[0] for r in rows] != list(range(1, 241)):
        sys.exit("icon-map.tsv must list the numbers 1 to 240 in order")
    return rows


def parse_size(text):
    w, h = text.split("x")
    return int(w), int(h)


def find_theme_file(root, sizes, name, want):
    """The theme's PNG of that name at the smallest size that covers want."""
    candidates = [s for s in sizes if s >= want] or [max(sizes)]
    for size in sorted(candidates) + sorted(set(sizes) - set(candidates), reverse=True):
        folder = os.path.join(root, "%dx%d" % (size, size))
        if not os.path.isdir(folder):
            continue
        for category in sorted(os.listdir(folder)):
            path = os.path.join(folder, category, name + ".png")
            if os.path.isfile(path):
                return os.path.realpath(path)
    return None


def fit(image, size):
    """The picture scaled to fit size, centred on a transparent canvas."""
    w, h = size
    image = image.convert("RGBA")
    scale = min(w / image.width, h / image.height)
    fw, fh = max(1, round(image.width * scale)), max(1, round(image.height * scale))
    if (fw, fh) != image.size:
        image = image.resize((fw, fh), Image.LANCZOS)
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    canvas.alpha_composite(image, ((w - fw) // 2, (h - fh) // 2))
    return canvas


# Drawn pictures, painted at a multiple of the target size and scaled down so
# the edges are smooth. Each takes a draw object, the canvas side s and an
# argument from the map.

def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (round(r * 255), round(g * 255), round(b * 255), 255)


def draw_neutral(d, w, h, _):
    s = min(w, h)
    x0, y0 = (w - s) / 2, (h - s) / 2
    d.rounded_rectangle((x0 + s * .12, y0 + s * .12, x0 + s * .88, y0 + s * .88), s * .18,
                        fill=(236, 236, 236, 255), outline=(128, 128, 128, 255), width=max(1, round(s * .07)))
    d.ellipse((x0 + s * .38, y0 + s * .38, x0 + s * .62, y0 + s * .62), fill=(128, 128, 128, 255))


def draw_progress(d, w, h, arg):
    step = int(arg)
    s = min(w, h)
    box = ((w - s) / 2 + s * .1, (h - s) / 2 + s * .1, (w + s) / 2 - s * .1, (h + s) / 2 - s * .1)
    d.ellipse(box, fill=(255, 255, 255, 255), outline=(52, 101, 164, 255), width=max(1, round(s * .07)))
    if step >= 8:
        d.ellipse(box, fill=(78, 154, 6, 255))
    elif step > 0:
        d.pieslice(box, -90, -90 + step * 45, fill=(52, 101, 164, 255))


def draw_spinner(d, w, h, arg):
    frame = int(arg)
    s = min(w, h)
    cx, cy, r = w / 2, h / 2, s * .34
    for i in range(8):
        a = (i - 2) * math.pi / 4
        shade = 60 + ((i - frame) % 8) * 24
        dot = s * .09
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        d.ellipse((x - dot, y - dot, x + dot, y + dot), fill=(shade, shade, shade, 255))


def draw_playing(d, w, h, arg):
    frame = int(arg)
    s = min(w, h)
    bars = 4
    bw = s * .16
    gap = (s - bars * bw) / (bars + 1)
    for i in range(bars):
        level = .25 + .65 * (0.5 + 0.5 * math.sin(frame * 2 * math.pi / 19 * (i + 1) + i))
        x = gap + i * (bw + gap)
        d.rectangle((x, s * (.92 - .8 * level), x + bw, s * .92), fill=(78, 154, 6, 255))


def draw_label(d, w, h, arg):
    colour = hsv(int(arg) / 20.0, .75, .9)
    s = min(w, h)
    d.polygon([(s * .12, s * .22), (s * .62, s * .22), (s * .9, s * .5), (s * .62, s * .78), (s * .12, s * .78)],
              fill=colour, outline=(60, 60, 60, 255))
    d.ellipse((s * .22, s * .44, s * .34, s * .56), fill=(255, 255, 255, 255))


def draw_thumb(d, w, h, _):
    s = min(w, h)
    d.polygon([(s * .25, s * .1), (s * .75, s * .1), (s * .75, s * .62), (s * .5, s * .9), (s * .25, s * .62)],
              fill=(114, 159, 207, 255), outline=(32, 74, 135, 255), width=max(1, round(s * .06)))


def draw_side(d, w, h, side):
    s = min(w, h)
    outer = (s * .08, s * .15, s * .92, s * .85)
    d.rectangle(outer, fill=(255, 255, 255, 255), outline=(85, 87, 83, 255), width=max(1, round(s * .06)))
    x0, y0, x1, y1 = outer
    band = {"top": (x0, y0, x1, y0 + (y1 - y0) * .3), "bottom": (x0, y1 - (y1 - y0) * .3, x1, y1),
            "left": (x0, y0, x0 + (x1 - x0) * .3, y1), "right": (x1 - (x1 - x0) * .3, y0, x1, y1)}[side]
    d.rectangle(band, fill=(52, 101, 164, 255))


def draw_cookie(d, w, h, _):
    s = min(w, h)
    d.ellipse((s * .1, s * .1, s * .9, s * .9), fill=(193, 125, 17, 255), outline=(143, 89, 2, 255),
              width=max(1, round(s * .06)))
    for x, y in ((.35, .35), (.6, .3), (.55, .6), (.3, .62), (.7, .52)):
        d.ellipse((s * (x - .06), s * (y - .06), s * (x + .06), s * (y + .06)), fill=(70, 40, 10, 255))


def draw_hat(d, w, h, _):
    s = min(w, h)
    d.ellipse((s * .05, s * .55, s * .95, s * .8), fill=(46, 52, 54, 255))
    d.rounded_rectangle((s * .25, s * .2, s * .75, s * .68), s * .08, fill=(46, 52, 54, 255))
    d.rectangle((s * .25, s * .52, s * .75, s * .6), fill=(204, 0, 0, 255))


def draw_onion(d, w, h, _):
    s = min(w, h)
    purple = (117, 80, 123, 255)
    d.ellipse((s * .15, s * .25, s * .85, s * .92), fill=(173, 127, 168, 255), outline=purple,
              width=max(1, round(s * .06)))
    d.ellipse((s * .3, s * .4, s * .7, s * .9), outline=purple, width=max(1, round(s * .05)))
    d.line((s * .5, s * .08, s * .5, s * .28), fill=(78, 154, 6, 255), width=max(1, round(s * .08)))


def draw_qrcode(d, w, h, _):
    s = min(w, h)
    cell = s / 9
    pattern = ["111101111", "101001101", "111011111", "000101000", "110110101",
               "001011010", "111100101", "101011011", "111010110"]
    d.rectangle((0, 0, s, s), fill=(255, 255, 255, 255))
    for y, row in enumerate(pattern):
        for x, bit in enumerate(row):
            if bit == "1":
                d.rectangle((x * cell, y * cell, (x + 1) * cell, (y + 1) * cell), fill=(0, 0, 0, 255))


def draw_feed(d, w, h, _):
    s = min(w, h)
    orange, white = (245, 121, 0, 255), (255, 255, 255, 255)
    d.rounded_rectangle((s * .08, s * .08, s * .92, s * .92), s * .16, fill=orange)
    d.ellipse((s * .2, s * .66, s * .34, s * .8), fill=white)
    for r in (.38, .6):
        d.arc((s * (.27 - r), s * (.73 - r), s * (.27 + r), s * (.73 + r)), 270, 360, fill=white,
              width=max(1, round(s * .1)))


def draw_unlocked(d, w, h, _):
    s = min(w, h)
    d.arc((s * .45, s * .08, s * .85, s * .55), 180, 360, fill=(136, 138, 133, 255), width=max(1, round(s * .1)))
    d.line((s * .49, s * .3, s * .49, s * .45), fill=(136, 138, 133, 255), width=max(1, round(s * .1)))
    d.rounded_rectangle((s * .12, s * .45, s * .62, s * .9), s * .06, fill=(237, 212, 0, 255),
                        outline=(196, 160, 0, 255), width=max(1, round(s * .05)))


def draw_user(d, w, h, _):
    s = min(w, h)
    d.rectangle((0, 0, w, h), fill=(238, 238, 236, 255))
    d.ellipse((s * .32, s * .14, s * .68, s * .5), fill=(136, 138, 133, 255))
    d.pieslice((s * .14, s * .56, s * .86, s * 1.28), 180, 360, fill=(136, 138, 133, 255))


def draw_page(d, w, h, _):
    d.rounded_rectangle((w * .03, h * .04, w * .97, h * .96), min(w, h) * .04, fill=(255, 255, 255, 255),
                        outline=(136, 138, 133, 255), width=max(1, round(min(w, h) * .02)))
    d.rectangle((w * .03, h * .04, w * .97, h * .16), fill=(114, 159, 207, 255))
    d.rectangle((w * .1, h * .26, w * .45, h * .62), fill=(211, 215, 207, 255))
    for i in range(5):
        y = h * (.28 + i * .1)
        d.rectangle((w * .52, y, w * .9, y + h * .04), fill=(186, 189, 182, 255))
    d.rectangle((w * .1, h * .72, w * .9, h * .76), fill=(186, 189, 182, 255))
    d.rectangle((w * .1, h * .82, w * .7, h * .86), fill=(186, 189, 182, 255))


DRAWINGS = {
    "neutral": draw_neutral, "progress": draw_progress, "spinner": draw_spinner, "playing": draw_playing,
    "label": draw_label, "thumb": draw_thumb, "side": draw_side, "cookie": draw_cookie, "hat": draw_hat,
    "onion": draw_onion, "qrcode": draw_qrcode, "feed": draw_feed, "unlocked": draw_unlocked,
    "user": draw_user, "page": draw_page,
}


def drawn(kind, size):
    name, _, arg = kind.partition(":")
    w, h = size
    big = Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))
    DRAWINGS[name](ImageDraw.Draw(big), w * SUPERSAMPLE, h * SUPERSAMPLE, arg)
    return big.resize(size, Image.LANCZOS)


def picture(names, root, sizes, size):
    """The picture for one number at one size, and where it came from."""
    for name in names:
        if name.startswith("draw:"):
            return drawn(name[5:], size), name
        path = find_theme_file(root, sizes, name, max(size))
        if path:
            with Image.open(path) as image:
                return fit(image, size), os.path.relpath(path, "/usr/share/icons")
    return drawn("neutral", size), "draw:neutral"


def png_bytes(image):
    data = io.BytesIO()
    image.save(data, "PNG", optimize=True)
    return data.getvalue()


def ico_bytes(image):
    """A one-image ICO of 32-bit BGRA pixels with its AND mask, as Windows reads it."""
    w, h = image.size
    rgba = image.convert("RGBA")
    pixels = bytearray()
    for y in reversed(range(h)):
        for x in range(w):
            r, g, b, a = rgba.getpixel((x, y))
            pixels += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(mask_stride)
        for x in range(w):
            if rgba.getpixel((x, y))[3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    body = header + bytes(pixels) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(body), 22)
    return directory + body


def write_package(path, files):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in sorted(files):
            info = zipfile.ZipInfo(name, FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, files[name])


def main():
    rows = read_map()
    os.makedirs(OUT, exist_ok=True)
    sources = ["# set\tfile\tsource (under /usr/share/icons, or a drawing of make_iconsets.py)"]
    for set_name, package, root, sizes, column, ico_size in SETS:
        if not os.path.isdir(root):
            sys.exit("missing icon theme folder %s (apt-get install tango-icon-theme oxygen-icon-theme)" % root)
        files = {}
        for row in rows:
            number, names, size_text = row[0], row[2], row[column]
            if size_text == "absent":
                continue
            base = "%03d" % number
            image, source = picture(names, root, sizes, parse_size(size_text))
            files[base + ".png"] = png_bytes(image)
            sources.append("%s\t%s.png\t%s" % (set_name, base, source))
            if number in ICO_NUMBERS:
                icon, source = picture(names, root, sizes, (ico_size, ico_size))
                files[base + ".ico"] = ico_bytes(icon)
                sources.append("%s\t%s.ico\t%s" % (set_name, base, source))
        write_package(os.path.join(OUT, package + ".zip"), files)
        print("%s: %d files" % (package, len(files)))
    with open(os.path.join(OUT, "SOURCES.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(sources) + "\n")


if __name__ == "__main__":
    main()
