#!/usr/bin/env python3
"""The built program when its first start is killed (SIGKILL: a crash, a power cut,
a log-out) while it makes its databases: on an X server of the test's own, an
undisturbed first start on a fresh profile tells (through its creation log) in which
order it begins and ends the new database files; a handful of first starts are then
killed the moment they tell of chosen steps of that order (the first, middle and
last file begun, and made), and after each kill the program is started
twice more: each of those starts must reach the tabbed window and end with code 0
once it is closed. A file that had to be moved aside (as the unfinished files of an
earlier release are) lies beside the new one of its name.

  killed_first_start_e2e.py <quillmere executable>
"""
import os
import queue
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import (START_TIMEOUT, WINDOW_NAME, processes_of, profile_environment, run_once,  # noqa: E402
                         xdotool)
from x_connection_lost_e2e import start_x_server  # noqa: E402

# Kill points per kind of line (a file begun, a file made), spread over their order:
# first, middle, last. The moments a file's tables are made stand between the two.
POINTS_PER_KIND = 3
CREATION_LOG = "quill.storage.creation.debug=true"
# Lines as Qt's default message pattern writes them: "<category>: <message>".
BEGUN = re.compile(r"^quill\.storage\.creation: (\S+\.db) is new: making its tables$")
MADE = re.compile(r"^quill\.storage\.creation: (\S+\.db) made$")


def scope():
    # run_once names the scope after this process; the killed starts use the same one,
    # so their named locks are the ones the later starts find.
    return "e2e%d" % os.getpid()


class LoggedStart:
    """A first start on a fresh profile with its creation log on; its log lines come
    through a queue as they are written."""

    def __init__(self, executable, root):
        env = profile_environment(root, scope())
        env["QT_LOGGING_RULES"] = CREATION_LOG
        self.program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True, errors="replace")
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.program.stderr:
            self.lines.put(line.strip())
        self.lines.put(None)

    def next_line(self, deadline):
        """The next log line, or None once the program ended; fails past the deadline."""
        left = deadline - time.monotonic()
        if left <= 0:
            raise SystemExit("the first start took too long")
        try:
            return self.lines.get(timeout=min(left, 0.05))
        except queue.Empty:
            return ""

    def kill(self):
        """SIGKILL for the program and whatever it started, as a power cut ends them."""
        self.program.send_signal(signal.SIGKILL)
        self.program.wait()
        for pid in processes_of(scope()):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.reader.join(timeout=10)


def creation_order(executable, root):
    """How many database files an undisturbed first start begins and makes before its
    window shows (and a second after), with the names in the order it began them."""
    start = LoggedStart(executable, root)
    try:
        deadline = time.monotonic() + START_TIMEOUT
        begun, made, shown = [], [], None
        while shown is None or time.monotonic() < shown + 1:
            line = start.next_line(deadline)
            if line is None:
                raise SystemExit("the undisturbed first start ended by itself")
            if BEGUN.match(line):
                begun.append(BEGUN.match(line).group(1))
            elif MADE.match(line):
                made.append(MADE.match(line).group(1))
            if shown is None and xdotool("search", "--onlyvisible", "--name", WINDOW_NAME):
                shown = time.monotonic()
        if not begun or sorted(begun) != sorted(made):
            raise SystemExit(f"the undisturbed first start began {begun} and made {made}")
        return begun
    finally:
        start.kill()


def kill_points(files):
    """(what a killed start waits for, how many of it): the first, middle and last of
    the files begun, then of the files made."""
    count = len(files)
    spread = sorted({round(i * (count - 1) / (POINTS_PER_KIND - 1)) + 1 for i in range(POINTS_PER_KIND)})
    return [(BEGUN, n) for n in spread] + [(MADE, n) for n in spread]


def killed_start(executable, root, point):
    """A first start killed the moment it logs the point's line; the file that line
    names."""
    pattern, count = point
    start = LoggedStart(executable, root)
    try:
        deadline = time.monotonic() + START_TIMEOUT
        seen = 0
        while True:
            line = start.next_line(deadline)
            if line is None:
                raise SystemExit(f"the first start ended before its log line {count} of {pattern.pattern}")
            if line and pattern.match(line):
                seen += 1
                if seen == count:
                    start.kill()
                    return pattern.match(line).group(1)
    finally:
        start.kill()


def unfinished_files(root):
    """Journals a kill left in the profile: the transactions it cut short."""
    return sorted(name for name in profile_files(root) if name.endswith("-journal"))


def profile_files(root):
    """Every file of the profile, relative to root."""
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, name), root) for name in names]
    return found


def check_damaged_beside_new(root, point):
    """Each file moved aside has the new file of its name in the same folder; their count."""
    aside = [name for name in profile_files(root) if ".damaged-" in os.path.basename(name)]
    for name in aside:
        new = os.path.join(root, name.split(".damaged-")[0])
        if not os.path.isfile(new):
            raise SystemExit(f"point {point}: {name} was moved aside but no new {os.path.basename(new)} lies beside it")
    return len(aside)


def remove_stale_locks():
    """The killed starts' named locks, which no process holds any more."""
    prefix = f"quillmere.{os.geteuid()}.{scope()}."
    for name in os.listdir("/dev/shm"):
        if name.startswith(prefix):
            try:
                os.unlink(os.path.join("/dev/shm", name))
            except OSError:
                pass


def unfinished_by_an_earlier_release(executable, root):
    """An earlier release wrote the stamp last, one autocommit after the tables: a kill in
    between left an empty version table. Such files (no user rows) are moved aside and
    made again; both later starts show the window; the number moved aside."""
    folder = os.path.join(profile_environment(root, scope())["XDG_DATA_HOME"], "Quillmere")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    names = ("bookmarks.db", "email.db", "settings.db")
    for name in names:
        subprocess.run(["sqlite3", os.path.join(folder, name),
                        "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,"
                        "dbv_build INTEGER);"], check=True, timeout=30)
    run_once(executable, root, "unfinished.1")
    run_once(executable, root, "unfinished.2")
    moved = check_damaged_beside_new(root, "unfinished")
    for name in names:
        if not any(entry.startswith(name + ".damaged-") for entry in os.listdir(folder)):
            raise SystemExit(f"the unfinished {name} was not moved aside")
    return moved


def main():
    executable = sys.argv[1]
    server, display = start_x_server()
    # run_once and xdotool take the display from this process's environment.
    os.environ["DISPLAY"] = display
    began = time.monotonic()
    try:
        with tempfile.TemporaryDirectory(prefix="quill-killed-") as root:
            files = creation_order(executable, os.path.join(root, "order"))
            moved_aside = cut_short = 0
            for number, point in enumerate(kill_points(files)):
                profile = os.path.join(root, "point%d" % number)
                what = "begun" if point[0] is BEGUN else "made"
                named = killed_start(executable, profile, point)
                journals = unfinished_files(profile)
                cut_short += len(journals)
                print(f"point {number}: killed as file {point[1]} of {len(files)} ({named}) was {what}; "
                      f"transactions cut short: {', '.join(journals) or 'none'}")
                run_once(executable, profile, f"{number}.1")
                run_once(executable, profile, f"{number}.2")
                moved_aside += check_damaged_beside_new(profile, number)
            moved_aside += unfinished_by_an_earlier_release(executable, os.path.join(root, "unfinished"))
            print(f"{len(kill_points(files))} first starts killed at steps of making {len(files)} database files "
                  f"({cut_short} transactions cut short): every later start showed its window and ended with "
                  f"code 0; {moved_aside} files moved aside, each beside its new one "
                  f"({time.monotonic() - began:.0f} s)")
    finally:
        remove_stale_locks()
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
