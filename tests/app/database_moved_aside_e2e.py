#!/usr/bin/env python3
"""The built program when a database with the user's rows has lost its version stamp
(its dbversion table emptied), under the virtual X server, for
bookmarks.db and settings.db, each on a profile of its own that a first start made:

- The next start shows no tabbed window but the question box "Initialization error",
  and its log names the file and its folder. (The box's text, which names them too,
  cannot be read from outside here: Qt's message box copies its text on Ctrl+C on
  Windows only; the main module's tests read it.)
- Yes: the program moves the file aside, kept whole as <name>.damaged-<date> in its
  folder, and starts again by itself; that start reaches the tabbed window with a new
  file that has its stamp and not the user's row, and ends with nothing left behind.
- No: the program ends with code 0, the file as it was, nothing started again.

  database_moved_aside_e2e.py <quillmere executable>
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import (EXIT_TIMEOUT, WINDOW_NAME, close_window, decline_bookmark_import, left_behind,  # noqa: E402
                         leftovers, processes_of, profile_environment, run_once, stretched, tabbed_window, wait_for,
                         xdotool)

BOX_NAME = "^Initialization error$"
# A row of the user's in each database, as the program's own tables hold them.
USER_MARK = "kept-by-the-user"
USER_ROWS = {
    "bookmarks.db": f"INSERT INTO bookmarks (bk_type, bk_uri, bk_name) VALUES (0, 'http://{USER_MARK}.test/', "
                    f"'{USER_MARK}');",
    "settings.db": f"INSERT INTO adblock (adblck_host) VALUES ('{USER_MARK}.test');",
}
CASES = [(name, answer) for name in USER_ROWS for answer in ("Yes", "No")]


def sqlite(path, *statements):
    return subprocess.run(["sqlite3", path, *statements], check=True, capture_output=True, text=True,
                          timeout=30).stdout.split()


def contents(path):
    """Every table and row of the file, as SQLite writes them out (the open that found
    the file damaged counts a change in its header, and nothing else)."""
    return sqlite(path, ".dump")


def check(name, answer, root, executable):
    """One case: the stamp of name emptied beside a row of the user's, the start's
    question answered; the files moved aside."""
    run_once(executable, root, f"{name} made")
    env = profile_environment(root, "e2e%d" % os.getpid())
    folder = os.path.join(env["XDG_DATA_HOME"], "Quillmere")
    path = os.path.join(folder, name)
    sqlite(path, USER_ROWS[name], "DELETE FROM dbversion;")
    damaged = contents(path)
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    # A file, not a pipe: the start it makes by itself inherits it and outlives it.
    log_path = os.path.join(root, "start.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=log)
    try:
        boxes = xdotool("search", "--sync", "--onlyvisible", "--name", BOX_NAME)
        if not boxes:
            raise SystemExit(f"{name}: no error box appeared")
        if xdotool("search", "--onlyvisible", "--name", WINDOW_NAME):
            raise SystemExit(f"{name}: the tabbed window shows beside the error box")
        xdotool("windowfocus", "--sync", boxes[0])
        xdotool("key", "Return" if answer == "Yes" else "Escape")
        program.wait(timeout=stretched(EXIT_TIMEOUT))
    except BaseException:
        program.kill()
        program.wait()
        raise
    with open(log_path, encoding="utf-8", errors="replace") as log:
        err = log.read()
    if program.returncode != 0:
        raise SystemExit(f"{name}, {answer}: exit code {program.returncode}\n{err}")
    if f"{name} in {folder} cannot be opened" not in err:
        raise SystemExit(f"{name}: the start's log does not name the file and its folder\n{err}")
    aside = sorted(entry for entry in os.listdir(folder) if entry.startswith(name + ".damaged-"))
    if answer == "No":
        if aside or contents(path) != damaged:
            raise SystemExit(f"{name}, No: the file was not left as it was (beside it: {aside})")
        if processes_of(env["QUILLMERE_OBJECT_SCOPE"]):
            raise SystemExit(f"{name}, No: the program started again")
    else:
        # The program starts again by itself: that start's window, closed, ends it. With
        # a new bookmarks file its first web tab offers to import bookmarks.
        tabbed_window()
        decline_bookmark_import(wait=10, required=name == "bookmarks.db")
        close_window(int(tabbed_window()))
        wait_for(lambda: not processes_of(env["QUILLMERE_OBJECT_SCOPE"]), EXIT_TIMEOUT, f"{name}: the new start to end")
        if len(aside) != 1 or contents(os.path.join(folder, aside[0])) != damaged:
            raise SystemExit(f"{name}, Yes: not kept whole beside the new one: {aside}")
        if f"{path} moved aside as {os.path.join(folder, aside[0])}" not in err:
            raise SystemExit(f"{name}, Yes: the log does not tell where the file went\n{err}")
        if sqlite(path, "SELECT count(*) FROM dbversion;") != ["1"] or sqlite(path, "PRAGMA quick_check;") != ["ok"]:
            raise SystemExit(f"{name}, Yes: the new file has no stamp or is not whole")
        if USER_MARK in " ".join(contents(path)):
            raise SystemExit(f"{name}, Yes: the new file holds the old file's row")
    left = left_behind(env, before)
    if left:
        raise SystemExit(f"{name}, {answer}: left behind {left}")
    return aside


def main():
    executable = sys.argv[1]
    for name, answer in CASES:
        with tempfile.TemporaryDirectory(prefix="quill-aside-") as root:
            aside = check(name, answer, root, executable)
            outcome = f"moved aside as {aside[0]}, the new start showed its window" if aside else "left as it was"
            print(f"{name} without its stamp, with a row of the user's: the start asked, logging the file and its "
                  f"folder; {answer}: {outcome}, code 0, nothing left behind")


if __name__ == "__main__":
    main()
