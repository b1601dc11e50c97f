#!/usr/bin/env python3
"""The Chromium proxy of a profile in the built program, under the virtual X server.
A loopback nginx stands for the site and a listener of this script for the proxy; the
engine is told (through its environment, as a user may tell it) to send loopback
addresses through a proxy too, so that a page that went past the proxy would reach
nginx. Each run starts on a fresh profile with the site's page:
  - a fixed HTTP proxy: a Chromium, a WebView2 and a legacy tab each show the page the
    proxy answered, the proxy saw the request and nginx none;
  - Tor (proxy type 100): a stand-in "tor" on the path ends at once (the real one would
    reach past loopback), the program says so, and a Chromium tab still goes through
    the SOCKS listener standing for Tor on its port, never past it to nginx;
  - the proxy changed while the program runs: through the tab's status-bar menu the
    user turns the proxy off, the program says the change waits for the next start, and
    a page opened then is the refused page, asked of neither nginx nor the proxy.

  web_proxy_e2e.py <quillmere executable> <WebView2 runtime recorder>
"""
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import near  # noqa: E402
from instance_e2e import second_start, wait_for  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from own_engine_tab_e2e import close, pixel, text_of  # noqa: E402
from program_e2e import (START_TIMEOUT, decline_bookmark_import, profile_environment, size_of,  # noqa: E402
                         store_settings, tabbed_window, xdotool)

OPENED = re.compile(r"opened a page of type (\d+) for task (\d+), (\d+) tabs")
SHOWN = re.compile(r'tab (\d+) shows "([^"]*)" captioned "([^"]*)"')
CHROMIUM_PAGE, WEBVIEW2_PAGE, LEGACY_PAGE = 24, 26, 22
LEGACY_ENGINE, WEBVIEW2_ENGINE = 1, 4
TOR_PROXY_TYPE, TOR_SOCKS_PORT = 100, 9050
SITE_COLOUR = (0xc0, 0x40, 0x90)
PROXIED_COLOUR = (0x20, 0xa0, 0x50)
SITE_PAGE = """<!DOCTYPE html><html><head><title>Site page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head><body></body></html>
""" % SITE_COLOUR
PROXIED_PAGE = ("""<!DOCTYPE html><html><head><title>Proxied page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head><body></body></html>
""" % PROXIED_COLOUR).encode()
REFUSED_TITLE = "Not loaded: the proxy changed"
SPOT = (400, 400)
# Chromium sends loopback addresses past any proxy unless told otherwise.
THROUGH_PROXY = "--proxy-bypass-list=<-loopback>"


def answer_http(connection, lines):
    """Reads one request, notes its line, answers the proxied page (or a 404)."""
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = connection.recv(4096)
        if not chunk:
            return
        request += chunk
    line = request.split(b"\r\n", 1)[0].decode("latin-1")
    lines.append(line)
    if " " in line and line.split(" ")[1].endswith(".html"):
        head = b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
        body = PROXIED_PAGE
    else:
        head, body = b"HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n", b"none"
    connection.sendall(head + b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body)


def socks5_connect(connection, lines):
    """A SOCKS5 greeting without a login and a CONNECT: notes the target, says yes."""
    def exactly(count):
        data = b""
        while len(data) < count:
            chunk = connection.recv(count - len(data))
            if not chunk:
                raise ConnectionError("the client left")
            data += chunk
        return data
    _, methods = exactly(2)
    exactly(methods)
    connection.sendall(b"\x05\x00")
    _, command, _, kind = exactly(4)
    if kind == 1:
        host = socket.inet_ntoa(exactly(4))
    elif kind == 3:
        host = exactly(exactly(1)[0]).decode("latin-1")
    else:
        host = socket.inet_ntop(socket.AF_INET6, exactly(16))
    port = struct.unpack(">H", exactly(2))[0]
    lines.append(f"CONNECT {host}:{port}" if command == 1 else f"command {command}")
    connection.sendall(b"\x05\x00\x00\x01" + socket.inet_aton("127.0.0.1") + struct.pack(">H", port))


class Listener:
    """The proxy (kind "http") or Tor's SOCKS port (kind "socks5") on loopback: every
    request line it was sent, in order; it answers each page itself."""

    def __init__(self, kind, port=0):
        self.kind, self.lines = kind, []
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            self.server.bind(("127.0.0.1", port))
        except OSError as failed:
            raise SystemExit(f"the listener standing for the proxy cannot take port {port}: {failed}")
        self.server.listen(16)
        self.port = self.server.getsockname()[1]
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self.answer, args=(connection,), daemon=True).start()

    def answer(self, connection):
        with connection:
            try:
                connection.settimeout(20)
                if self.kind == "socks5":
                    socks5_connect(connection, self.lines)
                answer_http(connection, self.lines)
            except (OSError, ConnectionError):
                pass

    def asked(self, text):
        return any(text in line for line in self.lines)

    def stop(self):
        self.server.close()


def start(executable, env, log_path, url):
    with open(log_path, "wb") as log:
        return subprocess.Popen([executable, url], env=env, stdout=log, stderr=log)


def proxied_profile(root, name, settings, recorder=None):
    env = profile_environment(root, "prx%s%d" % (name, os.getpid()))
    env["QTWEBENGINE_CHROMIUM_FLAGS"] = env["QTWEBENGINE_CHROMIUM_FLAGS"] + " " + THROUGH_PROXY
    env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true\nquill.web.chromium.shown.debug=true"
    if recorder:
        subprocess.run([sys.executable, recorder, os.path.dirname(sys.argv[1]),
                        os.path.join(env["XDG_CONFIG_HOME"], "Quillmere", "registry")], check=True, timeout=30)
    store_settings(env, settings)
    return env


def shows_page_through(executable, root, site, name, settings, page_type, listener, recorder=None, first=None):
    """One run: the site's page opens in a tab of page_type, painted as the listener
    answered it, which saw the request; nginx saw none (first, when given, runs before
    the window is looked for). Returns the running program, its environment and log."""
    env = proxied_profile(os.path.join(root, name), name, settings, recorder)
    log_path = os.path.join(root, name, "program.log")
    url = site.url("page.html")
    program = start(executable, env, log_path, url)
    try:
        if first:
            first()
        tabbed_window()
        wait_for(lambda: OPENED.search(text_of(log_path)), START_TIMEOUT, f"{name}: the address's tab")
        types = [int(kind) for kind, _, _ in OPENED.findall(text_of(log_path))]
        if page_type not in types:
            raise SystemExit(f"{name}: the address opened {types}, not {page_type}\n{text_of(log_path)}")
        decline_bookmark_import(wait=5, required=False)
        try:
            wait_for(lambda: near(pixel(tabbed_window(), root, *SPOT), PROXIED_COLOUR), 60,
                     f"{name}: the proxied page on screen")
        except SystemExit as failed:
            raise SystemExit(f"{failed}: {pixel(tabbed_window(), root, *SPOT)}; the listener saw {listener.lines}\n"
                             f"{text_of(log_path)}")
        if not listener.asked(f":{site.port}"):
            raise SystemExit(f"{name}: the listener saw {listener.lines}")
        if site.requests("/page.html"):
            raise SystemExit(f"{name}: the page went past the proxy to nginx\n{site.access_text()}")
        return program, env, log_path
    except BaseException:
        program.kill()
        program.wait()
        print(f"{name}: the program's log\n{text_of(log_path)}", file=sys.stderr)
        raise


def tor_did_not_start():
    """The stand-in ended at once: the program says Tor could not be reached."""
    box = xdotool("search", "--sync", "--onlyvisible", "--name", "^Connection timed out$", timeout=START_TIMEOUT)
    if not box:
        raise SystemExit("Tor's end was not reported")
    xdotool("windowfocus", "--sync", box[0])
    xdotool("key", "Return")


def ends(program, name, log_path):
    code = close(tabbed_window(), program)
    if code != 0:
        raise SystemExit(f"{name}: the program ended with {code}\n{text_of(log_path)}")


def turns_the_proxy_off_while_running(executable, program, env, log_path, site, proxy):
    """The status bar's proxy menu (its second icon from the left of the five at the
    bar's right end): "No proxy"; the question about the restart answered No; then a
    page handed over opens as the refused page, asked of nobody."""
    window = tabbed_window()
    width, height = size_of(window)
    xdotool("mousemove", "--window", window, str(width - 105), str(height - 10))
    xdotool("click", "1")
    xdotool("sleep", "0.5")
    xdotool("key", "Down", "Return")
    question = xdotool("search", "--sync", "--onlyvisible", "--name", "^Configuration updated$", timeout=20)
    if not question:
        raise SystemExit(f"turning the proxy off asked nothing\n{text_of(log_path)}")
    xdotool("windowfocus", "--sync", question[0])
    xdotool("key", "Escape")
    before = list(proxy.lines)
    second = site.url("second.html")
    second_start(executable, env, second)
    try:
        wait_for(lambda: any(caption == REFUSED_TITLE for _, _, caption in SHOWN.findall(text_of(log_path))), 60,
                 "the refused page in the new tab")
    except SystemExit as failed:
        raise SystemExit(f"{failed}: {SHOWN.findall(text_of(log_path))}\n{text_of(log_path)}")
    if site.requests("/second.html") or proxy.lines != before:
        raise SystemExit(f"the page after the change was asked for: nginx {site.access_text()}, "
                         f"the proxy {proxy.lines[len(before):]}")


def main():
    executable, recorder = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="quill-proxy-") as root:
        site = LoopbackSite(root, {"page.html": SITE_PAGE, "second.html": SITE_PAGE})
        proxy = Listener("http")
        fixed = {"CEFProxyType": 3, "CEFProxyScheme": 0, "CEFProxyServer": "127.0.0.1", "CEFProxyPort": proxy.port}
        try:
            program, env, log_path = shows_page_through(executable, root, site, "chromium", fixed, CHROMIUM_PAGE,
                                                        proxy)
            try:
                turns_the_proxy_off_while_running(executable, program, env, log_path, site, proxy)
                ends(program, "chromium", log_path)
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait()
            for name, engine, page_type, runtime in (("webview2", WEBVIEW2_ENGINE, WEBVIEW2_PAGE, recorder),
                                                     ("legacy", LEGACY_ENGINE, LEGACY_PAGE, None)):
                program, _, log_path = shows_page_through(executable, root, site, name,
                                                          {**fixed, "DefaultWebBrowserEngine": engine}, page_type,
                                                          proxy, runtime)
                ends(program, name, log_path)

            tor = Listener("socks5", TOR_SOCKS_PORT)
            stand_in = os.path.join(root, "bin")
            os.makedirs(stand_in)
            with open(os.path.join(stand_in, "tor"), "w", encoding="utf-8") as script:
                script.write("#!/bin/sh\nexit 1\n")
            os.chmod(os.path.join(stand_in, "tor"), 0o755)
            os.environ["PATH"] = stand_in + os.pathsep + os.environ["PATH"]
            try:
                program, _, log_path = shows_page_through(executable, root, site, "tor",
                                                          {"CEFProxyType": TOR_PROXY_TYPE}, CHROMIUM_PAGE, tor,
                                                          first=tor_did_not_start)
                ends(program, "tor", log_path)
            finally:
                tor.stop()
        finally:
            proxy.stop()
            site.stop()
    print("through the configured HTTP proxy a Chromium, a WebView2 and a legacy tab showed the proxy's page and "
          "nginx saw none; Tor's SOCKS port carried a Chromium tab's page; the proxy turned off while running "
          "asked for a restart and the next page was the refused one, asked of neither nginx nor the proxy")


if __name__ == "__main__":
    main()
