#!/usr/bin/env python3
"""Prints what each failed test of the last ctest run wrote, so that a run's tail
says why it failed even when the log is cut to its last lines."""
import re
import sys

from ctest_log import test_blocks

TAIL_LINES = 60


def failed_outputs(build_dir):
    for name, block in test_blocks(build_dir):
        # A timeout or a crash also ends in "Test Failed."; a test's own output may
        # hold anything else, "***" included.
        if not re.search(r"^Test (Failed|Not Run)", block, re.M):
            continue
        output = re.search(r"^Output:\n-+\n(.*?)^<end of output>", block, re.M | re.S)
        yield name, (output.group(1) if output else "").splitlines()


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    for name, lines in failed_outputs(build_dir):
        print(f"===== output of failed test {name} (last {TAIL_LINES} lines) =====")
        for line in lines[-TAIL_LINES:]:
            print(line[:400])
    return 0


if __name__ == "__main__":
    sys.exit(main())
