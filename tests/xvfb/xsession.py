# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real game on a private Xvfb server: windows, keys, pictures."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

LANG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "lang")
APP_ID = "org.snovari.Snovari"
SEPARATOR = "   \u2022   "
# Keysyms (lower case, upper case) of the letters the tests type: ø, å.
EXTRA_KEYSYMS = [(0xF8, 0xD8), (0xE5, 0xC5)]


def die_with_parent():
    """Runs in the child before exec: ends it when this test process dies."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something true; fails after timeout."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


def language_texts(code):
    with open(os.path.join(LANG_DIR, code + ".txt"), encoding="utf-8") as f:
        return f.read().split("\n")


def title_line(code):
    t = language_texts(code)
    hint = t[8].replace("{1}", t[2], 1)
    return SEPARATOR.join([t[0], t[5], t[7], hint])


class XServer:
    def __init__(self, width, height):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        end = time.monotonic() + 15
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                raise AssertionError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise AssertionError("Xvfb exited")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8")
        self._xlib = None
        self.add_keysyms(EXTRA_KEYSYMS)

    def xlib(self):
        if not self._xlib:
            x = ctypes.CDLL("libX11.so.6")
            x.XOpenDisplay.restype = ctypes.c_void_p
            x.XOpenDisplay.argtypes = [ctypes.c_char_p]
            x.XCloseDisplay.argtypes = [ctypes.c_void_p]
            x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            self._xlib = x
        return self._xlib

    def add_keysyms(self, keysyms):
        """Gives letters the default keymap lacks keys of their own, so xdotool
        types them without remapping a key on the fly (which races with the
        game reading the key)."""
        x = self.xlib()
        d = x.XOpenDisplay(self.display.encode())
        assert d, "cannot open " + self.display
        low, high = ctypes.c_int(), ctypes.c_int()
        x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x.XDisplayKeycodes(d, ctypes.byref(low), ctypes.byref(high))
        per = ctypes.c_int()
        x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        count = high.value - low.value + 1
        table = x.XGetKeyboardMapping(d, low.value, count, ctypes.byref(per))
        free = [low.value + i for i in range(count)
                if all(table[i * per.value + j] == 0 for j in range(per.value))]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XFree(table)
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        for code, (lower, upper) in zip(reversed(free), keysyms):
            syms = (ctypes.c_ulong * 2)(lower, upper)
            x.XChangeKeyboardMapping(d, code, 2, syms, 1)
        x.XSync(d, 0)
        x.XCloseDisplay(d)

    def run(self, *cmd, check=True):
        return subprocess.run(list(cmd), env=self.env, check=check, capture_output=True).stdout

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)

    def send_delete_window(self, window):
        """Asks the window to close the way a window manager does."""
        x = self.xlib()
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                        ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

        # The window may be gone already (the game can quit on its own at any
        # moment); Xlib's default handler would end this process on BadWindow.
        if not hasattr(self, "_ignore_errors"):
            handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
            self._ignore_errors = handler_type(lambda display, event: 0)
            x.XSetErrorHandler.argtypes = [handler_type]
            x.XSetErrorHandler(self._ignore_errors)
        d = x.XOpenDisplay(self.display.encode())
        assert d, "cannot open " + self.display
        e = ClientMessage()
        e.type = 33  # ClientMessage
        e.window = window
        e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
        e.format = 32
        e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
        e.data[1] = 0  # CurrentTime
        x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
        x.XSync(d, 0)
        x.XCloseDisplay(d)


class Game:
    def __init__(self, xserver, exe, args, home, log_path, extra_env=None):
        self.x = xserver
        env = dict(xserver.env, HOME=home, SDL_AUDIODRIVER="dummy")
        for name in ("SDL_VIDEODRIVER", "SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"):
            env.pop(name, None)
        env.update(extra_env or {})
        self.log = open(log_path, "w")
        self.proc = subprocess.Popen([exe] + list(args), env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                     preexec_fn=die_with_parent)
        self.window = wait_for("the game window", self._find_window, timeout=20)
        self.x.run("xdotool", "windowfocus", "--sync", str(self.window))

    def _find_window(self):
        """The game's mapped window (SDL may replace its first window when
        the renderer needs a different kind)."""
        if self.proc.poll() is not None:
            raise AssertionError("the game exited with %d before its window appeared" % self.proc.returncode)
        for w in self.x.run("xdotool", "search", "--pid", str(self.proc.pid), check=False).split():
            if b"IsViewable" in self.x.run("xwininfo", "-id", w.decode(), check=False):
                return int(w)
        return None

    def size(self):
        info = self.x.run("xwininfo", "-id", str(self.window)).decode()
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(fields["Width"]), int(fields["Height"])

    def prop(self, name):
        out = self.x.run("xprop", "-id", str(self.window), "-notype", name).decode("utf-8").strip()
        if " = " not in out:
            return None
        value = out.split(" = ", 1)[1]
        if value.startswith('"') and value.endswith('"'):
            value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
        return value

    def key(self, *keys):
        self.x.run("xdotool", "key", "--delay", "30", *keys)

    def key_down(self, key):
        self.x.run("xdotool", "keydown", key)

    def key_up(self, key):
        self.x.run("xdotool", "keyup", key)

    def type(self, text):
        self.x.run("xdotool", "type", "--delay", "60", text)

    def picture(self):
        """The window's pixels as (width, height, bytes of RGB)."""
        data = self.x.run("import", "-window", str(self.window), "-depth", "8", "ppm:-")
        # Header "P6 <w> <h> 255" and exactly one whitespace byte before the pixels.
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        w, h = int(fields[1]), int(fields[2])
        pixels = data[pos + 1:]
        assert len(pixels) == w * h * 3, (len(pixels), w, h)
        return w, h, pixels

    def save_picture(self, path):
        self.x.run("import", "-window", str(self.window), path)

    def screen(self):
        """Which screen shows, recognised by the gold edges of its bands."""
        w, h, rgb = self.picture()
        scale = w / 1000.0

        def edge(y):
            row = int((y + 1) * scale - 0.5)  # inside the two-pixel line at any scale
            hits = total = 0
            for lx in range(150, 850, 5):  # clear of the dancing penguins at the sides
                i = (row * w + int(lx * scale)) * 3
                r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
                total += 1
                hits += 185 <= r <= 245 and 150 <= g <= 210 and 80 <= b <= 145
            return hits >= 0.9 * total

        def band(y, height):
            return edge(y) and edge(y + height - 2)

        if band(290, 290) and band(600, 64):
            return "title"
        if band(220, 260):
            return "name entry"
        if band(300, 90):
            return "game over"
        if band(300, 80):
            return "paused"
        return "game"

    def wait_screen(self, name, timeout=10.0):
        wait_for("the %s screen" % name, lambda: self.screen() == name, timeout, 0.1)

    def close_window(self):
        self.x.send_delete_window(self.window)

    def wait_exit(self, timeout=10.0):
        try:
            return self.proc.wait(timeout)
        finally:
            self.log.close()

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log.close()


def make_home(prefix):
    home = tempfile.mkdtemp(prefix=prefix)
    os.makedirs(os.path.join(home, ".local", "share", "snovari"))
    return home


def data_file(home, name):
    return os.path.join(home, ".local", "share", "snovari", name)


def remove_home(home):
    shutil.rmtree(home, ignore_errors=True)
