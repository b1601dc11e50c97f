"""The last ctest run's log (Testing/Temporary/LastTest.log of a build folder), read
one test at a time."""
import re
from pathlib import Path

# ctest writes one block per test: a "Testing:" line, the output between "Output:"
# and "<end of output>", its time, then "Test Passed." or "Test Failed.". A test's
# own output can hold ctest's dashed rule, so a block starts at its "Testing:" line.
BLOCK_START = re.compile(r"(?m)^(?=\d+/\d+ Testing: )")
NAME = re.compile(r"^\d+/\d+ Testing: (.+)$", re.M)


def test_blocks(build_dir):
    """Each test's name and block of the build folder's last run; none without a log."""
    log = Path(build_dir) / "Testing" / "Temporary" / "LastTest.log"
    if not log.exists():
        return
    for block in BLOCK_START.split(log.read_text(errors="replace")):
        name = NAME.search(block)
        if name:
            yield name.group(1), block
