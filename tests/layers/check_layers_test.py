#!/usr/bin/env python3
"""The layer check fails on a tree with planted breaches, names the file and line
of each, and reports nothing else: the allowed includes and messages planted
beside them (a service file and the program taking the central object, a
control library taking Widgets, a core library taking a QtCore-only header of
the drawing layer, an area's tab taking the tab-page base, numbers reused by
another receiver) pass. The planted link dependencies fail where a library links
one above it (also inside a generator expression) or a Qt module above its rows',
and where a library's sources lie in folders of two rows; the others pass. Of the
planted test tree only the test of a row below the central object and a shared
support header that take its header fail; the tests of the service and the program,
the fixture that builds the object, a test file of no row and a test's include the
layers would not allow its row pass.

  check_layers_test.py <check_layers.py> <Qt's include folder>
"""
import pathlib
import subprocess
import sys

PLANTED = pathlib.Path(__file__).resolve().parent / "planted" / "src"
PLANTED_LINKS = PLANTED.parent / "links.txt"
PLANTED_TESTS = PLANTED.parent / "tests"

# file:line, and a word of the reason.
EXPECTED = [
    ("src/platform/gfx/Pen.h:4", '"foundation/uColors.h"'),  # platform reaching up
    ("src/foundation/uColors.h:3", "QtGui"),  # a core library drawing
    ("src/foundation/uColors.h:4", "QtWidgets"),
    ("src/storage/uQueue.h:3", '"ui/uDraw.h"'),  # a lower layer reaching up
    ("src/contacts/uPhoto.h:3", "<QColor>"),  # a drawing header that brings in QtGui
    ("src/html/uPainter.cpp:2", "central object"),  # allowed by layer, not to html
    ("src/ui/controls/uPanelEx.h:5", "uDownloadManager.h"),  # above ui_controls
    ("src/ftp/ui/uFTPPanel.cpp:2", '"app/uMainDataModule.h"'),  # an area's tab reaching the program's top
    ("src/ui/pages/uBrowserTabPage.cpp:2", '"app/uTabbedForm.h"'),  # the tab-page base reaching it
    ("src/unplaced/uMailbox.h:1", "no row"),  # a new area without its row
    ("src/storage/uQueue.h:6", "PING_MSG is defined again"),
    ("src/foundation/uColors.h:8", "PANG_MSG has the number 32770"),
    ("src/platform/vcl/Controls.h:7", "CM_LEAVE has the number 45057"),
    ("links.txt:3", "quill_storage links quill_ui_controls"),  # a link that climbs
    ("links.txt:5", "quill_resources links Qt6::Widgets"),  # a core library linking Widgets
    ("links.txt:6", "quill_mail links quill_app"),  # climbing inside $<LINK_LIBRARY:...>
    ("links.txt:8", "no single row"),  # sources of two rows in one library
    ("links.txt:10", "quill_storage_pictures links quill_platform_gfx"),  # storage bringing in QtGui
    ("tests/html/uPainterTest.cpp:2", "the tests of html"),  # a test taking the central object its row may not
    ("tests/support/web/StoredRows.h:2", "every row's tests"),  # shared support taking the central object
]


def main():
    checker, qt_include = sys.argv[1], sys.argv[2]
    run = subprocess.run([sys.executable, checker, str(PLANTED), "--qt-include", qt_include,
                          "--links", str(PLANTED_LINKS), "--tests", str(PLANTED_TESTS)],
                         capture_output=True, text=True)
    lines = run.stdout.splitlines()
    failures = []
    if run.returncode != 1:
        failures.append(f"exit code {run.returncode}, expected 1; stderr: {run.stderr.strip()}")
    for where, word in EXPECTED:
        if not any(line.startswith(where + ":") and word in line for line in lines):
            failures.append(f"missing: {where} ({word})")
    reported = {line.split(": ", 1)[0] for line in lines}
    for extra in sorted(reported - {where for where, _ in EXPECTED}):
        failures.append(f"unexpected: {extra}")
    if len(lines) != len(EXPECTED):
        failures.append(f"{len(lines)} breaches reported, {len(EXPECTED)} planted")
    for failure in failures:
        print(failure)
    if failures:
        print("checker output:\n" + run.stdout)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
