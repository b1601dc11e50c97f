#!/usr/bin/env python3
"""The own engine's web tab from the outside, under the virtual X server: a loopback
nginx serves three pages; the program, on a fresh profile whose engine setting is the
own engine, is started with the first page's address and opens it in an own-engine tab
(type 1) with its bar. A click on the page's link (a red block) loads the second page
(blue), which nginx sees asked for; the browser's Back key shows the first page again.
With a folder argument the window is grabbed there as own-engine-tab.png, and the table
page as own-engine-table.png. The bar's settings button opens its menu, whose
configuration item opens the settings dialog; its Cookies page's Show cookies
button opens the cookies window, whose first row holds the persistent cookie the
first page set, and which closes again; Escape (the dialog's Cancel) closes the
dialog. A second run on the same profile, its new-tab setting changed to the
speed dial as the settings dialog stores it, opens a new web tab
(Ctrl+T): the speed dial's menu, opened with a right click beside the tiles,
opens the bookmark manager with its second entry; the program again ends with
code 0.

  own_engine_tab_e2e.py <quillmere executable> [picture folder]
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from program_e2e import (EXIT_TIMEOUT, QUESTION_NAME, START_TIMEOUT, WINDOW_NAME, close_window,  # noqa: E402
                         decline_bookmark_import, store_settings, stretched, xdotool)

OWN_ENGINE = 0  # the engine setting's value for the own engine
OPENED = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
MANAGER_NAME = "^Manage bookmarks$"
SETTINGS_NAME = "^Web browser configuration$"
COOKIES_NAME = "^Cookies$"
# In the dialog: the Cookies entry of the page list and that page's Show cookies
# button; in the cookies window, the grid's first row of domains.
COOKIES_PAGE = (50, 246)
SHOW_COOKIES = (281, 136)
FIRST_COOKIE_ROW = (2, 49, 100, 14)
# An empty row's cell shows one colour; the cookie's domain in it nearly a hundred.
TEXT_COLOURS = 8
# The bar's settings button, right of the bookmark buttons, and the menu's
# configuration item, below the two file commands and the separator.
SETTINGS_BUTTON = (168, 47)
CONFIGURATION_ROW = 61

FIRST = """<!DOCTYPE html>
<html><head><title>Own engine</title>
<style>
body { margin: 0; font-family: sans-serif; background: #ffffff; }
a.go { display: block; height: 260px; background: #d03030; color: #ffffff; font-size: 32px; padding: 20px; }
p { margin: 16px 20px; font-size: 16px; }
</style></head>
<body>
<a class="go" href="second.html">Second page: a link the own engine follows</a>
<p>This page came from a loopback nginx and is shown by the program's own HTML engine,
with its navigation bar and address above it.</p>
<p><a href="table.html">A page of tables</a></p>
</body></html>
"""

SECOND = """<!DOCTYPE html>
<html><head><title>Second page</title>
<style>body { margin: 0; } div { height: 300px; background: #3050d0; color: #ffffff; font-size: 32px; padding: 20px; }
</style></head>
<body><div>The second page</div></body></html>
"""


def table_page():
    rows = []
    for number in range(1, 13):
        rows.append(f"<tr><td>{number}</td><td>Item {number}</td><td class='n'>{number * 17 % 97}.{number % 10}0</td>"
                    f"<td>{'yes' if number % 3 else 'no'}</td></tr>")
    return f"""<!DOCTYPE html>
<html><head><title>Tables</title>
<style>
body {{ font-family: sans-serif; margin: 16px; }}
table {{ border-collapse: collapse; margin-bottom: 16px; }}
th, td {{ border: 1px solid #808080; padding: 4px 10px; }}
th {{ background: #e0e8f0; }}
td.n {{ text-align: right; }}
tr:nth-child(even) td {{ background: #f4f4f4; }}
caption {{ font-weight: bold; text-align: left; padding-bottom: 4px; }}
</style></head>
<body>
<h1>Quarterly figures</h1>
<table><caption>Items</caption><tr><th>#</th><th>Name</th><th>Amount</th><th>Stocked</th></tr>
{''.join(rows)}</table>
<table><caption>Nested</caption><tr><td rowspan="2">Left</td><td>Top right</td></tr>
<tr><td><table><tr><td>a</td><td>b</td></tr><tr><td colspan="2">c and d</td></tr></table></td></tr></table>
</body></html>
"""


def text_of(path):
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def grab(window, path):
    subprocess.run(["import", "-window", window, path], check=True, timeout=30)


def pixel(window, root, x, y):
    """The colour at (x, y) of the window as "r,g,b"."""
    shot = os.path.join(root, "shot.png")
    grab(window, shot)
    out = subprocess.run(["convert", shot, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                          f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:-"],
                         capture_output=True, text=True, check=True, timeout=30)
    return tuple(int(v) for v in out.stdout.strip().split(","))


def colour_count(window, root, x, y, width, height):
    """How many colours a rectangle of the window shows: an empty grid cell has its
    fill and perhaps a line, a cell with text the many shades of its antialiasing."""
    shot = os.path.join(root, "shot.png")
    grab(window, shot)
    out = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-format", "%k", "info:-"],
                         capture_output=True, text=True, check=True, timeout=30)
    return int(out.stdout.strip())


def reddish(colour):
    return colour[0] > 150 and colour[1] < 100 and colour[2] < 100


def bluish(colour):
    return colour[2] > 150 and colour[0] < 100


def close(window, program):
    """Closes the window (answering Yes should it ask about its tabs); the exit code."""
    close_window(int(window))
    deadline = time.monotonic() + stretched(EXIT_TIMEOUT)
    while program.poll() is None and time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", QUESTION_NAME],
                               capture_output=True, text=True, timeout=10).stdout.split()
        if found:
            xdotool("windowfocus", "--sync", found[0])
            xdotool("key", "Return")
        time.sleep(0.3)
    return program.wait(timeout=stretched(5))


def popup_of(program, window):
    """The program's one visible window besides the tabbed one (its popup menu), as
    (x, y, width, height); None while there is none."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    for other in found:
        if other == window:
            continue
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", other],
                               capture_output=True, text=True, timeout=10).stdout
        values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
        if int(values.get("WIDTH", "0")) > 1 and int(values.get("HEIGHT", "0")) > 1:
            return tuple(int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))
    return None


def opened_window(name, failure, log_path):
    """The visible windows of that name, which a click just opened; ends the check
    with the failure and the program's log when none comes."""
    try:
        found = xdotool("search", "--sync", "--onlyvisible", "--name", name, timeout=20)
    except subprocess.TimeoutExpired:
        found = []
    if not found:
        raise SystemExit(f"{failure}\n{text_of(log_path)}")
    return found


def cookies_window_lists_the_page_cookie(dialog, log_path):
    """The dialog's Cookies page opens the cookies window, whose first row holds
    the cookie the first page set; the window closes again."""
    xdotool("mousemove", "--window", dialog, *map(str, COOKIES_PAGE))
    xdotool("click", "1")
    time.sleep(0.5)
    xdotool("mousemove", "--window", dialog, *map(str, SHOW_COOKIES))
    xdotool("click", "1")
    cookies = opened_window(COOKIES_NAME, "Show cookies opened no cookies window", log_path)
    root = os.path.dirname(log_path)
    # The grid fills once the answer of the central object's cookie thread came.
    wait_for(lambda: colour_count(cookies[0], root, *FIRST_COOKIE_ROW) >= TEXT_COLOURS, 20,
             "the page's cookie in the list")
    close_window(int(cookies[0]))
    wait_for(lambda: not xdotool("search", "--onlyvisible", "--name", COOKIES_NAME, timeout=10), 20,
             "the cookies window to close")


def settings_dialog_opens_and_cancels(program, window, log_path):
    """The settings dialog from the bar's settings item, closed with Cancel."""
    xdotool("mousemove", "--window", window, *map(str, SETTINGS_BUTTON))
    xdotool("click", "1")
    wait_for(lambda: popup_of(program, window), 10, "the bar's settings menu")
    x, y, width, _ = popup_of(program, window)
    xdotool("mousemove", str(x + width // 3), str(y + CONFIGURATION_ROW))
    time.sleep(0.3)
    xdotool("click", "1")
    dialog = xdotool("search", "--sync", "--onlyvisible", "--name", SETTINGS_NAME, timeout=20)
    if not dialog:
        raise SystemExit(f"the configuration item opened no settings dialog\n{text_of(log_path)}")
    time.sleep(0.5)
    cookies_window_lists_the_page_cookie(dialog[0], log_path)
    xdotool("windowfocus", "--sync", dialog[0])
    xdotool("key", "Escape")
    wait_for(lambda: not xdotool("search", "--onlyvisible", "--name", SETTINGS_NAME, timeout=10), 20,
             "the settings dialog to close")


def speed_dial_opens_the_manager(executable, env, log_path):
    """The second run: a new web tab shows the speed dial, whose menu opens the
    bookmark manager. The exit code."""
    # The choice a user makes in the settings: new web tabs show the speed dial.
    store_settings(env, {"NewBrowserTab": 1})
    with open(log_path, "wb") as log:
        program = subprocess.Popen([executable], env=env, stdout=log, stderr=log)
    try:
        windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
        if not windows:
            raise SystemExit("the second run showed no tabbed window")
        window = windows[0]
        xdotool("windowsize", "--sync", window, "1024", "700")
        wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the second run's first tab")
        time.sleep(1)
        xdotool("windowfocus", "--sync", window)
        xdotool("keydown", "ctrl")
        xdotool("key", "t")
        xdotool("keyup", "ctrl")
        wait_for(lambda: (1, 0) in [tuple(map(int, m[:2])) for m in OPENED.findall(text_of(log_path))], 30,
                 "the new web tab")
        # The profile already answered the import question in the first run.
        decline_bookmark_import(wait=3, required=False)
        time.sleep(1.5)  # the speed dial is laid out and painted
        # Beside the tiles, at the left edge of the dial: the menu holds only its
        # two commands, the settings and the bookmark manager.
        xdotool("mousemove", "--window", window, "12", "400")
        xdotool("click", "3")
        wait_for(lambda: popup_of(program, window), 10, "the speed dial's menu")
        x, y, width, height = popup_of(program, window)
        xdotool("mousemove", str(x + width // 2), str(y + height * 3 // 4))
        time.sleep(0.3)
        xdotool("click", "1")
        manager = opened_window(MANAGER_NAME, "the speed dial's bookmark command opened no manager", log_path)
        time.sleep(0.5)
        close_window(int(manager[0]))
        wait_for(lambda: not xdotool("search", "--onlyvisible", "--name", MANAGER_NAME, timeout=10), 20,
                 "the manager to close")
        return close(window, program)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    executable = sys.argv[1]
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-own-engine-") as root:
        site = LoopbackSite(root, {"index.html": FIRST, "second.html": SECOND, "table.html": table_page()},
                            'location = /index.html { add_header Set-Cookie "visit=e2e; Path=/; Max-Age=86400"; }')
        env = environment(root)
        # The engine a user picks in the settings: web tabs are the own engine's.
        store_settings(env, {"DefaultWebBrowserEngine": OWN_ENGINE})
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        log_path = os.path.join(root, "program.log")
        access = site.access_log
        start = site.url("index.html")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, start], env=env, stdout=log, stderr=log)
            windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
            if not windows:
                raise SystemExit("no tabbed window appeared")
            window = windows[0]
            xdotool("windowsize", "--sync", window, "1024", "700")
            wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            first = tuple(map(int, OPENED.search(text_of(log_path)).groups()))
            if first[:2] != (1, 2):
                raise SystemExit(f"the address opened {first}\n{text_of(log_path)}")
            wait_for(lambda: "GET /index.html" in text_of(access), START_TIMEOUT, "the page's request")
            decline_bookmark_import()
            # The link block lies below the strip and the bar, on the left; its text
            # near the block's top is the link.
            spot = (200, 200)
            link = (200, 100)
            try:
                wait_for(lambda: reddish(pixel(window, root, *spot)), 30, "the first page on screen")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {pixel(window, root, *spot)}\n{text_of(log_path)}")
            if pictures:
                time.sleep(2)
                grab(window, os.path.join(pictures, "own-engine-tab.png"))

            xdotool("mousemove", "--window", window, str(link[0]), str(link[1]))
            xdotool("click", "1")
            wait_for(lambda: "GET /second.html" in text_of(access), 30, "the link's request")
            wait_for(lambda: bluish(pixel(window, root, *spot)), 30, "the second page on screen")

            xdotool("windowfocus", "--sync", window)
            xdotool("key", "XF86Back")
            try:
                wait_for(lambda: reddish(pixel(window, root, *spot)), 30, "the first page again after Back")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {pixel(window, root, *spot)}")

            settings_dialog_opens_and_cancels(program, window, log_path)

            if pictures:
                # The address edit of the bar, right of its buttons.
                xdotool("mousemove", "--window", window, "450", "47")
                xdotool("click", "1")
                time.sleep(0.5)
                xdotool("key", "ctrl+a")
                xdotool("type", site.url("table.html"))
                xdotool("key", "Return")
                wait_for(lambda: "GET /table.html" in text_of(access), 30, "the table page's request")
                time.sleep(2)
                grab(window, os.path.join(pictures, "own-engine-table.png"))

            code = close(window, program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("the address opened in an own-engine tab, its link and Back worked, the settings dialog and its "
              "cookies window (with the page's cookie) opened and closed, the program ended with code 0")
        code = speed_dial_opens_the_manager(executable, env, log_path)
        if code != 0:
            raise SystemExit(f"the second run ended with {code}\n{text_of(log_path)}")
        print("the speed dial's bookmark command opened the manager, the program ended with code 0")


if __name__ == "__main__":
    main()
