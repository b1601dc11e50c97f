#!/usr/bin/env python3
"""A legacy tab's popup window in the built program over the web engine, under the virtual X
server: on a fresh profile whose default engine is the legacy
one (1), the program opens a loopback nginx page in a legacy tab; a click on it calls
window.open with a size, which opens the program's legacy popup window (not a tab)
of about that size, whose browser asks nginx for the popup's page and paints it. A
click on the popup's page calls window.resizeTo, which gives the window the outer size
it asked for. Closing the popup, then the window, ends the program with code 0.

  legacy_popup_e2e.py <quillmere executable> [picture]
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import near  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from legacy_tab_e2e import LEGACY_ENGINE, LEGACY_PAGE, LOGGING, legacy_program  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, text_of  # noqa: E402
from program_e2e import (close_window, popup_windows, profile_environment, size_of, store_settings,  # noqa: E402
                         tabbed_window)
from webview2_tab_e2e import click_until, tabs_opened  # noqa: E402

PAGE_COLOUR = (0x30, 0x60, 0xb0)
POPUP_COLOUR = (0xd0, 0x80, 0x20)
ASKED = (420, 240)
RESIZED = (500, 360)
PAGE = """<!DOCTYPE html>
<html><head><title>Opener</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body onclick="window.open('popup.html', 'little', 'width=%d,height=%d')"></body></html>
""" % (PAGE_COLOUR + ASKED)
POPUP = """<!DOCTYPE html>
<html><head><title>Popup page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
h1 { margin: 0; padding: 12px; font: 24px sans-serif; color: white; }</style></head>
<body onclick="window.resizeTo(%d, %d); fetch('resized.txt')"><h1>A legacy popup window</h1></body></html>
""" % (POPUP_COLOUR + RESIZED)
# Inside the page, below the tab strip and the address bar.
SPOT = (400, 400)
# Inside the popup's page, below its heading.
POPUP_SPOT = (150, 120)
# What the window adds around the page: nothing beside it, its address strip above.
FRAME_ALLOWANCE = (8, 60)


def opens_popup(program, window, root, site, log_path):
    """A click on the page opens the popup window at about the size asked, showing its
    page; its id and size."""
    try:
        click_until(window, lambda: site.requests("/popup.html"), "the popup's request", SPOT)
        wait_for(lambda: popup_windows(program, window), 30, "the popup window")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    if len(tabs_opened(log_path)) != 1:
        raise SystemExit(f"the popup opened a tab\n{text_of(log_path)}")
    popup = popup_windows(program, window)[0]
    try:
        wait_for(lambda: near(pixel(popup, root, *POPUP_SPOT), POPUP_COLOUR), 30, "the popup's page on screen")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {pixel(popup, root, *POPUP_SPOT)}\n{text_of(log_path)}")
    size = size_of(popup)
    if not all(asked <= got <= asked + frame for asked, got, frame in zip(ASKED, size, FRAME_ALLOWANCE)):
        raise SystemExit(f"the popup asked for {ASKED} is {size}")
    return popup, size


def resizes(popup, size, site, log_path):
    """A click on the popup's page resizes its window to what the page asked: the
    window's outer size, as a browser window takes resizeTo."""
    try:
        click_until(popup, lambda: site.requests("/resized.txt"), "the popup's resize", POPUP_SPOT)
        wait_for(lambda: all(abs(now - want) <= 4 for now, want in zip(size_of(popup), RESIZED)), 30,
                 "the popup's new size")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {size_of(popup)} from {size}\n{text_of(log_path)}")
    return size_of(popup)


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-legacy-popup-") as root:
        site = LoopbackSite(root, {"page.html": PAGE, "popup.html": POPUP, "resized.txt": "resized"})
        env = profile_environment(root, "legp%d" % os.getpid())
        store_settings(env, {"DefaultWebBrowserEngine": LEGACY_ENGINE})
        env["QT_LOGGING_RULES"] = LOGGING
        log_path = os.path.join(root, "program.log")
        with legacy_program(executable, env, site, log_path, LEGACY_PAGE, site.url("page.html")) as program:
            try:
                wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PAGE_COLOUR), 60, "the page on screen")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            window = tabbed_window()
            popup, size = opens_popup(program, window, root, site, log_path)
            if picture:
                grab(popup, picture)
            resized = resizes(popup, size, site, log_path)
            close_window(int(popup))
            try:
                wait_for(lambda: not popup_windows(program, window), 30, "the popup closed")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            code = close(tabbed_window(), program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print(f"a click opened the legacy popup window {size[0]}x{size[1]} for {ASKED[0]}x{ASKED[1]}, which showed "
              f"its page; its resizeTo made it {resized[0]}x{resized[1]}; exit code 0")


if __name__ == "__main__":
    main()
