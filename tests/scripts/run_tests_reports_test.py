#!/usr/bin/env python3
"""scripts/run-tests over an address-sanitizer build: an address sanitizer's report (a
leak too) in a process that a test starts fails the run even when the test itself
passes, and is shown.

Each case is a made-up ctest project with one row that runs a small program built
with the address and undefined-behaviour sanitizers and then passes whatever the
program did."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

CHILD = r"""
#include <stdlib.h>
#include <string.h>
void *volatile kept;
int main(int argc, char **argv) {
  const char *mode = argc > 1 ? argv[1] : "";
  if (strcmp(mode, "freed") == 0) {
    char *block = malloc(8);
    free(block);
    return block[1];
  }
  if (strcmp(mode, "leaked") == 0) {
    kept = malloc(64);
    kept = 0;
    return 0;
  }
  return 0;
}
"""

# mode, the report's words the run must show (None: the run passes, nothing shown)
CASES = [
    ("clean", None),
    ("freed", "heap-use-after-free"),
    ("leaked", "detected memory leaks"),
]


def run_case(run_tests, source, child, mode):
    with tempfile.TemporaryDirectory(prefix="quill-reports-") as build:
        Path(build, "CMakeCache.txt").write_text("QUILL_SANITIZE:STRING=address\n")
        Path(build, "CTestTestfile.cmake").write_text(
            f'add_test(child_row sh -c "{child} {mode}; exit 0")\n')
        # The options of a sanitizer run around this one would name its own log path.
        env = {k: v for k, v in os.environ.items()
               if k not in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LD_PRELOAD")}
        done = subprocess.run(["bash", run_tests, build, "1"], cwd=source, env=env,
                              capture_output=True, text=True, timeout=120)
        return done.returncode, done.stdout + done.stderr


def main():
    run_tests, source = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory(prefix="quill-child-") as folder:
        child = os.path.join(folder, "child")
        subprocess.run(["gcc", "-g", "-fsanitize=address,undefined", "-x", "c", "-", "-o", child],
                       input=CHILD, text=True, check=True)
        for mode, words in CASES:
            code, output = run_case(run_tests, source, child, mode)
            if words is None:
                if code != 0 or "Sanitizer report" in output:
                    failures.append(f"{mode}: exit {code}\n{output}")
            elif code == 0 or words not in output or "Sanitizer report of report.child." not in output:
                failures.append(f"{mode}: exit {code}, {words!r} not shown\n{output}")
    if failures:
        raise SystemExit("\n".join(failures))
    print(f"{len(CASES)} cases")


if __name__ == "__main__":
    main()
