#!/usr/bin/env python3
"""The built program when its X server goes away: started on an X server of the
test's own, it shows its tabbed window; the server is then killed, as a crashed
or ended display server dies, and the program must end within a few seconds
instead of hanging, leaving no process of its own behind.

  x_connection_lost_e2e.py <quillmere executable>
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_e2e import WINDOW_NAME, processes_of, profile_environment, stretched, xdotool  # noqa: E402

END_SECONDS = 5


def start_x_server():
    """An Xvfb on the first free display, which it names through a pipe, once a client
    can reach it: a server that ends before that is reported with what it wrote."""
    read_end, write_end = os.pipe()
    errors = tempfile.TemporaryFile()
    # -noreset: the probe below leaves as the server's only client, and a server that
    # resets then can turn the program away.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=errors)
    os.close(write_end)
    with os.fdopen(read_end) as names:
        display = names.readline().strip()
    env = dict(os.environ, DISPLAY=":" + display)
    deadline = time.monotonic() + stretched(20)
    while display and server.poll() is None and time.monotonic() < deadline:
        if subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True, timeout=20).returncode == 0:
            errors.close()
            return server, ":" + display
        time.sleep(0.1)
    if server.poll() is None:
        server.kill()
    server.wait()
    errors.seek(0)
    written = errors.read().decode(errors="replace")
    errors.close()
    raise SystemExit(f"Xvfb on display :{display or '?'} took no client (exit {server.returncode}):\n{written}")


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-xlost-") as root:
        server, display = start_x_server()
        env = profile_environment(root, "xlost%d" % os.getpid())
        env["DISPLAY"] = display
        program = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            if not xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME, env=env):
                raise SystemExit("no tabbed window appeared")
            time.sleep(1)  # the window painted and every thread at work
            server.send_signal(signal.SIGKILL)
            server.wait()
            killed = time.monotonic()
            try:
                _, err = program.communicate(timeout=stretched(END_SECONDS))
            except subprocess.TimeoutExpired:
                program.kill()
                _, err = program.communicate()
                raise SystemExit(f"the program did not end within {stretched(END_SECONDS):g} s of losing its X server\n"
                                 f"{err.decode(errors='replace')}")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
            if server.poll() is None:
                server.kill()
                server.wait()
        left = processes_of(env["QUILLMERE_OBJECT_SCOPE"])
        if left:
            raise SystemExit(f"left behind processes {left}")
        print(f"the program ended {time.monotonic() - killed:.1f} s after its X server died, "
              f"exit code {program.returncode}")


if __name__ == "__main__":
    main()
