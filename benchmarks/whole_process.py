#!/usr/bin/env python3
"""Whole processes from start to a painted first screen, the engine beside a peer.

  benchmarks/whole_process.py [BUILD_FOLDER] [RUNS]

runs quill_render of BUILD_FOLDER (default build-bench, the Release folder of
`make bench`) on Debian's bashref.html (bash-doc) and the Python library index
(python3.11-doc) at 1024 x 600 in DejaVu beside two peers, the three in turn
RUNS times (default 3):
  - peer_litehtml_layout of the same folder: litehtml 0.6 reads the page and
    lays it out at 1024 with the sheet and DejaVu container of
    benchmarks/LitehtmlPeer.h, and paints nothing;
  - headless Chromium taking a screenshot of the same page at the same size.
quill_render --picture-only lays the whole page out, paints its first screen
through a document on its engine threads and writes the PNG (without the second
layout its printout needs); Chromium starts its browser, renderer and GPU
processes, paints and writes its PNG. All use the machine's font configuration.
Prints each run and the medians with the ratio ours / peer.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PAGES = [
    "/usr/share/doc/bash-doc/bashref.html",
    "/usr/share/doc/python3.11/html/library/index.html",
]
# quill_render paints a view port 600 pixels high.
WIDTH, HEIGHT = 1024, 600


def timed(command):
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    elapsed = time.perf_counter() - start
    return elapsed if result.returncode == 0 else None


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    render = os.path.join(build, "tools", "quill_render", "quill_render")
    if not os.access(render, os.X_OK):
        sys.exit(f"{render} is missing: build the quill_render target in {build}")
    litehtml = os.path.join(build, "benchmarks", "peer_litehtml_layout")
    if not os.access(litehtml, os.X_OK):
        print(f"{litehtml} is missing: build peer_litehtml_layout in {build}; litehtml is left out")
        litehtml = None
    chromium = shutil.which("chromium")
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "page.png")
        profile = os.path.join(folder, "chromium-profile")
        for page in PAGES:
            if not os.path.exists(page):
                print(f"{page}: missing (scripts/bootstrap installs it)")
                continue
            commands = {"quill_render": [render, page, "--width", str(WIDTH), "--font", "dejavu", "--picture-only",
                                         "--out", picture]}
            if litehtml:
                commands["litehtml"] = [litehtml, page, str(WIDTH)]
            if chromium:
                commands["chromium"] = [chromium, "--headless", "--no-sandbox", "--disable-gpu",
                                        f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}",
                                        f"--screenshot={picture}", "file://" + page]
            times = {name: [] for name in commands}
            for _ in range(runs):
                for name, command in commands.items():
                    times[name].append(timed(command))
            name = os.path.basename(page)
            for side, figures in times.items():
                print(f"{name}: {side:12} " + " ".join(f"{t:.2f}" if t else "failed" for t in figures) + " s")
            ours = [t for t in times["quill_render"] if t]
            for side, figures in times.items():
                peer = [t for t in figures if t]
                if side == "quill_render" or not ours or not peer:
                    continue
                a, b = statistics.median(ours), statistics.median(peer)
                print(f"{name}: median {a:.2f} s / {side} {b:.2f} s, ratio {a / b:.2f}")


if __name__ == "__main__":
    main()
