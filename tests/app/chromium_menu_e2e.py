#!/usr/bin/env python3
"""The page's context menu in a Chromium tab of the built program, under the virtual X
server: a loopback nginx page shown in the tab, a right click on it opens the menu,
which holds the program's own items as well as the engine's (zoom, full screen, find,
audio, the speed-dial cells, inspect: far taller than the engine's few); Escape closes
it and the program ends cleanly.

  chromium_menu_e2e.py <quillmere executable> [picture]
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import PAGE, SPOT, chromium_page_shown  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from own_engine_tab_e2e import close, popup_of, text_of  # noqa: E402
from program_e2e import tabbed_window, xdotool  # noqa: E402

# The engine's own page menu is four rows (back, forward, reload, source: about
# 100 pixels); the program's zoom, full-screen, find, audio, speed-dial and inspect
# rows make it more than twice as tall.
MIN_MENU_HEIGHT = 180


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    shown = chromium_page_shown(executable, "quill-chromium-menu-", {"page.html": PAGE})
    with shown as (program, _, log_path, window):
        xdotool("mousemove", "--window", window, str(SPOT[0]), str(SPOT[1]))
        # The first press may only give the page the focus, so the page is
        # clicked into first, as a user does.
        xdotool("click", "1")
        xdotool("click", "3")
        try:
            wait_for(lambda: popup_of(program, window), 20, "the context menu")
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n{text_of(log_path)}")
        menu = popup_of(program, window)
        if menu[3] < MIN_MENU_HEIGHT:
            raise SystemExit(f"the menu {menu} lacks the program's items\n{text_of(log_path)}")
        if picture:
            # The screen around the window and its menu, which may reach past the window.
            shape = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window)
                         if "=" in line)
            right = max(int(shape["X"]) + int(shape["WIDTH"]), menu[0] + menu[2])
            bottom = max(int(shape["Y"]) + int(shape["HEIGHT"]), menu[1] + menu[3])
            subprocess.run(["import", "-window", "root", "-crop", f"{right}x{bottom}+0+0", "+repage", picture],
                           check=True, timeout=30)
        xdotool("key", "Escape")
        wait_for(lambda: popup_of(program, window) is None, 20, "the menu closed")
        code = close(tabbed_window(), program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print(f"a right click on the page opened the context menu {menu[2]}x{menu[3]} with the program's items; "
              f"Escape closed it; exit code 0")


if __name__ == "__main__":
    main()
