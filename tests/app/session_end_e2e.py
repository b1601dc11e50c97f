#!/usr/bin/env python3
"""The end of the session while a modal dialog is open: the built program on a fresh
profile under the virtual X server opens a tab whose first step shows a
modal window (the e-mail account wizard, the FTP and news tabs' error box for a server
that refuses the connection); SIGTERM (what the desktop sends at log-out) or SIGINT
(Ctrl+C in a terminal) must then end it in order with code 0, leaving nothing behind.

  session_end_e2e.py <quillmere executable>
"""
import os
import signal
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import EXIT_TIMEOUT, leftovers, processes_of, profile_environment, stretched, xdotool  # noqa: E402


def refused_port():
    """A loopback port nothing listens on."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def end_with(executable, root, name, argument, window, sig):
    env = profile_environment(os.path.join(root, name), "se%d%s" % (os.getpid(), name))
    program = subprocess.Popen([executable, argument], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        if not xdotool("search", "--sync", "--onlyvisible", "--name", window):
            raise SystemExit(f"{name}: the window '{window}' did not appear")
        program.send_signal(sig)
        _, err = program.communicate(timeout=stretched(EXIT_TIMEOUT))
    except subprocess.TimeoutExpired:
        program.kill()
        _, err = program.communicate()
        raise SystemExit(f"{name}: the program did not end in time\n{err.decode(errors='replace')}")
    if program.returncode != 0:
        raise SystemExit(f"{name}: exit code {program.returncode}\n{err.decode(errors='replace')}")
    left = leftovers(env["XDG_RUNTIME_DIR"], env["QUILLMERE_OBJECT_SCOPE"])
    left += [f"process {pid}" for pid in processes_of(env["QUILLMERE_OBJECT_SCOPE"])]
    if left:
        raise SystemExit(f"{name}: left behind {left}")
    print(f"{name}: {signal.Signals(sig).name} with '{window}' open, exit code 0, nothing left behind")


def main():
    executable = sys.argv[1]
    cases = [
        ("email-term", "-e", "^eMail account configuration wizard$", signal.SIGTERM),
        ("email-int", "-e", "^eMail account configuration wizard$", signal.SIGINT),
        ("ftp-term", f"ftp://127.0.0.1:{refused_port()}/", "^Network error$", signal.SIGTERM),
        ("news-int", f"nntp://127.0.0.1:{refused_port()}/test.group", "^Newsgroups error$", signal.SIGINT),
    ]
    with tempfile.TemporaryDirectory(prefix="quill-session-end-") as root:
        for name, argument, window, sig in cases:
            end_with(executable, root, name, argument, window, sig)


if __name__ == "__main__":
    main()
