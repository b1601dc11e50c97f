#!/usr/bin/env python3
"""The WebRTC IP handling policy of a profile's settings, in a Chromium tab of the built
program under the virtual X server: on a profile whose "CEFWebRTCIPHandlingPolicy" is 3
(no UDP but through a proxy: the settings' "Stop IP leak"), the program opens a loopback
nginx page that gathers ICE candidates for a data channel, with a UDP listener on
loopback standing for its STUN server, and sends back what it gathered. The engine
started with the policy: gathering completes with no candidate at all, and the listener
hears nothing (without the policy it hears the page's STUN requests: the engine's own
tests show it). Closing the window ends the program with code 0 and nothing left behind.

  chromium_webrtc_e2e.py <quillmere executable>
"""
import json
import os
import socket
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_agent_e2e import logged  # noqa: E402
from chromium_tab_e2e import shown_until  # noqa: E402
from instance_e2e import environment  # noqa: E402
from loopback_site import LoopbackSite  # noqa: E402
from program_e2e import store_settings  # noqa: E402

NO_NON_PROXIED_UDP = 3
PAGE = """<!DOCTYPE html>
<html><head><title>WebRTC page</title></head><body><script>
const stun = new URLSearchParams(location.search).get("stun");
const connection = new RTCPeerConnection({iceServers: [{urls: "stun:127.0.0.1:" + stun}]});
const found = [];
let told = false;
const tell = () => {
  if (told) return;
  told = true;
  fetch("told?" + encodeURIComponent(JSON.stringify({state: connection.iceGatheringState, found})));
};
connection.onicecandidate = e => { if (e.candidate) found.push(e.candidate.candidate); };
connection.onicegatheringstatechange = () => { if (connection.iceGatheringState === "complete") tell(); };
connection.createDataChannel("probe");
connection.createOffer().then(offer => connection.setLocalDescription(offer));
setTimeout(tell, 3000);
</script></body></html>
"""
# Loopback counts as a network of its own (a machine with nothing else would gather
# nothing under any policy), and host addresses are not hidden behind multicast names,
# which would announce them past loopback.
ENGINE_FLAGS = "--allow-loopback-in-peer-connection --disable-features=WebRtcHideLocalIpsWithMdns"


def told(site):
    """What the page's script sent back, once it did."""
    for path, _ in logged(site):
        if path.startswith("/told?"):
            return json.loads(urllib.parse.unquote(path.partition("?")[2]))
    return None


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="quill-chromium-webrtc-") as root:
        site = LoopbackSite(root, {"webrtc.html": PAGE})
        stun = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        stun.bind(("127.0.0.1", 0))
        stun.setblocking(False)
        env = environment(root)
        env["QT_LOGGING_RULES"] = "quill.app.tabs.debug=true"
        env["QTWEBENGINE_CHROMIUM_FLAGS"] = " ".join(filter(None, [env.get("QTWEBENGINE_CHROMIUM_FLAGS"), ENGINE_FLAGS]))
        store_settings(env, {"CEFWebRTCIPHandlingPolicy": NO_NON_PROXIED_UDP})
        log_path = os.path.join(root, "program.log")
        try:
            shown_until(executable, env, log_path, site.url("webrtc.html") + "?stun=%d" % stun.getsockname()[1],
                        lambda: told(site), "the page's report of its candidates")
        finally:
            site.stop()
        heard = 0
        while True:
            try:
                stun.recv(2048)
            except BlockingIOError:
                break
            heard += 1
        stun.close()
        report = told(site)
        if report["found"] or report["state"] != "complete":
            raise SystemExit(f"the page gathered {report['found']} (gathering {report['state']}) under the policy")
        if heard:
            raise SystemExit(f"the STUN listener heard {heard} datagrams from the page under the policy")
        print("under the profile's WebRTC policy the page's gathering completed with no candidate and sent "
              "nothing over UDP; the program ended with code 0 and left nothing behind")


if __name__ == "__main__":
    main()
