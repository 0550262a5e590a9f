#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The name entry under Xvfb with a real keyboard: a drop key held from play
does not type, its release does not stick into the next game, and Enter
pressed to skip the end of a game does not store an empty name.

Usage: name_entry_test.py SNOVARI OUTPUT_DIR
"""

import os
import sys
import time

from xsession import Game, XServer, data_file, make_home, remove_home, wait_for

exe, out_dir = sys.argv[1], sys.argv[2]
os.makedirs(out_dir, exist_ok=True)

# Low scores, so that even a game ending with 0 points earns a place.
SEEDED = [(90 - 10 * i, 1, "P%d" % i) for i in range(9)] + [(-1, 1, "Last")]


def names(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split(" ", 2)[2] for line in f]


def play_to_game_over(game):
    """Starts a game at the last door and holds drop until it is over; the
    key is still held when this returns."""
    game.key("Return")
    game.wait_screen("game")
    game.key_down("s")
    game.wait_screen("game over", timeout=60)


def main():
    x = XServer(1100, 800)
    home = make_home("snovari-entry-")
    scores = data_file(home, "rekorder.txt")
    with open(scores, "w", encoding="utf-8") as f:
        f.writelines("%d %d %s\n" % row for row in SEEDED)
    game = Game(x, exe, ["--skala", "1", "--bane", "25", "--sprog", "en"], home, os.path.join(out_dir, "entry.log"))
    try:
        game.wait_screen("title")

        # Drop held through the end of the game and well into the name entry:
        # its auto-repeat must not type.
        play_to_game_over(game)
        try:
            game.wait_screen("name entry", timeout=15)
            time.sleep(1.0)
        finally:
            game.key_up("s")
        game.type("B\u00f8")
        game.save_picture(os.path.join(out_dir, "held-key.png"))
        time.sleep(1.0)  # well past the guard, even on a slowed-down game
        game.key("Return")
        game.wait_screen("title")
        wait_for("the typed name in the file", lambda: "B\u00f8" in names(scores))
        assert not [n for n in names(scores) if "s" in n], names(scores)

        # The drop key was let go in the name entry: a game left alone must
        # fall at its own pace (at the last door about 9 s to the top when
        # untouched, 5 s with drop stuck; a slow machine only slows both).
        game.key("Return")
        game.wait_screen("game")
        time.sleep(7.0)
        assert game.screen() == "game", "the untouched game ran down by itself"
        game.save_picture(os.path.join(out_dir, "untouched.png"))
        game.key("Escape")
        game.wait_screen("title")

        # Enter pressed again and again to skip the end of the game: the
        # first skips to the name entry, the rest must not store a name.
        play_to_game_over(game)
        game.key_up("s")
        time.sleep(0.6)  # the end of a game can be skipped from half a second
        game.x.run("xdotool", "key", "--delay", "40", "Return", "Return", "Return", "Return")
        time.sleep(0.3)
        assert game.screen() == "name entry", game.screen()
        assert len([n for n in names(scores) if n == "Pondo"]) == 0, names(scores)
        game.type("Cy")
        time.sleep(1.0)  # well past the guard, even on a slowed-down game
        game.key("Return")
        game.wait_screen("title")
        wait_for("the second name in the file", lambda: "Cy" in names(scores))
        game.close_window()
        assert game.wait_exit() == 0
    finally:
        game.kill()
        remove_home(home)
        x.close()
    print("name entry checks passed")


main()
