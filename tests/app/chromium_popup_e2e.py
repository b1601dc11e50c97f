#!/usr/bin/env python3
"""A page's popup window from a Chromium tab of the built program, under the virtual X
server: a loopback nginx page shown in the tab opens a window of its own (window.open
with a size) on a click; the program's spare popup window takes the page's new browser,
which asks nginx for the popup's page, and shows itself as a window of the program
besides the tabbed one, as wide as the page asked and as high plus its address bar,
painted with the second page; a second click is served by the next spare, a second
window; closed, the popups go with their browsers, and the program ends cleanly. With
PopUpsAsTabs on, the same click opens a tab instead. In the popup window, in front, a
click on a target=_blank link and one on a window.open without features each open the
page in a new Chromium tab of the tabbed window, with the runtime's browser (the page
writes its opener into its title, which the tab's log line shows), and no further
window. The About box's Chromium details open the runtime's version page in a popup
window of the program: the runtime's own page (Qt WebEngine serves none), whose title, the
popup's caption, names the engine's Chromium version; no load fails.

  chromium_popup_e2e.py <quillmere executable> [picture]
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import (CHROMIUM_PAGE, OPENED, PAGE_COLOUR, SECOND_COLOUR, SPOT, chromium_page_shown,  # noqa: E402
                              near, shown_lines)
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, pixel, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, close_window, decline_bookmark_import, popup_windows, size_of,  # noqa: E402
                         store_settings, tabbed_window, xdotool)

PAGE = """<!DOCTYPE html>
<html><head><title>Opener</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body onclick="window.open('popup.html', '_blank', 'width=%d,height=%d')"></body></html>
""" % (PAGE_COLOUR + (320, 240))
POPUP = """<!DOCTYPE html>
<html><head><title>Popup</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body>popup</body></html>
""" % SECOND_COLOUR
ASKED = (320, 240)
# The popup's page for new tabs: a target=_blank link on its left half, a
# window.open without features on its right half.
LINKS = """<!DOCTYPE html>
<html><head><title>Popup links</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a, div { position: absolute; top: 0; bottom: 0; width: 50%%; }
a { left: 0; } div { right: 0; }</style></head>
<body><a href="tab.html?link" target="_blank" rel="opener"></a>
<div onclick="window.open('tab.html?script')"></div></body></html>
""" % SECOND_COLOUR
# The new tab's page tells in its title whether it has its opener, which only a
# browser the runtime made for the popup's page has.
TAB = """<!DOCTYPE html>
<html><head><title>Tab</title><script>
document.title = (window.opener ? "Opener " : "No opener ") + location.search.slice(1);
</script></head><body></body></html>
"""


def click_until(program, window, count, log_path):
    """Clicks the opener until the program shows count popup windows (a click before
    the page takes input does nothing; each that does opens one window)."""
    for _ in range(6):
        xdotool("click", "1")
        try:
            wait_for(lambda: len(popup_windows(program, window)) >= count, 10, "the popup window")
            return
        except SystemExit:
            pass
    raise SystemExit(f"no popup window {count}\n{text_of(log_path)}")


def close_all(listed, what):
    """Closes the windows listed() names until it names none. A window of the program
    may be made again under a new id while its page settles (as the tabbed window is):
    one named later is closed too."""
    asked = set()

    def none_left():
        left = listed()
        for window in left:
            if window not in asked:
                asked.add(window)
                close_window(int(window))
        return not left
    wait_for(none_left, 30, what)


# The About box: the main menu's button, its item two above the last, and the
# Chromium row's "Details" link (positions in the window at 96 dpi).
MENU_BUTTON = (15, 13)
DETAILS_LINK = (310, 246)
ABOUT_NAME = "About Quillmere"
VERSION_NAME = r"^About Version - Chromium [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$"
LOAD_ERROR_NAME = "Connection error"


def visible_named(name):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                          capture_output=True, text=True, timeout=10).stdout.split()


def run_about(executable):
    with tempfile.TemporaryDirectory(prefix="quill-chromium-about-") as root:
        site = LoopbackSite(root, {"page.html": PAGE})
        env = environment(root)
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            decline_bookmark_import()
            # The engine may make the window again under a new id while its page comes.
            wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PAGE_COLOUR), 60, "the page on screen")
            window = tabbed_window()
            for _ in range(3):
                xdotool("mousemove", "--window", window, str(MENU_BUTTON[0]), str(MENU_BUTTON[1]))
                xdotool("click", "1")
                time.sleep(1)
                xdotool("key", "Up")
                xdotool("key", "Up")
                xdotool("key", "Return")
                try:
                    wait_for(lambda: visible_named(ABOUT_NAME), 10, "the About box")
                    break
                except SystemExit:
                    xdotool("key", "Escape")
            about = visible_named(ABOUT_NAME)
            if not about:
                raise SystemExit(f"no About box\n{text_of(log_path)}")
            xdotool("mousemove", "--window", about[0], str(DETAILS_LINK[0]), str(DETAILS_LINK[1]))
            xdotool("click", "1")
            try:
                wait_for(lambda: visible_named(VERSION_NAME), 30, "the version page's popup")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            if visible_named(ABOUT_NAME):
                raise SystemExit("the About box stayed open")
            # The caption is the runtime's page's title: the page loaded, no failure told.
            if visible_named(LOAD_ERROR_NAME):
                raise SystemExit(f"the version page failed to load\n{text_of(log_path)}")
            version = subprocess.run(["xdotool", "getwindowname", visible_named(VERSION_NAME)[0]],
                                     capture_output=True, text=True, timeout=10).stdout.strip()
            close_all(lambda: visible_named(VERSION_NAME), "the version page's popup closed")
            code = close(tabbed_window(), program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        return version


def run_tabs_from_popup(executable):
    """The popup window in front opens a link's and a script's new tab in the tabbed
    window; the captions of the new tabs."""
    pages = {"page.html": PAGE, "popup.html": LINKS, "tab.html": TAB}
    shown = chromium_page_shown(executable, "quill-chromium-popup-tabs-", pages,
                                "quill.app.tabs.debug=true;quill.web.chromium.shown.debug=true")
    with shown as (program, root, log_path, window):
        xdotool("mousemove", "--window", window, str(SPOT[0]), str(SPOT[1]))
        click_until(program, window, 1, log_path)
        popup = popup_windows(program, window)[0]
        height = size_of(popup)[1]
        wait_for(lambda: near(pixel(popup, root, 20, height - 20), SECOND_COLOUR), 60, "the links in the popup")
        captions = []
        for x, opener in ((ASKED[0] // 4, "link"), (ASKED[0] * 3 // 4, "script")):
            def tab_caption():
                return next((caption for _, caption, _ in reversed(shown_lines(log_path))
                             if caption.endswith(" " + opener)), None)
            # A click before the popup's page takes input does nothing: clicked again.
            for _ in range(6):
                # The popup must be in front for the click: the test makes sure it is.
                xdotool("windowfocus", "--sync", popup)
                xdotool("mousemove", "--window", popup, str(x), str(height - 40))
                xdotool("click", "1")
                try:
                    wait_for(tab_caption, 10, f"the tab that the popup's {opener} opens")
                    break
                except SystemExit:
                    pass
            if tab_caption() is None:
                asked = text_of(os.path.join(root, "site", "access.log"))
                raise SystemExit(f"no tab for the popup's {opener}: {shown_lines(log_path)[-3:]}\n"
                                 f"nginx: {asked}\n{text_of(log_path)}")
            captions.append(tab_caption())
            if len(popup_windows(program, window)) != 1:
                raise SystemExit(f"the {opener} opened a window: {popup_windows(program, window)}")
        close_window(int(popup))
        wait_for(lambda: not popup_windows(program, window), 30, "the popup closed")
        code = close(tabbed_window(), program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        return captions


def run(executable, as_tabs, picture):
    with tempfile.TemporaryDirectory(prefix="quill-chromium-popup-") as root:
        site = LoopbackSite(root, {"page.html": PAGE, "popup.html": POPUP})
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        if as_tabs:
            store_settings(env, {"PopUpsAsTabs": 1})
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
            if as_tabs:
                # The prepared tab takes the page's new browser and comes to the front.
                for _ in range(6):
                    xdotool("click", "1")
                    try:
                        wait_for(lambda: near(pixel(window, root, *SPOT), SECOND_COLOUR), 10, "the popup's tab")
                        break
                    except SystemExit:
                        pass
                if not near(pixel(window, root, *SPOT), SECOND_COLOUR) or popup_windows(program, window):
                    raise SystemExit(f"the popup did not open as a tab: {len(popup_windows(program, window))} "
                                     f"popup windows\n{text_of(log_path)}")
                wait_for(lambda: site.requests("/popup.html"), 10, "nginx asked for the popup's page")
                code = close(tabbed_window(), program)
                if code != 0:
                    raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
                return None
            click_until(program, window, 1, log_path)
            wait_for(lambda: site.requests("/popup.html"), 10, "nginx asked for the popup's page")
            first = popup_windows(program, window)[0]
            wait_for(lambda: near(pixel(first, root, 20, size_of(first)[1] - 20), SECOND_COLOUR), 60,
                     "the second page in the popup")
            shown = size_of(first)
            # The page's size is the browser's: the window adds its address bar below the width.
            if shown[0] != ASKED[0] or not ASKED[1] < shown[1] <= ASKED[1] + 80:
                raise SystemExit(f"the popup window is {shown}, the page asked {ASKED}\n{text_of(log_path)}")
            if picture:
                subprocess.run(["import", "-window", "root", picture], check=True, timeout=30)
            # The first popup took the spare; the next one serves a second click.
            xdotool("mousemove", "--window", window, str(SPOT[0]), str(SPOT[1]))
            click_until(program, window, 2, log_path)
            try:
                wait_for(lambda: len(popup_windows(program, window)) == 2, 10, "two popups for two clicks")
            except SystemExit:
                raise SystemExit(f"{popup_windows(program, window)} popups for two clicks\n{text_of(log_path)}")
            # The popups close with their browsers, then the program with its last window.
            try:
                close_all(lambda: popup_windows(program, window), "the popups closed")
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
        return shown


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    shown = run(executable, False, picture)
    print(f"a click on the page opened its popup in a window {shown[0]}x{shown[1]} of the program "
          f"showing the second page; a second click opened a second window; exit code 0")
    run(executable, True, None)
    print("with popups as tabs the same click opened a tab; exit code 0")
    captions = run_tabs_from_popup(executable)
    if captions != ["Opener link", "Opener script"]:
        raise SystemExit(f"the popup's new tabs are captioned {captions}, not with their opener")
    print(f"in the popup window a link and a script opened new tabs captioned {captions}; exit code 0")
    version = run_about(executable)
    print(f"the About box's version page opened in a popup window captioned '{version}'; exit code 0")


if __name__ == "__main__":
    main()
