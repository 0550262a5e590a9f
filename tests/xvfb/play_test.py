# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game under Xvfb: window size and title, language key, screens,
a forced game over with name entry into the high-score file, and closing.

Usage: play_test.py SNOVARI OUTPUT_DIR   (pictures are left in OUTPUT_DIR)
"""

import os
import subprocess
import sys

from xsession import Game, XServer, data_file, make_home, remove_home, title_line, wait_for

exe, out_dir = sys.argv[1], sys.argv[2]
os.makedirs(out_dir, exist_ok=True)

# Scores chosen so that even a game ending with 0 points earns a place.
SEEDED = [(90000, 20, "Anna"), (5000, 9, "Bo"), (400, 3, "Cai"), (300, 2, "Dan"), (200, 2, "Eva"),
          (100, 1, "Finn"), (50, 1, "Gro"), (20, 1, "Hans"), (10, 1, "Ib"), (-1, 1, "Jens")]


def read_scores(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            score, door, name = line.rstrip("\n").split(" ", 2)
            rows.append((int(score), int(door), name))
    return rows


def check_title_and_size(x):
    """Automatic scale on a 1590-pixel desktop; the title scrolls; Escape quits."""
    home = make_home("snovari-auto-")
    game = Game(x, exe, ["--sprog", "en"], home, os.path.join(out_dir, "auto.log"))
    try:
        assert game.size() == (1400, 1030), game.size()
        assert game.prop("WM_CLASS").split('", "') == ["org.snovari.Snovari"] * 2, game.prop("WM_CLASS")
        line = title_line("en")
        doubled = line + " " * 10 + line
        # The icon name is written with the full title line, after the window exists.
        wait_for("the UTF-8 icon name", lambda: game.prop("_NET_WM_ICON_NAME") == "Snovari")
        shown = game.prop("_NET_WM_NAME")
        assert shown in doubled and 100 < len(shown) < len(line), shown
        assert game.prop("WM_NAME") in doubled
        game.wait_screen("title")
        game.key("Escape")
        assert game.wait_exit() == 0
    finally:
        game.kill()
        remove_home(home)


def check_user_window_class(x):
    """A window class the user has set is left alone."""
    home = make_home("snovari-class-")
    game = Game(x, exe, ["--skala", "1"], home, os.path.join(out_dir, "class.log"),
                {"SDL_VIDEO_X11_WMCLASS": "my-snovari"})
    try:
        assert game.prop("WM_CLASS").split('", "') == ["my-snovari"] * 2, game.prop("WM_CLASS")
        game.close_window()
        assert game.wait_exit() == 0
    finally:
        game.kill()
        remove_home(home)


def check_window_failure(x):
    """A window SDL cannot make ends the program with a message and status 1."""
    home = make_home("snovari-huge-")
    try:
        env = dict(x.env, HOME=home, SDL_AUDIODRIVER="dummy")
        done = subprocess.run([exe, "--skala", "100"], env=env, capture_output=True, timeout=30)
        assert done.returncode == 1, done
        assert done.stderr.decode().startswith("SDL: window: "), done.stderr
    finally:
        remove_home(home)


def check_language_and_screens(x):
    home = make_home("snovari-screens-")
    game = Game(x, exe, ["--skala", "2", "--sprog", "en"], home, os.path.join(out_dir, "screens.log"))
    try:
        assert game.size() == (2000, 1472), game.size()
        wait_for("the whole English title", lambda: game.prop("_NET_WM_NAME") == title_line("en"))
        game.wait_screen("title")
        game.save_picture(os.path.join(out_dir, "title-en.png"))
        game.key("l")
        wait_for("the German title", lambda: game.prop("_NET_WM_NAME") == title_line("de"))
        settings = data_file(home, "indstillinger.txt")

        def saved(text):  # written on the game's own time: not there at first
            try:
                with open(settings) as f:
                    return f.read() == text
            except FileNotFoundError:
                return False

        wait_for("the German setting saved", lambda: saved("sprog de\nmusik 1\n"))
        game.key("shift+l")
        wait_for("the English title again", lambda: game.prop("_NET_WM_NAME") == title_line("en"))
        game.key("m")
        wait_for("the music choice saved", lambda: saved("sprog en\nmusik 0\n"))

        game.key("Return")
        game.wait_screen("game")
        game.save_picture(os.path.join(out_dir, "game-start.png"))
        game.key("Escape")
        game.wait_screen("title")
        game.close_window()
        assert game.wait_exit() == 0
    finally:
        game.kill()
        remove_home(home)


def check_game_over_and_name_entry(x):
    home = make_home("snovari-names-")
    scores = data_file(home, "rekorder.txt")
    with open(scores, "w", encoding="utf-8") as f:
        f.writelines("%d %d %s\n" % row for row in SEEDED)
    game = Game(x, exe, ["--skala", "1", "--bane", "25", "--sprog", "en"], home, os.path.join(out_dir, "names.log"))
    try:
        assert game.size() == (1000, 736), game.size()
        game.wait_screen("title")
        game.key("Return")
        game.wait_screen("game")
        game.key_down("s")
        try:
            game.wait_screen("game over", timeout=60)
        finally:
            game.key_up("s")
        game.save_picture(os.path.join(out_dir, "game-over.png"))
        game.wait_screen("name entry", timeout=15)
        game.type("B\u00f8x")
        game.key("BackSpace")
        game.save_picture(os.path.join(out_dir, "name-entry.png"))
        game.key("Return")
        game.wait_screen("title")
        game.save_picture(os.path.join(out_dir, "title-scores.png"))

        try:
            rows = wait_for("the new entry in the file",
                            lambda: [r for r in read_scores(scores) if r[2] == "B\u00f8"] and read_scores(scores))
        except AssertionError:
            print(open(scores, encoding="utf-8").read())
            raise
        assert len(rows) == 10, rows
        mine = [i for i, r in enumerate(rows) if r[2] == "B\u00f8"]
        assert len(mine) == 1, rows
        place, (score, door, _) = mine[0], rows[mine[0]]
        assert door == 25, rows
        expected_place = next(i for i, r in enumerate(SEEDED) if r[0] < score)
        assert place == expected_place, (place, rows)
        assert rows == SEEDED[:place] + [(score, 25, "B\u00f8")] + SEEDED[place:9], rows
        game.close_window()
        assert game.wait_exit() == 0
    finally:
        game.kill()
        remove_home(home)


# 1590 pixels high: the automatic scale is 1.4, and a 2000 x 1472 window fits.
x = XServer(2100, 1590)
try:
    check_title_and_size(x)
    check_user_window_class(x)
    check_window_failure(x)
    check_language_and_screens(x)
    check_game_over_and_name_entry(x)
finally:
    x.close()
print("all interactive checks passed")
