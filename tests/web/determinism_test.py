#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web build's headless modes under node against the native program:
summary lines identical, recorded sound and pictures identical except for
rare one-unit differences (a C library's sinf or exp2f rounding the other
way), which are counted and reported.

determinism_test.py NATIVE_EXE SNOVARI_JS WORK_DIR
Exits 77 (skipped) when node or the web build is missing."""
import os
import shutil
import subprocess
import sys

from compare_outputs import compare

# Rare: at most this many one-unit differences per million samples or
# channel values; anything more is a systematic difference.
MAX_PER_MILLION = 100

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "cli", "hold_down.txt")

# (name, arguments, snapshot compared) — with and without the bot, a script,
# a 24-door language, a later start door.
CASES = [
    ("plain", ["--test", "300", "--sprog", "en"], "f00299.bmp"),
    ("bot", ["--test", "3000", "--bot", "--sprog", "en"], "f02999.bmp"),
    ("script", ["--test", "5000", "--script", SCRIPT, "--sprog", "en"], "f04999.bmp"),
    ("danish_bot", ["--test", "20000", "--bot", "--sprog", "da"], "f19999.bmp"),
    ("door_12_bot", ["--test", "6000", "--bot", "--bane", "12", "--sprog", "ar"], None),
]


def run(command, cwd, env_extra=None):
    env = dict(os.environ, HOME=cwd)
    env.pop("JULEN_LYDPROEVE", None)
    env.pop("FESTER_HVER", None)
    env.update(env_extra or {})
    result = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        print(f"{' '.join(command)}: status {result.returncode}\n{result.stderr}")
    return result.stdout


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    native, web_js, work = (os.path.abspath(a) for a in sys.argv[1:])
    node = shutil.which("node")
    if not node or not os.path.exists(web_js):
        print(f"SKIPPED: needs node and the web build ({web_js}); build it with scripts/web.sh")
        return 77
    shutil.rmtree(work, ignore_errors=True)
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    for name, args, snapshot in CASES:
        dirs = {}
        lines = {}
        for side, command in (("native", [native]), ("web", [node, web_js])):
            d = os.path.join(work, name, side)
            os.makedirs(d)
            lines[side] = run(command + args + ["--ud", d], d)
            dirs[side] = d
        print(f"{name}: {lines['native'].strip()}")
        if lines["native"] != lines["web"] or not lines["native"].startswith("tilstand"):
            print(f"  summary differs: web printed [{lines['web'].strip()}]")
            failures.append(name + " summary")
        check(name + " sound", compare("raw", os.path.join(dirs["native"], "lyd.raw"),
                                       os.path.join(dirs["web"], "lyd.raw"), MAX_PER_MILLION))
        if snapshot:
            check(name + " snapshot", compare("bmp", os.path.join(dirs["native"], snapshot),
                                              os.path.join(dirs["web"], snapshot), MAX_PER_MILLION))

    # The two other headless modes: title pictures and the sound test.
    d = {}
    for side, command in (("native", [native]), ("web", [node, web_js])):
        d[side] = os.path.join(work, "modes", side)
        os.makedirs(d[side])
        run(command + ["--titelbillede", "title.bmp", "--sprog", "de"], d[side])
        run(command, d[side], {"JULEN_LYDPROEVE": "tunes.raw"})
    for picture in ("title.bmp", "title.bmp.2.bmp"):
        check(picture, compare("bmp", os.path.join(d["native"], picture), os.path.join(d["web"], picture),
                               MAX_PER_MILLION))
    check("sound test", compare("raw", os.path.join(d["native"], "tunes.raw"), os.path.join(d["web"], "tunes.raw"),
                                MAX_PER_MILLION))

    if failures:
        print("FAILED: " + ", ".join(failures))
        return 1
    print("web and native outputs agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
