#!/usr/bin/env python3
"""The built program as one instance per user, under the virtual X server: a second
start hands its command line to the running program and ends with code 0, whether the
first one is still starting or already shows its window; a record that is no command
line is refused; the runtime's sub-process switch takes the sub-process path, an empty
one the main path; and SIGTERM (the end of the user's session) closes the program in order,
asking nothing, within the closing watchdog's time.

  instance_e2e.py <quillmere executable>
"""
import os
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import (START_TIMEOUT, WINDOW_NAME, home_site, left_behind, leftovers,  # noqa: E402
                         profile_environment, stretched, wait_for, xdotool)

HANDOVER_TIMEOUT = 90  # a second start waits for the first one's message loop
WATCHDOG_SECONDS = 6
QUESTION_NAME = "^Close all tabs$"


def environment(root):
    env = profile_environment(root, "inst%d" % os.getpid())
    env["QT_LOGGING_RULES"] = "quill.app.handover.debug=true"
    return env


def socket_path(env):
    folder = f"quillmere-{os.geteuid()}.{env['QUILLMERE_OBJECT_SCOPE']}"
    return os.path.join(env["XDG_RUNTIME_DIR"], folder, "handover")


def second_start(executable, env, *parameters):
    started = subprocess.run([executable, *parameters], env=env, capture_output=True, text=True,
                             timeout=stretched(HANDOVER_TIMEOUT))
    if started.returncode != 0:
        raise SystemExit(f"a second start {parameters} ended with {started.returncode}: {started.stderr}")


def send_raw(path, data):
    """The byte the program answers, or None when it closed without one."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as peer:
        peer.settimeout(10)
        peer.connect(path)
        peer.sendall(data)
        peer.shutdown(socket.SHUT_WR)
        answer = peer.recv(1)
    return answer[0] if answer else None


def check_sub_process_switch(executable, env):
    """The sub-process path comes before any window: without a display, "--TYPE=renderer"
    runs the render host, which ends with code 0 once its channel closes (without one,
    at once); the main path would end with code 2 for the missing display."""
    bare = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    run = subprocess.run([executable, "--TYPE=renderer"], env=bare, capture_output=True, text=True, timeout=30)
    if run.returncode != 0:
        raise SystemExit(f"--TYPE=renderer without a channel: exit code {run.returncode}, {run.stderr!r}")
    ours, theirs = socket.socketpair()
    host = subprocess.Popen([executable, "--TYPE=renderer", f"--quill-channel-fd={theirs.fileno()}"], env=bare,
                            pass_fds=[theirs.fileno()], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    theirs.close()
    time.sleep(1)
    if host.poll() is not None:
        raise SystemExit(f"the render host ended with its channel open: {host.returncode}")
    ours.close()
    _, err = host.communicate(timeout=stretched(30))
    if host.returncode != 0:
        raise SystemExit(f"the render host ended with {host.returncode} once its channel closed: {err!r}")
    print("--TYPE=renderer took the sub-process path: the render host ran until its channel closed, code 0")


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-instance-") as root:
        env = environment(root)
        check_sub_process_switch(executable, env)
        before = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
        spaced = home_site().url("home.html?a b")
        log_path = os.path.join(root, "first.log")
        with open(log_path, "wb") as log:
            first = subprocess.Popen([executable], env=env, stdout=log, stderr=log)
        try:
            path = socket_path(env)
            wait_for(lambda: os.path.exists(path), START_TIMEOUT, "the hand-over socket")
            # Started while the first one is still coming up: kept, then opened.
            second_start(executable, env, "/tmp/My File.html", "second")
            windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
            if not windows:
                raise SystemExit("no tabbed window appeared")
            second_start(executable, env)
            # An empty switch is the main path, so it is handed over like any parameter.
            second_start(executable, env, "--type=", spaced)
            odd = struct.pack("<QI", 0xCACACACA, 3) + b"abc"
            if send_raw(path, odd) != 0:
                raise SystemExit("a record with an odd byte count was not refused")
            # The session ends: nothing may be asked, and the program ends by itself.
            time.sleep(1)
            first.send_signal(signal.SIGTERM)
            signalled = time.monotonic()
            code = first.wait(timeout=stretched(30))
            took = time.monotonic() - signalled
            asked = xdotool("search", "--onlyvisible", "--name", QUESTION_NAME, timeout=5)
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
        with open(log_path, encoding="utf-8", errors="replace") as log:
            output = log.read()
        if code != 0:
            raise SystemExit(f"the program ended with {code} after SIGTERM\n{output}")
        if took > stretched(WATCHDOG_SECONDS):
            raise SystemExit(f"the program took {took:.1f} s to end after SIGTERM")
        if asked:
            raise SystemExit("the session end asked a question")
        expected = ["taken and kept until the start-up is done: /tmp/My File.html\\rsecond",
                    ": /w\n",
                    f": --type=\\r{spaced}\n"]
        for line in expected:
            if line not in output:
                raise SystemExit(f"the first program did not log {line!r}\n{output}")
        if output.count("opening ") < 3:
            raise SystemExit(f"the handed-over command lines were not all opened\n{output}")
        left = left_behind(env, before)
        if left:
            raise SystemExit(f"left behind {left}")
        print(f"three hand-overs taken and opened, an odd record refused, SIGTERM ended the program "
              f"in {took:.1f} s with code 0, nothing left behind")


if __name__ == "__main__":
    main()
