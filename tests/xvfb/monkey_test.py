# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random key presses and releases against the running game under Xvfb.

Usage: monkey_test.py SNOVARI OUTPUT_DIR EVENTS [SEED]

Every game key, the command keys (P, M, L, Shift+L, F11, Alt+Enter, Enter,
Escape, Backspace) and letters for the name entry are pressed and released
at random.  Escape on the title quits, so a clean exit (status 0) simply
starts the game again.  Any other exit is a crash; the high-score file must
survive every run with ten well-formed lines.
"""

import os
import random
import sys

from xsession import Game, XServer, data_file, make_home, remove_home

exe, out_dir, events = sys.argv[1], sys.argv[2], int(sys.argv[3])
seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
os.makedirs(out_dir, exist_ok=True)
rng = random.Random(seed)

GAME_KEYS = ["Left", "Right", "Up", "Down", "a", "d", "w", "s", "k", "z", "j", "x", "space", "Shift_L", "Control_L"]
TAPS = ["p", "m", "l", "shift+l", "F11", "alt+Return", "Return", "KP_Enter", "BackSpace", "b", "e", "oslash",
        "aring", "Tab", "Escape"]
# P and above all Escape are rarer than the rest, so that games often run long
# enough to end and reach the name entry.
WEIGHTS = [1 if key == "p" else 3 for key in TAPS[:-1]] + [0.3]
BATCH = 25


def check_scores(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    assert lines[-1] == "" and len(lines) == 11, lines
    for line in lines[:10]:
        score, door, name = line.split(" ", 2)
        int(score), int(door)
        assert 0 < len(name.encode()) <= 15 and "\t" not in name, line
    return sum(not line.split(" ", 2)[2].startswith("Nisse") for line in lines[:10])


home = make_home("snovari-monkey-")
scores = data_file(home, "rekorder.txt")
with open(scores, "w", encoding="utf-8") as f:
    # Negative scores: every game that ends earns a place and opens the name entry.
    f.writelines("%d 1 Nisse%d\n" % (-1 - i, i) for i in range(10))

x = XServer(1280, 1024)
starts = typed = 0
game = None
try:
    sent = 0
    while sent < events:
        starts += 1
        game = Game(x, exe, ["--skala", "1", "--bane", str(rng.randint(20, 25)), "--sprog", "en"], home,
                    os.path.join(out_dir, "monkey.log"))
        held = set()
        while sent < events and game.proc.poll() is None:
            # One xdotool run per batch of events keeps the pace up.
            batch = []
            for _ in range(min(BATCH, events - sent)):
                sent += 1
                if rng.random() < 0.5:
                    key = rng.choice(GAME_KEYS)
                    batch += ["keyup" if key in held else "keydown", key]
                    held ^= {key}
                else:
                    batch += ["key", rng.choices(TAPS, WEIGHTS)[0]]
                batch += ["sleep", "%.3f" % rng.choice([0, 0.005, 0.02, 0.05])]
            game.x.run("xdotool", *batch, check=False)
        if held:
            game.x.run("xdotool", *sum((["keyup", k] for k in held), []), check=False)
        if game.proc.poll() is None:
            game.close_window()
        status = game.wait_exit(20)
        assert status == 0, "the game ended with status %d after %d events" % (status, sent)
        typed = check_scores(scores)
        game = None
finally:
    if game:
        game.kill()
    x.close()
    remove_home(home)
print("%d events over %d runs, high-score file intact; %d names typed in" % (sent, starts, typed))
