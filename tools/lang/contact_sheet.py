#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays out every string of every language from its atlas and tables, the
way the game composes them, and reports strings that the game would shrink
hard to fit. Sheets go to /tmp/lang/sheet_<code>.png.

Run with Debian's Python:  /usr/bin/python3 tools/lang/contact_sheet.py [code...]
"""

import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shaping  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LANG_DIR = os.path.join(ROOT, "assets", "lang")
OUT = "/tmp/lang"

# Widest room each string gets on screen, in logical pixels.
MAX_WIDTH = {4: 940, 5: 940, 6: 940, 7: 940, 12: 960, 10: 250, 23: 200, 24: 112}
DEFAULT_MAX = 968
SAMPLE = {8: None, 10: "12", 15: "1250", 22: ("7", "25"), 25: "13", 26: "40", 28: "900", 29: "3"}
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def load(code):
    base = os.path.join(LANG_DIR, code)
    atlas = Image.open(base + ".atlas.png").convert("RGBA")
    raw = open(base + ".pieces.bin", "rb").read()
    pieces = [struct.unpack_from("<5h", raw, i) for i in range(0, len(raw) - 9, 10)]
    seq = struct.unpack(f"<{len(open(base + '.sequences.bin', 'rb').read()) // 2}h",
                        open(base + ".sequences.bin", "rb").read())
    forms = [struct.unpack_from("<2H", open(base + ".forms.bin", "rb").read(), 4 * i) for i in range(32)]
    return atlas, pieces, seq, forms


def runs(seq, start):
    out = []
    i = start
    while seq[i] != 0 and len(out) < 16:
        out.append(seq[i])
        i += 1
    return out


def value_text(sid, k):
    v = SAMPLE.get(sid)
    if isinstance(v, tuple):
        return v[k - 1]
    return v or ""


def compose(data, sid, large, rtl, font):
    """Returns (RGBA image at atlas scale, logical width)."""
    atlas, pieces, seq, forms = data
    small_start, large_start = forms[sid]
    use_large = large and large_start != 0xFFFF
    start = large_start if use_large else small_start
    k = 17 / 9 if large and not use_large else 1.0
    parts = []
    for e in runs(seq, start):
        if e > 0:
            x, y, w, h, b = pieces[e - 1]
            img = atlas.crop((x, y, x + w, y + h))
            if k != 1.0:
                img = img.resize((round(w * k), round(h * k)), Image.LANCZOS)
            parts.append(("piece", img, (w - 16) * k, b * k))
        elif sid == 8:
            img, adv, b = compose_ref(data, large, rtl, font)
            parts.append(("piece", img, adv, b))
        else:
            text = value_text(sid, -e)
            box = font.getbbox(text)
            parts.append(("text", text, box[2] + 2, 0))
    total = sum(p[2] for p in parts)
    asc = 80 if large else 44
    height = 116 if large else 68
    img = Image.new("RGBA", (int(total) + 40, height + 20), (0, 0, 0, 0))
    order = list(reversed(parts)) if rtl else parts
    pen = 20.0
    for kind, obj, adv, b in order:
        if kind == "piece":
            img.alpha_composite(obj, (int(round(pen - 8 * (obj.width / (adv + 16) if adv + 16 else 1))),
                                      int(round(10 + asc - b))))
        else:
            ImageDraw.Draw(img).text((pen, 10 + asc), obj, font=font, fill=(255, 200, 90, 255), anchor="ls")
        pen += adv
    return img, total / 2


def compose_ref(data, large, rtl, font):
    img, width = compose(data, 2, large, rtl, font)
    return img.crop((12, 10, img.width - 12, img.height - 10)), width * 2, 80 if large else 44


def sheet(code):
    row = shaping.BY_CODE[code]
    rtl = row[1]
    data = load(code)
    texts = open(os.path.join(LANG_DIR, code + ".txt"), encoding="utf-8").read().split("\n")
    small_font = ImageFont.truetype(FONT, 37)
    large_font = ImageFont.truetype(FONT, 69)
    tiles = []
    warnings = []
    for sid in range(1, 31):
        for large in (False, True):
            if large and data[3][sid][1] == 0xFFFF:
                continue
            img, width = compose(data, sid, large, rtl, large_font if large else small_font)
            limit = MAX_WIDTH.get(sid, DEFAULT_MAX)
            scale = min(1.0, limit / width) if width > 0 else 1.0
            if scale < 0.8 or (sid in (4, 5, 6, 7) and width > 940 * 1.0 and scale < 0.85):
                warnings.append(f"{code} id {sid} {'L' if large else 'S'}: {width:.0f} px, fit {scale:.2f}  {texts[sid]}")
            tiles.append((sid, large, img, width, scale))
    W = max(1700, max(t[2].width for t in tiles) + 220)
    H = sum(t[2].height + 4 for t in tiles) + 20
    out = Image.new("RGBA", (W, H), (28, 44, 82, 255))
    d = ImageDraw.Draw(out)
    label = ImageFont.truetype(FONT, 22)
    y = 10
    for sid, large, img, width, scale in tiles:
        asc = 80 if large else 44
        x = W - img.width - 20 if rtl else 200
        d.line([(x, y + 10 + asc), (x + img.width, y + 10 + asc)], fill=(90, 120, 170, 255))
        out.alpha_composite(img, (x, y))
        colour = (255, 120, 120, 255) if scale < 0.8 else (200, 210, 230, 255)
        d.text((8, y + 10), f"{sid}{'L' if large else 'S'} {width:.0f} {scale:.2f}", font=label, fill=colour)
        y += img.height + 4
    os.makedirs(OUT, exist_ok=True)
    out.convert("RGB").save(os.path.join(OUT, f"sheet_{code}.png"))
    return warnings


def main():
    codes = sys.argv[1:] or shaping.CODES
    for code in codes:
        for w in sheet(code):
            print(w)


if __name__ == "__main__":
    main()
