#!/usr/bin/env python3
"""The built program with its Chromium runtime, under the virtual X server, each run on
a temporary profile:
- The runtime starts before any window (its line on standard error), the tabbed
  window opens, and our own executable runs as a "--type=renderer" sub-process
  whose parent is the program, carrying the run's marker.
- SIGTERM takes the session-end path: exit code 0, and every sub-process ends.
- After the program is killed with SIGKILL its render hosts end by themselves
  (their channel closed). One held with SIGSTOP before that kill is still there
  afterwards; the next start ends it, and leaves a renderer of our executable that
  no run of the program started alone.
- A runtime folder without the runtime library (the program's file alone in a
  folder): a message box "Error" with the runtime's error text, code 0x0000007E,
  appears and nothing else; the text goes to standard error too; the box is
  closed with Enter and the exit code is 5.

  chromium_start_e2e.py <quillmere executable>
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import wait_for  # noqa: E402
from program_e2e import START_TIMEOUT, WINDOW_NAME, processes_of, profile_environment, stretched, xdotool  # noqa: E402

RUNTIME_STARTED = "the Chromium runtime"
EXIT_TIMEOUT = 30
# A render host whose channel closed ends at once; the engine's own helpers take longer.
CHILDREN_END_TIMEOUT = 20
BOX_NAME = "^Error$"
RUNTIME_FAILED_CODE = 5


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            return [part.decode(errors="replace") for part in cmdline.read().split(b"\0") if part]
    except OSError:
        return []


def environment_of(pid):
    try:
        with open(f"/proc/{pid}/environ", "rb") as environ:
            return dict(entry.decode(errors="replace").split("=", 1)
                        for entry in environ.read().split(b"\0") if b"=" in entry)
    except OSError:
        return {}


def parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return 0


def state_of(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return ""


def renderers_of(executable):
    """The running processes of our executable with "--type=renderer"."""
    real = os.path.realpath(executable)
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.realpath(f"/proc/{entry}/exe") != real:
                continue
        except OSError:
            continue
        if "--type=renderer" in command_line(entry) and state_of(entry) not in ("Z", "X", ""):
            found.append(int(entry))
    return found


def alive(pid):
    return state_of(pid) not in ("Z", "X", "")


def start(executable, env):
    program = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    windows = xdotool("search", "--sync", "--onlyvisible", "--name", WINDOW_NAME)
    if not windows:
        program.kill()
        raise SystemExit(f"no tabbed window appeared\n{program.communicate()[1].decode(errors='replace')}")
    return program


def its_renderers(program, executable):
    def found():
        return [pid for pid in renderers_of(executable) if parent_of(pid) == program.pid]
    wait_for(lambda: found(), START_TIMEOUT, "a render host under the program")
    return found()


def check_start_and_session_end(executable, root):
    env = profile_environment(root, "cef%d" % os.getpid())
    began = time.monotonic()
    program = start(executable, env)
    renderers = its_renderers(program, executable)
    # The program sets its marker once it runs, which its own /proc environment (the
    # one it was started with) does not show; the render hosts it started inherit it.
    markers = {environment_of(pid).get("QUILLMERE_RUN") for pid in renderers}
    marker = next(iter(markers))
    if len(markers) != 1 or not marker or marker == env.get("QUILLMERE_RUN"):
        raise SystemExit(f"the render hosts {renderers} do not carry one marker of this run: {markers}")
    print(f"started in {time.monotonic() - began:.1f} s: render hosts {renderers} of our executable under "
          f"{program.pid}, with the run's marker")
    program.send_signal(signal.SIGTERM)
    _, err = program.communicate(timeout=stretched(EXIT_TIMEOUT))
    err = err.decode(errors="replace")
    if program.returncode != 0:
        raise SystemExit(f"SIGTERM: exit code {program.returncode}\n{err}")
    if RUNTIME_STARTED not in err:
        raise SystemExit(f"the runtime's start was not logged\n{err}")
    wait_for(lambda: not processes_of(env["QUILLMERE_OBJECT_SCOPE"]), CHILDREN_END_TIMEOUT,
             "every sub-process to end after SIGTERM")
    print("SIGTERM: exit code 0, every sub-process ended")


def hand_started_renderer(executable, env):
    """A renderer of our executable that no run of the program started: no marker,
    its channel held open by this test."""
    ours, theirs = socket.socketpair()
    bare = {k: v for k, v in env.items() if k != "QUILLMERE_RUN"}
    process = subprocess.Popen([executable, "--type=renderer", f"--quill-channel-fd={theirs.fileno()}"],
                               env=bare, pass_fds=[theirs.fileno()], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    theirs.close()
    return process, ours


def check_kill_and_stopped_host(executable, root):
    env = profile_environment(root, "kill%d" % os.getpid())
    stranger, channel = hand_started_renderer(executable, env)
    try:
        first = start(executable, env)
        renderers = its_renderers(first, executable)
        held = renderers[0]
        os.kill(held, signal.SIGSTOP)
        first.kill()
        first.wait(timeout=stretched(EXIT_TIMEOUT))
        others = [pid for pid in renderers if pid != held]
        wait_for(lambda: not any(alive(pid) for pid in others), CHILDREN_END_TIMEOUT,
                 "the killed program's render hosts to end")
        if state_of(held) != "T":
            raise SystemExit("the stopped render host did not outlive its program")
        print(f"SIGKILL: render hosts {others} ended by themselves, the stopped one {held} is left")

        second = start(executable, env)
        wait_for(lambda: not alive(held), CHILDREN_END_TIMEOUT, "the next start to end the stopped render host")
        if stranger.poll() is not None:
            raise SystemExit("the next start ended a renderer no run of the program had started")
        print(f"the next start ended {held}; the renderer {stranger.pid} that no run started still runs")
        second.send_signal(signal.SIGTERM)
        second.communicate(timeout=stretched(EXIT_TIMEOUT))
        if second.returncode != 0:
            raise SystemExit(f"the second start ended with {second.returncode}")
    finally:
        channel.close()
        try:
            stranger.wait(timeout=stretched(EXIT_TIMEOUT))
        except subprocess.TimeoutExpired:
            stranger.kill()
            raise SystemExit("a renderer whose channel closed did not end")
    if stranger.returncode != 0:
        raise SystemExit(f"the renderer ended with {stranger.returncode} once its channel closed")
    print("the renderer ended with code 0 once its channel closed")


def check_missing_library(executable, root):
    env = profile_environment(root, "lib%d" % os.getpid())
    # The program's file alone: beside it no "runtimes/chromium" (a hard link, so that
    # the running file is this one, in the build's file system).
    alone = tempfile.mkdtemp(prefix="quill-alone-", dir=os.path.dirname(os.path.realpath(executable)))
    try:
        copy = os.path.join(alone, os.path.basename(executable))
        try:
            os.link(os.path.realpath(executable), copy)
        except OSError:
            shutil.copy2(executable, copy)
        program = subprocess.Popen([copy], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            boxes = xdotool("search", "--sync", "--onlyvisible", "--name", BOX_NAME)
            if not boxes:
                raise SystemExit("no message box appeared")
            shown = xdotool("search", "--onlyvisible", "--name", ".")
            if sorted(set(shown)) != sorted(set(boxes)):
                names = [" ".join(xdotool("getwindowname", w)) for w in shown]
                raise SystemExit(f"other windows besides the box: {names}")
            text_seen = " ".join(xdotool("getwindowname", boxes[0]))
            xdotool("windowfocus", "--sync", boxes[0])
            xdotool("key", "Return")
            _, err = program.communicate(timeout=stretched(EXIT_TIMEOUT))
        except BaseException:
            program.kill()
            raise
        err = err.decode(errors="replace")
        if program.returncode != RUNTIME_FAILED_CODE:
            raise SystemExit(f"exit code {program.returncode}, not {RUNTIME_FAILED_CODE}\n{err}")
        if "0x0000007E" not in err or "libquillcef.so" not in err:
            raise SystemExit(f"the runtime's error text is not on standard error\n{err}")
        print(f"missing library: the box \"{text_seen}\" alone, closed with Enter, exit code 5, "
              f"standard error: {err.strip().splitlines()[0]}")
    finally:
        shutil.rmtree(alone, ignore_errors=True)


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-cef-e2e-") as root:
        check_missing_library(executable, root)
        check_start_and_session_end(executable, root)
        check_kill_and_stopped_host(executable, root)


if __name__ == "__main__":
    main()
