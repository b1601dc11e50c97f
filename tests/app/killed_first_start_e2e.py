#!/usr/bin/env python3
"""The built program when its first start is killed (SIGKILL: a crash, a power cut,
a log-out) while it makes its databases: an undisturbed first start on a fresh profile
tells (through its creation log) how many steps of making its database files it logs
(a file begun, a file made) and the files' names; twenty first starts are then killed
the moment they log chosen steps, spread from the first to the last, and after each
kill the program is started twice more: each of those starts must reach the tabbed
window and end with code 0 once it is closed, and every database file is then there
with its version stamp, whole. A file that had to be moved aside lies beside the new
one of its name, and none is one the killed start had finished. The rounds run in a
few workers at once, each on an X server of its own (the program's windows are found
by their names) and with an object scope of its own (the program's named locks). Files
an earlier release left unfinished (an empty version table) are moved aside and made
again.

  killed_first_start_e2e.py <quillmere executable>
"""
import collections
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import (START_TIMEOUT, WINDOW_NAME, processes_of, profile_environment, run_once,  # noqa: E402
                         stretched, xdotool)
from x_connection_lost_e2e import start_x_server  # noqa: E402

KILL_POINTS = 20
# Workers killing first starts at once: a start waits on its files and its X server
# as much as on a core, so a few at once take about a third of the time on two cores.
WORKERS = 4
WORKER_TIMEOUT = 240
CREATION_LOG = "quill.storage.creation.debug=true"
# Lines as Qt's default message pattern writes them: "<category>: <message>".
STEP = re.compile(r"^quill\.storage\.creation: (\S+\.db) (is new: making its tables|made)$")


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
        # What it said last, for a start that ends by itself.
        self.said = collections.deque(maxlen=40)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.program.stderr:
            self.said.append(line.rstrip())
            self.lines.put(line.strip())
        self.lines.put(None)

    def next_step(self, deadline):
        """(file, made) of the next step the start logs; None once the program ended,
        "" while it logged none; fails past the deadline."""
        left = deadline - time.monotonic()
        if left <= 0:
            raise SystemExit("the first start took too long")
        try:
            line = self.lines.get(timeout=min(left, 0.05))
        except queue.Empty:
            return ""
        if line is None:
            return None
        step = STEP.match(line)
        return (step.group(1), step.group(2) == "made") if step else ""

    def ended(self, what):
        """Fails: the start ended by itself, with what it said last."""
        said = "\n".join(self.said)
        raise SystemExit(f"{what} ended by itself, code {self.program.wait()}:\n{said}")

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


def creation_steps(executable, root):
    """The steps an undisturbed first start logs before its window shows (and a second
    after), and the database files it makes, in the order it began them."""
    start = LoggedStart(executable, root)
    try:
        deadline = time.monotonic() + stretched(START_TIMEOUT)
        steps, shown = [], None
        while shown is None or time.monotonic() < shown + 1:
            step = start.next_step(deadline)
            if step is None:
                start.ended("the undisturbed first start")
            if step:
                steps.append(step)
            if shown is None and xdotool("search", "--onlyvisible", "--name", WINDOW_NAME):
                shown = time.monotonic()
        begun = [name for name, made in steps if not made]
        if not begun or sorted(begun) != sorted(name for name, made in steps if made):
            raise SystemExit(f"the undisturbed first start logged {steps}")
        return len(steps), begun
    finally:
        start.kill()


def kill_points(steps):
    """The steps (1 for the first logged) the killed starts stop at, spread evenly from
    the first to the last."""
    if steps < KILL_POINTS:
        raise SystemExit(f"a first start logs {steps} steps, fewer than the {KILL_POINTS} kill points")
    return [round(i * (steps - 1) / (KILL_POINTS - 1)) + 1 for i in range(KILL_POINTS)]


def killed_start(executable, root, point):
    """A first start killed the moment it logs its point-th step: that step, and the
    files it had made by then."""
    start = LoggedStart(executable, root)
    try:
        deadline = time.monotonic() + stretched(START_TIMEOUT)
        seen, made = 0, set()
        while True:
            step = start.next_step(deadline)
            if step is None:
                start.ended(f"the first start to be killed at step {point}")
            if not step:
                continue
            seen += 1
            if step[1]:
                made.add(step[0])
            if seen == point:
                start.kill()
                return step, made
    finally:
        start.kill()


def profile_files(root):
    """Every file of the profile, relative to root."""
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, name), root) for name in names]
    return found


def check_damaged_beside_new(root, point, finished=()):
    """Each file moved aside has the new file of its name in the same folder and is none
    of the finished ones; the files moved aside."""
    aside = [name for name in profile_files(root) if ".damaged-" in os.path.basename(name)]
    for name in aside:
        new = os.path.join(root, name.split(".damaged-")[0])
        if not os.path.isfile(new):
            raise SystemExit(f"point {point}: {name} was moved aside but no new {os.path.basename(new)} lies beside it")
        if os.path.basename(new) in finished:
            raise SystemExit(f"point {point}: {name} was finished before the kill, yet moved aside")
    return aside


def journals_of(root, names):
    """The journals of the databases named: transactions a kill cut short (the web
    engine's own files keep theirs while it does not run)."""
    journals = {name + "-journal" for name in names}
    return sorted(name for name in profile_files(root) if os.path.basename(name) in journals)


def check_every_database_whole(root, point, names):
    """Every database file of a first start is in the profile with its version stamp and
    passes SQLite's check, and no transaction is left half done."""
    journals = journals_of(root, names)
    if journals:
        raise SystemExit(f"point {point}: transactions left half done after the later starts: {journals}")
    files = {os.path.basename(name): os.path.join(root, name) for name in profile_files(root)}
    for name in names:
        if name not in files:
            raise SystemExit(f"point {point}: {name} is missing after the later starts")
        checked = subprocess.run(["sqlite3", "-readonly", files[name], "SELECT count(*) FROM dbversion;",
                                  "PRAGMA quick_check;"], capture_output=True, text=True, timeout=30)
        if checked.returncode != 0 or checked.stdout.split() != ["1", "ok"]:
            raise SystemExit(f"point {point}: {name} is not whole after the later starts: "
                             f"{checked.stdout.strip()} {checked.stderr.strip()}")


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
    return len(moved)


def worker(executable, root, steps, points, names):
    """One worker's rounds, on the X server this process's DISPLAY names: each point's
    first start killed, then two starts and the checks."""
    try:
        for point in points:
            profile = os.path.join(root, "point%d" % point)
            (named, made), finished = killed_start(executable, profile, point)
            journals = journals_of(profile, names)
            run_once(executable, profile, f"{point}.1")
            run_once(executable, profile, f"{point}.2")
            aside = check_damaged_beside_new(profile, point, finished)
            check_every_database_whole(profile, point, names)
            print(f"point {point}: killed at step {point} of {steps} ({named} {'made' if made else 'begun'}); "
                  f"transactions cut short: {len(journals)}; moved aside: {' '.join([str(len(aside))] + aside)}",
                  flush=True)
            # Spread over the workers, the cleaning takes no time of its own at the end.
            shutil.rmtree(profile, ignore_errors=True)
    finally:
        remove_stale_locks()


def run_workers(executable, root, steps, points, names, meanwhile):
    """The points dealt out to the workers, each a process of this script with an X
    server of its own, while this process runs meanwhile(); its result and the
    workers' reports, or the first failure."""
    servers, workers = [], []
    try:
        for number in range(WORKERS):
            share = points[number::WORKERS]
            if not share:
                continue
            server, display = start_x_server()
            servers.append(server)
            env = dict(os.environ, DISPLAY=display)
            workers.append(subprocess.Popen(
                [sys.executable, os.path.abspath(__file__), executable, "--worker", root, str(steps),
                 ",".join(map(str, share)), ",".join(names)],
                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace"))
        result, reports = meanwhile(), []
        for process in workers:
            out, err = process.communicate(timeout=stretched(WORKER_TIMEOUT))
            if process.returncode != 0:
                raise SystemExit(f"{out}{err}")
            reports.append(out)
        return result, "".join(reports)
    finally:
        for process in workers:
            if process.poll() is None:
                process.kill()
                process.wait()
        for server in servers:
            server.kill()
            server.wait()


def main():
    executable = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--worker":
        root, steps, points, names = sys.argv[3:7]
        worker(executable, root, int(steps), [int(point) for point in points.split(",")], names.split(","))
        return
    server, display = start_x_server()
    # run_once and xdotool take the display from this process's environment.
    os.environ["DISPLAY"] = display
    began = time.monotonic()
    try:
        with tempfile.TemporaryDirectory(prefix="quill-killed-") as root:
            steps, names = creation_steps(executable, os.path.join(root, "order"))
            points = kill_points(steps)
            unfinished, reports = run_workers(
                executable, root, steps, points, names,
                lambda: unfinished_by_an_earlier_release(executable, os.path.join(root, "unfinished")))
            print(reports, end="")
            moved_aside = unfinished + sum(map(int, re.findall(r"moved aside: (\d+)", reports)))
            print(f"{len(points)} first starts killed at steps {points} of the {steps} a first start logs making "
                  f"{len(names)} database files: every later start showed its window and ended with code 0, every "
                  f"database whole; {moved_aside} files moved aside, each beside its new one "
                  f"({time.monotonic() - began:.0f} s)")
    finally:
        remove_stale_locks()
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
