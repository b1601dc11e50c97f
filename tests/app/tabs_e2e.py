#!/usr/bin/env python3
"""The main window's tabs from the outside, under the virtual X server: the program is
started with an address on its command line, then two more command lines are handed
over from other processes (a "mailto" address after "-e", and a local PDF file); the
window then shows three tabs of the kinds they ask for. One tab is closed with Ctrl+W
and reopened from the tab menu; finally the window is closed, the question to close
every tab answered Yes, and the program must end with code 0.

  tabs_e2e.py <quillmere executable>
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, second_start, wait_for  # noqa: E402
from program_e2e import (START_TIMEOUT, close_answering_yes, decline_bookmark_import, home_site,  # noqa: E402
                         tabbed_window, xdotool)

OPENED = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
CLOSED = re.compile(r"closed a page of type (\d+)")
CHROMIUM_PAGE = 24
COMPOSER_PAGE = 10


def log_text(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def opened(path):
    return [tuple(map(int, m)) for m in OPENED.findall(log_text(path))]


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-tabs-") as root:
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        pdf = os.path.join(root, "manual.pdf")
        with open(pdf, "wb") as out:
            out.write(b"%PDF-1.4\n%%EOF\n")
        log_path = os.path.join(root, "program.log")
        with open(log_path, "wb") as log:
            program = subprocess.Popen([executable, home_site().url("home.html?start")], env=env, stdout=log,
                                       stderr=log)
        try:
            tabbed_window()
            wait_for(lambda: len(opened(log_path)) >= 1, START_TIMEOUT, "the address's tab")
            wait_for(lambda: home_site().requests("/home.html?start"), START_TIMEOUT, "the address's page")
            decline_bookmark_import()
            second_start(executable, env, "-e", "mailto:someone@example.test")
            wait_for(lambda: len(opened(log_path)) >= 2, START_TIMEOUT, "the composer's tab")
            second_start(executable, env, pdf)
            wait_for(lambda: len(opened(log_path)) >= 3, START_TIMEOUT, "the PDF file's tab")
            first = opened(log_path)[:3]
            # The address and the PDF file in Chromium pages, the mailto address in a
            # composer; each took its content from the command line (task 2).
            expected = [(CHROMIUM_PAGE, 2), (COMPOSER_PAGE, 2), (CHROMIUM_PAGE, 2)]
            if [(t, k) for t, k, _ in first] != expected or first[2][2] != 3:
                raise SystemExit(f"the command lines opened {first}\n{log_text(log_path)}")
            if len(sys.argv) > 2:
                time.sleep(1)
                subprocess.run(["import", "-window", tabbed_window(), sys.argv[2]], check=True, timeout=30)

            # Ctrl+W closes the selected tab (the PDF file's).
            time.sleep(1)
            window = tabbed_window()
            xdotool("windowfocus", "--sync", window)
            xdotool("keydown", "ctrl")
            xdotool("key", "w")
            xdotool("keyup", "ctrl")
            try:
                wait_for(lambda: CLOSED.search(log_text(log_path)), 20, "the closed tab")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n{log_text(log_path)}")
            # The tab menu's second item reopens it.
            xdotool("mousemove", "--window", window, "90", "14")
            xdotool("click", "3")
            time.sleep(0.7)
            xdotool("key", "Down", "Down", "Return")
            wait_for(lambda: len(opened(log_path)) >= 4, 20, "the reopened tab")
            again = opened(log_path)[3]
            if again != (CHROMIUM_PAGE, 1, 3):
                raise SystemExit(f"the reopened tab is {again}\n{log_text(log_path)}")

            code = close_answering_yes(program, "three tabs")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{log_text(log_path)}")
        print("three command lines opened three tabs, one closed and reopened, the program ended with code 0")


if __name__ == "__main__":
    main()
