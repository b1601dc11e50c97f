#!/usr/bin/python3
"""Writes the box font the layout tests measure with: assets/fonts/QuillBox.ttf.

Every glyph is a full-em square (the space and the no-break space are blank squares
of the same advance), ascent 3/4 em and descent 1/4 em, no line gap: at every pixel
size that is a multiple of 4 each metric is a whole number of pixels, so a line of
n characters at 16 px is exactly 16n px wide and 16 px high (12 above the baseline).

It covers Basic Latin, Latin-1 with U+00A0, and the Hiragana block. Run it with
Debian's interpreter and python3-fonttools:
    /usr/bin/python3 tools/boxfont/make_box_font.py
The output is committed; run it again only to change the font.
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS_PER_EM = 1000
ASCENT = 750
DESCENT = 250
FAMILY = "Quill Box"

BLANK = {0x20, 0xA0}
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x3041, 0x3096), (0x3099, 0x309F)]


def square():
    pen = TTGlyphPen(None)
    pen.moveTo((0, -DESCENT))
    pen.lineTo((0, ASCENT))
    pen.lineTo((UNITS_PER_EM, ASCENT))
    pen.lineTo((UNITS_PER_EM, -DESCENT))
    pen.closePath()
    return pen.glyph()


def blank():
    return TTGlyphPen(None).glyph()


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "fonts", "QuillBox.ttf")
    codes = [code for first, last in RANGES for code in range(first, last + 1)]
    names = [".notdef"] + ["u%04X" % code for code in codes]
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({code: "u%04X" % code for code in codes})
    glyphs = {".notdef": square()}
    for code in codes:
        glyphs["u%04X" % code] = blank() if code in BLANK else square()
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (UNITS_PER_EM, 0) for name in names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(version=4, sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0, usWinAscent=ASCENT,
                     usWinDescent=DESCENT, xAvgCharWidth=UNITS_PER_EM, fsSelection=0x40 | 0x80)
    builder.setupPost()
    builder.save(os.path.normpath(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
