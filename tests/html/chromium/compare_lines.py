#!/usr/bin/env python3
"""Lays pages out with quill_render and with headless Chromium and compares where
their text lines fall: per line its top, left end and right end, in CSS pixels.

  compare_lines.py QUILL_RENDER PAGE.html... [--width W] [--pictures FOLDER]

Both see the page at the same width in DejaVu (our --font dejavu; Chromium under
the tests' font configuration, tests/fonts). Lines are
the text fragments that share a top; they are paired in order. The line counts must
agree; the ends may differ by a few pixels (the two round glyph advances
differently), the tops a little more (line heights add up down the page). With
--pictures Chromium's picture of each page's first screen is written there as
NAME-chromium.png. Exit code 1 names every page and line that differs.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

# A line's ends may differ by this much: glyph advances round differently.
END_TOLERANCE = 4
# A line's top may differ by this much plus a little per line above it.
TOP_TOLERANCE = 4
TOP_DRIFT_PER_LINE = 1.0
# The faces of pages by kind, and the DejaVu face of that kind.
KINDS = [
    (["Courier", "Courier New", "Consolas", "Lucida Console", "monospace"], "DejaVu Sans Mono"),
    (["Arial", "Helvetica", "Verdana", "Tahoma", "sans-serif"], "DejaVu Sans"),
    (["Times", "Times New Roman", "serif"], "DejaVu Serif"),
]
# Fragments whose tops are this close stand on one line.
SAME_LINE = 3

# Lists the client rectangles of every text node with something visible in it.
LINE_SCRIPT = r"""
<script>
(function () {
  const out = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement && node.parentElement.closest('script,style,title')) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    for (const box of range.getClientRects())
      if (box.width > 0) out.push([box.top, box.left, box.right].map(Math.round).join(' '));
  }
  const pre = document.createElement('pre');
  pre.id = 'quill-text-lines';
  pre.textContent = out.join('\n');
  document.documentElement.appendChild(pre);
})();
</script>
"""

QUILL_TEXT = re.compile(r"#TextInfo final \((-?\d+), (-?\d+)\).* border \((-?\d+), (-?\d+)\)-\((-?\d+), (-?\d+)\).* w (-?\d+) h (-?\d+)")


def lines_of(fragments):
    """Fragments (top, left, right) grouped into lines, top to bottom."""
    lines = []
    for top, left, right in sorted(fragments):
        if lines and abs(lines[-1][0] - top) <= SAME_LINE:
            line = lines[-1]
            lines[-1] = (line[0], min(line[1], left), max(line[2], right))
        else:
            lines.append((top, left, right))
    return lines


def quill_lines(tool, page, width, picture):
    result = subprocess.run([tool, page, "--width", str(width), "--font", "dejavu", "--page", "--out", picture],
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"quill_render failed on {page}: {result.stderr.strip()}")
    fragments = []
    for line in result.stdout.splitlines():
        match = QUILL_TEXT.search(line)
        if not match:
            continue
        left, top, right, _bottom, w = (int(match.group(i)) for i in (3, 4, 5, 6, 7))
        if w > 0:
            fragments.append((top, left, right + 1))
    return lines_of(fragments)


def pinned_fonts(scratch):
    """The tests' own font configuration (the environment's, else tests/fonts), with
    the well-known faces of pages standing for the DejaVu face of their kind, as their
    metric kin would on a machine that has them."""
    base = os.environ.get("FONTCONFIG_FILE") or os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                             "..", "..", "fonts", "fonts.conf")
    aliases = "".join(f"<alias binding=\"same\"><family>{face}</family><prefer><family>{here}</family></prefer></alias>"
                      for faces, here in KINDS for face in faces)
    config = os.path.join(scratch, "fonts.conf")
    with open(config, "w", encoding="utf-8") as f:
        f.write(f'<?xml version="1.0"?>\n<fontconfig>{aliases}<include>{os.path.abspath(base)}</include></fontconfig>\n')
    return config


def chromium_lines(page, width, picture, fonts, scratch):
    with open(page, encoding="utf-8", errors="replace") as f:
        text = f.read()
    at = text.lower().rfind("</body>")
    text = text[:at] + LINE_SCRIPT + text[at:] if at >= 0 else text + LINE_SCRIPT
    # The probe lives in the scratch folder; the page's relative addresses still point
    # beside the page.
    folder = os.path.dirname(os.path.abspath(page))
    head = re.search(r"<head[^>]*>", text, re.I)
    if head:
        text = text[:head.end()] + f'<base href="file://{folder}/">' + text[head.end():]
    with tempfile.NamedTemporaryFile("w", suffix=".html", dir=scratch, delete=False, encoding="utf-8") as f:
        f.write(text)
        probe = f.name
    try:
        base = ["chromium", "--headless", "--disable-gpu", "--hide-scrollbars", "--force-device-scale-factor=1",
                f"--window-size={width},600"]
        if os.geteuid() == 0:
            base.append("--no-sandbox")
        env = dict(os.environ, FONTCONFIG_FILE=fonts)
        result = subprocess.run(base + ["--dump-dom", "file://" + probe], capture_output=True, text=True,
                                timeout=120, env=env)
        if picture:
            subprocess.run(base + ["--screenshot=" + picture, "file://" + os.path.abspath(page)],
                           capture_output=True, timeout=120, check=False, env=env)
    finally:
        os.unlink(probe)
    match = re.search(r'<pre id="quill-text-lines">(.*?)</pre>', result.stdout, re.S)
    if result.returncode != 0 or not match:
        raise RuntimeError(f"chromium gave no lines for {page}: {result.stderr.strip()[-400:]}")
    fragments = []
    for line in match.group(1).split("\n"):
        if line.strip():
            top, left, right = (int(v) for v in line.split())
            fragments.append((top, left, right))
    return lines_of(fragments)


def compare(name, ours, theirs):
    faults = []
    if len(ours) != len(theirs):
        faults.append(f"{name}: {len(ours)} lines, Chromium {len(theirs)}")
    for index, (a, b) in enumerate(zip(ours, theirs)):
        top_allowed = TOP_TOLERANCE + TOP_DRIFT_PER_LINE * index
        if abs(a[0] - b[0]) > top_allowed or abs(a[1] - b[1]) > END_TOLERANCE or abs(a[2] - b[2]) > END_TOLERANCE:
            faults.append(f"{name} line {index + 1}: top {a[0]} left {a[1]} right {a[2]}, "
                          f"Chromium top {b[0]} left {b[1]} right {b[2]}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("pages", nargs="+")
    parser.add_argument("--width", type=int, default=800)
    parser.add_argument("--pictures")
    args = parser.parse_args()
    faults = []
    if args.pictures:
        os.makedirs(args.pictures, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        fonts = pinned_fonts(scratch)
        for page in args.pages:
            name = os.path.splitext(os.path.basename(page))[0]
            ours = quill_lines(args.tool, page, args.width, os.path.join(scratch, name + "-quill.png"))
            theirs = chromium_lines(page, args.width,
                                    os.path.join(args.pictures, name + "-chromium.png") if args.pictures else None,
                                    fonts, scratch)
            page_faults = compare(name, ours, theirs)
            print(f"{name}: {len(ours)} lines, {'differs' if page_faults else 'same'}")
            faults += page_faults
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
