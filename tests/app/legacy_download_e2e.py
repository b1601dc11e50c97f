#!/usr/bin/env python3
"""Downloads of a legacy tab of the built program, under the virtual X server: on a
fresh profile whose default engine is the legacy one (1) and that asks for no folder
(AskForDownloadDir 0), a click on a loopback nginx page's download link saves nginx's
bytes into the downloads folder under the link's name, with no part file beside it.
A download that nginx sends slowly is cut off by killing the program: its part file
(and no file of the final name) is all it leaves, and the next start removes it while a
file of the user's own with a part file's ending stays.

  legacy_download_e2e.py <quillmere executable>
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import wait_for  # noqa: E402
from legacy_tab_e2e import holds  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, decline_bookmark_import, profile_environment, store_settings, tabbed_window  # noqa: E402
from webview2_tab_e2e import OPENED_TAB, click_until, tabs_opened  # noqa: E402

LEGACY_ENGINE = 1
LEGACY_PAGE = 22
PART_SUFFIX = ".download"
# The whole page a link to the file.
PAGE = """<!DOCTYPE html>
<html><head><title>Downloads</title>
<style>html, body { margin: 0; height: 100%%; } a { display: block; height: 100%%; }</style></head>
<body><a href="%s"></a></body></html>
"""
CONTENT = bytes(range(256)) * 64
# Slow enough (nginx sends it at 64 KB/s) that the program is killed halfway.
SLOW_CONTENT = bytes(range(256)) * 4096
SLOW_RATE = "64k"
LOGGING = "quill.app.tabs.debug=true\nquill.web.trident.debug=true\nquill.resources.debug=true"


def start(executable, env, address, log_path):
    """The program on env showing address in its first tab, a legacy one."""
    with open(log_path, "ab") as log:
        program = subprocess.Popen([executable, address], env=env, stdout=log, stderr=log)
    tabbed_window()
    wait_for(lambda: OPENED_TAB.search(text_of(log_path)), START_TIMEOUT, "the first tab")
    if tabs_opened(log_path)[0][0] != LEGACY_PAGE:
        raise SystemExit(f"the first tab is {tabs_opened(log_path)}\n{text_of(log_path)}")
    decline_bookmark_import(wait=5, required=False)
    return program


def kill(program):
    if program is not None and program.poll() is None:
        program.kill()
        program.wait()


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-legacy-dl-") as root:
        site = LoopbackSite(root, {"page.html": PAGE % "file.bin", "slow.html": PAGE % "slow/big.bin"},
                            "types { text/html html; } default_type application/octet-stream; "
                            f"location /slow/ {{ limit_rate {SLOW_RATE}; }}")
        www = os.path.join(site.root, "www")
        os.makedirs(os.path.join(www, "slow"))
        for name, content in (("file.bin", CONTENT), (os.path.join("slow", "big.bin"), SLOW_CONTENT)):
            with open(os.path.join(www, name), "wb") as file:
                file.write(content)
        env = profile_environment(root, "legd%d" % os.getpid())
        store_settings(env, {"DefaultWebBrowserEngine": LEGACY_ENGINE, "AskForDownloadDir": 0,
                             "ShowDownloadForm": 0})
        # A fresh home has no downloads folder yet: the first download makes it.
        downloads = os.path.join(env["HOME"], "Downloads")
        users = os.path.join(downloads, "notes" + PART_SUFFIX)
        env["QT_LOGGING_RULES"] = LOGGING
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            program = start(executable, env, site.url("page.html"), log_path)
            wait_for(lambda: site.requests("/page.html"), START_TIMEOUT, "the page's request")
            saved = os.path.join(downloads, "file.bin")
            try:
                click_until(tabbed_window(), lambda: site.requests("/file.bin"), "the download's request", (300, 400))
                wait_for(lambda: holds(saved, CONTENT), 30, f"nginx's bytes in {saved}")
                wait_for(lambda: not os.path.exists(saved + PART_SUFFIX), 10, "no part file beside it")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {os.listdir(downloads)}\n{site.access_text()}\n{text_of(log_path)}")
            code = close(tabbed_window(), program)
            if code != 0:
                raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
            # A file of the user's that merely ends as a part file does.
            with open(users, "wb") as file:
                file.write(b"the user's own")

            # A download cut off by the program's end leaves only its part file.
            program = start(executable, env, site.url("slow.html"), log_path)
            big = os.path.join(downloads, "big.bin")
            part = big + PART_SUFFIX
            try:
                click_until(tabbed_window(), lambda: site.requests("/slow/big.bin"), "the slow download's request",
                            (300, 400))
                wait_for(lambda: os.path.exists(part) and os.path.getsize(part) > 0, 30, f"the part file {part}")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {os.listdir(downloads)}\n{text_of(log_path)}")
            kill(program)
            if os.path.exists(big):
                raise SystemExit(f"the cut-off download left a file of the final name: {os.listdir(downloads)}")
            program = start(executable, env, site.url("page.html"), log_path)
            try:
                wait_for(lambda: not os.path.exists(part), START_TIMEOUT, "the part file removed by the next start")
            except SystemExit as failed:
                raise SystemExit(f"{failed}: {os.listdir(downloads)}\n{text_of(log_path)}")
            if not holds(users, b"the user's own"):
                raise SystemExit(f"the user's own file went: {os.listdir(downloads)}")
            code = close(tabbed_window(), program)
            if code != 0:
                raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        finally:
            kill(program)
            site.stop()
        print("a click on a legacy tab's download link saved nginx's bytes into the downloads folder with no part "
              "file left; a download cut off by killing the program left only its part file, which the next start "
              "removed, the user's own file kept; the program ended with code 0 both times")


if __name__ == "__main__":
    main()
