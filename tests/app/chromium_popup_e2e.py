#!/usr/bin/env python3
"""A page's popup window from a Chromium tab of the built program, under the X server
that xvfb-run started: a loopback nginx page shown in the tab opens a window of its
own (window.open with a size) on a click; the program's spare popup window takes the
page's new browser, which asks nginx for the popup's page, and shows itself as a
window of the program besides the tabbed one, at least 100 x 100; closed, the popup
goes with its browser, and the program ends cleanly.

  chromium_popup_e2e.py <quillmere executable> [picture]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import CHROMIUM_PAGE, OPENED, PAGE_COLOUR, SPOT, near  # noqa: E402
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, pixel, popup_of, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, close_window, decline_bookmark_import, tabbed_window, xdotool  # noqa: E402

PAGE = """<!DOCTYPE html>
<html><head><title>Opener</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body onclick="window.open('popup.html', 'little', 'width=320,height=240')"></body></html>
""" % PAGE_COLOUR
POPUP = """<!DOCTYPE html>
<html><head><title>Popup</title></head><body>popup</body></html>
"""


def popup_window(program, window):
    """The id of the program's visible window besides the tabbed one."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    others = [other for other in found if other != window]
    if not others:
        raise SystemExit("no popup window to close")
    return others[0]


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-chromium-popup-") as root:
        site = LoopbackSite(root, {"page.html": PAGE, "popup.html": POPUP})
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            if int(OPENED.search(text_of(log_path)).group(1)) != CHROMIUM_PAGE:
                raise SystemExit(f"the address did not open in a Chromium tab\n{text_of(log_path)}")
            decline_bookmark_import()
            wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PAGE_COLOUR), 60, "the page on screen")
            window = tabbed_window()
            xdotool("mousemove", "--window", window, str(SPOT[0]), str(SPOT[1]))
            # A click before the page takes input does nothing: it is given again.
            for _ in range(6):
                xdotool("click", "1")
                try:
                    wait_for(lambda: site.requests("/popup.html"), 5, "the popup's request")
                    break
                except SystemExit:
                    pass
            try:
                wait_for(lambda: site.requests("/popup.html"), 5, "the popup's request")
                wait_for(lambda: popup_of(program, window), 30, "the popup window")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            shown = popup_of(program, window)
            if shown[2] < 100 or shown[3] < 100:
                raise SystemExit(f"the popup window {shown} is smaller than 100 x 100\n{text_of(log_path)}")
            if picture:
                subprocess.run(["import", "-window", "root", picture], check=True, timeout=30)
            # The popup closes with its browser, then the program with its last window.
            close_window(int(popup_window(program, window)))
            try:
                wait_for(lambda: popup_of(program, window) is None, 30, "the popup closed")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            code = close(tabbed_window(), program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print(f"a click on the page opened its popup in a window {shown[2]}x{shown[3]} of the program; "
              f"nginx served the popup's page; exit code 0")


if __name__ == "__main__":
    main()
