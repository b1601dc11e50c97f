#!/usr/bin/env python3
"""A WebView2 tab of the built program over the web engine, under the virtual X server,
on a loopback nginx page holding "C++ and a+b, café": the bar's settings menu saves the
page as HTML (the save dialog answered by typing a name), and the file holds the page's
text unchanged, as UTF-8. Then the status bar's ad-blocker menu sets "All files", and
nginx is asked for the page again with the cache bypassed ("Cache-Control: no-cache",
not the revalidating "max-age=0"). Closing the window ends the program with code 0.

  webview2_save_e2e.py <quillmere executable> <record-webview2-runtime script>
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, decline_bookmark_import, profile_environment,  # noqa: E402
                         store_settings, tabbed_window, window_geometry, xdotool)
from webview2_tab_e2e import shows  # noqa: E402

WEBVIEW2_ENGINE = 4
TEXT = "C++ and a+b, caf\u00e9"
PAGE_COLOUR = (0x30, 0x60, 0xb0)
PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Saved page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body><p>%s</p></body></html>
""" % (PAGE_COLOUR + (TEXT,))
# The bar's settings button, and the menu's rows: open, save as, save as image, ...
SETTINGS_BUTTON = (168, 47)
FIRST_ROW = 13
ROW = 22
SAVE_AS_ROW = 1
DIALOG_WIDTH = 400
# The status bar's ad-blocker panel (the second of four 30-pixel icons at the
# right), and its menu's rows: disabled, media files, all files.
AD_BLOCKER_PANEL = 120 - 30 - 15
ALL_FILES_ROW = 2


def other_window(program, window, min_width=1):
    """The program's visible window besides the tabbed one (a menu or a dialog), as
    (x, y, width, height, id); None while there is none. The tabbed window may show
    under a second id: a window of its place and size is it."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    tabbed = window_geometry(window)
    for other in found:
        shape = window_geometry(other)
        if other != window and shape != tabbed and shape[2] > min_width and shape[3] > 1:
            return shape + (other,)
    return None


def menu_row(program, window, row, what):
    """Clicks that row of the program's open popup menu."""
    wait_for(lambda: other_window(program, window), 10, what)
    x, y, width, _, _ = other_window(program, window)
    xdotool("mousemove", str(x + width // 3), str(y + FIRST_ROW + row * ROW))
    time.sleep(0.3)
    xdotool("click", "1")


def saves_the_page(program, window, folder, log_path):
    """The dialog opens in the downloads folder (folder): a bare name finds
    nothing there to complete."""
    target = "saved"
    xdotool("mousemove", "--window", window, *map(str, SETTINGS_BUTTON))
    xdotool("click", "1")
    menu_row(program, window, SAVE_AS_ROW, "the bar's settings menu")
    wait_for(lambda: other_window(program, window, DIALOG_WIDTH), 20, "the save dialog")
    dialog = other_window(program, window, DIALOG_WIDTH)[4]
    time.sleep(0.5)
    # The name field has the focus once the dialog has it.
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", target)
    # The dialog takes the typed name in before its Save answers the key; nothing
    # tells from outside when it has.
    time.sleep(0.5)
    xdotool("key", "Return")
    saved = os.path.join(folder, target + ".htm")
    try:
        wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0, 30, f"the saved page {saved}")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    with open(saved, "rb") as file:
        data = file.read()
    if TEXT.encode("utf-8") not in data:
        raise SystemExit(f"the saved page lost its text: {data[:400]!r}")


def fresh_requests(site):
    path = os.path.join(site.root, "fresh.log")
    if not os.path.exists(path):
        return 0
    with open(path, encoding="utf-8", errors="replace") as log:
        return sum(1 for line in log if "/page.html" in line)


def ad_blocker_reloads_past_the_cache(program, window, site, log_path):
    width, height = window_geometry(window)[2:]
    xdotool("mousemove", "--window", window, str(width - AD_BLOCKER_PANEL), str(height - 8))
    xdotool("click", "1")
    menu_row(program, window, ALL_FILES_ROW, "the status bar's ad-blocker menu")
    try:
        wait_for(lambda: fresh_requests(site) >= 1, 30, "the page asked for again past the cache")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{site.access_text()}\n{text_of(log_path)}")


def main():
    executable, recorder = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quill-wv2-save-") as root:
        fresh = os.path.join(root, "site", "fresh.log")
        site = LoopbackSite(root, {"page.html": PAGE},
                            "charset utf-8; "
                            "location = /page.html { if ($http_cache_control = \"no-cache\") { access_log %s; } }"
                            % fresh)
        env = profile_environment(root, "wv2s%d" % os.getpid())
        subprocess.run([sys.executable, recorder, os.path.dirname(executable),
                        os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry")], check=True, timeout=30)
        store_settings(env, {"DefaultWebBrowserEngine": WEBVIEW2_ENGINE, "AdBlockerType": 0})
        # The folder the save dialog opens in (a missing one gives the home folder).
        downloads = os.path.join(env["HOME"], "Downloads")
        os.makedirs(downloads, exist_ok=True)
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            try:
                wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            decline_bookmark_import(wait=5, required=False)
            shows(root, PAGE_COLOUR, "the page on screen", log_path)
            # The engine's first page remakes the window under a new id.
            window = tabbed_window()
            saves_the_page(program, window, downloads, log_path)
            ad_blocker_reloads_past_the_cache(program, window, site, log_path)
            code = close(window, program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("the WebView2 tab saved the engine's page as HTML with its text unchanged, and the ad-blocker "
              "menu reloaded the page past the cache; the program ended with code 0")


if __name__ == "__main__":
    main()
