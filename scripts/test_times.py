#!/usr/bin/env python3
"""Prints the slowest tests of the last ctest run and the summed time of all, so that
a test that grows slow is seen in the run that made it so.

  test_times.py [build folder] [count]
"""
import re
import sys

from ctest_log import test_blocks

# The last such line of a block is ctest's own: a test's output may hold one too.
TIME = re.compile(r"^Test time = +([0-9.]+) sec$", re.M)


def test_times(build_dir):
    for name, block in test_blocks(build_dir):
        times = TIME.findall(block)
        if times:
            yield name, float(times[-1])


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    times = sorted(test_times(build_dir), key=lambda entry: -entry[1])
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
