#!/usr/bin/env python3
"""A legacy tab of the built program over the web engine, under the virtual X server:
on a fresh profile whose default engine is the legacy one (1), the program opens a
loopback nginx page in a legacy tab (page type 22). Its tab is captioned with the
page's title and its bar shows the address, the tab the favicon nginx served, the
address box the feed sign of the page's feed link; the history holds the page. A click
on the page's link takes the tab to the next page, the mouse's Back button back again.
The program's own context menu (not the engine's) opens over a link, and "Open link in
a new tab" opens that page in a second legacy tab; over the page's image "Save image"
stores nginx's bytes through the download list. A page's alert shows a message box and
its confirm, answered OK, gives the page true, which it writes into its title. Ctrl+T
on the page opens a new tab. A page's script runs, and with the tab's "Execute scripts"
off runs no more, its title kept. A page's timer that goes to a "data:" address and
then to an address of a scheme that a rule hands to a program of the test's stays on
its page and starts nothing; a click on a link of that scheme asks, and answered Yes
starts the program with the address. With the test authority trusted, its https page
shows the lock; a page whose certificate of that authority expired is refused without
the lock, and nginx never answers it. A page behind the site's login asks for it in the
program's dialog: a wrong password is asked again, the right one shows the page, and
the password is in no line the program wrote. Closing the window ends the program with
code 0.

  legacy_tab_e2e.py <quillmere executable> [picture]
"""
import contextlib
import os
import re
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import history_rows, near  # noqa: E402
from instance_e2e import second_start, wait_for  # noqa: E402
from loopback_site import LoopbackSite, free_port  # noqa: E402
from own_engine_tab_e2e import close, grab, pixel, popup_of, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, close_window, decline_bookmark_import, popup_windows,  # noqa: E402
                         profile_environment, size_of, store_settings, tabbed_window, xdotool)
from webview2_tab_e2e import (OPENED_TAB, click_until, feed_sign_pixels, icon_pixels, tabs_opened,  # noqa: E402
                              write_icon)

LEGACY_ENGINE = 1
LEGACY_PAGE = 22
SHOWN = re.compile(r'legacy tab (\d+) shows "([^"]*)" captioned "([^"]*)"( with the lock)?( with the hat)?')
MENU_SHOWN = re.compile(r"the context menu shows: (.*)")
LOGGING = "quill.app.tabs.debug=true\nquill.web.trident.debug=true\nquill.web.trident.shown.debug=true"
PAGE_COLOUR = (0x30, 0x60, 0xb0)
NEXT_COLOUR = (0xd0, 0x80, 0x20)
LINKED_COLOUR = (0x20, 0xa0, 0xa0)
IMAGE_COLOUR = (0xc0, 0x20, 0xc0)
TITLE = "Legacy page"
# Three columns over the whole page: a link to the next page, a link to the linked
# page, the page's image.
PAGE = """<!DOCTYPE html>
<html><head><title>%s</title>
<link rel="icon" type="image/png" href="icon.png">
<link rel="alternate" type="application/rss+xml" title="News" href="feed.rss">
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a, img { display: block; position: fixed; top: 0; height: 100%%; }
#next { left: 0; width: 40%%; } #linked { left: 40%%; width: 30%%; } img { left: 70%%; width: 30%%; }
h1 { margin: 0; padding: 16px; font: 28px sans-serif; color: white; }</style></head>
<body><a id="next" href="next.html"><h1>A legacy tab over the web engine</h1></a>
<a id="linked" href="linked.html"><h1>Another page</h1></a><img src="picture.png"></body></html>
""" % ((TITLE,) + PAGE_COLOUR)
NEXT = """<!DOCTYPE html>
<html><head><title>Next page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head><body></body></html>
""" % NEXT_COLOUR
LINKED = """<!DOCTYPE html>
<html><head><title>Linked page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head><body></body></html>
""" % LINKED_COLOUR
FEED = """<?xml version="1.0"?><rss version="2.0"><channel><title>News</title></channel></rss>
"""
ALERT_TEXT = "Hello from the page"
CONFIRM_TEXT = "Shall the page go on?"
# Once loaded, an alert and then a confirm, whose answer the title shows.
DIALOGS = """<!DOCTYPE html>
<html><head><title>Dialogs</title></head><body>
<script>window.addEventListener("load", function () { setTimeout(function () {
  alert("%s"); document.title = "answered " + confirm("%s"); }, 0); });</script></body></html>
""" % (ALERT_TEXT, CONFIRM_TEXT)
# Its script tells nginx it ran, and changes the title; its image comes after it.
SCRIPTS = """<!DOCTYPE html>
<html><head><title>Script kept out</title></head><body>
<script>fetch("script-ran.txt"); document.title = "Script ran";</script>
<img src="scripts-went.png"></body></html>
"""
# In the window: the bar's settings button, its menu's "Developer tools" and that
# sub-menu's "Execute scripts"; the address box.
SETTINGS_BUTTON = (167, 46)
DEVELOPER_TOOLS = (237, 237)
EXECUTE_SCRIPTS = (492, 413)
ADDRESS_BOX = (350, 46)
SCHEME = "quilltest"
SCHEME_COLOUR = (0x60, 0x60, 0x60)
# Its whole body a link of the scheme; its timer goes to a "data:" address, then to
# an address of the scheme, then asks nginx for a text (so the run knows it has gone).
SCHEMES = """<!DOCTYPE html>
<html><head><title>Schemes</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a { display: block; height: 100%%; }</style></head>
<body><a href="%s:clicked"></a>
<script>setTimeout(function () {
  location.href = "data:text/html,<title>Inline page</title>";
  setTimeout(function () { location.href = "%s:timer"; fetch("timer-went.txt"); }, 200);
}, 0);</script></body></html>
""" % (SCHEME_COLOUR + (SCHEME, SCHEME))
SECURE = """<!DOCTYPE html>
<html><head><title>Secure page</title></head><body></body></html>
"""
# The script a scheme rule names: it writes the addresses it was started with.
HANDLER = """#!/bin/sh
printf '%%s\\n' "$@" >> "%s"
"""
# The protocols table of settings.db: id, scheme id, program, scheme text, action. The
# id of a scheme of the rule's own naming, and action 2: the rule's program.
CUSTOM_SCHEME = 145
SETTINGS_STAMP = (3, 3, 0)
RULE_PROGRAM = 2
QUESTION_NAME = "^Open URI$"
LOGIN_NAME = "^Log in$"
LOGIN_USER, LOGIN_PASSWORD = "quill", "s3cret-legacy"
PRIVATE = """<!DOCTYPE html>
<html><head><title>Private page</title></head><body></body></html>
"""


# What failed of the rows that run apart.
FAILED = []


def row(name, step, *arguments):
    """Runs one row of the run; its failure is kept and told at the end."""
    try:
        return step(*arguments)
    except SystemExit as failed:
        FAILED.append(f"{name}: {str(failed).splitlines()[0] if str(failed) else ''}")
        return None
    except subprocess.TimeoutExpired as failed:
        FAILED.append(f"{name}: {failed}")
        return None


@contextlib.contextmanager
def legacy_program(executable, env, site, log_path, first_page, *arguments):
    """The program on env started with arguments, its output in log_path, its tabbed
    window shown with a first tab of that page type; yields the program. Whatever
    still runs at the end is killed, and the site stopped."""
    program = None
    try:
        with open(log_path, "wb") as log:
            program = subprocess.Popen([executable, *arguments], env=env, stdout=log, stderr=log)
        tabbed_window()
        wait_for(lambda: OPENED_TAB.search(text_of(log_path)), START_TIMEOUT, "the first tab")
        if tabs_opened(log_path)[0][0] != first_page:
            raise SystemExit(f"the first tab is {tabs_opened(log_path)}\n{text_of(log_path)}")
        decline_bookmark_import(wait=5, required=False)
        yield program
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        site.stop()


def shown_lines(log_path):
    return [(int(tab), address, caption, bool(lock), bool(hat))
            for tab, address, caption, lock, hat in SHOWN.findall(text_of(log_path))]


def last_shown(log_path):
    """What the tab last logged of each legacy tab: tab -> (address, caption, lock, hat)."""
    last = {}
    for tab, address, caption, lock, hat in shown_lines(log_path):
        last[tab] = (address, caption, lock, hat)
    return last


def await_shown(log_path, address, caption, what, lock=False):
    """Some legacy tab last showed the address and caption (and the lock or not)."""
    try:
        wait_for(lambda: (address, caption, lock, False) in last_shown(log_path).values(), 30,
                 f"{what} in the bar and tab")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {shown_lines(log_path)[-4:]}\n{text_of(log_path)}")


def spots(window):
    """Inside the page's three columns, well below the bars: next, linked, image."""
    width, height = size_of(window)
    y = height * 3 // 5
    return (width * 20 // 100, y), (width * 55 // 100, y), (width * 85 // 100, y)


def shows(window, root, spot, colour, what, log_path):
    try:
        wait_for(lambda: near(pixel(window, root, *spot), colour), 30, what)
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {pixel(window, root, *spot)}\n{text_of(log_path)}")


def menu_lines(log_path):
    return MENU_SHOWN.findall(text_of(log_path))


def open_menu(program, window, spot, log_path):
    """A right click at spot opens the program's context menu; what it offers."""
    before = len(menu_lines(log_path))
    try:
        click_until(window, lambda: len(menu_lines(log_path)) > before and popup_of(program, window),
                    "the context menu", spot, button="3")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    return menu_lines(log_path)[-1]


def opens_link_in_new_tab(program, window, site, log_path, spot):
    """The program's menu over the linked column: its first item, "Open link in a new
    tab", opens the linked page in a second legacy tab."""
    shown = open_menu(program, window, spot, log_path)
    if not shown.startswith("Open link in a new tab"):
        raise SystemExit(f"the menu over the link shows {shown}")
    before = tabs_opened(log_path)
    xdotool("key", "Down")
    xdotool("key", "Return")
    wait_for(lambda: len(tabs_opened(log_path)) > len(before), 30, "the link's new tab")
    if tabs_opened(log_path)[len(before)][0] != LEGACY_PAGE:
        raise SystemExit(f"the link opened {tabs_opened(log_path)}\n{text_of(log_path)}")
    wait_for(lambda: site.requests("/linked.html"), 30, "the linked page's request")
    await_shown(log_path, site.url("linked.html"), "Linked page", "the linked page in its tab")
    return shown


def holds(path, content):
    try:
        with open(path, "rb") as saved:
            return saved.read() == content
    except OSError:
        return False


def saves_image(program, window, env, site, log_path, spot, content):
    """The program's menu over the image: "Save image", four up from the menu's end
    (the speed-dial and interface sub-menus, "Save as image" below it), stores
    nginx's bytes in the downloads folder, unasked."""
    shown = open_menu(program, window, spot, log_path)
    if "Save image" not in shown.split(" | ") or "Open link in a new tab" in shown:
        raise SystemExit(f"the menu over the image shows {shown}")
    for _ in range(4):
        xdotool("key", "Up")
    xdotool("key", "Return")
    saved = os.path.join(env["HOME"], "Downloads", "picture.png")
    try:
        wait_for(lambda: holds(saved, content), 30, f"nginx's image bytes in {saved}")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {os.listdir(os.path.dirname(saved))}\n{text_of(log_path)}")
    # The download list showed its window: it goes again, the tabbed one stays.
    for other in popup_windows(program, window):
        close_window(int(other))
    wait_for(lambda: not popup_windows(program, window), 20, "the download list's window closed")
    return shown


def answer_box(program, window, key, what, log_path):
    """Waits for the message box the page asked for and answers it with key."""
    try:
        wait_for(lambda: popup_windows(program, window), 30, what)
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    box = popup_windows(program, window)[0]
    time.sleep(0.3)
    xdotool("windowfocus", "--sync", box)
    xdotool("key", key)
    wait_for(lambda: box not in popup_windows(program, window), 20, f"{what} closed")


def dialogs_answered(program, executable, env, site, log_path):
    """The dialogs page, handed over: its alert is a box of the program, answered OK;
    its confirm, answered OK, gives the page true."""
    second_start(executable, env, site.url("dialogs.html"))
    window = tabbed_window()
    answer_box(program, window, "Return", "the alert's box", log_path)
    answer_box(program, window, "Return", "the confirm's box", log_path)
    await_shown(log_path, site.url("dialogs.html"), "answered true", "the confirm's answer in the title")


def new_tab_by_key(window, spot, log_path):
    """Ctrl+T with the page focused opens a new tab."""
    before = tabs_opened(log_path)
    xdotool("mousemove", "--window", window, *map(str, spot))
    xdotool("click", "1")
    xdotool("keydown", "ctrl")
    xdotool("key", "t")
    xdotool("keyup", "ctrl")
    try:
        wait_for(lambda: len(tabs_opened(log_path)) > len(before), 30, "Ctrl+T's new tab")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")


def go_to(window, address):
    """Types the address into the tab's address box."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True, timeout=10)
    xdotool("mousemove", "--window", window, *map(str, ADDRESS_BOX))
    xdotool("click", "1")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", address)
    xdotool("key", "Return")


def scripts_switched_off(program, window, site, log_path):
    """The tab's page runs its script; with the tab's "Execute scripts" off (its bar's
    settings menu) the page again runs none, and its title stays."""
    address = site.url("scripts.html")
    go_to(window, address)
    try:
        wait_for(lambda: site.requests("/script-ran.txt") == 1, 30, "the script with scripts on")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{site.access_text()}")
    for spot in (SETTINGS_BUTTON, DEVELOPER_TOOLS, (DEVELOPER_TOOLS[0] + 200, DEVELOPER_TOOLS[1]), EXECUTE_SCRIPTS):
        xdotool("mousemove", "--window", window, *map(str, spot))
        if spot == SETTINGS_BUTTON:
            xdotool("click", "1")
        time.sleep(0.5)
    xdotool("click", "1")
    wait_for(lambda: not popup_of(program, window), 10, "the settings menu closed")
    go_to(window, address)
    wait_for(lambda: site.requests("/scripts-went.png") >= 2, 30, "the page again")
    await_shown(log_path, address, "Script kept out", "the page's own title")
    if site.requests("/script-ran.txt") != 1:
        raise SystemExit(f"the script ran with scripts off\n{site.access_text()}")


def scheme_rule(env, handler):
    """The profile's settings.db holds, before the first start, a rule that hands the
    test's scheme to the handler script; the program adds the other tables. The file
    carries this program's stamp: one without a stamp, or an older one, has its rules
    seeded anew."""
    folder = os.path.join(env["XDG_DATA_HOME"], "Quillmere")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with sqlite3.connect(os.path.join(folder, "settings.db")) as db:
        db.execute("CREATE TABLE dbversion (id INTEGER PRIMARY KEY, dbv_major INTEGER, dbv_minor INTEGER, "
                   "dbv_build INTEGER)")
        db.execute("INSERT INTO dbversion (dbv_major, dbv_minor, dbv_build) VALUES (?, ?, ?)", SETTINGS_STAMP)
        db.execute("CREATE TABLE protocols (id INTEGER PRIMARY KEY, prot_scheme INTEGER, prot_path TEXT, "
                   "prot_schemestr TEXT, prot_action INTEGER)")
        db.execute("INSERT INTO protocols (prot_scheme, prot_path, prot_schemestr, prot_action) VALUES (?, ?, ?, ?)",
                   (CUSTOM_SCHEME, handler, SCHEME, RULE_PROGRAM))


def schemes_only_on_a_click(program, executable, env, root, site, log_path, started):
    """The schemes page's timer went to "data:" and to the scheme: the tab stayed on
    it and nothing started. A click on its link asks, answered Yes starts the rule's
    program with the address."""
    address = site.url("schemes.html")
    second_start(executable, env, address)
    window = tabbed_window()
    wait_for(lambda: site.requests("/timer-went.txt"), 30, "the schemes page's timer")
    await_shown(log_path, address, "Schemes", "the schemes page")
    if os.path.exists(started):
        raise SystemExit(f"the timer started the handler: {text_of(started)}")
    if any(line[1].startswith("data:") or line[2] == "Inline page" for line in shown_lines(log_path)):
        raise SystemExit(f"the timer's data: address was shown: {shown_lines(log_path)[-4:]}")
    _, spot, _ = spots(window)
    shows(window, root, spot, SCHEME_COLOUR, "the schemes page on screen", log_path)
    questions = []

    def asked():
        questions[:] = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", QUESTION_NAME],
                                      capture_output=True, text=True, timeout=10).stdout.split()
        return questions
    try:
        click_until(window, asked, "the question before the scheme's program", spot)
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    time.sleep(0.3)
    xdotool("windowfocus", "--sync", questions[0])
    xdotool("key", "Return")
    try:
        wait_for(lambda: text_of(started).split() == [f"{SCHEME}:clicked"], 30, "the handler with the clicked address")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {text_of(started)!r}\n{text_of(log_path)}")


def login_dialogs():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", LOGIN_NAME],
                          capture_output=True, text=True, timeout=10).stdout.split()


def log_in(user, password, log_path):
    """Waits for the login dialog and answers it with user and password."""
    try:
        wait_for(login_dialogs, 30, "the login dialog")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    dialog = login_dialogs()[0]
    time.sleep(0.3)
    xdotool("windowfocus", "--sync", dialog)
    xdotool("type", "--delay", "20", user)
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", password)
    xdotool("key", "Return")
    wait_for(lambda: dialog not in login_dialogs(), 20, "the login dialog closed")


def login_asked(executable, env, site, log_path):
    """The private page, handed over: the site's login is asked in the program's dialog;
    a wrong password is asked again, the right one shows the page to the user nginx
    names; the password is in no line the program wrote."""
    address = site.url("private/login.html")
    second_start(executable, env, address)
    log_in(LOGIN_USER, "wrong", log_path)
    log_in(LOGIN_USER, LOGIN_PASSWORD, log_path)
    await_shown(log_path, address, "Private page", "the private page after its login")
    if f"- {LOGIN_USER} " not in site.access_text() or '"GET /private/login.html HTTP/1.1" 200' not in site.access_text():
        raise SystemExit(f"nginx did not serve the page to the user\n{site.access_text()}")
    if LOGIN_PASSWORD in text_of(log_path):
        raise SystemExit("the password is in the program's output")


def make_certificates(folder):
    """A test authority and two certificates for 127.0.0.1 it signed: one valid now,
    one valid for a month of 2020 only; the paths of their certificate and key."""
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True, timeout=60, cwd=folder)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "30",
            "-subj", "/CN=Quillmere Test Authority")
    with open(os.path.join(folder, "ca.conf"), "w", encoding="ascii") as conf:
        conf.write("""[ca]
default_ca = test
[test]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = any
copy_extensions = none
x509_extensions = server
unique_subject = no
[any]
commonName = supplied
[server]
subjectAltName = IP:127.0.0.1
basicConstraints = CA:FALSE
""")
    open(os.path.join(folder, "index.txt"), "w").close()
    with open(os.path.join(folder, "serial"), "w", encoding="ascii") as serial:
        serial.write("1000\n")
    made = []
    for name, start, end in (("valid", "20200101000000Z", "20991231000000Z"),
                             ("expired", "20200101000000Z", "20200201000000Z")):
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", f"{name}.key", "-out", f"{name}.csr",
                "-subj", "/CN=127.0.0.1")
        openssl("ca", "-batch", "-config", "ca.conf", "-cert", "ca.pem", "-keyfile", "ca.key", "-in", f"{name}.csr",
                "-out", f"{name}.pem", "-startdate", start, "-enddate", end)
        made.append((os.path.join(folder, f"{name}.pem"), os.path.join(folder, f"{name}.key")))
    return os.path.join(folder, "ca.pem"), made


def trust_authority(env, authority):
    """The profile's certificate store (the user's NSS database, which the web engine
    reads) trusts the test authority for web servers."""
    store = "sql:" + os.path.join(env["HOME"], ".pki", "nssdb")
    os.makedirs(store[4:], mode=0o700, exist_ok=True)
    subprocess.run(["certutil", "-N", "-d", store, "--empty-password"], check=True, capture_output=True, timeout=30)
    subprocess.run(["certutil", "-A", "-d", store, "-n", "Quillmere Test Authority", "-t", "C,,", "-i", authority],
                   check=True, capture_output=True, timeout=30)


def secure_site(port, certificate):
    cert, key = certificate
    return (f"server {{ listen 127.0.0.1:{port} ssl; root {{root}}; ssl_certificate {cert}; "
            f"ssl_certificate_key {key}; }}")


def only_a_verified_page_is_locked(executable, env, site, ports, log_path):
    """The trusted authority's site shows its page with the lock; the page of its site
    whose certificate expired, handed over next, is refused: no tab shows it with the
    lock and nginx answered no request for it, also after it logged a later one."""
    valid, expired = (f"https://127.0.0.1:{port}/{name}" for port, name in zip(ports, ("secure.html", "expired.html")))
    second_start(executable, env, valid)
    await_shown(log_path, valid, "Secure page", "the verified page with the lock", lock=True)
    second_start(executable, env, expired)
    try:
        wait_for(lambda: any(line[1] == expired for line in shown_lines(log_path)), 30, "the expired page's tab")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    later = site.requests("/next.html")
    second_start(executable, env, site.url("next.html"))
    wait_for(lambda: site.requests("/next.html") > later, 30, "the later page's request")
    await_shown(log_path, site.url("next.html"), "Next page", "the later page")
    if "/expired.html" in site.access_text():
        raise SystemExit(f"nginx answered the expired site's page\n{site.access_text()}")
    locked = [line for line in shown_lines(log_path) if line[3] and line[1] != valid]
    if locked:
        raise SystemExit(f"a tab showed the lock: {locked}")


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-legacy-tab-") as root:
        authority, certificates = make_certificates(root)
        secure_ports = (free_port(), free_port())
        passwords = os.path.join(root, "htpasswd")
        with open(passwords, "w", encoding="ascii") as out:
            out.write(f"{LOGIN_USER}:{{PLAIN}}{LOGIN_PASSWORD}\n")
        site = LoopbackSite(root, {"next.html": NEXT, "linked.html": LINKED, "feed.rss": FEED,
                                   "dialogs.html": DIALOGS, "scripts.html": SCRIPTS, "schemes.html": SCHEMES,
                                   "timer-went.txt": "gone", "script-ran.txt": "ran", "secure.html": SECURE,
                                   "expired.html": SECURE, "page.html": PAGE},
                            "types { text/html html; image/png png; application/rss+xml rss; } "
                            f'location /private/ {{ auth_basic "Quill test"; auth_basic_user_file {passwords}; }}',
                            " ".join(map(secure_site, secure_ports, certificates)))
        write_icon(site)
        os.makedirs(os.path.join(site.root, "www", "private"))
        with open(os.path.join(site.root, "www", "private", "login.html"), "w", encoding="utf-8") as private:
            private.write(PRIVATE)
        subprocess.run(["convert", "-size", "1x1", "xc:white", os.path.join(site.root, "www", "scripts-went.png")],
                       check=True, timeout=30)
        picture_path = os.path.join(site.root, "www", "picture.png")
        subprocess.run(["convert", "-size", "64x64", "xc:#%02x%02x%02x" % IMAGE_COLOUR, picture_path],
                       check=True, timeout=30)
        with open(picture_path, "rb") as image:
            image_bytes = image.read()
        env = profile_environment(root, "legt%d" % os.getpid())
        store_settings(env, {"DefaultWebBrowserEngine": LEGACY_ENGINE, "AskForDownloadDir": 0})
        trust_authority(env, authority)
        # The user's downloads folder, as a desktop has it; the download list saves there.
        os.makedirs(os.path.join(env["HOME"], "Downloads"), mode=0o700)
        handler, started = os.path.join(root, "handler.sh"), os.path.join(root, "started.txt")
        with open(handler, "w", encoding="utf-8") as script:
            script.write(HANDLER % started)
        os.chmod(handler, stat.S_IRWXU)
        scheme_rule(env, handler)
        env["QT_LOGGING_RULES"] = LOGGING
        log_path = os.path.join(root, "program.log")
        page = site.url("page.html")
        with legacy_program(executable, env, site, log_path, LEGACY_PAGE, page) as program:
            try:
                wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{text_of(log_path)}")
            window = tabbed_window()
            next_spot, linked_spot, image_spot = spots(window)
            shows(window, root, next_spot, PAGE_COLOUR, "the page on screen", log_path)
            await_shown(log_path, page, TITLE, "the page")
            wait_for(lambda: site.requests("/icon.png"), 30, "the favicon's request")
            wait_for(lambda: icon_pixels(root) >= 16 * 16, 30, "the favicon in the tab")
            wait_for(lambda: page in history_rows(env), 30, "the page's history row")
            wait_for(lambda: feed_sign_pixels(root) >= 20, 30, "the feed sign in the address box")
            if picture:
                grab(window, picture)
            click_until(window, lambda: site.requests("/next.html"), "the link's page", next_spot)
            shows(window, root, next_spot, NEXT_COLOUR, "the link's page on screen", log_path)
            await_shown(log_path, site.url("next.html"), "Next page", "the link's page")
            wait_for(lambda: feed_sign_pixels(root) == 0, 30, "no feed sign for the page without a feed")
            xdotool("mousemove", "--window", window, *map(str, next_spot))
            xdotool("click", "8")
            shows(window, root, next_spot, PAGE_COLOUR, "the page again after Back", log_path)
            await_shown(log_path, page, TITLE, "the page after Back")
            # The rows below are apart: each failure is told, and the next row runs.
            row("the saved image", saves_image, program, window, env, site, log_path, image_spot, image_bytes)
            # The linked page's tab opens in front.
            menu = row("the link's new tab", opens_link_in_new_tab, program, window, site, log_path, linked_spot)
            row("Ctrl+T", new_tab_by_key, tabbed_window(), next_spot, log_path)
            row("the schemes", schemes_only_on_a_click, program, executable, env, root, site, log_path, started)
            row("the certificates", only_a_verified_page_is_locked, executable, env, site, secure_ports, log_path)
            row("the page's boxes", dialogs_answered, program, executable, env, site, log_path)
            row("the site's login", login_asked, executable, env, site, log_path)
            row("scripts off", scripts_switched_off, program, tabbed_window(), site, log_path)
            code = row("the close", close, tabbed_window(), program)
        if code is not None and code != 0:
            FAILED.append(f"the program ended with {code}")
        if FAILED:
            raise SystemExit("\n".join(FAILED) + f"\n{text_of(log_path)}")
        print(f"the address opened in a legacy tab captioned with its title, its address in the bar, its favicon "
              f"and feed sign shown, a history row written; its link and Back worked; the program's menu over a "
              f"link ({menu}) opened it in a new legacy tab, over the image saved nginx's bytes; Ctrl+T opened a "
              f"tab; alert and confirm went through the program's boxes; with scripts off the page's script did not "
              f"run; a timer's data: and scheme addresses "
              f"did nothing, a click on the scheme's link asked and started its program; a verified page showed the "
              f"lock, the expired site was refused unlocked and unasked; exit code 0")


if __name__ == "__main__":
    main()
