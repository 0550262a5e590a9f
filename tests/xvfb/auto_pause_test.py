# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game under Xvfb pauses when another window takes the focus, and
stays paused until P, also after getting the focus back.

Usage: auto_pause_test.py SNOVARI OUTPUT_DIR   (pictures are left in OUTPUT_DIR)
"""

import ctypes
import os
import sys
import time

from xsession import Game, XServer, make_home, remove_home, wait_for

exe, out_dir = sys.argv[1], sys.argv[2]
os.makedirs(out_dir, exist_ok=True)


class OtherWindow:
    """A plain X window of another client, away from the game's window."""

    def __init__(self, x):
        self.xlib = xlib = x.xlib()
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
        xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + \
            [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        xlib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.display = xlib.XOpenDisplay(x.display.encode())
        assert self.display, "cannot open " + x.display
        root = xlib.XDefaultRootWindow(self.display)
        self.window = xlib.XCreateSimpleWindow(self.display, root, 0, 0, 100, 100, 0, 0, 0xFFFFFF)
        xlib.XMapWindow(self.display, self.window)
        xlib.XSync(self.display, 0)

    def close(self):
        self.xlib.XDestroyWindow(self.display, self.window)
        self.xlib.XCloseDisplay(self.display)


def frozen(game):
    """The picture does not change over half a second."""
    first = game.picture()
    time.sleep(0.5)
    return game.picture() == first


x = XServer(1280, 1024)
home = make_home("snovari-pause-")
game = other = None
try:
    game = Game(x, exe, ["--skala", "1", "--sprog", "en"], home, os.path.join(out_dir, "pause.log"))
    other = OtherWindow(x)
    game.wait_screen("title")
    # Focus moving away from the title pauses nothing: there is no game yet.
    x.run("xdotool", "windowfocus", "--sync", str(other.window))
    time.sleep(0.5)
    x.run("xdotool", "windowfocus", "--sync", str(game.window))
    game.key("Return")
    game.wait_screen("game")
    assert not frozen(game), "the game does not run"

    x.run("xdotool", "windowfocus", "--sync", str(other.window))
    game.wait_screen("paused")
    game.save_picture(os.path.join(out_dir, "auto-paused.png"))
    assert frozen(game), "the game runs on behind the pause overlay"

    # Focus coming back leaves the pause to the player.
    x.run("xdotool", "windowfocus", "--sync", str(game.window))
    time.sleep(0.5)
    assert game.screen() == "paused"
    game.key("p")
    game.wait_screen("game")
    assert not frozen(game), "the game does not run on after P"

    game.close_window()
    assert game.wait_exit() == 0
finally:
    if other:
        other.close()
    if game:
        game.kill()
    x.close()
    remove_home(home)
print("auto-pause checks passed")
