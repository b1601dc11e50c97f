#!/usr/bin/env python3
"""The media player tab of the built program, under the virtual X server: a short tone
made by sox (`sox -n -r 22050 -c 1 tone.ogg synth 1.5 sine 440 vol 0.2`) is opened with
`quillmere -m tone.ogg`; the player must play it to its end (its log line gives the
position it reached and the duration), then the window is closed and the program must
end with code 0; `quillmere tone.ogg` the same.

  media_tab_e2e.py <quillmere executable> [<screenshot.png>]
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from instance_e2e import environment, wait_for  # noqa: E402
from program_e2e import EXIT_TIMEOUT, START_TIMEOUT, WINDOW_NAME, close_window, stretched, xdotool  # noqa: E402

ENDED = re.compile(r"played (\S+) to its end \((\d+) of (\d+) ms\)")


def text_of(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def play(executable, root, arguments, screenshot):
    """Starts the program with the arguments; it must play the tone to its end."""
    env = environment(os.path.join(root, "program"))
    env["QT_LOGGING_RULES"] = "quill.media.ui.info=true"
    program_log = os.path.join(root, "program.log")
    with open(program_log, "wb") as log:
        program = subprocess.Popen([executable, *arguments], env=env, stdout=log, stderr=log)
    try:
        windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
        if not windows:
            raise SystemExit("no tabbed window appeared")
        window = windows[0]
        if screenshot:
            time.sleep(1.0)
            subprocess.run(["import", "-window", window, screenshot], check=True, timeout=30)
        try:
            wait_for(lambda: ENDED.search(text_of(program_log)), START_TIMEOUT, "the end of the tone")
        except SystemExit as failed:
            raise SystemExit(f"{failed}\n--- program\n{text_of(program_log)}")
        played, position, duration = ENDED.search(text_of(program_log)).groups()
        if not played.endswith("tone.ogg") or int(duration) < 1400 or int(position) + 100 < int(duration):
            raise SystemExit(f"the tone did not play to its end: {played} {position} of {duration} ms")
        print(f"media-tab-e2e: {' '.join(arguments)} played {played} to {position} of {duration} ms")
        close_window(int(window))
        try:
            code = program.wait(timeout=stretched(EXIT_TIMEOUT))
        except subprocess.TimeoutExpired:
            raise SystemExit(f"the program did not end after its window closed\n{text_of(program_log)}")
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(program_log)}")
        program = None
    finally:
        if program is not None:
            program.kill()
            program.wait()


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-media-") as root:
        tone = os.path.join(root, "tone.ogg")
        subprocess.run(["/usr/bin/sox", "-n", "-r", "22050", "-c", "1", tone, "synth", "1.5", "sine", "440",
                        "vol", "0.2"], check=True, timeout=30)
        # The media player's switch, and a media file alone, which opens the same tab.
        play(executable, os.path.join(root, "switch"), ["-m", tone], sys.argv[2] if len(sys.argv) > 2 else None)
        play(executable, os.path.join(root, "file"), [tone], None)


if __name__ == "__main__":
    main()
