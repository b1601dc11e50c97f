#!/usr/bin/env python3
"""The built program when its first start is killed (SIGKILL: a crash, a power cut,
a log-out) while it makes its databases: on an X server of the test's own, a fresh
profile's first start is killed at evenly spread points of the time in which an
undisturbed first start makes its database files; the program is then started
twice more, and each of those starts must reach the tabbed window and end with
code 0 once it is closed. A file that had to be moved aside (as the unfinished files
of an earlier release are) lies beside the new one of its name.

  killed_first_start_e2e.py <quillmere executable>
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import (START_TIMEOUT, WINDOW_NAME, processes_of, profile_environment, run_once,  # noqa: E402
                         xdotool)
from x_connection_lost_e2e import start_x_server  # noqa: E402

POINTS = 20


def scope():
    # run_once names the scope after this process; the killed starts use the same one,
    # so their named locks are the ones the later starts find.
    return "e2e%d" % os.getpid()


def database_state(root):
    """The profile's database files and journals with their sizes and times."""
    state = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if ".db" in name:
                try:
                    info = os.stat(os.path.join(folder, name))
                except OSError:
                    continue  # a journal removed meanwhile
                state[os.path.join(folder, name)] = (info.st_size, info.st_mtime_ns)
    return state


def creation_span(executable, root):
    """When, in seconds after its start, an undisturbed first start on a fresh profile
    makes its first database file and when it last changes one, by the time its
    window shows and a second after."""
    env = profile_environment(root, scope())
    started = time.monotonic()
    program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        first = last = shown = None
        state = {}
        while shown is None or time.monotonic() < shown + 1:
            if time.monotonic() - started > START_TIMEOUT:
                raise SystemExit("the undisturbed first start showed no tabbed window")
            now = database_state(root)
            if now != state:
                last = time.monotonic() - started
                if first is None:
                    first = last
                state = now
            if shown is None and xdotool("search", "--onlyvisible", "--name", WINDOW_NAME):
                shown = time.monotonic()
            time.sleep(0.01)
        if first is None:
            raise SystemExit("the undisturbed first start made no database")
        return first, last
    finally:
        kill_all(program)


def kill_all(program):
    """SIGKILL for the program and whatever it started, as a power cut ends them."""
    program.send_signal(signal.SIGKILL)
    program.wait()
    for pid in processes_of(scope()):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def killed_start(executable, root, after):
    env = profile_environment(root, scope())
    program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(after)
    kill_all(program)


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
    try:
        with tempfile.TemporaryDirectory(prefix="quill-killed-") as root:
            first, last = creation_span(executable, os.path.join(root, "timing"))
            # A little before the first file and after the last change: the starts differ.
            begin, end = 0.8 * first, 1.2 * last
            moved_aside = 0
            for point in range(POINTS):
                profile = os.path.join(root, "point%d" % point)
                after = begin + (end - begin) * point / (POINTS - 1)
                killed_start(executable, profile, after)
                run_once(executable, profile, f"{point}.1 (killed after {after:.2f} s)")
                run_once(executable, profile, f"{point}.2")
                moved_aside += check_damaged_beside_new(profile, point)
            moved_aside += unfinished_by_an_earlier_release(executable, os.path.join(root, "unfinished"))
            print(f"{POINTS} first starts killed from {begin:.2f} to {end:.2f} s (the databases made from "
                  f"{first:.2f} to {last:.2f} s): every later start showed its window "
                  f"and ended with code 0; {moved_aside} files moved aside, each beside its new one")
    finally:
        remove_stale_locks()
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
