#!/usr/bin/env python3
"""A Chromium tab of the built program, under the X server that xvfb-run started:
started on a fresh profile (whose engine is Chromium by default) with the address of
a loopback nginx page, the program opens the address in a Chromium tab (page type
24, the tab's own panel) whose runtime browser asks nginx for the page and paints it
in the program's window (a grab shows the page's colour inside the tab); closing the
window ends the program with code 0, leaving no process of its own (the engine's
included) and no lock or socket behind.

  chromium_tab_e2e.py <quillmere executable> [picture]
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
from own_engine_tab_e2e import close, grab, pixel, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, decline_bookmark_import, left_behind, leftovers, tabbed_window  # noqa: E402

OPENED = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
CHROMIUM_PAGE = 24
PAGE_COLOUR = (0xc0, 0x40, 0x90)
PAGE = """<!DOCTYPE html>
<html><head><title>Chromium page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body></body></html>
""" % PAGE_COLOUR
# Inside the page, below the tab strip and the address bar, left of any scroll bar.
SPOT = (400, 400)


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-chromium-tab-") as root:
        site = LoopbackSite(root, {"page.html": PAGE})
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            first = tuple(map(int, OPENED.search(text_of(log_path)).groups()))
            if first[:2] != (CHROMIUM_PAGE, 2):
                raise SystemExit(f"the address opened {first}\n{text_of(log_path)}")
            try:
                wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            decline_bookmark_import()
            try:
                wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PAGE_COLOUR), 30, "the page on screen")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {pixel(tabbed_window(), root, *SPOT)}\n{text_of(log_path)}")
            if picture:
                grab(tabbed_window(), picture)
            began = time.monotonic()
            code = close(tabbed_window(), program)
            took = time.monotonic() - began
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        left = left_behind(env, before)
        if left:
            raise SystemExit(f"left behind {left}")
        print(f"the address opened in a Chromium tab, nginx served it, the tab painted it; the window closed "
              f"in {took:.1f} s, exit code 0, nothing left behind")


if __name__ == "__main__":
    main()
