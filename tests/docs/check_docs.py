#!/usr/bin/env python3
"""README.md and docs/*.md against the tree: every file they link exists, and every
`make X` they show names a target of the Makefile.

    check_docs.py ROOT          checks the tree at ROOT
    check_docs.py --planted     shows the check failing on a planted tree
"""
import pathlib
import re
import sys
import tempfile

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
INLINE_CODE = re.compile(r"`([^`]+)`")
MAKE_CALL = re.compile(r"(?:^|[\s;&|(])make\s+((?:[A-Z_]+=\S*\s+)*)([a-z][\w.-]*)")
TARGET = re.compile(r"^([a-zA-Z0-9_.-]+(?:\s+[a-zA-Z0-9_.-]+)*)\s*:(?!=)", re.M)


def pages(root):
    found = [root / "README.md"]
    found += sorted((root / "docs").glob("*.md"))
    return [p for p in found if p.is_file()]


def make_targets(root):
    text = (root / "Makefile").read_text(encoding="utf-8")
    targets = set()
    for match in TARGET.finditer(text):
        targets.update(match.group(1).split())
    return targets


def code_parts(text):
    """The command lines a page shows: inline code spans, fenced and indented blocks."""
    in_fence = False
    for line in text.splitlines():
        if line.lstrip().startswith("```"):
            in_fence = not in_fence
            continue
        if in_fence or line.startswith("    ") or line.startswith("\t"):
            yield line
            continue
        for span in INLINE_CODE.findall(line):
            yield span


def problems(root):
    root = pathlib.Path(root)
    targets = make_targets(root)
    found = []
    for page in pages(root):
        text = page.read_text(encoding="utf-8")
        name = page.relative_to(root)
        for number, line in enumerate(text.splitlines(), 1):
            for target in LINK.findall(line):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
                    continue
                path = target.split("#", 1)[0]
                if not (page.parent / path).exists():
                    found.append(f"{name}:{number}: link to a missing file: {target}")
        for part in code_parts(text):
            for _, target in MAKE_CALL.findall(part):
                if target not in targets:
                    found.append(f"{name}: `make {target}`: the Makefile has no such target")
    return found


def planted():
    """A tree with one broken link, one missing picture and one unknown target: each is named."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "docs").mkdir()
        (root / "docs" / "ok.png").write_bytes(b"")
        (root / "Makefile").write_text("build: configure\n\t@true\ntest run: build\n\t@true\nX := y\n")
        (root / "README.md").write_text(
            "See [ok](docs/ok.png), [web](https://example.org/), [index](docs/index.md#top).\n"
            "    make test   # fine\n"
            "Run `make run` or `make SANITIZE=thread lint`.\n")
        (root / "docs" / "index.md").write_text("![gone](missing.png) and ![ok](ok.png)\n")
        got = problems(root)
        expected = ["docs/index.md:1: link to a missing file: missing.png",
                    "README.md: `make lint`: the Makefile has no such target"]
        if sorted(got) != sorted(expected):
            print("planted tree: expected", expected, "got", got)
            return 1
        (root / "docs" / "index.md").write_text("![ok](ok.png)\n")
        (root / "README.md").write_text("[index](docs/index.md)\n    make test\n")
        if problems(root):
            print("planted tree: a sound tree reported", problems(root))
            return 1
    print("planted tree: both faults found")
    return 0


def main(argv):
    if argv[1:] == ["--planted"]:
        return planted()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = problems(argv[1])
    for line in found:
        print(line)
    print(f"{len(pages(pathlib.Path(argv[1])))} pages checked, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
