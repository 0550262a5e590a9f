#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds every language's text atlas, its three tables and its title logo.

Reads assets/lang/<code>.txt (31 lines, line n = string_id n) and writes
<code>.atlas.png, .pieces.bin, .sequences.bin, .forms.bin and .logo.png next
to it, then assets/lang.record with the sha256 of every input and output.

Run with Debian's Python:  /usr/bin/python3 tools/lang/make_lang.py [code...]
"""

import hashlib
import math
import os
import re
import struct
import subprocess
import sys
import unicodedata
from multiprocessing import Pool

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import logo  # noqa: E402
import shaping  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LANG_DIR = os.path.join(ROOT, "assets", "lang")
RECORD = os.path.join(ROOT, "assets", "lang.record")

STRING_COUNT = 31
LARGE_IDS = {0, 9, 11, 13, 14, 15, 17, 18, 19, 25, 27, 29, 30}
DOOR_COUNTS = {"24", "25"}

# Geometry the drawing code relies on: atlas pixels at twice logical scale.
MARGIN = 8
SMALL = dict(height=68, baseline=44, em=36.0, outline=3.0)
LARGE = dict(height=116, baseline=80, em=68.0, outline=4.5)
OUTLINE_GREY = 44
MIN_ATLAS_WIDTH = 2048
MAX_ATLAS_WIDTH = 2648
MAX_ATLAS_HEIGHT = 1349
PANGO_BOLD = 700
ATLAS_LEVELS = 32

# Scripts whose glyphs look small or large next to Latin at the same em.
EM_FACTOR = {"th": 1.06, "ar": 1.12, "fa": 1.12, "ur": 1.2, "he": 1.04, "hi": 1.06, "bn": 1.06,
             "ko": 0.96, "ja": 0.96, "zh": 0.96}

# The credits line (id 12) is drawn small with its nominal top at y = 708 of
# the 736-pixel canvas, so its baseline sits 6 logical pixels above the
# bottom edge: deeper descenders (Arabic script) would be cut off there.
CREDITS_ID = 12
CREDITS_MAX_DESCENT = 2 * (736 - 708) - SMALL["baseline"]

PLACEHOLDER = re.compile(r"(\{[0-9]\})")
PLACEHOLDERS = {8: ["{1}"], 10: ["{1}"], 15: ["{1}"], 22: ["{1}", "{2}"], 25: ["{1}"],
                26: ["{1}"], 28: ["{1}"], 29: ["{1}"]}


def read_texts(code):
    path = os.path.join(LANG_DIR, code + ".txt")
    data = open(path, "rb").read()
    if data.startswith(b"\xef\xbb\xbf"):
        sys.exit(f"{path}: starts with a byte-order mark")
    if b"\r" in data or not data.endswith(b"\n"):
        sys.exit(f"{path}: lines must end in LF only")
    lines = data.decode("utf-8").split("\n")[:-1]
    if len(lines) != STRING_COUNT:
        sys.exit(f"{path}: {len(lines)} lines, expected {STRING_COUNT}")
    for i, line in enumerate(lines):
        if not line.strip():
            sys.exit(f"{path}: line {i} is empty")
    if lines[3] not in DOOR_COUNTS:
        sys.exit(f"{path}: door count {lines[3]!r}")
    for i in (6, 13):
        if lines[3] not in lines[i]:
            sys.exit(f"{path}: line {i} does not mention {lines[3]} doors")
    for i in (5, 7):
        if lines[i].count("   ") != 2 or "    " in lines[i]:
            sys.exit(f"{path}: line {i} needs two three-space separators")
    for i, line in enumerate(lines):
        if sorted(PLACEHOLDER.findall(line)) != PLACEHOLDERS.get(i, []):
            sys.exit(f"{path}: line {i} has placeholders {PLACEHOLDER.findall(line)}")
    return lines


def build_tables(texts):
    """Splits texts into pieces; returns (pieces, sequences, forms).

    pieces[n - 1] = (fragment, large) for piece n; identical fragments of one
    size share a piece, numbered by first use in sequence order.
    """
    pieces = [("", True)]  # piece 1: the empty stand-in for the title
    numbers = {}
    seq = [1, 0]
    forms = [(0xFFFF, 0)]

    def add(text, large):
        start = len(seq)
        for part in PLACEHOLDER.split(text):
            if not part:
                continue
            if PLACEHOLDER.fullmatch(part):
                seq.append(-int(part[1]))
                continue
            key = (part, large)
            if key not in numbers:
                pieces.append(key)
                numbers[key] = len(pieces)
            seq.append(numbers[key])
        seq.append(0)
        return start

    for sid in range(1, STRING_COUNT):
        small = add(texts[sid], False)
        large = add(texts[sid], True) if sid in LARGE_IDS else 0xFFFF
        forms.append((small, large))
    forms.append((0, 0))
    while len(seq) % 8:
        seq.append(0)
    return pieces, seq, forms


def render_piece(text, large, row, em_scale, lift=0):
    """One piece as (grey, alpha) planes of its final size, plus ink reach."""
    code, rtl, family, _title_family, lang = row
    # A fragment with no right-to-left letter (the Ukrainian salute) keeps
    # its own order even in a right-to-left language.
    rtl = rtl and any(unicodedata.bidirectional(c) in ("R", "AL") for c in text)
    g = LARGE if large else SMALL
    em = g["em"] * EM_FACTOR.get(code, 1.0) * em_scale
    argb, ox, by, width = shaping.outlined_text(
        text, family, em, PANGO_BOLD, lang, rtl, g["outline"], OUTLINE_GREY, g["em"] * em_scale)
    grey, alpha = shaping.to_grey_alpha(argb)
    advance = int(math.ceil(width - 0.01))
    box = shaping.ink_box(alpha)
    pad_left = pad_right = 0
    ascent = descent = 0
    if box is not None:
        ink_left, ink_right = box[0] - ox, box[2] - ox
        # Keep one clear pixel at each edge so neighbours never bleed in.
        pad_left = max(0, 1 - (MARGIN + ink_left))
        pad_right = max(0, ink_right - advance - MARGIN + 1)
        ascent, descent = by - box[1], box[3] - by
    w = 2 * MARGIN + pad_left + advance + pad_right
    h = g["height"]
    out_g = np.zeros((h, w), np.uint8)
    out_a = np.zeros((h, w), np.uint8)
    dx = MARGIN + pad_left - ox
    dy = g["baseline"] - lift - by
    src_y0, src_y1 = max(0, -dy), min(argb.shape[0], h - dy)
    src_x0, src_x1 = max(0, -dx), min(argb.shape[1], w - dx)
    out_g[src_y0 + dy:src_y1 + dy, src_x0 + dx:src_x1 + dx] = grey[src_y0:src_y1, src_x0:src_x1]
    out_a[src_y0 + dy:src_y1 + dy, src_x0 + dx:src_x1 + dx] = alpha[src_y0:src_y1, src_x0:src_x1]
    return out_g, out_a, ascent, descent


def fits(g, ascent, descent):
    return ascent <= g["baseline"] - 1 and descent <= g["height"] - g["baseline"] - 1


def render_size(pieces, large, row):
    """Renders all pieces of one size at one em, shrunk until all ink fits."""
    g = LARGE if large else SMALL
    scale = 1.0
    while True:
        out = {}
        worst = 1.0
        for n, (text, is_large) in enumerate(pieces, start=1):
            if is_large != large or n == 1:
                continue
            pg, pa, asc, desc = render_piece(text, large, row, scale)
            out[n] = (pg, pa)
            if not fits(g, asc, desc):
                need = min((g["baseline"] - 1 - g["outline"]) / max(asc - g["outline"], 1),
                           (g["height"] - g["baseline"] - 1 - g["outline"]) / max(desc - g["outline"], 1))
                worst = min(worst, need)
        if worst >= 1.0:
            return out, scale
        scale *= min(worst, 0.99)


def pack(images):
    """Places pieces in number order, rows left to right, 1-pixel gaps; the
    atlas widens (in steps of 32) rather than grow past MAX_ATLAS_HEIGHT."""
    width = max(MIN_ATLAS_WIDTH, max(a.shape[1] for _g, a in images))
    while True:
        height, places = pack_rows(images, width)
        if height <= MAX_ATLAS_HEIGHT or width >= MAX_ATLAS_WIDTH:
            return width, height, places
        width += 32


def pack_rows(images, width):
    places = []
    x = y = row_h = 0
    for _g, a in images:
        h, w = a.shape
        if x > 0 and x + w > width:
            y += row_h + 1
            x = row_h = 0
        places.append((x, y))
        x += w + 1
        row_h = max(row_h, h)
    return y + row_h, places


def quantised(grey, alpha):
    """32 levels per channel: invisible once the atlas is drawn at half size,
    and the PNG shrinks by about a third. Transparent pixels get grey 0."""
    step = 255.0 / (ATLAS_LEVELS - 1)
    la = np.dstack([grey, alpha]).astype(np.float64)
    q = np.round(np.round(la / step) * step).astype(np.uint8)
    q[..., 0][q[..., 1] == 0] = 0
    return q


def save_png(path, img):
    img.save(path, optimize=True, compress_level=9)
    subprocess.run(["optipng", "-quiet", "-o2", "-nc", "-strip", "all", path], check=True)


def piece_numbers(seq, start):
    numbers = []
    while seq[start] != 0:
        if seq[start] > 0:
            numbers.append(seq[start])
        start += 1
    return numbers


def keep_credits_on_canvas(pieces, seq, forms, small, small_scale, row):
    """Lifts (and only if that is not enough, shrinks) the credits pieces whose
    ink would hang below the canvas; the line stands alone, so a raised
    baseline does not show."""
    top_room = SMALL["baseline"] - 1
    for n in piece_numbers(seq, forms[CREDITS_ID][0]):
        scale = small_scale
        while True:
            pg, pa, asc, desc = render_piece(pieces[n - 1][0], False, row, scale)
            lift = max(0, desc - CREDITS_MAX_DESCENT)
            if lift == 0:
                break
            if asc + lift <= top_room:
                pg, pa, asc, desc = render_piece(pieces[n - 1][0], False, row, scale, lift)
                break
            scale *= min(0.99, (top_room + CREDITS_MAX_DESCENT) / (asc + desc))
        small[n] = (pg, pa)


def make_language(code):
    row = shaping.BY_CODE[code]
    texts = read_texts(code)
    pieces, seq, forms = build_tables(texts)
    small, small_scale = render_size(pieces, False, row)
    keep_credits_on_canvas(pieces, seq, forms, small, small_scale, row)
    large, large_scale = render_size(pieces, True, row)
    images = [(np.zeros((1, 1), np.uint8), np.zeros((1, 1), np.uint8))]
    for n in range(2, len(pieces) + 1):
        images.append(large[n] if pieces[n - 1][1] else small[n])
    width, height, places = pack(images)
    grey = np.zeros((height, width), np.uint8)
    alpha = np.zeros((height, width), np.uint8)
    records = bytearray()
    for (pg, pa), (x, y), (_text, is_large) in zip(images, places, pieces):
        h, w = pa.shape
        grey[y:y + h, x:x + w] = pg
        alpha[y:y + h, x:x + w] = pa
        baseline = 0 if h == 1 else (LARGE if is_large else SMALL)["baseline"]
        records += struct.pack("<5h", x, y, w, h, baseline)
    while len(records) % 16:
        records.append(0)
    base = os.path.join(LANG_DIR, code)
    save_png(base + ".atlas.png", Image.fromarray(quantised(grey, alpha), "LA"))
    open(base + ".pieces.bin", "wb").write(bytes(records))
    open(base + ".sequences.bin", "wb").write(struct.pack(f"<{len(seq)}h", *seq))
    open(base + ".forms.bin", "wb").write(
        b"".join(struct.pack("<2H", s, l) for s, l in forms))
    save_png(base + ".logo.png", logo.make_logo(texts[0], row))
    return code, len(pieces), len(seq), width, height, small_scale, large_scale


def write_record():
    paths = [os.path.join("tools", "lang", f) for f in sorted(os.listdir(os.path.join(ROOT, "tools", "lang")))
             if f.endswith(".py")]
    for code in shaping.CODES:
        for ext in (".txt", ".atlas.png", ".logo.png", ".pieces.bin", ".sequences.bin", ".forms.bin"):
            paths.append(os.path.join("assets", "lang", code + ext))
    with open(RECORD, "w") as f:
        for p in paths:
            digest = hashlib.sha256(open(os.path.join(ROOT, p), "rb").read()).hexdigest()
            f.write(f"{digest} {p}\n")


def main():
    codes = sys.argv[1:] or shaping.CODES
    for c in codes:
        if c not in shaping.BY_CODE:
            sys.exit(f"unknown language {c}")
        read_texts(c)
    with Pool(min(8, os.cpu_count() or 1)) as pool:
        for code, n, entries, w, h, ss, ls in pool.imap(make_language, codes):
            print(f"{code:6} {n} pieces, {entries} entries, atlas {w}x{h}, em scale {ss:.3f}/{ls:.3f}")
    if not sys.argv[1:]:
        write_record()


if __name__ == "__main__":
    main()
