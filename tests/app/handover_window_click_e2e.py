#!/usr/bin/env python3
"""The first click in a window that a hand-over opened does its job, under the X
server that xvfb-run started (no window manager: the new window is not active
when it shows). The profile is set to open hand-overs in a window of their own;
a second start hands "-f" over, and one click on the new FTP tab's connect
button, where nothing else activated the window first, must open the connect
dialog.

  handover_window_click_e2e.py <quillmere executable>
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import environment, second_start, wait_for  # noqa: E402
from program_e2e import EXIT_TIMEOUT, START_TIMEOUT, WINDOW_NAME, store_settings, stretched, xdotool  # noqa: E402

DIALOG_NAME = "^Connect$"
# The FTP tab's first tool button, in the window's own coordinates.
CONNECT_BUTTON = ("14", "47")


def start(executable, env, log_path, *parameters):
    with open(log_path, "ab") as log:
        return subprocess.Popen([executable, *parameters], env=env, stdout=log, stderr=log)


def stop(program, what):
    program.send_signal(signal.SIGTERM)
    code = program.wait(timeout=stretched(EXIT_TIMEOUT))
    if code != 0:
        raise SystemExit(f"{what}: the program ended with {code}")


def visible_windows(name):
    return xdotool("search", "--onlyvisible", "--name", name)


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-handover-click-") as root:
        env = environment(root)
        log_path = os.path.join(root, "program.log")
        # The first run writes the settings the second one reads.
        program = start(executable, env, log_path, "-f")
        try:
            if not xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME):
                raise SystemExit("no tabbed window appeared")
            time.sleep(1)
        finally:
            stop(program, "the first run")
        # The stored setting that sends every hand-over into a window of its own.
        store_settings(env, {"CEFOpenNewInstanceInTab": 0})

        program = start(executable, env, log_path, "-f")
        try:
            first = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
            if len(first) != 1:
                raise SystemExit(f"{len(first)} windows at the start")
            # The pointer rests outside the windows until the click.
            xdotool("mousemove", "1200", "780")
            second_start(executable, env, "-f")
            wait_for(lambda: len(visible_windows(WINDOW_NAME)) == 2, START_TIMEOUT, "the handed-over window")
            new_window = [w for w in visible_windows(WINDOW_NAME) if w not in first][0]
            time.sleep(1.5)  # its panel is built and painted
            xdotool("mousemove", "--window", new_window, *CONNECT_BUTTON)
            time.sleep(0.3)
            xdotool("click", "1")
            try:
                wait_for(lambda: visible_windows(DIALOG_NAME), 10, "the connect dialog")
            except SystemExit:
                with open(log_path, encoding="utf-8", errors="replace") as log:
                    raise SystemExit("the first click in the handed-over window opened nothing\n" + log.read())
            dialog = visible_windows(DIALOG_NAME)[0]
            xdotool("windowfocus", "--sync", dialog)
            xdotool("key", "Escape")
            wait_for(lambda: not visible_windows(DIALOG_NAME), 10, "the connect dialog to close")
        finally:
            if program.poll() is None:
                stop(program, "the second run")
    print("the first click in a window opened by a hand-over opened the connect dialog")


if __name__ == "__main__":
    main()
