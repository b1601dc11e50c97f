#!/usr/bin/env python3
"""The Chromium user agent of a profile's settings, in a Chromium tab of the built
program under the virtual X server: on a profile whose "CEFUserAgentIdx" is 1 (a
custom agent) and whose "CEFUserAgent" holds an agent of this test's own, the
program opens a loopback nginx page in a Chromium tab. Every request nginx logs for
the tab carries that agent, and the page's navigator.userAgent, which its script
sends back as the query of a request, is the same text. Closing the window ends the
program with code 0 and nothing left behind.

  chromium_agent_e2e.py <quillmere executable>
"""
import os
import re
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import PAGE_COLOUR, await_colour, shown_until  # noqa: E402
from instance_e2e import environment  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from program_e2e import store_settings, tabbed_window  # noqa: E402

CUSTOM_AGENT = 1  # the settings' index of the custom text
# Printable ASCII without quotes, so that nginx's log holds it as it came.
AGENT = "QuillAgent/9.1 (X11; loopback e2e) Probe/7.2"
PAGE = """<!DOCTYPE html>
<html><head><title>Agent page</title>
<style>html, body { margin: 0; height: 100%%; background: #%02x%02x%02x; }</style></head>
<body><script>fetch("told?" + encodeURIComponent(navigator.userAgent));</script></body></html>
""" % PAGE_COLOUR
# A line of nginx's default ("combined") access log: the request's path and its agent.
LOGGED = re.compile(r'"GET (\S+) HTTP/[\d.]+" \d+ \d+ "[^"]*" "([^"]*)"')


def logged(site):
    """(path, agent) of every request nginx logged."""
    return LOGGED.findall(site.access_text())


def told(site):
    """The agents the page's script sent back."""
    return [urllib.parse.unquote(path.partition("?")[2]) for path, _ in logged(site) if path.startswith("/told?")]


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-chromium-agent-") as root:
        site = LoopbackSite(root, {"page.html": PAGE})
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        store_settings(env, {"CEFUserAgentIdx": CUSTOM_AGENT, "CEFUserAgent": AGENT})
        log_path = os.path.join(root, "program.log")
        try:
            shown_until(executable, env, log_path, site.url("page.html"), lambda: told(site),
                        "the page's script's request",
                        lambda: await_colour(tabbed_window(), root, PAGE_COLOUR, "the page on screen", log_path))
        finally:
            site.stop()
        requests = logged(site)
        if told(site) != [AGENT]:
            raise SystemExit(f"the page's navigator.userAgent was {told(site)}, not {AGENT!r}")
        if "/page.html" not in [path for path, _ in requests]:
            raise SystemExit(f"nginx logged no request of the page: {requests}")
        others = [(path, agent) for path, agent in requests if agent != AGENT]
        if others:
            raise SystemExit(f"requests of the tab sent another agent than {AGENT!r}: {others}")
        print(f"the Chromium tab sent the profile's agent with its {len(requests)} requests "
              f"({', '.join(path.partition('?')[0] for path, _ in requests)}) and its page's script saw the same; "
              f"the program ended with code 0 and left nothing behind")


if __name__ == "__main__":
    main()
