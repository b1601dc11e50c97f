#!/usr/bin/env python3
"""Prints what each failed test of the last ctest run wrote, so that a run's tail
says why it failed even when the log is cut to its last lines."""
import re
import sys
from pathlib import Path

TAIL_LINES = 60


def failed_blocks(log_text):
    # ctest writes one block per test: a "Testing:" line, the output between
    # "Output:" and "<end of output>", then "Test Passed." or "Test Failed.". A test's
    # own output can hold ctest's dashed rule, so a block starts at its "Testing:" line.
    for block in re.split(r"(?m)^(?=\d+/\d+ Testing: )", log_text):
        name = re.search(r"^\d+/\d+ Testing: (.+)$", block, re.M)
        # A timeout or a crash also ends in "Test Failed."; a test's own output may
        # hold anything else, "***" included.
        if not name or not re.search(r"^Test (Failed|Not Run)", block, re.M):
            continue
        output = re.search(r"^Output:\n-+\n(.*?)^<end of output>", block, re.M | re.S)
        yield name.group(1), (output.group(1) if output else "").splitlines()


def main():
    build_dir = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    log = build_dir / "Testing" / "Temporary" / "LastTest.log"
    if not log.exists():
        return 0
    for name, lines in failed_blocks(log.read_text(errors="replace")):
        print(f"===== output of failed test {name} (last {TAIL_LINES} lines) =====")
        for line in lines[-TAIL_LINES:]:
            print(line[:400])
    return 0


if __name__ == "__main__":
    sys.exit(main())
