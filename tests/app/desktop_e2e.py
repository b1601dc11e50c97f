#!/usr/bin/env python3
"""The built program on a desktop: under a window manager (window_manager.py starts
openbox on a virtual X server), on one profile that asks no first-run
question, the program is started three times with a loopback page's address. Each
start must show its tabbed window and the page, stay alive, and end with code 0
once the window manager closes the window (_NET_CLOSE_WINDOW, as a task bar's
close does) and a "Close all tabs" question, if asked, is answered Yes; no signal,
no hang, no window and no process of its own may be left. A start made while the
program closes shows its page once the closing one has ended. Two more starts open
the Downloads window (a download from the page) and a popup window (the page's
window.open with a size) besides the tabbed one. Closing the tabbed window leaves
the program running with those two, and closing them ends it; SIGTERM, a session's
end, closes all three and ends it.

  desktop_e2e.py <quillmere executable> [starts]
"""
import ctypes
import ctypes.util
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import near  # noqa: E402
from instance_e2e import wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import pixel  # noqa: E402
from program_e2e import (EXIT_TIMEOUT, QUESTION_NAME, START_TIMEOUT, WINDOW_NAME, left_behind,  # noqa: E402
                         leftovers, profile_environment, store_settings, stretched, xdotool)

PAGE = """<!DOCTYPE html>
<html><head><title>Desktop page</title></head>
<body><p>A page on the desktop.</p></body></html>
"""
OPENER_COLOUR = (0x40, 0x90, 0x40)
# Its left half a link to a file the engine downloads, its right half opens a popup.
OPENER = """<!DOCTYPE html>
<html><head><title>Opener</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }
a, div { position: absolute; top: 0; bottom: 0; width: 50%%; }
a { left: 0; } div { right: 0; }</style></head>
<body><a href="file.bin"></a>
<div onclick="window.open('popup.html', '_blank', 'width=320,height=240')"></div></body></html>
""" % OPENER_COLOUR
POPUP = """<!DOCTYPE html>
<html><head><title>Popup</title></head><body>popup</body></html>
"""
# Points of the tabbed window on the page: the link's half and the opener's.
LINK_SPOT = (200, 150)
OPENER_SPOT = (600, 150)
DOWNLOADS_NAME = "^Downloads$"
POPUP_NAME = "^Popup$"
# After the page came, the program must stay up this long: the crash this row
# guards came within seconds of the page's tab being made.
SETTLE_SECONDS = 3


def x11():
    lib = ctypes.CDLL(ctypes.util.find_library("X11"))
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return lib


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close_through_window_manager(window):
    """Asks the window manager to close the window (_NET_CLOSE_WINDOW to the root,
    source: a pager), which sends the window its WM_DELETE_WINDOW."""
    lib = x11()
    display = lib.XOpenDisplay(None)
    if not display:
        raise SystemExit("no X display")
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = lib.XInternAtom(display, b"_NET_CLOSE_WINDOW", 0)
    event.format = 32
    event.data[0] = 0  # CurrentTime
    event.data[1] = 2  # from a pager
    substructure = (1 << 19) | (1 << 20)  # SubstructureNotify | SubstructureRedirect
    lib.XSendEvent(display, lib.XDefaultRootWindow(display), 0, substructure, ctypes.byref(event))
    lib.XFlush(display)
    lib.XCloseDisplay(display)


def windows_of(program):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    return found


def shown(name):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                          capture_output=True, text=True, timeout=10).stdout.split()


def launch(executable, env, *arguments):
    """The program started with its standard error in a file of the profile (a pipe
    nobody reads would stop a program that writes much)."""
    log_path = os.path.join(env["HOME"], f"program-{time.monotonic_ns()}.log")
    with open(log_path, "wb") as log:
        program = subprocess.Popen([executable, *arguments], env=env, stdout=subprocess.DEVNULL, stderr=log)
    program.log_path = log_path
    return program


def said(program):
    """The end of what the program wrote to its standard error."""
    with open(program.log_path, encoding="utf-8", errors="replace") as log:
        return log.read()[-4000:]


def kill_if_running(*programs):
    """What a failed step left running goes (None stands for a program not started)."""
    for program in programs:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()


def alive_or_fail(program, what):
    if program.poll() is not None:
        raise SystemExit(f"{what}: the program ended with {program.returncode}\n{said(program)}")


def close_and_wait(program, what):
    """Closes the tabbed window through the window manager, answers Yes where the
    program asks to close all tabs, and waits for its end."""
    window = int(xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)[0])
    close_through_window_manager(window)
    deadline = time.monotonic() + stretched(10)
    while program.poll() is None and time.monotonic() < deadline:
        question = shown(QUESTION_NAME)
        if question:
            time.sleep(0.3)
            xdotool("windowactivate", "--sync", question[0])
            xdotool("key", "Return")
            break
        time.sleep(0.1)
    wait_for_end(program, EXIT_TIMEOUT, what)


def start_with_address(executable, env, site, attempt):
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    pages = site.requests("/page.html")
    what = f"start {attempt}"
    program = launch(executable, env, site.url("page.html"))
    try:
        wait_for(lambda: program.poll() is not None or shown(WINDOW_NAME), START_TIMEOUT, f"{what}: the window")
        alive_or_fail(program, what)
        wait_for(lambda: program.poll() is not None or site.requests("/page.html") > pages, START_TIMEOUT,
                 f"{what}: the page's request")
        alive_or_fail(program, what)
        time.sleep(stretched(SETTLE_SECONDS))
        alive_or_fail(program, what)
        close_and_wait(program, what)
    finally:
        kill_if_running(program)
    ended_cleanly(program, env, before, what)
    print(f"{what}: page shown, closed through the window manager, exit code 0, nothing left behind")


def click_until(window, spot, done, what):
    """Clicks the page at spot until done() holds (a click before the page takes
    input does nothing)."""
    for _ in range(6):
        xdotool("mousemove", "--window", window, str(spot[0]), str(spot[1]))
        xdotool("click", "1")
        try:
            wait_for(done, 10, what)
            return
        except SystemExit:
            pass
    raise SystemExit(f"no {what}")


def start_with_other_windows(executable, env, site, root, what):
    """The program on the opener page, with the Downloads window and a popup window
    shown besides the tabbed one; (program, tabbed window id)."""
    program = launch(executable, env, site.url("opener.html"))
    wait_for(lambda: program.poll() is not None or site.requests("/opener.html") > 0, START_TIMEOUT,
             f"{what}: the page's request")
    alive_or_fail(program, what)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)[0]

    def page_shown():
        alive_or_fail(program, what)
        return near(pixel(window, root, *OPENER_SPOT), OPENER_COLOUR)
    wait_for(page_shown, START_TIMEOUT, f"{what}: the page on screen")
    click_until(window, LINK_SPOT, lambda: shown(DOWNLOADS_NAME), f"{what}: Downloads window")
    xdotool("windowactivate", "--sync", window)
    click_until(window, OPENER_SPOT, lambda: shown(POPUP_NAME), f"{what}: popup window")
    alive_or_fail(program, what)
    return program, window


def ended_cleanly(program, env, before, what):
    if program.returncode != 0:
        raise SystemExit(f"{what}: exit code {program.returncode}\n{said(program)}")
    left = left_behind(env, before)
    if left:
        raise SystemExit(f"{what}: left behind {left}")


def wait_for_end(program, seconds, what):
    try:
        program.wait(timeout=stretched(seconds))
    except subprocess.TimeoutExpired:
        left = [subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
                for window in windows_of(program)]
        raise SystemExit(f"{what}: the program did not end (windows {left})\n{said(program)}") from None


def other_windows_outlive_the_tabbed_one(executable, env, site, root):
    """The tabbed window closed, the program goes on with the Downloads window and
    the popup; closing those two ends it."""
    what = "the tabbed window closed beside the Downloads window and a popup"
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    program, window = start_with_other_windows(executable, env, site, root, what)
    try:
        close_through_window_manager(int(window))
        wait_for(lambda: not shown(WINDOW_NAME), 20, f"{what}: the tabbed window gone")
        time.sleep(stretched(SETTLE_SECONDS))
        alive_or_fail(program, what)
        for name in (POPUP_NAME, DOWNLOADS_NAME):
            if not shown(name):
                raise SystemExit(f"{what}: the window {name} went with the tabbed one")
            close_through_window_manager(int(shown(name)[0]))
            wait_for(lambda: not shown(name), 20, f"{what}: the window {name} closed")
        wait_for_end(program, EXIT_TIMEOUT, what)
    finally:
        kill_if_running(program)
    ended_cleanly(program, env, before, what)
    print(f"{what}: the other windows stayed; once they were closed the program ended with code 0")


def session_end_closes_every_window(executable, env, site, root):
    """SIGTERM, as a session's end, with the tabbed window, the Downloads window and
    a popup shown: every window goes and the program ends within the close's watchdog."""
    what = "SIGTERM beside the Downloads window and a popup"
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    program, _ = start_with_other_windows(executable, env, site, root, what)
    try:
        program.send_signal(signal.SIGTERM)
        wait_for_end(program, EXIT_TIMEOUT, what)
    finally:
        kill_if_running(program)
    ended_cleanly(program, env, before, what)
    print(f"{what}: every window closed, exit code 0, nothing left behind")


def start_while_closing(executable, env, site):
    """A start made while the program closes (its window closed a moment before):
    the closing program takes no command line, so the start waits for it to end and
    shows the page in a window of its own; closed, both have ended with code 0."""
    what = "a start while the program closes"
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    first = launch(executable, env, site.url("page.html"))
    second = None
    try:
        pages = site.requests("/page.html")
        wait_for(lambda: first.poll() is not None or site.requests("/page.html") > pages, START_TIMEOUT,
                 f"{what}: the first start's page")
        alive_or_fail(first, what)
        time.sleep(stretched(1))
        close_through_window_manager(int(xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)[0]))
        second = launch(executable, env, site.url("page.html"))
        pages = site.requests("/page.html")

        def page_again():
            if first.poll() is not None and second.poll() is not None:
                raise SystemExit(f"{what}: both ended ({first.returncode}, {second.returncode}) without a window\n"
                                 f"{said(second)}")
            return site.requests("/page.html") > pages and shown(WINDOW_NAME)
        wait_for(page_again, START_TIMEOUT + 20, f"{what}: the page in a window again")
        running = second if second.poll() is None else first
        time.sleep(stretched(1))
        close_and_wait(running, what)
        wait_for_end(first, EXIT_TIMEOUT, what)
        wait_for_end(second, EXIT_TIMEOUT, what)
    finally:
        kill_if_running(first, second)
    for program in (first, second):
        ended_cleanly(program, env, before, what)
    print(f"{what}: the page showed again, both ended with code 0")


def main():
    executable = sys.argv[1]
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory(prefix="quill-desktop-") as root:
        env = profile_environment(root, "desk%d" % os.getpid())
        # A profile past its first run: no question takes the focus from the bars.
        # Downloads go to the downloads folder unasked.
        store_settings(env, {"SkipImportBookmarksWarning": 1, "AskForDownloadDir": 0})
        os.makedirs(os.path.join(env["HOME"], "Downloads"), mode=0o700)
        pages = {"page.html": PAGE, "opener.html": OPENER, "popup.html": POPUP}
        with LoopbackSite(root, pages, directives="location = /file.bin { default_type application/octet-stream; }") as site:
            with open(os.path.join(site.root, "www", "file.bin"), "wb") as file:
                file.write(os.urandom(4096))
            for attempt in range(1, starts + 1):
                start_with_address(executable, env, site, attempt)
            start_while_closing(executable, env, site)
            other_windows_outlive_the_tabbed_one(executable, env, site, root)
            session_end_closes_every_window(executable, env, site, root)


if __name__ == "__main__":
    main()
