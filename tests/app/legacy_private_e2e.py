#!/usr/bin/env python3
"""A private legacy tab (page type 23) of the built program over the web engine,
under the virtual X server. The program offers no command for one (the
private legacy item of its menu stays hidden, "-p" opens the default private type):
the profile's saved tab list holds one, which the program restores at its start. In
it nginx sets a cookie, which its next page sees; a normal legacy tab, handed over
by a second start, does not see it, and gets a cookie of its own. Once the program
has ended with code 0, the normal tab's cookie is in the profile's files and the
private one's in none.

  legacy_private_e2e.py <quillmere executable>
"""
import os
import re
import sqlite3
import sys
import tempfile
from urllib.parse import unquote

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import files_holding  # noqa: E402
from instance_e2e import second_start, wait_for  # noqa: E402
from legacy_tab_e2e import (LEGACY_ENGINE, LEGACY_PAGE, LOGGING, last_shown, legacy_program, shown_lines,  # noqa: E402
                            tabs_opened)
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, text_of  # noqa: E402
from program_e2e import profile_environment, store_settings, tabbed_window  # noqa: E402

PRIVATE_LEGACY_PAGE = 23
RESTORE_TABS = 1  # the start-up task that restores the saved tabs
PRIVATE_VALUE = "quill7secret"
NORMAL_VALUE = "quill7kept"
# Each sets no cookie itself: nginx does; then the page goes to the page that tells
# which cookies it has.
SETTER = """<!DOCTYPE html>
<html><head><title>Setting a cookie</title></head><body>
<script>setTimeout(function () { location.href = "check.html"; }, 0);</script></body></html>
"""
# It tells nginx the cookies it has, in the address of a text it asks for.
CHECK = """<!DOCTYPE html>
<html><head><title>Checking</title></head><body>
<script>fetch("seen.txt?" + encodeURIComponent("[" + document.cookie + "]"));</script></body></html>
"""
COOKIES = ("location = /private.html {{ add_header Set-Cookie \"private={0}; Max-Age=3600; Path=/\"; }} "
           "location = /normal.html {{ add_header Set-Cookie \"normal={1}; Max-Age=3600; Path=/\"; }}"
           .format(PRIVATE_VALUE, NORMAL_VALUE))
# The stored texts' protection: the entropy of the saved addresses, each character the
# run's character and its mirror's exclusive or.
ENTROPY_RUN = [0x0051, 0x006D, 0x0021, 0x0037, 0x0023, 0x0072, 0x0054, 0x0039, 0x0078, 0x004B, 0x0040, 0x0070,
               0x004C, 0x0032, 0x0024, 0x0077, 0x005A, 0x0038, 0x0076, 0x004E, 0x0025, 0x0065, 0x0042, 0x0034,
               0x0026, 0x0068, 0x0059, 0x0036, 0x002A, 0x0063, 0x004A, 0x0030]
NO_COLOUR = 0x1FFFFFFF
SEEN = re.compile(r"GET /seen\.txt\?%5B([^ ]*)%5D ")


def protected(env, text):
    """The text as the program stores an address it keeps private: AES-256-GCM under
    the user's key file (made here, as the program makes it on first use), the
    entropy as associated data, version 1, nonce, cipher text and tag in upper-case
    hexadecimal."""
    folder = os.path.join(env["XDG_DATA_HOME"], "Quillmere")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    key = os.urandom(32)
    descriptor = os.open(os.path.join(folder, "user-protection.key"), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(descriptor, "wb") as key_file:
        key_file.write(key)
    entropy = "".join(chr(a ^ b) for a, b in zip(ENTROPY_RUN, reversed(ENTROPY_RUN)))
    nonce = os.urandom(12)
    sealed = AESGCM(key).encrypt(nonce, text.encode("utf-16-le"), entropy.encode("utf-16-le"))
    return (b"\x01" + nonce + sealed).hex().upper()


def save_private_tab(env, address):
    """The profile's settings.db holds, before the first start, one saved tab: a private
    legacy page of the address; the program adds the other tables."""
    stored = protected(env, address)
    with sqlite3.connect(os.path.join(env["XDG_DATA_HOME"], "Quillmere", "settings.db")) as db:
        db.execute("CREATE TABLE tabs (id INTEGER PRIMARY KEY, tabs_type INTEGER, tabs_url TEXT, "
                   "tabs_index INTEGER, tabs_color INTEGER, tabs_formid INTEGER)")
        db.execute("INSERT INTO tabs (tabs_type, tabs_url, tabs_index, tabs_color, tabs_formid) "
                   "VALUES (?, ?, 0, ?, 0)", (PRIVATE_LEGACY_PAGE, stored, NO_COLOUR))


def seen(site):
    """The cookies each check told nginx, in order."""
    return [unquote(cookies) for cookies in SEEN.findall(site.access_text())]


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-legacy-private-") as root:
        site = LoopbackSite(root, {"private.html": SETTER, "normal.html": SETTER, "check.html": CHECK,
                                   "seen.txt": "seen"}, COOKIES)
        env = profile_environment(root, "legv%d" % os.getpid())
        store_settings(env, {"DefaultWebBrowserEngine": LEGACY_ENGINE, "BrowserStartupTask": RESTORE_TABS})
        save_private_tab(env, site.url("private.html"))
        env["QT_LOGGING_RULES"] = LOGGING
        log_path = os.path.join(root, "program.log")
        check = site.url("check.html")
        with legacy_program(executable, env, site, log_path, PRIVATE_LEGACY_PAGE) as program:
            try:
                wait_for(lambda: seen(site), 30, "the private tab's check")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{site.access_text()}\n{text_of(log_path)}")
            if seen(site) != [f"private={PRIVATE_VALUE}"]:
                raise SystemExit(f"the private tab's page had the cookies {seen(site)}")
            try:
                wait_for(lambda: any(shown[0] == check and shown[3] for shown in last_shown(log_path).values()), 30,
                         "the private tab's hat")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {shown_lines(log_path)[-4:]}")
            second_start(executable, env, site.url("normal.html"))
            wait_for(lambda: tabs_opened(log_path)[1:], 30, "the handed-over tab")
            if tabs_opened(log_path)[1][0] != LEGACY_PAGE:
                raise SystemExit(f"the hand-over opened {tabs_opened(log_path)}\n{text_of(log_path)}")
            wait_for(lambda: len(seen(site)) > 1, 30, "the normal tab's check")
            if seen(site)[1] != f"normal={NORMAL_VALUE}":
                raise SystemExit(f"the normal tab's page had the cookies {seen(site)[1]}")
            code = close(tabbed_window(), program)
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        if not files_holding(env, NORMAL_VALUE):
            raise SystemExit("no file of the profile holds the normal tab's cookie: the search below sees nothing")
        written = files_holding(env, PRIVATE_VALUE)
        if written:
            raise SystemExit(f"the private tab's cookie was written to {written}")
        print("the saved private legacy tab was restored; nginx's cookie there reached its next page only; a normal "
              "legacy tab saw its own cookie alone; after exit code 0 the profile holds the normal cookie and not "
              "the private one")


if __name__ == "__main__":
    main()
