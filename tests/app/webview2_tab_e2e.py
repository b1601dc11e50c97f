#!/usr/bin/env python3
"""A WebView2 tab of the built program, under the virtual X server: on
a fresh profile whose default engine is WebView2 (4) and whose machine hive records
the built runtime, the program opens a loopback nginx page in a WebView2 tab (page
type 26), whose runtime browser asks nginx for it and paints it in the program's
window; the tab shows the favicon nginx served, the address box the feed sign of the
page's feed link, and the history holds the page. With the image host on the
ad-block list and mode Media, the page's image is never asked for while its script
loads and fetches from that host. A click on the page's link (xdotool) takes the
tab to the next page, which has no feed sign, and the mouse's Back button shows the
first page again, Forward the next. That page's timer calls window.open, which the
popup blocker (2, the default) refuses: nothing is asked of nginx; a click on it
calls window.open, which opens a WebView2 tab in the foreground showing the page,
whose download link saves nginx's bytes into the profile's downloads folder without
a question (AskForDownloadDir off). A second start hands a page over, which opens in
a foreground WebView2 tab that takes clicks; its link's page goes to a "mailto:"
address from its timer, which opens nothing, and a click on its mail link opens the
composer. Closing the windows ends the program with code 0.

  webview2_tab_e2e.py <quillmere executable> <record-webview2-runtime script> [picture]
"""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import history_rows, near  # noqa: E402
from instance_e2e import second_start, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, WINDOW_NAME, close_window, decline_bookmark_import,  # noqa: E402
                         profile_environment, store_settings, tabbed_window, xdotool)

OPENED_TAB = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
WEBVIEW2_ENGINE = 4
WEBVIEW2_PAGE = 26
COMPOSER_PAGE = 10
TITLE = "WebView2 page"
PAGE_COLOUR = (0x30, 0x60, 0xb0)
NEXT_COLOUR = (0xd0, 0x80, 0x20)
PAGE = """<!DOCTYPE html>
<html><head><title>%s</title>
<link rel="icon" type="image/png" href="icon.png">
<link rel="alternate" type="application/rss+xml" title="News" href="feed.rss">
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a { display: block; height: 100%%; }</style></head>
<body><img src="http://localhost:@PORT@/ad.png" style="position: absolute; width: 1px; height: 1px">
<script src="script.js"></script><a href="next.html"></a></body></html>
""" % ((TITLE,) + PAGE_COLOUR)
# Once the page has loaded (its blocked image too) it fetches a text from the image's
# host: a request ad-block mode Media lets through, after the image's would have come.
SCRIPT = """window.addEventListener("load", function () {
  fetch("http://localhost:@PORT@/fetched.txt", { mode: "no-cors" });
});
"""
AD_HOST = "localhost"
MEDIA_ONLY = 1  # ad-block mode Media: images and media of listed hosts
OPENED_COLOUR = (0x20, 0xa0, 0xa0)
# A click anywhere opens a window; the page's own timer tries one first, which the
# popup blocker (2, the default) keeps shut.
NEXT = """<!DOCTYPE html>
<html><head><title>Next page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body onclick="window.open('opened.html')">
<script>setTimeout(function () { window.open('timer.html'); }, 0);</script></body></html>
""" % NEXT_COLOUR
# Its whole body a link to a file the engine downloads.
OPENED = """<!DOCTYPE html>
<html><head><title>Opened page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a { display: block; height: 100%%; }</style></head>
<body><a href="file.bin"></a></body></html>
""" % OPENED_COLOUR
MAIL_COLOUR = (0x60, 0x60, 0x60)
# A strip at its left links to a "mailto:" address; its timer goes to another such
# address on its own, then asks nginx for a text (so the run knows it has gone).
MAIL = """<!DOCTYPE html>
<html><head><title>Mail page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
#mail { display: block; position: fixed; left: 0; top: 0; width: 200px; height: 100%%; }</style></head>
<body><a id="mail" href="mailto:clicked@example.test"></a>
<script>setTimeout(function () { location.href = "mailto:timer@example.test"; fetch("timer-went.txt"); }, 0);</script>
</body></html>
""" % MAIL_COLOUR
# On the mail page's strip.
MAIL_SPOT = (100, 400)
HANDED_COLOUR = (0x90, 0x30, 0x90)
# The page a second start hands to the running program: a link over its whole body.
HANDED = """<!DOCTYPE html>
<html><head><title>Handed page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a { display: block; height: 100%%; }</style></head>
<body><a href="mail.html"></a></body></html>
""" % HANDED_COLOUR
DOWNLOAD = bytes(range(256)) * 64
FEED = """<?xml version="1.0"?><rss version="2.0"><channel><title>News</title></channel></rss>
"""
# Inside the page, below the tab strip and the address bar, left of any scroll bar.
SPOT = (400, 400)
# The favicon nginx serves: one colour no other part of the window shows.
ICON_COLOUR = (0x00, 0xff, 0x00)
# The window's top, above the page: the tab strip and the navigation bar.
TOP = (0, 0, 800, 60)
# The address box's right end, where its feed sign shows (orange).
FEED_SIGN = (440, 30, 90, 30)
ORANGE = "r>0.8 && g>0.35 && g<0.75 && b<0.35"


def click_until(window, done, what, spot=SPOT, button="1"):
    """Clicks the page at spot until done holds: the engine takes clicks only once it
    has laid the page out under the pointer, which a painted page does not prove."""
    for _ in range(10):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(spot[0]), str(spot[1]), "click", button],
                       check=True, timeout=10)
        try:
            wait_for(done, 3, what)
            return
        except SystemExit:
            continue
    raise SystemExit(f"timed out waiting for {what}")


def shows(root, colour, what, log_path):
    try:
        wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), colour), 30, what)
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {pixel(tabbed_window(), root, *SPOT)}\n{text_of(log_path)}")


def write_icon(site):
    """The page's favicon, a PNG made by ImageMagick, beside the pages."""
    subprocess.run(["convert", "-size", "16x16", "xc:#%02x%02x%02x" % ICON_COLOUR,
                    os.path.join(site.root, "www", "icon.png")], check=True, timeout=30)


def pixels_where(root, area, condition):
    """How many pixels of the window's area (x, y, width, height) the condition holds for."""
    shot = os.path.join(root, "top.png")
    grab(tabbed_window(), shot)
    x, y, width, height = area
    out = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-fx", condition, "-format", "%[fx:int(mean*w*h+0.5)]", "info:-"],
                         capture_output=True, text=True, check=True, timeout=30)
    return int(out.stdout.strip())


def icon_pixels(root):
    """How many pixels of the window's top show the favicon's colour."""
    return pixels_where(root, TOP, "r<0.05 && g>0.95 && b<0.05")


def feed_sign_pixels(root):
    return pixels_where(root, FEED_SIGN, ORANGE)


def block_ad_host(env):
    """The profile's ad-block list holds the image's host alone: settings.db made
    before the first start with that table only; the program adds the others."""
    folder = os.path.join(env["XDG_DATA_HOME"], "Quillmere")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with sqlite3.connect(os.path.join(folder, "settings.db")) as db:
        db.execute("CREATE TABLE adblock (id INTEGER PRIMARY KEY, adblck_host TEXT)")
        db.execute("INSERT INTO adblock (adblck_host) VALUES (?)", (AD_HOST,))


def blocks_the_image(site, log_path):
    """The page's script loaded and, after the page's load, fetched a text from the
    image's host; nginx was never asked for the image."""
    try:
        wait_for(lambda: site.requests("/script.js") and site.requests("/fetched.txt"), 30, "the script's fetch")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{site.access_text()}\n{text_of(log_path)}")
    if site.requests("/ad.png"):
        raise SystemExit(f"the blocked image was asked for\n{site.access_text()}")


def mails_only_on_a_click(root, site, log_path):
    """The mail page's timer went to a "mailto:" address, which opened nothing: every
    tab so far is a WebView2 one. A click on its mail link opens the composer (page
    type 10) in a window of its own."""
    shows(root, MAIL_COLOUR, "the mail page", log_path)
    wait_for(lambda: site.requests("/timer-went.txt"), 30, "the mail page's timer")
    before = tabs_opened(log_path)
    if any(kind != WEBVIEW2_PAGE for kind, _ in before):
        raise SystemExit(f"the timer's mailto opened a tab: {before}\n{text_of(log_path)}")
    window = tabbed_window()
    xdotool("mousemove", "--window", window, *map(str, MAIL_SPOT))
    xdotool("click", "1")
    wait_for(lambda: len(tabs_opened(log_path)) > len(before), 30, "the mail link's composer")
    if tabs_opened(log_path)[len(before):] != [(COMPOSER_PAGE, 1)]:
        raise SystemExit(f"the mail link opened {tabs_opened(log_path)} after {before}\n{text_of(log_path)}")
    # The composer's window goes again, the tabbed one stays.
    composers = [other for other in xdotool("search", "--onlyvisible", "--name", WINDOW_NAME) if other != window]
    if len(composers) != 1:
        raise SystemExit(f"the mail link opened windows {composers} beside {window}")
    close_window(int(composers[0]))
    wait_for(lambda: composers[0] not in xdotool("search", "--onlyvisible", "--name", WINDOW_NAME), 30,
             "the composer's window closed")


def tabs_opened(log_path):
    """(page type, tab count) of each tab the program opened."""
    return [(int(kind), int(count)) for kind, _, count in OPENED_TAB.findall(text_of(log_path))]


def opens_a_window(root, site, log_path):
    """A click on the next page opens a WebView2 tab in the foreground; its timer's
    window opened nothing."""
    before = tabs_opened(log_path)
    if len(before) != 1:
        raise SystemExit(f"the timer's window opened a tab: {before}\n{text_of(log_path)}")
    click_until(tabbed_window(), lambda: site.requests("/opened.html"), "the clicked window's page")
    wait_for(lambda: len(tabs_opened(log_path)) > len(before), 30, "the clicked window's tab")
    if tabs_opened(log_path)[len(before):] != [(WEBVIEW2_PAGE, before[-1][1] + 1)]:
        raise SystemExit(f"the click opened {tabs_opened(log_path)} after {before}\n{text_of(log_path)}")
    shows(root, OPENED_COLOUR, "the clicked window's page in the foreground", log_path)
    # nginx has logged the clicked window's page, and the timer's came before it.
    if site.requests("/timer.html"):
        raise SystemExit(f"the timer's window asked for its page\n{site.access_text()}")


def holds_download(path):
    try:
        with open(path, "rb") as content:
            return content.read() == DOWNLOAD
    except OSError:
        return False


def downloads_without_asking(env, site, log_path):
    """A click on the opened page's link saves nginx's bytes into the profile's
    downloads folder, no question asked (AskForDownloadDir is off)."""
    saved = os.path.join(env["HOME"], "Downloads", "file.bin")
    click_until(tabbed_window(), lambda: site.requests("/file.bin"), "the download's request")
    try:
        wait_for(lambda: holds_download(saved), 30, f"nginx's bytes in {saved}")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")


def handed_over_tab_takes_clicks(executable, env, root, site, log_path):
    """A second start hands a page to the running program, which opens it in a
    foreground WebView2 tab; a click on its link reaches the page."""
    before = tabs_opened(log_path)
    second_start(executable, env, site.url("handed.html"))
    wait_for(lambda: len(tabs_opened(log_path)) > len(before), START_TIMEOUT, "the handed-over tab")
    if tabs_opened(log_path)[len(before)][0] != WEBVIEW2_PAGE:
        raise SystemExit(f"the hand-over opened {tabs_opened(log_path)}\n{text_of(log_path)}")
    shows(root, HANDED_COLOUR, "the handed-over page in the foreground", log_path)
    try:
        click_until(tabbed_window(), lambda: site.requests("/mail.html"), "the handed-over page's link")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")


def main():
    executable, recorder = sys.argv[1], sys.argv[2]
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory(prefix="quill-wv2-tab-") as root:
        site = LoopbackSite(root, {"next.html": NEXT, "opened.html": OPENED, "feed.rss": FEED, "fetched.txt": "text",
                                   "handed.html": HANDED, "mail.html": MAIL, "timer-went.txt": "gone"},
                            "types { text/html html; image/png png; application/rss+xml rss; "
                            "application/javascript js; } default_type application/octet-stream;")
        for name, text in (("page.html", PAGE), ("script.js", SCRIPT)):
            with open(os.path.join(site.root, "www", name), "w", encoding="utf-8") as page:
                page.write(text.replace("@PORT@", str(site.port)))
        write_icon(site)
        subprocess.run(["convert", "-size", "1x1", "xc:red", os.path.join(site.root, "www", "ad.png")],
                       check=True, timeout=30)
        with open(os.path.join(site.root, "www", "file.bin"), "wb") as file:
            file.write(DOWNLOAD)
        env = profile_environment(root, "wv2t%d" % os.getpid())
        subprocess.run([sys.executable, recorder, os.path.dirname(executable),
                        os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry")], check=True, timeout=30)
        store_settings(env, {"DefaultWebBrowserEngine": WEBVIEW2_ENGINE, "AskForDownloadDir": 0,
                             "AdBlockerType": MEDIA_ONLY})
        block_ad_host(env)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, site.url("page.html")], env=env, stdout=log, stderr=log)
            tabbed_window()
            wait_for(lambda: OPENED_TAB.search(text_of(log_path)), START_TIMEOUT, "the address's tab")
            types = [int(t) for t, _, _ in OPENED_TAB.findall(text_of(log_path))]
            if WEBVIEW2_PAGE not in types:
                raise SystemExit(f"the address opened {types}\n{text_of(log_path)}")
            try:
                wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            decline_bookmark_import(wait=5, required=False)
            shows(root, PAGE_COLOUR, "the page on screen", log_path)
            wait_for(lambda: site.requests("/icon.png"), 30, "the favicon's request")
            wait_for(lambda: icon_pixels(root) >= 16 * 16, 30, "the favicon in the tab")
            wait_for(lambda: site.url("page.html") in history_rows(env), 30, "the page's history row")
            wait_for(lambda: feed_sign_pixels(root) >= 20, 30, "the feed sign in the address box")
            blocks_the_image(site, log_path)
            if picture:
                grab(tabbed_window(), picture)
            click_until(tabbed_window(), lambda: site.requests("/next.html"), "the link's page")
            shows(root, NEXT_COLOUR, "the link's page on screen", log_path)
            wait_for(lambda: feed_sign_pixels(root) == 0, 30, "no feed sign for the page without a feed")
            xdotool("mousemove", "--window", tabbed_window(), *map(str, SPOT))
            xdotool("click", "8")
            shows(root, PAGE_COLOUR, "the page again after Back", log_path)
            xdotool("click", "9")
            shows(root, NEXT_COLOUR, "the next page again after Forward", log_path)
            opens_a_window(root, site, log_path)
            downloads_without_asking(env, site, log_path)
            handed_over_tab_takes_clicks(executable, env, root, site, log_path)
            mails_only_on_a_click(root, site, log_path)
            code = close(tabbed_window(), program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("the address opened in a WebView2 tab, nginx served it and its favicon, the tab painted both, "
              "the history holds it, a click on its link took the tab to the next page, Back and Forward worked, "
              "a click opened a foreground WebView2 tab, the page's timer none, a download link saved its file "
              "into the downloads folder unasked, the feed sign showed for the feed's page only, the ad host's "
              "image was never asked for, a handed-over tab took clicks, a mailto from a timer opened nothing "
              "and one from a click the composer, and the program ended with code 0")


if __name__ == "__main__":
    main()
