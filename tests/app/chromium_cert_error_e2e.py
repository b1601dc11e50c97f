#!/usr/bin/env python3
"""A certificate the profile does not trust, in a Chromium tab of the built program,
under the virtual X server: a loopback nginx serves https with a
certificate of a test authority made here; the tab shows the program's
certificate-error dialog (never the page), and its Cancel (closing the dialog)
leaves the page unloaded: nginx never serves it. The program then ends cleanly.

  chromium_cert_error_e2e.py <quillmere executable> [picture]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_tab_e2e import PAGE  # noqa: E402
from instance_e2e import environment, wait_for  # noqa: E402
from loopback_site import LoopbackSite, free_port  # noqa: E402
from own_engine_tab_e2e import close, grab, text_of  # noqa: E402
from program_e2e import START_TIMEOUT, close_window, decline_bookmark_import, tabbed_window, xdotool  # noqa: E402

DIALOG_NAME = "^Certificate security error$"


def make_certificate(folder):
    """A test authority and a server certificate for 127.0.0.1 it signed; the paths
    of the server's certificate and key."""
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True, timeout=60)
    ca_key, ca_cert = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, request, cert = (os.path.join(folder, name) for name in ("server.key", "server.csr", "server.pem"))
    extensions = os.path.join(folder, "server.ext")
    with open(extensions, "w", encoding="ascii") as out:
        out.write("subjectAltName = IP:127.0.0.1\nbasicConstraints = CA:FALSE\n")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca_cert, "-days", "30",
            "-subj", "/CN=Quillmere Test Authority")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", request, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
            "-days", "30", "-extfile", extensions)
    return cert, key


def main():
    executable = sys.argv[1]
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="quill-chromium-cert-") as root:
        cert, key = make_certificate(root)
        secure_port = free_port()
        site = LoopbackSite(root, {"page.html": PAGE},
                            f"listen 127.0.0.1:{secure_port} ssl; ssl_certificate {cert}; ssl_certificate_key {key};")
        address = f"https://127.0.0.1:{secure_port}/page.html"
        env = environment(root)
        log_path = os.path.join(root, "program.log")
        program = None
        try:
            with open(log_path, "wb") as log:
                program = subprocess.Popen([executable, address], env=env, stdout=log, stderr=log)
            tabbed_window()
            # The first tab's import question may come before or after the dialog
            # (each modal, one inside the other): the dialog is answered first.
            try:
                dialogs = xdotool("search", "--sync", "--onlyvisible", "--name", DIALOG_NAME, timeout=START_TIMEOUT)
            except subprocess.TimeoutExpired:
                dialogs = []
            if not dialogs:
                raise SystemExit(f"no certificate error dialog\n{text_of(log_path)}")
            if picture:
                grab(dialogs[0], picture)
            close_window(int(dialogs[0]))
            wait_for(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", DIALOG_NAME],
                                                capture_output=True, text=True, timeout=10).stdout.split(),
                     20, "the dialog closed")
            decline_bookmark_import(required=False)
            if site.requests("/page.html"):
                raise SystemExit(f"the page was served despite the cancelled certificate\n{site.access_text()}")
            code = close(tabbed_window(), program)
            served = site.requests("/page.html")
        finally:
            if program is not None and program.poll() is None:
                program.kill()
                program.wait()
            site.stop()
        if code != 0:
            raise SystemExit(f"the program ended with {code}\n{text_of(log_path)}")
        if served:
            raise SystemExit("the page was served after the certificate was refused")
        print("the untrusted certificate brought the certificate-error dialog; cancelled, the page was never "
              "served; exit code 0")


if __name__ == "__main__":
    main()
