#!/usr/bin/python3
"""Writes the table-heavy mail page of bench_html_tables: a newsletter of nested
presentational tables six to twelve levels deep (FONT, CENTER, inline styles, a
width and a bgcolor of its own in every cell, images with a width and a height),
a 2,000 x 10 data table and a centred paragraph of 50,000 words. The seed is
fixed, so every run writes the same page.

usage: gen_table_mail.py OUTPUT.html
"""
import random
import sys

WORDS = ("mail news feed table cell row column width colour font centre message "
         "folder reply forward subject sender quoted header footer border spacing").split()


def colour(rng):
    return "#%02x%02x%02x" % (rng.randrange(256), rng.randrange(256), rng.randrange(256))


def text(rng, count):
    return " ".join(rng.choice(WORDS) for _ in range(count))


def nested(rng, depth, limit, out):
    width = rng.choice(["100%", "90%", str(rng.randrange(120, 600))])
    out.append('<table width="%s" cellpadding="%d" cellspacing="%d" border="%d" bgcolor="%s">'
               % (width, rng.randrange(5), rng.randrange(4), rng.randrange(2), colour(rng)))
    for _ in range(rng.randrange(1, 3)):
        out.append("<tr>")
        for column in range(rng.randrange(1, 4)):
            out.append('<td width="%d" bgcolor="%s" valign="%s" style="padding:%dpx">'
                       % (rng.randrange(40, 300), colour(rng), rng.choice(["top", "middle"]), rng.randrange(6)))
            if depth < limit and column == 0:
                nested(rng, depth + 1, limit, out)
            else:
                out.append('<font face="sans-serif" size="%d" color="%s">%s</font>'
                           % (rng.randrange(1, 5), colour(rng), text(rng, rng.randrange(3, 25))))
                if rng.randrange(4) == 0:
                    out.append('<img src="cid:image%d" width="%d" height="%d" alt="">'
                               % (rng.randrange(1000), rng.randrange(20, 200), rng.randrange(10, 120)))
            out.append("</td>")
        out.append("</tr>")
    out.append("</table>")


def main():
    rng = random.Random(63)
    out = ['<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">',
           "<html><head><title>Newsletter</title></head><body bgcolor=\"#eeeeee\"><center>"]
    for _ in range(60):
        nested(rng, 1, rng.randrange(6, 13), out)
        out.append('<p style="margin:8px 0; color:%s">%s</p>' % (colour(rng), text(rng, 30)))
    out.append("</center>")
    out.append('<table border="1" cellspacing="0" cellpadding="2">')
    out.append("<tr>" + "".join("<th>column %d</th>" % c for c in range(10)) + "</tr>")
    for row in range(2000):
        out.append("<tr>" + "".join("<td>%d.%02d</td>" % (row, c * 7 % 100) for c in range(10)) + "</tr>")
    out.append("</table>")
    out.append('<p align="center">%s</p>' % text(rng, 50000))
    out.append("</body></html>")
    with open(sys.argv[1], "w", encoding="utf-8") as page:
        page.write("\n".join(out))


if __name__ == "__main__":
    main()
