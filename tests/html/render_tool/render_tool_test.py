#!/usr/bin/env python3
"""quill_render as a user runs it: a page neither scrolled nor selected in is painted
through the engine and its panel, so it is the golden picture of that page, not a
white one; pictures beside the page and in data: addresses are drawn.

  render_tool_test.py QUILL_RENDER DUMPS_FOLDER
"""
import base64
import os
import subprocess
import sys
import tempfile


def render(tool, page, out, *options):
    result = subprocess.run([tool, page, *options, "--out", out], capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise AssertionError(f"quill_render {page} failed: {result.stderr.strip()}")


def differing_pixels(a, b):
    # ImageMagick's absolute error count: the number of pixels that differ.
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return float(result.stderr.split()[0])


def pixel(picture, x, y):
    result = subprocess.run(["convert", picture, "-format", f"%[hex:p{{{x},{y}}}]", "info:"],
                            capture_output=True, text=True, check=True)
    return result.stdout.strip()[:6].upper()


def main():
    tool, dumps = sys.argv[1], sys.argv[2]
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        # The geometry page in the box font, as its golden was made by the layout harness.
        out = os.path.join(scratch, "boxes.png")
        render(tool, os.path.join(dumps, "render", "boxes.html"), out, "--width", "400")
        if differing_pixels(out, os.path.join(dumps, "render", "boxes.png")) != 0:
            faults.append("boxes.html through the engine is not its golden picture")
        # A blue picture beside the page and a red one in a data: address.
        subprocess.run(["convert", "-size", "30x30", "xc:#0000FF", os.path.join(scratch, "blue.png")], check=True)
        red = subprocess.run(["convert", "-size", "20x10", "xc:#FF0000", "png:-"], capture_output=True,
                             check=True).stdout
        page = os.path.join(scratch, "pictures.html")
        with open(page, "w", encoding="utf-8") as f:
            f.write('<!DOCTYPE html><html><body style="margin:0">'
                    '<img src="blue.png" style="position:absolute;left:0;top:0">'
                    '<img src="data:image/png;base64,' + base64.b64encode(red).decode() +
                    '" style="position:absolute;left:50px;top:0"></body></html>')
        out = os.path.join(scratch, "pictures.png")
        render(tool, page, out, "--width", "200", "--font", "dejavu")
        if pixel(out, 15, 15) != "0000FF":
            faults.append(f"the picture beside the page is not drawn: {pixel(out, 15, 15)} at 15,15")
        if pixel(out, 60, 5) != "FF0000":
            faults.append(f"the data: picture is not drawn: {pixel(out, 60, 5)} at 60,5")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
