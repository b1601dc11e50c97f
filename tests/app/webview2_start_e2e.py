#!/usr/bin/env python3
"""The WebView2 loader in the built program, under the virtual X server, each run on a
temporary profile of its own: - with the runtime recorded in the profile's machine hive
(as `make run` records   the built one), the loader gets its environment and the
start-up completes   (the tabbed window shows: every ready bit came, both WebView2 ones
included,   reported by the hidden WebView2 browsers), and a WebView2 request then opens
  a WebView2 tab (page type 26) that closes with its window;
- with an empty machine hive the program still starts, shows no message box, logs the
  loader's error text, and a WebView2 tab (the default engine set to WebView2)
  opens as a Chromium page instead, which asks the loopback site for its address.

  webview2_start_e2e.py <quillmere executable> <record-webview2-runtime script>
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instance_e2e import wait_for  # noqa: E402
from program_e2e import (EXIT_TIMEOUT, START_TIMEOUT, close_window, decline_bookmark_import,  # noqa: E402
                         home_site, profile_environment, store_settings, stretched, tabbed_window)

READY = "start-up: the WebView2 environment is ready"
# Logged by each hidden browser's creation, just before it reports its ready bit.
CREATED = ("start-up: the hidden WebView2 browser was created",
           "start-up: the private hidden WebView2 browser was created")
NOT_INSTALLED = "start-up: the WebView2 runtime is not available: WebView2 Runtime is not installed correctly."
OPENED = re.compile(r"opened a page of type (\d+) for task")
WEBVIEW2_ENGINE = 4  # the setting's value for WebView2 pages
WEBVIEW2_PAGE = 26
CHROMIUM_PAGE = 24


def log_text(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read()


def start(executable, env, log_path, *parameters):
    with open(log_path, "ab") as log:
        program = subprocess.Popen([executable, *parameters], env=env, stdout=log, stderr=log)
    try:
        tabbed_window()
    except SystemExit:
        program.kill()
        raise SystemExit(f"no tabbed window appeared\n{log_text(log_path)}")
    return program


def close_single(program, log_path):
    close_window(int(tabbed_window()))
    code = program.wait(timeout=stretched(EXIT_TIMEOUT))
    if code != 0:
        raise SystemExit(f"the program ended with {code}\n{log_text(log_path)}")


def no_message_box():
    return not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                              capture_output=True, text=True).stdout.split()


def with_runtime(executable, recorder, root):
    env = profile_environment(root, "wv2a%d" % os.getpid())
    subprocess.run([sys.executable, recorder, os.path.dirname(executable),
                    os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry")], check=True, timeout=30)
    log_path = os.path.join(root, "program.log")
    program = start(executable, env, log_path)
    try:
        wait_for(lambda: READY in log_text(log_path), START_TIMEOUT, "the WebView2 environment")
        if "WebView2 runtime is not available" in log_text(log_path):
            raise SystemExit(f"the loader failed with the runtime recorded\n{log_text(log_path)}")
        # The tabbed window shows only once the whole ready mask came; with the
        # runtime there, the two WebView2 bits are the hidden browsers' own.
        wait_for(lambda: all(line in log_text(log_path) for line in CREATED), 5,
                 "both hidden WebView2 browsers' creation")
        close_single(program, log_path)
        # The next start asks for a WebView2 page: with the runtime there it is the
        # WebView2 tab itself, and it closes with the window.
        store_settings(env, {"DefaultWebBrowserEngine": WEBVIEW2_ENGINE})
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        log_path = os.path.join(root, "second.log")
        program = start(executable, env, log_path, home_site().url("home.html?start"))
        wait_for(lambda: OPENED.search(log_text(log_path)), START_TIMEOUT, "the requested tab")
        decline_bookmark_import(wait=5, required=False)
        types = [int(t) for t in OPENED.findall(log_text(log_path))]
        if WEBVIEW2_PAGE not in types:
            raise SystemExit(f"the WebView2 request opened {types}\n{log_text(log_path)}")
        close_single(program, log_path)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print("runtime recorded: the environment came, both hidden WebView2 browsers were created and reported, "
          "the start-up completed, and a WebView2 request opened the WebView2 tab")


def without_runtime(executable, root):
    env = profile_environment(root, "wv2b%d" % os.getpid())
    env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
    log_path = os.path.join(root, "program.log")
    program = start(executable, env, log_path)
    try:
        wait_for(lambda: NOT_INSTALLED in log_text(log_path), START_TIMEOUT, "the loader's error text")
        time.sleep(1)
        if not no_message_box():
            raise SystemExit("the loader's failure showed a message box")
        close_single(program, log_path)
        # The next start asks for a WebView2 page: it opens in the fallback engine.
        store_settings(env, {"DefaultWebBrowserEngine": WEBVIEW2_ENGINE})
        log_path = os.path.join(root, "second.log")
        program = start(executable, env, log_path, home_site().url("home.html?start"))
        wait_for(lambda: OPENED.search(log_text(log_path)), START_TIMEOUT, "the requested tab")
        decline_bookmark_import(wait=5, required=False)
        types = [int(t) for t in OPENED.findall(log_text(log_path))]
        # Chromium's page, whose runtime the program always starts.
        if types[0] != CHROMIUM_PAGE:
            raise SystemExit(f"the WebView2 request opened {types}\n{log_text(log_path)}")
        wait_for(lambda: home_site().requests("/home.html?start"), START_TIMEOUT, "the Chromium tab's page")
        if not no_message_box():
            raise SystemExit("the WebView2 request showed a message box")
        close_single(program, log_path)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print(f"no runtime: no message box, the error logged, the WebView2 request opened page type {types[0]}")


def main():
    executable, recorder = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quill-wv2-") as root:
        with_runtime(executable, recorder, root)
    with tempfile.TemporaryDirectory(prefix="quill-wv2-") as root:
        without_runtime(executable, root)


if __name__ == "__main__":
    main()
