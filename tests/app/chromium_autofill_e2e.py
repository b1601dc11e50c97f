#!/usr/bin/env python3
"""Saved logins in a Chromium tab of the built program, under the virtual X server, on
the Qt WebEngine runtime: the profile's web.db holds two logins of a loopback nginx
site; a click into the user-name field of the site's login page makes the render
process of the program's own executable report the login form, and the two saved user
names are listed under the field, nothing filled yet. Picking the second name fills it
in; the user types a password and submits the form, the program asks whether to
remember the login, naming the host, while the submission waits; Yes stores the new
password, protected, in the picked login's row, and the submission goes on with the
filled name. This runs with a GET form, then again with a POST form (whose body the
engine never shows: the page's own submission tells the fields). The window then closes
with exit code 0.

  chromium_autofill_e2e.py <quillmere executable> [picture]
"""
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, grab, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, decline_bookmark_import, tabbed_window, xdotool  # noqa: E402

LOGIN_PAGE = """<!DOCTYPE html>
<html><head><title>Sign in</title>
<style>
  html, body { margin: 0; height: 100%; background: #f0f0f0; font: 16px sans-serif; }
  form { position: absolute; left: 120px; top: 60px; }
  input { display: block; width: 420px; height: 48px; margin: 0 0 200px 0; font-size: 20px; }
</style></head>
<body><form method="@METHOD@" action="/signed-in.html">
<input type="text" name="user" id="user">
<input type="password" name="pass" id="pass">
<button type="submit">Sign in</button>
</form></body></html>
"""
REPORTED = re.compile(r"a login form was reported in \"?127\.0\.0\.1")
OFFERED = re.compile(r"saved logins offered: (\d+)")
USERS = ("alice@example.test", "bob@example.test")
# On the user-name field (below the tab strip and the address bar), on the second name
# of the list under it, and on the password field.
FIELD = (300, 148)
SECOND_NAME = (175, 200)
PASSWORD_FIELD = (300, 402)
# What the user types in each run, and what nginx logs of the submission; a POST body
# goes to the tab only (nginx answers the static page for it).
RUNS = (("get", "n3w pass", "GET /signed-in.html?user=bob%40example.test&pass=n3w+pass "),
        ("post", "p0st+pass", "POST /signed-in.html "))
QUESTION = "^Remember login information$"


def run(executable, env, address, log_path):
    with open(log_path, "ab") as log:
        return subprocess.Popen([executable, address], env=env, stdout=log, stderr=log)


def web_database(root):
    for folder, _, files in os.walk(root):
        if "web.db" in files:
            return os.path.join(folder, "web.db")
    raise SystemExit("the first start made no web.db")


def remember(database, port):
    """Two saved logins of the site's form; their passwords stored empty (the stored
    form of an empty value in every mode), so nothing here is a password in the clear."""
    with sqlite3.connect(database) as db:
        cursor = db.execute("INSERT INTO hosts (webh_host, webh_port, webh_realm, webh_autofill) VALUES (?, ?, '', 2)",
                            ("127.0.0.1", port))
        for user in USERS:
            db.execute("INSERT INTO autofill (webaf_hostid, webaf_type, webaf_name1, webaf_value1, webaf_name2, "
                       "webaf_value2) VALUES (?, 1, 'user', ?, 'pass', '')", (cursor.lastrowid, user))


def sign_in(executable, env, site, method, typed, sent, log_path, picture):
    """One start on the site's login page of that method: the names are offered, the
    second picked, typed submitted, the question answered Yes; the running program."""
    program = run(executable, env, site.url(f"login-{method}.html"), log_path)
    window = tabbed_window()
    wait_for(lambda: site.requests(f"/login-{method}.html"), START_TIMEOUT, "the login page's request")
    decline_bookmark_import(wait=3, required=False)
    window = tabbed_window()

    def offered():
        # The page may still be loading at the first click: click again until the form is reported.
        if not REPORTED.search(text_of(log_path)):
            xdotool("mousemove", "--window", window, *map(str, FIELD))
            xdotool("click", "1")
        return OFFERED.search(text_of(log_path))
    try:
        wait_for(offered, 60, f"the saved logins under the {method} form's field")
    except SystemExit as failed:
        raise SystemExit(f"{failed}\n{text_of(log_path)}")
    count = int(OFFERED.search(text_of(log_path)).group(1))
    if count != len(USERS):
        raise SystemExit(f"{count} saved logins were offered\n{text_of(log_path)}")
    if picture:
        grab(window, picture)
    before = site.access_text().count(sent)

    xdotool("mousemove", "--window", window, *map(str, SECOND_NAME))
    xdotool("click", "1")
    xdotool("mousemove", "--window", window, *map(str, PASSWORD_FIELD))
    xdotool("click", "1")
    xdotool("type", "--delay", "50", typed)
    xdotool("key", "Return")
    question = xdotool("search", "--sync", "--onlyvisible", "--name", QUESTION, timeout=30)
    if not question:
        raise SystemExit(f"no question to remember the {method} login\n{text_of(log_path)}")
    if site.access_text().count(sent) != before:
        raise SystemExit(f"the {method} submission did not wait for the question")
    xdotool("windowfocus", "--sync", question[0])
    xdotool("key", "Return")
    wait_for(lambda: site.access_text().count(sent) > before, 30, f"the {method} submission")
    return program


def check_stored(database, typed, earlier):
    """The picked login's row holds a new password, protected; alice's is untouched.
    Answers bob's stored value."""
    def read():
        with sqlite3.connect(database) as db:
            return dict(db.execute("SELECT webaf_value1, webaf_value2 FROM autofill").fetchall())
    # The database thread writes after the answer, not awaited by the submission.
    try:
        wait_for(lambda: read().get("bob@example.test") not in (None, "", earlier), 10, "the stored password")
    except SystemExit:
        pass
    rows = read()
    if sorted(rows) != sorted(USERS) or rows["alice@example.test"] != "" or not rows["bob@example.test"]:
        raise SystemExit(f"web.db holds {rows}")
    if rows["bob@example.test"] == earlier:
        raise SystemExit("the submitted password was not stored")
    if typed in rows["bob@example.test"] or typed.encode().hex().upper() in rows["bob@example.test"]:
        raise SystemExit("the password is stored as typed")
    return rows["bob@example.test"]


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-chromium-autofill-") as root:
        pages = {f"login-{method}.html": LOGIN_PAGE.replace("@METHOD@", method) for method, _, _ in RUNS}
        # A static page answers a POST too.
        site = LoopbackSite(root, {**pages, "signed-in.html": "<p>Signed in</p>"}, "error_page 405 =200 $uri;")
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.web.chromium.debug=true"
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            # The first start makes the profile and its databases.
            program = run(executable, env, site.url("home.html"), log_path)
            tabbed_window()
            wait_for(lambda: site.requests("/home.html"), START_TIMEOUT, "the first page's request")
            decline_bookmark_import()
            if close(tabbed_window(), program) != 0:
                raise SystemExit(f"the first start ended badly\n{text_of(log_path)}")
            remember(web_database(root), site.port)

            stored = None
            for method, typed, sent in RUNS:
                log_path = os.path.join(root, f"program-{method}.log")
                program = sign_in(executable, env, site, method, typed, sent, log_path, picture)
                picture = None
                stored = check_stored(web_database(root), typed, stored)
                if method != RUNS[-1][0]:
                    code = close(tabbed_window(), program)
                    if code != 0:
                        raise SystemExit(f"the {method} run ended with {code}\n{text_of(log_path)}")
            code = close(tabbed_window(), program)
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        print("the render process reported the login form, the two saved user names were listed under its field; "
              "the picked one was filled, the GET and then the POST submission waited for the question, each new "
              "password went protected into its row; exit code 0")


if __name__ == "__main__":
    main()
