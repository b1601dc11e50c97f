#!/usr/bin/env python3
"""Runs a command on a virtual X screen under a window manager, as on a desktop: an
Xvfb of its own (1280x800) on the first free display, which the server itself picks,
then openbox takes the screen, the command runs with DISPLAY naming it, and both end
with it. The command's exit code is this script's.

  window_manager.py <command> [argument ...]

The server is started here rather than by xvfb-run: xvfb-run picks its display from
the lock files it sees, which another X server starting at that moment has not
written yet, and its access cookie lives in a temporary folder of its own.
"""
import ctypes
import ctypes.util
import functools
import os
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 20
# Openbox gets a few tries at the screen: its first start on a machine can lose it.
MANAGER_TRIES = 3

# Openbox as Debian sets it up for every user (click to focus and raise, new
# windows focused); read from there alone, so no user's own openbox set-up counts.
RC = "/etc/xdg/openbox/rc.xml"


@functools.cache
def x11():
    library = ctypes.CDLL(ctypes.util.find_library("X11"))
    library.XOpenDisplay.restype = ctypes.c_void_p
    library.XOpenDisplay.argtypes = [ctypes.c_char_p]
    library.XInternAtom.restype = ctypes.c_ulong
    library.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    library.XGetSelectionOwner.restype = ctypes.c_ulong
    library.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    library.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return library


def window_manager_running(display_name):
    """None while the display takes no client; else whether a window manager owns the
    screen's ICCCM selection (WM_S0)."""
    library = x11()
    display = library.XOpenDisplay(display_name.encode())
    if not display:
        return None
    try:
        return library.XGetSelectionOwner(display, library.XInternAtom(display, b"WM_S0", 0)) != 0
    finally:
        library.XCloseDisplay(display)


def wait_until(condition, process, what, log):
    deadline = time.monotonic() + START_TIMEOUT
    while not condition():
        if process.poll() is not None or time.monotonic() > deadline:
            log.seek(0)
            return f"window_manager.py: {what}\n{log.read()}"
        time.sleep(0.05)
    return None


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_x_server(log):
    read_end, write_end = os.pipe()
    # -noreset: a server resets each time its last client leaves, as the probe below
    # does every few milliseconds, and a client that comes during a reset is turned away.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=log,
                              stderr=subprocess.STDOUT)
    os.close(write_end)
    with os.fdopen(read_end) as names:
        number = names.readline().strip()
    display = ":" + number
    failure = wait_until(lambda: number and window_manager_running(display) is not None, server,
                         f"Xvfb on display {display} took no client", log)
    if failure:
        stop(server)
        raise SystemExit(failure)
    return server, display


def start_window_manager(display, log, server, server_log):
    env = dict(os.environ, DISPLAY=display)
    failures = []
    for _ in range(MANAGER_TRIES):
        log.seek(0)
        log.truncate()
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", RC], env=env,
                                   stdout=log, stderr=subprocess.STDOUT)
        failure = wait_until(lambda: window_manager_running(display), manager, "openbox did not take the screen", log)
        if not failure:
            return manager
        stop(manager)
        failures.append(failure)
        if server.poll() is not None:
            server_log.seek(0)
            failures.append(f"window_manager.py: Xvfb on display {display} ended ({server.returncode}):\n"
                            f"{server_log.read()}")
            break
    raise SystemExit("\n".join(failures))


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    with tempfile.TemporaryFile("w+", encoding="utf-8") as server_log, \
            tempfile.TemporaryFile("w+", encoding="utf-8") as manager_log:
        server, display = start_x_server(server_log)
        try:
            manager = start_window_manager(display, manager_log, server, server_log)
            try:
                return subprocess.call(sys.argv[1:], env=dict(os.environ, DISPLAY=display))
            finally:
                stop(manager)
        finally:
            stop(server)


if __name__ == "__main__":
    sys.exit(main())
