#!/usr/bin/env python3
"""Runs a command under a window manager, as on a desktop: openbox takes the X
screen named by DISPLAY (the one xvfb-run started), the command runs once it has,
and openbox ends with it. The command's exit code is this script's.

  window_manager.py <command> [argument ...]
"""
import ctypes
import ctypes.util
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 20

# Openbox as Debian sets it up for every user (click to focus and raise, new
# windows focused); read from there alone, so no user's own openbox set-up counts.
RC = "/etc/xdg/openbox/rc.xml"


def window_manager_running():
    """True once a window manager owns the screen's ICCCM selection (WM_S0)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("window_manager.py: no X display")
    try:
        return x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"WM_S0", 0)) != 0
    finally:
        x11.XCloseDisplay(display)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    if window_manager_running():
        raise SystemExit("window_manager.py: the screen has a window manager already")
    with tempfile.TemporaryFile("w+", encoding="utf-8") as log:
        manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", RC],
                                   stdout=log, stderr=subprocess.STDOUT)
        try:
            deadline = time.monotonic() + START_TIMEOUT
            while not window_manager_running():
                if manager.poll() is not None or time.monotonic() > deadline:
                    log.seek(0)
                    raise SystemExit(f"window_manager.py: openbox did not take the screen\n{log.read()}")
                time.sleep(0.05)
            return subprocess.call(sys.argv[1:])
        finally:
            manager.terminate()
            try:
                manager.wait(timeout=10)
            except subprocess.TimeoutExpired:
                manager.kill()
                manager.wait()


if __name__ == "__main__":
    sys.exit(main())
