#!/usr/bin/env python3
"""A WebView2 tab's page context menu and its popup window in the built program, under
the virtual X server: on a fresh profile whose default engine is
WebView2 (4) and whose machine hive records the built runtime, the program opens a
loopback nginx page in a WebView2 tab. A right click over the page's selected e-mail
address opens the runtime's menu, which offers the tab's "Send email message" beside
the runtime's own entries; Escape closes it. A click on the page's lower half calls
window.open with a size, which opens a WebView2 popup window of the program (not a
tab) whose browser asks nginx for the popup's page and paints it. Closing the popup,
then the window, ends the program with code 0.

  webview2_popup_e2e.py <quillmere executable> <record-webview2-runtime script> [picture]
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import near  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, popup_of, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, close_window, decline_bookmark_import, popup_windows,  # noqa: E402
                         profile_environment, store_settings, tabbed_window, xdotool)
from webview2_tab_e2e import OPENED_TAB, WEBVIEW2_ENGINE, WEBVIEW2_PAGE  # noqa: E402

MENU_SHOWN = re.compile(r"the context menu shows: (.*)")
PAGE_COLOUR = (0x30, 0x60, 0xb0)
POPUP_COLOUR = (0xd0, 0x80, 0x20)
ADDRESS = "someone@example.org"
# The address fills the page's upper half, kept selected; a click on the lower half
# opens the popup.
PAGE = """<!DOCTYPE html>
<html><head><title>Opener</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
#mail { height: 200px; margin: 0; font: 48px sans-serif; color: white; }
#open { height: 300px; }</style></head>
<body><p id="mail">%s</p><div id="open"
 onclick="window.open('popup.html', 'little', 'width=300,height=200')"></div>
<script>setInterval(function () {
  window.getSelection().selectAllChildren(document.getElementById('mail')); }, 100);</script></body></html>
""" % (PAGE_COLOUR + (ADDRESS,))
POPUP = """<!DOCTYPE html>
<html><head><title>Popup page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
h1 { margin: 0; padding: 12px; font: 24px sans-serif; color: white; }</style></head><body><h1>A popup window</h1></body></html>
""" % POPUP_COLOUR
# Inside the page, below the tab strip and the address bar: over the address, and
# over the part that opens the popup.
MAIL_SPOT = (150, 130)
OPEN_SPOT = (400, 400)


def menu_lines(log_path):
    return MENU_SHOWN.findall(text_of(log_path))


def menu_offers_email(program, window, log_path):
    """A right click over the selected address shows the runtime's menu with the tab's
    e-mail entry; Escape closes it."""
    xdotool("mousemove", "--window", window, *map(str, MAIL_SPOT))
    # The first press may only give the page the focus; the
    # engine takes clicks only once it has laid the page out under the pointer. The
    # left press also clears the selection, which the page's timer makes again: on a
    # busy machine the right press can come first, and its menu has no address
    # entries; that menu is closed and the address asked for again.
    shown = None
    for _ in range(10):
        before = len(menu_lines(log_path))
        xdotool("click", "1")
        xdotool("click", "3")
        try:
            wait_for(lambda: len(menu_lines(log_path)) > before and popup_of(program, window), 3, "the context menu")
        except SystemExit:
            continue
        shown = menu_lines(log_path)[-1]
        if "Send email message" in shown and "Copy" in shown:
            break
        xdotool("key", "Escape")
        wait_for(lambda: popup_of(program, window) is None, 20, "the menu closed")
    if shown is None:
        raise SystemExit(f"no context menu over the address\n{text_of(log_path)}")
    if "Send email message" not in shown or "Copy" not in shown:
        raise SystemExit(f"the menu over the address shows {shown}\n{text_of(log_path)}")
    xdotool("key", "Escape")
    wait_for(lambda: popup_of(program, window) is None, 20, "the menu closed")
    return shown


def opens_popup(program, window, root, site, log_path, picture):
    """A click on the lower half opens the popup window, which shows its page."""
    xdotool("mousemove", "--window", window, *map(str, OPEN_SPOT))
    for _ in range(10):
        xdotool("click", "1")
        try:
            wait_for(lambda: site.requests("/popup.html"), 3, "the popup's request")
            break
        except SystemExit:
            continue
    try:
        wait_for(lambda: site.requests("/popup.html"), 10, "the popup's request")
        wait_for(lambda: popup_of(program, window), 30, "the popup window")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    if len(OPENED_TAB.findall(text_of(log_path))) != 1:
        raise SystemExit(f"the popup opened a tab\n{text_of(log_path)}")
    popups = popup_windows(program, window)
    if not popups:
        raise SystemExit(f"no popup window shown\n{text_of(log_path)}")
    popup = popups[0]
    try:
        wait_for(lambda: near(pixel(popup, root, 150, 100), POPUP_COLOUR), 30, "the popup's page on screen")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {pixel(popup, root, 150, 100)}\n{text_of(log_path)}")
    shape = popup_of(program, window)
    if picture:
        grab(popup, picture)
    close_window(int(popup))
    try:
        wait_for(lambda: popup_of(program, window) is None, 30, "the popup closed")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    return shape


def main():
    executable, recorder = sys.argv[1], sys.argv[2]
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory(prefix="quill-wv2-popup-") as root:
        site = LoopbackSite(root, {"page.html": PAGE, "popup.html": POPUP})
        env = profile_environment(root, "wv2p%d" % os.getpid())
        subprocess.run([sys.executable, recorder, os.path.dirname(executable),
                        os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry")], check=True, timeout=30)
        store_settings(env, {"DefaultWebBrowserEngine": WEBVIEW2_ENGINE})
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true\nquill.webview2.runtime.debug=true"
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            wait_for(lambda: OPENED_TAB.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            if int(OPENED_TAB.search(text_of(log_path)).group(1)) != WEBVIEW2_PAGE:
                raise SystemExit(f"the address did not open in a WebView2 tab\n{text_of(log_path)}")
            decline_bookmark_import(wait=5, required=False)
            try:
                wait_for(lambda: near(pixel(tabbed_window(), root, *OPEN_SPOT), PAGE_COLOUR), 60, "the page on screen")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            # The window the program shows once it has started (an earlier one may go).
            window = tabbed_window()
            menu = menu_offers_email(program, window, log_path)
            shape = opens_popup(program, window, root, site, log_path, picture)
            code = close(tabbed_window(), program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print(f"the menu over the selected address showed {menu}; a click opened the popup window "
              f"{shape[2]}x{shape[3]}, which showed its page; exit code 0")


if __name__ == "__main__":
    main()
