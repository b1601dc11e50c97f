#!/usr/bin/env python3
"""The developer tools of a Chromium tab in the built program, under the X server that
xvfb-run started: a loopback nginx page shown in the tab, F12 docks the tools at the
bottom, the layout buttons of their row move them to the left and to the right, F12
hides them again (the page fills the tab once more); F3 opens the find bar below the
page, which finds the page's three words as they are typed, and Escape closes it; and
the program ends cleanly. With a folder given, the three layouts are grabbed there as
devtools-bottom.png, devtools-left.png and devtools-right.png, and the find bar with
its count as chromium-find-bar.png.

  chromium_tools_e2e.py <quillmere executable> [picture folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import PAGE_COLOUR, SPOT, chromium_page_shown, near  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, text_of  # noqa: E402
from program_e2e import tabbed_window, xdotool  # noqa: E402

# The tools' button row: 3 pixels in, a button 23 wide every 26 pixels (at 96 dpi),
# the layouts left, right and bottom in that order.
BUTTON_X = {"left": 3 + 11, "right": 29 + 11, "bottom": 55 + 11}
BUTTON_Y = 3 + 11
STATUS_BAR = 22
SPLITTER = 5
# One colour from edge to edge (three words at the top to find), so the page's edges
# tell where the tools and the find bar are.
PAGE = """<!DOCTYPE html>
<html><head><title>Chromium page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body><p>Quill Quill Quill</p></body></html>
""" % PAGE_COLOUR


def page_edges(window, root, x, y):
    """The first rows above and below (x, y) that the page's colour no longer fills."""
    top, bottom = y, y
    while top > 0 and near(pixel(window, root, x, top - 8), PAGE_COLOUR):
        top -= 8
    while near(pixel(window, root, x, bottom + 8), PAGE_COLOUR):
        bottom += 8
    return top, bottom


def press(window, x, y):
    xdotool("mousemove", "--window", window, str(x), str(y))
    xdotool("click", "1")


def main():
    executable = sys.argv[1]
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    shown = chromium_page_shown(executable, "quill-chromium-tools-", {"page.html": PAGE})
    with shown as (program, root, log_path, window):
        top, bottom = page_edges(window, root, *SPOT)
        # A point low in the page, which the tools docked at the bottom cover.
        low = (SPOT[0], bottom - 20)
        xdotool("mousemove", "--window", window, str(SPOT[0]), str(SPOT[1]))
        xdotool("click", "1")
        xdotool("key", "F12")
        try:
            wait_for(lambda: not near(pixel(window, root, *low), PAGE_COLOUR), 30, "the tools at the bottom")
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n{text_of(log_path)}")
        _, shrunk = page_edges(window, root, SPOT[0], top + 20)
        if pictures:
            grab(window, os.path.join(pictures, "devtools-bottom.png"))
        # The row of the tools' panel begins below the page, the tab's status bar
        # and the splitter (the page's last row lies within 8 pixels below shrunk).
        row = shrunk + 4 + STATUS_BAR + SPLITTER
        press(window, BUTTON_X["left"], row + BUTTON_Y)
        wait_for(lambda: near(pixel(window, root, *low), PAGE_COLOUR), 30, "the page back below")
        wait_for(lambda: not near(pixel(window, root, 40, top + 40), PAGE_COLOUR), 30, "the tools at the left")
        if pictures:
            grab(window, os.path.join(pictures, "devtools-left.png"))
        press(window, BUTTON_X["right"], top + BUTTON_Y)
        wait_for(lambda: near(pixel(window, root, 40, top + 40), PAGE_COLOUR), 30, "the page back at the left")
        if pictures:
            grab(window, os.path.join(pictures, "devtools-right.png"))
        xdotool("key", "F12")
        wait_for(lambda: near(pixel(window, root, *low), PAGE_COLOUR), 30, "the tools hidden")
        press(window, *SPOT)
        xdotool("key", "F3")
        wait_for(lambda: page_edges(window, root, *SPOT)[1] < bottom - 16, 30, "the find bar below the page")
        xdotool("type", "--delay", "50", "Quill")
        xdotool("sleep", "1")
        if pictures:
            grab(window, os.path.join(pictures, "chromium-find-bar.png"))
        xdotool("key", "Escape")
        wait_for(lambda: page_edges(window, root, *SPOT)[1] >= bottom - 8, 30, "the find bar closed")
        code = close(tabbed_window(), program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("F12 docked the developer tools at the bottom, their buttons moved them left and right, "
              "F12 hid them; F3 opened the find bar and Escape closed it; exit code 0")


if __name__ == "__main__":
    main()
