#!/usr/bin/env python3
"""A Chromium tab of the built program, under the virtual X server:
started on a fresh profile (whose engine is Chromium by default) with the address of
a loopback nginx page, the program opens the address in a Chromium tab (page type
24, the tab's own panel) whose runtime browser asks nginx for the page and paints it
in the program's window (a grab shows the page's colour inside the tab); the bar
shows the address and the tab the page's title. A click on the page's link loads
the second page, which nginx sees asked for, and the mouse's Back button shows
the first page again, address and caption with it. Closing the window ends the program
with code 0, leaving no process of its own (the engine's included) and no lock or
socket behind; the history database holds the page. A second run on the profile,
started with "-p" and another page, shows it in a private tab (type 25) with the
hat in its bar; afterwards no file of the profile holds that page's address.

  chromium_tab_e2e.py <quillmere executable> [picture]
"""
import contextlib
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, decline_bookmark_import, left_behind, leftovers, tabbed_window  # noqa: E402
from program_e2e import xdotool  # noqa: E402

OPENED = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
# The tab's own debug line of what the window shows for it.
SHOWN = re.compile(r'tab (\d+) shows "([^"]*)" captioned "([^"]*)"( with the hat)?')
CHROMIUM_PAGE = 24
PRIVATE_CHROMIUM_PAGE = 25
PAGE_COLOUR = (0xc0, 0x40, 0x90)
LINK_COLOUR = (0xf0, 0xc0, 0x20)
SECOND_COLOUR = (0x30, 0x50, 0xd0)
PRIVATE_COLOUR = (0x40, 0x90, 0x90)
PAGE = """<!DOCTYPE html>
<html><head><title>Chromium page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; font-family: sans-serif; }
a { display: block; height: 160px; padding: 24px; background: #%02x%02x%02x; color: #202020; font-size: 28px; }
p { margin: 24px; font-size: 18px; color: #ffffff; }</style></head>
<body><a href="second.html">The second page: a link the Chromium tab follows</a>
<p>This page came from a loopback nginx and is shown by the program's Chromium engine,
with the navigation bar and address above it.</p></body></html>
""" % (PAGE_COLOUR + LINK_COLOUR)
SECOND = """<!DOCTYPE html>
<html><head><title>Second page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body></body></html>
""" % SECOND_COLOUR
PRIVATE = """<!DOCTYPE html>
<html><head><title>Private page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body></body></html>
""" % PRIVATE_COLOUR
# Inside the page, below the tab strip, the address bar and the link, left of any
# scroll bar; the link lies above it.
SPOT = (400, 400)
LINK = (400, 170)
PROFILE_FOLDERS = ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def shown_lines(log_path):
    return [(address, caption, bool(hat)) for _, address, caption, hat in SHOWN.findall(text_of(log_path))]


def await_shown(log_path, address, caption, hat=False, what="the page"):
    """The tab's last line shows the address and caption (and the hat, for a private tab)."""
    try:
        wait_for(lambda: shown_lines(log_path)[-1:] == [(address, caption, hat)], 30, f"{what} in the bar and tab")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {shown_lines(log_path)[-3:]}")


def await_colour(window, root, colour, what, log_path):
    try:
        wait_for(lambda: near(pixel(window, root, *SPOT), colour), 30, what)
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {pixel(window, root, *SPOT)}\n{text_of(log_path)}")


def start(executable, env, log_path, *arguments):
    with open(log_path, "wb") as log:
        return subprocess.Popen([executable, *arguments], env=env, stdout=log, stderr=log)


@contextlib.contextmanager
def chromium_page_shown(executable, prefix, pages, logging="quill.app.tabs.debug=true"):
    """The program on a fresh profile (with the logging rules), started with the
    loopback site's "page.html" (one of pages), which opened in a Chromium tab and
    painted its colour at SPOT; yields (program, root, log_path, window). Whatever
    still runs at the end is killed, and the site stopped."""
    with tempfile.TemporaryDirectory(prefix=prefix) as root:
        site = LoopbackSite(root, pages)
        env = environment(root)
        env["QT_LOGGING_RULES"] = logging
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            program = start(executable, env, log_path, site.url("page.html"))
            tabbed_window()
            wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            if int(OPENED.search(text_of(log_path)).group(1)) != CHROMIUM_PAGE:
                raise SystemExit(f"the address did not open in a Chromium tab\n{text_of(log_path)}")
            decline_bookmark_import()
            wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PAGE_COLOUR), 60, "the page on screen")
            yield program, root, log_path, tabbed_window()
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()


def first_tab(log_path, page_type):
    wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
    first = tuple(map(int, OPENED.search(text_of(log_path)).groups()))
    if first[:2] != (page_type, 2):
        raise SystemExit(f"the address opened {first}\n{text_of(log_path)}")


def ended(code, log_path, env, before):
    if code != 0:
        raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
    left = left_behind(env, before)
    if left:
        raise SystemExit(f"left behind {left}")


def shown_until(executable, env, log_path, url, done, what, then=None):
    """The program on the profile with url, which opens in a Chromium tab, until done()
    holds (then, when given, runs on the shown page); closed, it ends with code 0 and
    leaves nothing behind."""
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    program = start(executable, env, log_path, url)
    try:
        tabbed_window()
        first_tab(log_path, CHROMIUM_PAGE)
        try:
            wait_for(done, START_TIMEOUT, what)
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n{text_of(log_path)}")
        decline_bookmark_import()
        if then:
            then()
        code = close(tabbed_window(), program)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    ended(code, log_path, env, before)


def history_rows(env):
    """The history table's rows, as text, of every history database of the profile."""
    rows = ""
    for folder, _, files in os.walk(env["XDG_DATA_HOME"]):
        if "cache.db" in files:
            rows += subprocess.run(["sqlite3", os.path.join(folder, "cache.db"), "SELECT * FROM history;"],
                                   capture_output=True, text=True, timeout=30).stdout
    return rows


def files_holding(env, text):
    """The profile's files whose bytes hold the text."""
    needle = text.encode()
    found = []
    for name in PROFILE_FOLDERS:
        for folder, _, files in os.walk(env[name]):
            for file in files:
                path = os.path.join(folder, file)
                try:
                    with open(path, "rb") as content:
                        if needle in content.read():
                            found.append(path)
                except OSError:
                    pass
    return found


def browse(executable, env, root, site, log_path, picture):
    """The first run: the page, its link, Back, the picture, the close. The time the close took."""
    page, second = site.url("page.html"), site.url("second.html")
    program = start(executable, env, log_path, page)
    try:
        tabbed_window()
        first_tab(log_path, CHROMIUM_PAGE)
        try:
            wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n{text_of(log_path)}")
        decline_bookmark_import()
        window = tabbed_window()
        await_colour(window, root, PAGE_COLOUR, "the page on screen", log_path)
        await_shown(log_path, page, "Chromium page")
        if picture:
            grab(window, picture)

        xdotool("mousemove", "--window", window, *map(str, LINK))
        xdotool("click", "1")
        wait_for(lambda: site.requests("/second.html"), 30, "the link's request")
        await_colour(window, root, SECOND_COLOUR, "the second page on screen", log_path)
        await_shown(log_path, second, "Second page", what="the second page")

        xdotool("mousemove", "--window", window, *map(str, SPOT))
        xdotool("click", "8")
        await_colour(window, root, PAGE_COLOUR, "the first page again after Back", log_path)
        await_shown(log_path, page, "Chromium page", what="the first page after Back")

        before = time.monotonic()
        code = close(tabbed_window(), program)
        return code, time.monotonic() - before
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def browse_privately(executable, env, root, site, log_path):
    """The second run: "-p" and the private page, its hat, the close."""
    address = site.url("private.html")
    program = start(executable, env, log_path, "-p", address)
    try:
        tabbed_window()
        first_tab(log_path, PRIVATE_CHROMIUM_PAGE)
        wait_for(lambda: site.requests("/private.html"), START_TIMEOUT, "the private page's request")
        window = tabbed_window()
        await_colour(window, root, PRIVATE_COLOUR, "the private page on screen", log_path)
        await_shown(log_path, address, "Private page - Private mode", hat=True, what="the private page")
        return close(tabbed_window(), program)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-chromium-tab-") as root:
        site = LoopbackSite(root, {"page.html": PAGE, "second.html": SECOND, "private.html": PRIVATE})
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true;quill.web.chromium.shown.debug=true"
        log_path = os.path.join(root, "program.log")
        try:
            before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
            code, took = browse(executable, env, root, site, log_path, picture)
            ended(code, log_path, env, before)
            if site.url("page.html") not in history_rows(env):
                raise SystemExit(f"the history holds no row of the page: {history_rows(env)!r}")
            if not files_holding(env, "page.html"):
                raise SystemExit("no file of the profile holds the page's address: the search below sees nothing")
            print(f"the address opened in a Chromium tab, nginx served it, the tab painted it with its address and "
                  f"title; the link and Back worked; the window closed in {took:.1f} s, exit code 0, nothing left "
                  f"behind, the page in the history")

            before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
            code = browse_privately(executable, env, root, site, log_path)
            ended(code, log_path, env, before)
            holding = files_holding(env, "private.html")
            if holding:
                raise SystemExit(f"the private page's address stayed in {holding}")
            print("with -p the page opened in a private Chromium tab with the hat; the program ended with code 0 "
                  "and no file of the profile holds the page's address")
        finally:
            site.stop()


if __name__ == "__main__":
    main()
