#!/usr/bin/env python3
"""Prints the slowest tests of the last ctest run and the summed time of all, so that
a test that grows slow is seen in the run that made it so.

  test_times.py [build folder] [count]
"""
import re
import sys
from pathlib import Path

BLOCK_START = re.compile(r"(?m)^(?=\d+/\d+ Testing: )")
NAME = re.compile(r"^\d+/\d+ Testing: (.+)$", re.M)
# The last such line of a block is ctest's own: a test's output may hold one too.
TIME = re.compile(r"^Test time = +([0-9.]+) sec$", re.M)


def test_times(log_text):
    for block in BLOCK_START.split(log_text):
        name = NAME.search(block)
        times = TIME.findall(block)
        if name and times:
            yield name.group(1), float(times[-1])


def main():
    build_dir = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    log = build_dir / "Testing" / "Temporary" / "LastTest.log"
    if not log.exists():
        return 0
    times = sorted(test_times(log.read_text(errors="replace")), key=lambda entry: -entry[1])
    if not times:
        return 0
    total = sum(seconds for _, seconds in times)
    print(f"\nThe {min(count, len(times))} slowest of {len(times)} tests:")
    for name, seconds in times[:count]:
        print(f"  {seconds:8.1f} s  {name}")
    print(f"All tests together: {total / 60:.1f} min ({total:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
