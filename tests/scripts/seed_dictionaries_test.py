"""The dictionary seeding of `make run` against Debian's installed dictionaries."""
import os
import pathlib
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]
FAILURES = []


def check(condition, text):
    if not condition:
        FAILURES.append(text)


def seed(exe_folder, data_home):
    env = dict(os.environ, XDG_DATA_HOME=str(data_home))
    subprocess.run(["bash", SCRIPT, str(exe_folder)], env=env, check=True)


def names(folder):
    return sorted(p.name for p in folder.iterdir()) if folder.is_dir() else []


with tempfile.TemporaryDirectory() as tmp:
    root = pathlib.Path(tmp)
    exe, data_home = root / "exe", root / "data"
    exe.mkdir()

    # A new profile gets each installed dictionary once, with its affix file.
    seed(exe, data_home)
    dict_folder = data_home / "Quillmere" / "dict"
    seeded = names(dict_folder)
    for name in ("en_US", "es_ES", "fr"):
        check(f"{name}.dic" in seeded and f"{name}.aff" in seeded, f"{name} not seeded: {seeded}")
    check("es_AR.dic" not in seeded, f"linked region copied: {seeded}")
    check(not any((dict_folder / n).is_symlink() for n in seeded), "a link instead of a copy")

    # The user's choice stands: a folder with a dictionary is not filled up again.
    for name in seeded:
        if not name.startswith("en_US"):
            (dict_folder / name).unlink()
    seed(exe, data_home)
    check(names(dict_folder) == ["en_US.aff", "en_US.dic"], f"seeded again: {names(dict_folder)}")

    # Portable: the dictionaries go beside the executable, not into the profile.
    (exe / "settings.cfg").write_text("")
    seed(exe, root / "other")
    check("en_US.dic" in names(exe / "dict"), f"portable not seeded: {names(exe / 'dict')}")
    check(not (root / "other").exists(), "portable seeding touched the profile")

for failure in FAILURES:
    print("FAILED:", failure)
sys.exit(1 if FAILURES else 0)
