#!/usr/bin/env python3
"""The built program from start to end, as a user sees it: started (twice, one
after the other) with a temporary data folder under the virtual X server, it shows its
tabbed window; the window is closed as a window manager closes it (WM_DELETE_WINDOW),
and the program must then end by itself with code 0, every worker thread stopped,
leaving no lock or socket behind. A third run opens a second tab (Ctrl+T) first:
closing then asks whether to close both, the question is answered Yes with a key press,
and the program must end within the closing watchdog's time, leaving no process of its
own behind.

  program_e2e.py <quillmere executable>
"""
import atexit
import base64
import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loopback_site import LoopbackSite  # noqa: E402

WINDOW_NAME = "^Quillmere$"
START_TIMEOUT = 60  # the first start unpacks the icon sets and creates the databases
EXIT_TIMEOUT = 30
QUESTION_NAME = "^Close all tabs$"
WATCHDOG_SECONDS = 6
# A build with a sanitizer runs the program several times slower; its rows say how
# many times (cmake/Quill.cmake). Every budget below is a normal build's and goes
# through stretched() where it becomes a deadline.
TIME_FACTOR = float(os.environ.get("QUILL_TEST_TIME_FACTOR", "1"))


def stretched(seconds):
    """A budget of a normal build in seconds, in this build's."""
    return seconds * TIME_FACTOR


class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessage), ("pad", ctypes.c_long * 24)]


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + stretched(timeout)
    while not predicate():
        if time.monotonic() > deadline:
            raise SystemExit(f"timed out waiting for {what}")
        time.sleep(0.05)


def close_window(window):
    """Asks the window to close through WM_PROTOCOLS, as a window manager does
    for its close box."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("no X display")
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def mapped_files():
    """Every file some process has mapped (a lock in use is mapped)."""
    mapped = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
                for line in maps:
                    fields = line.split(None, 5)
                    if len(fields) == 6:
                        mapped.add(fields[5].strip())
        except OSError:
            pass  # the process ended meanwhile
    return mapped


def leftovers(runtime_dir, scope):
    """Named locks of this run that no process holds, and whatever the program
    left in its runtime folder."""
    prefix = f"quillmere.{os.geteuid()}.{scope}."
    mapped = mapped_files()
    stale = sorted(name for name in os.listdir("/dev/shm")
                   if name.startswith(prefix) and f"/dev/shm/{name}" not in mapped)
    return stale + sorted(os.listdir(runtime_dir))


def xdotool(*args, timeout=START_TIMEOUT, env=None):
    """xdotool's output words. A search walks the windows one by one, and one that is
    destroyed meanwhile (a start's short-lived windows, the windows of a program just
    killed) ends xdotool with an X error (BadWindow) and nothing found, "--sync" or
    not: such a search is made again, within the same time."""
    deadline = time.monotonic() + stretched(timeout)
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            raise subprocess.TimeoutExpired(["xdotool", *args], stretched(timeout))
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=left, env=env)
        if args[0] != "search" or "BadWindow" not in result.stderr:
            return result.stdout.split()


def tabbed_window(timeout=START_TIMEOUT):
    """The tabbed window, searched afresh: the Chromium engine makes the window that
    first holds one of its pages again, under a new id."""
    windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME, timeout=timeout)
    if not windows:
        raise SystemExit("no tabbed window is shown")
    return windows[0]


def window_geometry(window):
    """(x, y, width, height) of the X window; 0 for what xdotool does not tell."""
    shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, timeout=10).stdout
    values = dict(line.split("=", 1) for line in shape.split() if "=" in line)
    return tuple(int(values.get(name, "0")) for name in ("X", "Y", "WIDTH", "HEIGHT"))


def size_of(window):
    """(width, height) of the X window."""
    return window_geometry(window)[2:]


def popup_windows(program, window):
    """The ids of the program's visible windows besides the tabbed one."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                           capture_output=True, text=True, timeout=10).stdout.split()
    return [other for other in found if other != window and size_of(other)[0] > 1]


def close_answering_yes(program, what):
    """Closes the tabbed window, answers the question to close all its tabs
    with Enter (Yes) and waits for the program; its exit code."""
    close_window(int(tabbed_window()))
    question = xdotool("search", "--sync", "--onlyvisible", "--name", QUESTION_NAME, timeout=20)
    if not question:
        raise SystemExit(f"closing {what} asked nothing")
    time.sleep(0.5)
    xdotool("windowfocus", "--sync", question[0])
    xdotool("key", "Return")
    return program.wait(timeout=stretched(EXIT_TIMEOUT))


def left_behind(env, before):
    """What a run on env left that was not there before it: unheld locks, files in
    its runtime folder, processes of its scope."""
    left = sorted(set(leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])) - set(before))
    return left + [f"process {pid}" for pid in processes_of(env["QUILLMERE_OBJECT_SCOPE"])]


def processes_of(scope):
    """Processes that carry this run's scope in their environment: the program's
    own children inherit it, wherever they were moved."""
    marker = f"QUILLMERE_OBJECT_SCOPE={scope}".encode()
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if marker in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


def decline_bookmark_import(wait=20, required=True):
    """A profile's first web tab asks once whether to import bookmarks: No. Waits
    that many seconds for the question; without one, fails only when required."""
    def shown():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Import bookmarks$"],
                              capture_output=True, text=True).stdout.split()
    deadline = time.monotonic() + stretched(wait)
    found = shown()
    while not found:
        if time.monotonic() > deadline:
            if required:
                raise SystemExit("the first web tab did not offer to import bookmarks")
            return
        time.sleep(0.1)
        found = shown()
    # The question may be mapped and unmapped again while its window settles.
    focused = subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], capture_output=True, timeout=10)
    if focused.returncode != 0 and not shown():
        if required:
            raise SystemExit("the import question went before it could be answered")
        return
    # A key that reaches the question before its window took the focus from the
    # window manager is lost, as it would be for a user: press it again.
    deadline = time.monotonic() + stretched(10)
    while shown():
        if time.monotonic() > deadline:
            raise SystemExit("the import question did not close")
        xdotool("key", "Escape")
        pressed = time.monotonic()
        while shown() and time.monotonic() < min(deadline, pressed + stretched(2)):
            time.sleep(0.1)


# The Chromium engine inside the program finds no name but loopback's, whatever a page
# asks for: no run reaches past loopback. Only the harness starts the engine so.
LOOPBACK_RESOLVER = '--host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost"'
HIVE_FORMAT = "Quillmere registry hive"
PRODUCT_KEY = "Software\\Quillmere"
REG_SZ = 1
REG_DWORD = 4
_home_site = None


def home_site():
    """The loopback site whose home page every test profile starts on: started once per
    test process, ended when it ends."""
    global _home_site
    if _home_site is None:
        folder = tempfile.mkdtemp(prefix="quill-home-")
        _home_site = LoopbackSite(folder)

        def end():
            _home_site.stop()
            shutil.rmtree(folder, ignore_errors=True)
        atexit.register(end)
    return _home_site


def profile_environment(root, scope):
    """The program's environment on a profile of its own inside root, on the X screen
    (not offscreen), its named mutexes under scope, apart from those of test programs
    running beside it. The profile's home page is the loopback one."""
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env["QUILLMERE_OBJECT_SCOPE"] = scope
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = " ".join(filter(None, [env.get("QTWEBENGINE_CHROMIUM_FLAGS"),
                                                               LOOPBACK_RESOLVER]))
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        env[name] = os.path.join(root, sub)
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    store_settings(env, {"HomePage": home_site().url("home.html")})
    return env


def store_settings(env, values):
    """Sets settings (name -> int or str) as the program stores them in its registry
    hive: in the copy its next start reads (an integer as four bytes, little-endian;
    text as UTF-16 with its end zero). A fresh profile gets its first copy so."""
    path = os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry", "user.hive")
    hive = {"format": HIVE_FORMAT, "version": 1, "keys": []}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as hive_file:
            hive = json.load(hive_file)
    keys = {key["path"].lower(): key for key in hive["keys"]}

    def key_of(path):
        if path.lower() not in keys:
            keys[path.lower()] = {"path": path, "values": []}
            hive["keys"].append(keys[path.lower()])
        return keys[path.lower()]

    instance = 1  # the copy a profile without a pointer reads
    for value in key_of(PRODUCT_KEY)["values"]:
        if value["name"].lower() == "configurationinstance":
            instance = int.from_bytes(base64.b64decode(value["data"]), "little")
    stored = key_of(f"{PRODUCT_KEY}\\instance{instance}")["values"]
    for name, setting in values.items():
        if isinstance(setting, int):
            kind, data = REG_DWORD, setting.to_bytes(4, "little", signed=True)
        else:
            kind, data = REG_SZ, (setting + "\0").encode("utf-16-le")
        stored[:] = [value for value in stored if value["name"].lower() != name.lower()]
        stored.append({"name": name, "type": kind, "data": base64.b64encode(data).decode()})
    os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
    with open(path + ".new", "w", encoding="utf-8") as hive_file:
        json.dump(hive, hive_file)
    os.replace(path + ".new", path)


def run_once(executable, root, attempt, second_tab=False):
    env = profile_environment(root, "e2e%d" % os.getpid())
    before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    homes = home_site().requests("/home.html")
    program = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
        if not windows:
            raise SystemExit(f"run {attempt}: no tabbed window appeared")
        if second_tab:
            # The window takes a moment to be painted and take keys after it shows.
            time.sleep(1)
            xdotool("windowfocus", "--sync", windows[0])
            xdotool("keydown", "ctrl")
            xdotool("key", "t")
            xdotool("keyup", "ctrl")
            time.sleep(1)
            # The new web tab may be the profile's first.
            decline_bookmark_import(wait=5, required=False)
            # The new tab opens the profile's home page.
            wait_for(lambda: home_site().requests("/home.html") > homes, START_TIMEOUT,
                     f"run {attempt}: the home page")
        close_window(int(tabbed_window()))
        if second_tab:
            question = xdotool("search", "--sync", "--onlyvisible", "--name", QUESTION_NAME, timeout=20)
            if not question:
                raise SystemExit(f"run {attempt}: closing two tabs asked nothing")
            time.sleep(0.5)
            xdotool("windowfocus", "--sync", question[0])
            xdotool("key", "Return")
            answered = time.monotonic()
        out, err = program.communicate(timeout=stretched(EXIT_TIMEOUT))
        if second_tab and time.monotonic() - answered > stretched(WATCHDOG_SECONDS):
            raise SystemExit(f"run {attempt}: the program took longer than the watchdog to end")
    except subprocess.TimeoutExpired:
        program.kill()
        out, err = program.communicate()
        raise SystemExit(f"run {attempt}: the program did not end in time\n{err.decode(errors='replace')}")
    if program.returncode != 0:
        raise SystemExit(f"run {attempt}: exit code {program.returncode}\n{err.decode(errors='replace')}")
    left = left_behind(env, before)
    if left:
        raise SystemExit(f"run {attempt}: left behind {left}")
    print(f"run {attempt}: window {windows[0]} closed, exit code 0, nothing left behind")


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-e2e-") as root:
        # The second run finds the first one's data folder, settings and locks.
        run_once(executable, root, 1)
        run_once(executable, root, 2)
        run_once(executable, root, 3, second_tab=True)


if __name__ == "__main__":
    main()
