#!/usr/bin/env python3
"""Hand-overs land in the running window on every run, under the virtual X server: the
program is started three times on one profile (the first run writes the settings file
at its exit, the later ones read it back); in each run a second start hands an address
over, which must open a second tab in the running window, not a window of its own.

  handover_tab_e2e.py <quillmere executable>
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, second_start, wait_for  # noqa: E402
from program_e2e import (START_TIMEOUT, WINDOW_NAME, close_answering_yes, decline_bookmark_import,  # noqa: E402
                         home_site, xdotool)

RUNS = 3
OPENED = re.compile(r"opened a page of type \d+ for task \d+, (\d+) tabs")


def log_text(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def tab_counts(path):
    return [int(count) for count in OPENED.findall(log_text(path))]


def run_once(executable, env, root, attempt):
    log_path = os.path.join(root, f"run{attempt}.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen([executable, home_site().url("home.html?first")], env=env, stdout=log,
                                   stderr=log)
    try:
        windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
        if not windows:
            raise SystemExit(f"run {attempt}: no tabbed window appeared")
        wait_for(lambda: len(tab_counts(log_path)) >= 1, START_TIMEOUT, f"run {attempt}: the first tab")
        # Each run's pages are asked for once more (one loopback site serves every run).
        wait_for(lambda: home_site().requests("/home.html?first") >= attempt, START_TIMEOUT,
                 f"run {attempt}: the first tab's page")
        # The profile's first web tab offers to import bookmarks (once).
        decline_bookmark_import(wait=5, required=attempt == 1)
        second_start(executable, env, home_site().url("home.html?handed-over"))
        wait_for(lambda: len(tab_counts(log_path)) >= 2, START_TIMEOUT, f"run {attempt}: the handed-over tab")
        wait_for(lambda: home_site().requests("/home.html?handed-over") >= attempt, START_TIMEOUT,
                 f"run {attempt}: the handed-over tab's page")
        counts = tab_counts(log_path)[:2]
        visible = xdotool("search", "--onlyvisible", "--name", WINDOW_NAME)
        if counts != [1, 2] or len(visible) != 1:
            raise SystemExit(f"run {attempt}: tab counts {counts}, {len(visible)} windows\n{log_text(log_path)}")
        time.sleep(0.5)
        code = close_answering_yes(program, f"two tabs in run {attempt}")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if code != 0:
        raise SystemExit(f"run {attempt}: the program ended with {code}\n{log_text(log_path)}")


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-handover-") as root:
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        for attempt in range(1, RUNS + 1):
            run_once(executable, env, root, attempt)
    print(f"{RUNS} runs on one profile: each hand-over opened a tab in the running window")


if __name__ == "__main__":
    main()
