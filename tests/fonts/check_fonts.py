#!/usr/bin/env python3
"""Checks that the tests draw with the project's own fonts and nothing else.

Run by ctest with FONTCONFIG_FILE set as every test gets it. Fails, naming the package
to install, when a font package of packages.txt is missing, when fontconfig sees a font
file no listed package owns, or when a family the picture tests ask for resolves to
something other than its listed face. Prints what fc-match answers for each family.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONF = os.path.join(HERE, "fonts.conf")

# What the picture tests ask for (the pages' faces, the Windows faces of the system's
# controls, the generic families, CJK text) and the family each must come out as.
REQUESTS = [
    ("DejaVu Sans", "DejaVu Sans"),
    ("DejaVu Serif", "DejaVu Serif"),
    ("DejaVu Sans Mono", "DejaVu Sans Mono"),
    ("sans-serif", "DejaVu Sans"),
    ("serif", "DejaVu Serif"),
    ("monospace", "DejaVu Sans Mono"),
    ("Arial", "DejaVu Sans"),
    ("Tahoma", "DejaVu Sans"),
    ("Verdana", "DejaVu Sans"),
    ("Segoe UI", "DejaVu Sans"),
    ("MS Sans Serif", "DejaVu Sans"),
    ("Times New Roman", "DejaVu Serif"),
    ("Courier New", "DejaVu Sans Mono"),
    ("Courier", "DejaVu Sans Mono"),
    ("DejaVu Sans:italic", "DejaVu Sans"),
    ("DejaVu Sans Condensed", "DejaVu Sans"),
    ("sans-serif:lang=zh-cn", "WenQuanYi Micro Hei"),
]


def read_packages():
    rows = []
    with open(os.path.join(HERE, "packages.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            package, families, _why = (part.strip() for part in line.split("|", 2))
            rows.append((package, [name.strip() for name in families.split(",")]))
    return rows


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, check=False).stdout


def main():
    failures = []
    given = os.environ.get("FONTCONFIG_FILE", "")
    if not given or os.path.realpath(given) != os.path.realpath(CONF):
        failures.append(f"FONTCONFIG_FILE is {given!r}, not the tests' own {CONF}")
    os.environ["FONTCONFIG_FILE"] = CONF

    packages = read_packages()
    owned = {}
    for package, _ in packages:
        status = run("dpkg-query", "-W", "-f=${Status}", package)
        if status != "install ok installed":
            failures.append(f"font package {package} is missing: install it (scripts/bootstrap does)")
            continue
        for path in run("dpkg-query", "-L", package).splitlines():
            owned[path] = package

    seen = sorted(set(run("fc-list", "--format", "%{file}\n").split()))
    for path in seen:
        if path not in owned:
            failures.append(f"fontconfig sees {path}, which no package of tests/fonts/packages.txt owns")
    if not seen:
        failures.append("fontconfig sees no font at all under the tests' configuration")

    def resolve(request):
        answer = run("fc-match", "--format", "%{family[0]}\t%{style[0]}\t%{file}", request)
        print(f"fc-match '{request}': {answer}")
        family, _style, path = (answer.split("\t") + ["", ""])[:3]
        return family, path

    for request, family in REQUESTS:
        got, path = resolve(request)
        if got != family:
            giver = next((p for p, faces in packages if family in faces), "a package of packages.txt")
            failures.append(f"'{request}' resolves to '{got}', not '{family}': install {giver}")
        elif path not in owned:
            failures.append(f"'{request}' resolves to {path}, outside the listed packages")
    # Each package's own faces come from that package's files.
    for package, faces in packages:
        for face in faces:
            _, path = resolve(face)
            if owned.get(path) != package:
                failures.append(f"'{face}' resolves to {path}, not to a file of {package}: install {package}")

    for failure in failures:
        print("FAIL: " + failure)
    faces = len(REQUESTS) + sum(len(f) for _, f in packages)
    print(f"{len(seen)} font files, {faces} faces checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
