#!/usr/bin/env python3
"""The developer tools, the find bar, the captures and a tab's move to a second window
in a Chromium tab of the built program, with the Qt WebEngine backend, under the virtual X
server: a loopback nginx page shown in the tab, F12 docks the
tools at the bottom, where their front end paints the inspected page, the layout
buttons of their row move them to the left and to the right, F12 hides them again (the
page fills the tab once more); Ctrl+F (a quick chord: Ctrl goes up before F) opens the
find bar below the page, which finds the page's three words as they are typed, and
Escape closes it, as F3 then opens it again; the bar's menu saves the page as MHTML
and as a picture into a temporary folder; a new tab opens, and the page's tab dragged
out of the strip opens in a second window that shows the page without asking nginx
for it again; and the program ends cleanly. With a folder given, the three layouts
are grabbed there as devtools-bottom.png, devtools-left.png and devtools-right.png,
and the find bar with its count as chromium-find-bar.png.

  chromium_tools_e2e.py <quillmere executable> [picture folder]
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import OPENED, PAGE_COLOUR, SPOT, chromium_page_shown, near  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from own_engine_tab_e2e import close, colour_count, grab, pixel, text_of  # noqa: E402
from program_e2e import WINDOW_NAME, close_window, tabbed_window, xdotool  # noqa: E402

# The tools' button row: 3 pixels in, a button 23 wide every 26 pixels (at 96 dpi),
# the layouts left, right and bottom in that order.
BUTTON_X = {"left": 3 + 11, "right": 29 + 11, "bottom": 55 + 11}
BUTTON_Y = 3 + 11
STATUS_BAR = 22
SPLITTER = 5
WIDTH = 800
# The bar's menu button and the places of "Save as" and "Save as image" in its menu.
MENU_BUTTON = (167, 46)
SAVE_AS, SAVE_AS_IMAGE = 2, 3
# The first tab of the strip, where a drag takes it.
FIRST_TAB = (100, 14)
# A front end that painted shows text in many shades; an empty page one colour.
PAINTED_COLOURS = 16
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


def await_painted(window, root, x, y, width, height, what):
    """The tools' front end painted in the rectangle (grabbing an empty page showed white)."""
    wait_for(lambda: colour_count(window, root, x, y, width, height) >= PAINTED_COLOURS, 30, what)


def page_requests(root):
    """How often nginx was asked for the page."""
    log = os.path.join(root, "site", "access.log")
    if not os.path.exists(log):
        return 0
    with open(log, encoding="utf-8", errors="replace") as text:
        return text.read().count("GET /page.html ")


def file_text(path):
    if not os.path.exists(path):
        return ""
    with open(path, "rb") as content:
        return content.read().decode("latin-1")


def save_from_menu(window, item, path):
    """The bar's menu item (counted from the top) and the file dialog answered with path."""
    press(window, *MENU_BUTTON)
    for _ in range(item):
        xdotool("key", "Down")
    xdotool("key", "Return")
    wait_for(lambda: len(xdotool("search", "--onlyvisible", "--name", ".")) > 1, 30, "the save dialog")
    xdotool("key", "ctrl+a")
    xdotool("type", path)
    xdotool("key", "Return")


def developer_tools(window, root, top, bottom, pictures):
    # A point low in the page, which the tools docked at the bottom cover.
    low = (SPOT[0], bottom - 20)
    press(window, *SPOT)
    xdotool("key", "F12")
    wait_for(lambda: not near(pixel(window, root, *low), PAGE_COLOUR), 30, "the tools at the bottom")
    _, shrunk = page_edges(window, root, SPOT[0], top + 20)
    # The row of the tools' panel begins below the page, the tab's status bar and the
    # splitter (the page's last row lies within 8 pixels below shrunk).
    row = shrunk + 4 + STATUS_BAR + SPLITTER
    await_painted(window, root, 0, row + 30, WIDTH // 2, 120, "the tools' front end at the bottom")
    if pictures:
        grab(window, os.path.join(pictures, "devtools-bottom.png"))
    press(window, BUTTON_X["left"], row + BUTTON_Y)
    wait_for(lambda: near(pixel(window, root, *low), PAGE_COLOUR), 30, "the page back below")
    wait_for(lambda: not near(pixel(window, root, 40, top + 40), PAGE_COLOUR), 30, "the tools at the left")
    await_painted(window, root, 0, top + 30, 250, 150, "the tools' front end at the left")
    if pictures:
        grab(window, os.path.join(pictures, "devtools-left.png"))
    press(window, BUTTON_X["right"], top + BUTTON_Y)
    wait_for(lambda: near(pixel(window, root, 40, top + 40), PAGE_COLOUR), 30, "the page back at the left")
    await_painted(window, root, WIDTH - 260, top + 30, 250, 150, "the tools' front end at the right")
    if pictures:
        grab(window, os.path.join(pictures, "devtools-right.png"))
    xdotool("key", "F12")
    wait_for(lambda: near(pixel(window, root, *low), PAGE_COLOUR), 30, "the tools hidden")


def find_bar(window, root, bottom, pictures):
    press(window, *SPOT)
    # xdotool's chord lets Ctrl go before F, as a quick hand does.
    xdotool("key", "ctrl+f")
    wait_for(lambda: page_edges(window, root, *SPOT)[1] < bottom - 16, 30, "the find bar below the page (Ctrl+F)")
    xdotool("type", "--delay", "50", "Quill")
    xdotool("sleep", "1")
    if pictures:
        grab(window, os.path.join(pictures, "chromium-find-bar.png"))
    xdotool("key", "Escape")
    wait_for(lambda: page_edges(window, root, *SPOT)[1] >= bottom - 8, 30, "the find bar closed")
    press(window, *SPOT)
    xdotool("key", "F3")
    wait_for(lambda: page_edges(window, root, *SPOT)[1] < bottom - 16, 30, "the find bar below the page (F3)")
    xdotool("key", "Escape")
    wait_for(lambda: page_edges(window, root, *SPOT)[1] >= bottom - 8, 30, "the find bar closed again")


def captures(window, root):
    folder = os.path.join(root, "captures")
    os.makedirs(folder)
    snapshot, picture = os.path.join(folder, "page.mht"), os.path.join(folder, "page.png")
    save_from_menu(window, SAVE_AS, snapshot)
    wait_for(lambda: "Quill Quill Quill" in file_text(snapshot), 30, "the MHTML capture")
    if "MIME-Version: 1.0" not in file_text(snapshot):
        raise SystemExit(f"the capture is no MHTML document: {file_text(snapshot)[:200]!r}")
    save_from_menu(window, SAVE_AS_IMAGE, picture)
    wait_for(lambda: file_text(picture).startswith("\x89PNG"), 30, "the PNG capture")
    colour = subprocess.run(["convert", picture, "-format", "%[fx:int(255*p{100,200}.r)],%[fx:int(255*p{100,200}.g)],"
                             "%[fx:int(255*p{100,200}.b)]", "info:-"], capture_output=True, text=True, check=True,
                            timeout=30).stdout
    if not near(tuple(int(v) for v in colour.strip().split(",")), PAGE_COLOUR):
        raise SystemExit(f"the PNG capture shows {colour} where the page is")


def windows():
    return xdotool("search", "--onlyvisible", "--name", WINDOW_NAME)


def shown_windows():
    """Every window shown, named or not (a drag's picture has no name)."""
    return xdotool("search", "--onlyvisible", "--class", ".")


def position(window):
    """(x, y) of the window; None once it has gone."""
    found = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window) if "=" in line)
    return (int(found["X"]), int(found["Y"])) if "X" in found and "Y" in found else None


# The longest step of the pointer in a drag.
DRAG_STEP = 4


def drag_out(window):
    """Drags the first tab out of the strip onto the page, step by step: the drag has
    begun once its picture shows, and it is over the page once the picture followed the
    pointer there; then the button goes up."""
    before = shown_windows()
    xdotool("mousemove", "--window", window, *map(str, FIRST_TAB))
    xdotool("mousedown", "1")
    # Along the tab first: the strip lets a drag begin only over a tab.
    along = [(FIRST_TAB[0] + 3 * step, FIRST_TAB[1]) for step in range(1, 25)]
    steps = iter(along + [(along[-1][0], FIRST_TAB[1] + DRAG_STEP * step) for step in range(1, 60)])
    pointer = list(FIRST_TAB)

    def begun():
        pointer[:] = next(steps, pointer)
        xdotool("mousemove", "--window", window, *map(str, pointer))
        return [each for each in shown_windows() if each not in before]

    wait_for(begun, 30, "the drag's picture")
    # Another window may show meanwhile (the tab's tool tip), and a busy program may
    # not yet have moved the picture to the pointer's last step: the picture is the
    # new window that follows the pointer to the page, to within a step.
    starts = {each: position(each) for each in begun()}
    xdotool("mousemove", "--window", window, *map(str, SPOT))
    moved = (SPOT[0] - pointer[0], SPOT[1] - pointer[1])

    def followed():
        for each, start in starts.items():
            now = position(each) if start is not None else None
            if now is not None and all(abs(now[i] - start[i] - moved[i]) <= DRAG_STEP for i in (0, 1)):
                return True
        return False
    wait_for(followed, 30, "the drag's picture over the page")
    xdotool("mouseup", "1")


def tab_to_second_window(window, root, log_path):
    """A new tab, then the page's tab dragged out of the strip; the second window."""
    asked = page_requests(root)
    press(window, *SPOT)
    xdotool("key", "ctrl+t")
    wait_for(lambda: any(int(tabs) == 2 for *_, tabs in OPENED.findall(text_of(log_path))), 30, "the new tab")
    first = windows()
    drag_out(window)
    wait_for(lambda: len(windows()) > len(first), 30, "the second window")
    second = [each for each in windows() if each not in first][0]
    wait_for(lambda: near(pixel(second, root, *SPOT), PAGE_COLOUR), 30, "the page in the second window")
    if page_requests(root) != asked:
        raise SystemExit(f"nginx was asked for the page again: {page_requests(root)} requests, {asked} before")
    return second


def main():
    executable = sys.argv[1]
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    shown = chromium_page_shown(executable, "quill-chromium-tools-", {"page.html": PAGE})
    with shown as (program, root, log_path, window):
        top, bottom = page_edges(window, root, *SPOT)
        try:
            developer_tools(window, root, top, bottom, pictures)
            find_bar(window, root, bottom, pictures)
            captures(window, root)
            second = tab_to_second_window(window, root, log_path)
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n{text_of(log_path)}")
        close_window(int(window))
        code = close(second, program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("F12 docked the developer tools, painted, at the bottom, their buttons moved them left and right, "
              "F12 hid them; Ctrl+F and F3 opened the find bar and Escape closed it; the page was saved as MHTML "
              "and PNG; its tab dragged out opened in a second window without a second request; exit code 0")


if __name__ == "__main__":
    main()
