"""A loopback nginx for the end-to-end runs of the built program: pages written into
a site folder of the run's own, served on a free port of 127.0.0.1, every request in
its access log. A profile's home page is one of them, so that no run reaches past
loopback for the page a new web tab opens.

    with LoopbackSite(root) as site:
        home = site.url("home.html")
"""
import os
import socket
import subprocess
import time

# The home page: one colour over the whole page, which a grab of the window can tell.
HOME_COLOUR = (0x30, 0xa0, 0x50)
HOME = """<!DOCTYPE html>
<html><head><title>Loopback home</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body></body></html>
""" % HOME_COLOUR


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class LoopbackSite:
    """nginx serving pages (file name -> text, "home.html" always among them) from a
    folder inside root; directives adds lines to the server block, servers more server
    blocks (whose "{root}" is the pages' folder)."""

    def __init__(self, root, pages=None, directives="", servers=""):
        self.root = os.path.join(root, "site")
        self.access_log = os.path.join(self.root, "access.log")
        site = os.path.join(self.root, "www")
        os.makedirs(os.path.join(self.root, "tmp"), exist_ok=True)
        os.makedirs(site, exist_ok=True)
        for name, text in {"home.html": HOME, **(pages or {})}.items():
            with open(os.path.join(site, name), "w", encoding="utf-8") as page:
                page.write(text)
        self.port = free_port()
        config = os.path.join(self.root, "nginx.conf")
        temporary = os.path.join(self.root, "tmp")
        with open(config, "w", encoding="utf-8") as out:
            out.write(f"""daemon off;
master_process off;
worker_processes 1;
pid {self.root}/nginx.pid;
error_log {self.root}/nginx.log warn;
events {{ worker_connections 64; }}
http {{
  access_log {self.access_log};
  client_body_temp_path {temporary}/body;
  proxy_temp_path {temporary}/proxy;
  fastcgi_temp_path {temporary}/fastcgi;
  uwsgi_temp_path {temporary}/uwsgi;
  scgi_temp_path {temporary}/scgi;
  types {{ text/html html; }}
  server {{
    listen 127.0.0.1:{self.port}; root {site};
    {directives}
  }}
  {servers.replace("{root}", site)}
}}
""")
        self.server = subprocess.Popen(["/usr/sbin/nginx", "-p", self.root, "-e",
                                        os.path.join(self.root, "nginx.log"), "-c", config])
        deadline = time.monotonic() + 10
        while not self.listening():
            if time.monotonic() > deadline or self.server.poll() is not None:
                self.stop()
                raise SystemExit("nginx did not start")
            time.sleep(0.05)

    def listening(self):
        with socket.socket() as probe:
            return probe.connect_ex(("127.0.0.1", self.port)) == 0

    def url(self, name=""):
        return f"http://127.0.0.1:{self.port}/{name}"

    def access_text(self):
        if not os.path.exists(self.access_log):
            return ""
        with open(self.access_log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def requests(self, path):
        """How often nginx was asked for that path."""
        return self.access_text().count(f"GET {path} ")

    def stop(self):
        if self.server.poll() is None:
            self.server.kill()
        self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()
