#!/usr/bin/env python3
"""The FTP tab of the built program, under the virtual X server:
pyftpdlib serves a folder with a user and a password on loopback, the program
is started with an ftp:// address naming the user, the password and the folder
/pub on its command line, and it must log in and list /pub (as the server's
log shows); the window is then closed and the program must end with code 0.

  ftp_tab_e2e.py <quillmere executable> [<screenshot.png>]
"""
import os
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from instance_e2e import environment, wait_for  # noqa: E402
from program_e2e import EXIT_TIMEOUT, START_TIMEOUT, WINDOW_NAME, close_window, stretched, xdotool  # noqa: E402

LOGIN = "USER 'user' logged in"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def text_of(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def listed_pub(server_log):
    """After changing into /pub, the logged-in user asked for its listing and
    the server sent it (the debug log shows each command and reply)."""
    lines = [line for line in text_of(server_log).splitlines() if "[user]" in line]
    into_pub = next((i for i, line in enumerate(lines) if line.rstrip().endswith("<- CWD /pub")), None)
    if into_pub is None:
        return False
    return any(("<- MLSD" in line or "<- LIST" in line) for line in lines[into_pub:]) and \
        any("-> 226" in line for line in lines[into_pub:])


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-ftp-") as root:
        served = os.path.join(root, "served")
        os.makedirs(os.path.join(served, "pub"))
        with open(os.path.join(served, "pub", "hello.txt"), "w", encoding="utf-8") as out:
            out.write("hello from the loopback server\n")
        port = free_port()
        server_log = os.path.join(root, "pyftpdlib.log")
        with open(server_log, "wb") as log:
            server = subprocess.Popen(["/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", str(port),
                                       "-d", served, "-u", "user", "-P", "secret", "-D"], stdout=log, stderr=log)
        program = None
        try:
            wait_for(lambda: "starting FTP server" in text_of(server_log) or "serving" in text_of(server_log),
                     20, "pyftpdlib")
            env = environment(os.path.join(root, "program"))
            program_log = os.path.join(root, "program.log")
            address = f"ftp://user:secret@127.0.0.1:{port}/pub"
            with open(program_log, "wb") as log:
                program = subprocess.Popen([executable, address], env=env, stdout=log, stderr=log)
            windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
            if not windows:
                raise SystemExit("no tabbed window appeared")
            window = windows[0]
            try:
                wait_for(lambda: LOGIN in text_of(server_log), START_TIMEOUT, "the log-in")
                wait_for(lambda: listed_pub(server_log), START_TIMEOUT, "the listing of /pub")
            except SystemExit as failed:
                raise SystemExit(f"{failed}\n--- server\n{text_of(server_log)}\n--- program\n{text_of(program_log)}")
            print(f"ftp-tab-e2e: logged in as user and listed /pub on port {port}")
            if len(sys.argv) > 2:
                time.sleep(1.5)
                subprocess.run(["import", "-window", window, sys.argv[2]], check=True, timeout=30)
            close_window(int(window))
            try:
                code = program.wait(timeout=stretched(EXIT_TIMEOUT))
            except subprocess.TimeoutExpired:
                raise SystemExit(f"the program did not end after its window closed\n{text_of(program_log)}")
            if code != 0:
                raise SystemExit(f"the program ended with {code}\n{text_of(program_log)}")
            program = None
        finally:
            if program is not None:
                program.kill()
                program.wait()
            server.terminate()
            server.wait(timeout=10)


if __name__ == "__main__":
    main()
