# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The decorated title lettering of one language: red letters in a gold and
dark rim, snow lying on every upward-facing edge, a soft shadow and a few
gold sparkles. 208 pixels high, RGBA, transparent ground."""

import math
import random
from collections import deque

import cairo
import numpy as np
from PIL import Image, ImageFilter

import shaping
from shaping import PangoCairo

HEIGHT = 208
INK_TOP = 22      # room above the letters for the rim and sparkles
INK_BOTTOM = 188  # room below for rim and shadow
SIDE = 30
DARK_RIM = 9.0
GOLD_RIM = 4.5
WEIGHT_BLACK = 900

# Heavy serif lettering like the Danish title where the script has one;
# heavier display faces where the body face would come out thin or small.
SERIF = "Noto Serif Display"
TITLE_FAMILY = {"ar": "Noto Kufi Arabic", "ur": "Noto Sans Arabic", "he": "Noto Serif Hebrew",
                "hi": "Noto Serif Devanagari", "bn": "Noto Serif Bengali", "th": "Noto Serif Thai"}
TITLE_WEIGHT = {}
THIN_SNOW = {"hi", "bn", "th", "ko", "ja", "zh"}


def title_layout(cr, text, row, em):
    code, rtl, _family, title_family, lang = row
    family = TITLE_FAMILY.get(code, SERIF if title_family == "Noto Sans" else title_family)
    return shaping.make_layout(cr, text, family, em, TITLE_WEIGHT.get(code, WEIGHT_BLACK), lang, rtl)


def ink_extents(text, row, em):
    probe = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)
    cr = cairo.Context(probe)
    layout = title_layout(cr, text, row, em)
    cr.move_to(0, 0)
    PangoCairo.layout_path(cr, layout)
    return cr.fill_extents()


def mask_of(draw, w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
    cr = cairo.Context(surf)
    draw(cr)
    surf.flush()
    return np.ndarray((h, surf.get_stride()), np.uint8, surf.get_data())[:, :w].astype(np.float32) / 255.0


def blur(a, radius):
    img = Image.fromarray(np.clip(a * 255.0, 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(radius)), np.float32) / 255.0


def shifted_down(a, d):
    out = np.zeros_like(a)
    out[d:] = a[:-d]
    return out


def over(dst, colour, alpha):
    """Composites a flat or per-pixel colour with coverage alpha onto dst."""
    a = alpha[..., None]
    out_a = a + dst[..., 3:4] * (1 - a)
    rgb = (colour * a + dst[..., :3] * dst[..., 3:4] * (1 - a)) / np.maximum(out_a, 1e-6)
    dst[..., :3] = rgb
    dst[..., 3:4] = out_a


def small_parts(mask, fraction):
    """Connected parts of mask smaller than fraction of the largest one."""
    h, w = mask.shape
    label = np.zeros((h, w), np.int32)
    sizes = [0]
    for y0, x0 in zip(*np.nonzero(mask)):
        if label[y0, x0]:
            continue
        n = len(sizes)
        label[y0, x0] = n
        todo = deque([(y0, x0)])
        count = 0
        while todo:
            y, x = todo.popleft()
            count += 1
            for yy, xx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                if 0 <= yy < h and 0 <= xx < w and mask[yy, xx] and not label[yy, xx]:
                    label[yy, xx] = n
                    todo.append((yy, xx))
        sizes.append(count)
    sizes = np.array(sizes)
    small = sizes < fraction * sizes.max()
    small[0] = False
    return small[label]


def star(cr, x, y, r):
    cr.move_to(x, y - r)
    for k in range(1, 8):
        ang = -math.pi / 2 + k * math.pi / 4
        rr = r if k % 2 == 0 else r * 0.28
        cr.line_to(x + rr * math.cos(ang), y + rr * math.sin(ang))
    cr.close_path()


def make_logo(text, row):
    # Fit the ink between the snow room and the rim room.
    # No script's lettering gets larger than the Latin title's.
    latin = ("en", 0, "Noto Sans", "Noto Sans", "en")
    _, ly0, _, ly1 = ink_extents("Snovari", latin, 100.0)
    em_cap = 100.0 * (INK_BOTTOM - INK_TOP) / (ly1 - ly0)
    em = 150.0
    x0, y0, x1, y1 = ink_extents(text, row, em)
    em = min(em * (INK_BOTTOM - INK_TOP) / (y1 - y0), em_cap)
    x0, y0, x1, y1 = ink_extents(text, row, em)
    w = int(math.ceil(x1 - x0)) + 2 * SIDE
    ox, oy = SIDE - x0, (INK_TOP + INK_BOTTOM - (y1 - y0)) / 2 - y0
    ink_h = y1 - y0
    ink_top = oy + y0

    def path(cr):
        layout = title_layout(cr, text, row, em)
        cr.move_to(ox, oy)
        PangoCairo.layout_path(cr, layout)

    def filled(cr):
        path(cr)
        cr.fill()

    def rimmed(width):
        def draw(cr):
            path(cr)
            cr.set_line_join(cairo.LINE_JOIN_ROUND)
            cr.set_line_width(2 * width)
            cr.stroke_preserve()
            cr.fill()
        return draw

    body = mask_of(filled, w, HEIGHT)
    gold = mask_of(rimmed(GOLD_RIM), w, HEIGHT)
    outer = mask_of(rimmed(DARK_RIM), w, HEIGHT)

    # Snow: the top of every stroke, rounded off into soft caps.
    # Dense scripts keep more of each stroke red so they stay readable.
    depth = max(6, int(ink_h * (0.11 if row[0] in THIN_SNOW else 0.17)))
    # Only edges open to the sky: the first stroke met from above in each
    # column, so counters and lower bowls stay clear.
    solid = gold > 0.5
    if row[3] != "Noto Sans":
        # Dots and marks carry meaning in these scripts: keep them red.
        solid &= ~small_parts(solid, 0.06)
    first = np.where(solid.any(axis=0), solid.argmax(axis=0), HEIGHT)
    # Ledges low down (serif feet, tails) stay bare: snow lies on the tops.
    first = np.where(first < ink_top + ink_h * 0.5, first, HEIGHT)
    rows = np.arange(HEIGHT)[:, None]
    rng = random.Random(text)
    xs = np.arange(w, dtype=np.float32)
    wave = sum(np.sin(xs / p + rng.uniform(0, 6.3)) for p in (9.0, 23.0, 41.0)) / 3.0
    reach = first + depth * (1.0 + 0.35 * wave)
    top = ((rows >= first) & (rows < reach)).astype(np.float32) * gold
    snow = blur(top, 2.2)
    snow = np.clip((snow - 0.35) * 4.0, 0, 1)
    # Lift the cap a little over the rim, as fresh snow lies heaped up.
    lifted = np.zeros_like(snow)
    lifted[:-5] = snow[5:]
    snow = np.maximum(snow, lifted)
    cols = np.nonzero(snow.max(axis=0) > 0.5)[0]
    drips = np.zeros_like(snow)
    if len(cols):
        yy, xx = np.mgrid[0:HEIGHT, 0:w]
        for _ in range(max(2, len(cols) // 90)):
            cx = int(rng.choice(cols))
            rows = np.nonzero(snow[:, cx] > 0.5)[0]
            bottom = rows[-1]
            r = rng.uniform(3.0, 5.0)
            drips = np.maximum(drips, np.clip(r + 0.5 - np.hypot(xx - cx, (yy - bottom) * 0.8), 0, 1))
    snow = np.maximum(snow, drips * (gold > 0.5))
    snow_rim = np.clip(blur(snow, 1.6) * 3.0, 0, 1)

    shadow = blur(shifted_down(outer, 6), 6) * 0.55

    img = np.zeros((HEIGHT, w, 4), np.float32)
    over(img, np.array([0.02, 0.03, 0.10]), shadow)
    over(img, np.array([0.24, 0.03, 0.06]), outer)

    ys = np.linspace(0, 1, HEIGHT, dtype=np.float32)[:, None, None]
    t = np.clip((ys * HEIGHT - ink_top) / max(ink_h, 1), 0, 1)
    gold_col = np.array([1.0, 0.96, 0.78]) * (1 - t) + np.array([0.96, 0.72, 0.30]) * t
    over(img, np.broadcast_to(gold_col, (HEIGHT, w, 3)), gold)
    red_col = np.array([0.95, 0.20, 0.20]) * (1 - t) + np.array([0.55, 0.03, 0.08]) * t
    over(img, np.broadcast_to(red_col, (HEIGHT, w, 3)), body)
    # A soft gloss on the upper half of the letters.
    gloss = body * np.clip(1 - (ys[..., 0] * HEIGHT - ink_top) / (ink_h * 0.5), 0, 1) * 0.25
    over(img, np.array([1.0, 0.85, 0.85]), gloss)

    over(img, np.array([0.10, 0.14, 0.28]), np.clip(snow_rim - snow, 0, 1) * 0.9)
    shade = np.clip(shifted_down(snow, 3) - snow, 0, 1)
    over(img, np.array([1.0, 1.0, 1.0]), snow)
    over(img, np.array([0.70, 0.82, 0.96]), shade * snow_rim * 0.8)

    def sparkles(cr):
        for sx, sy, r in ((SIDE * 0.5, ink_top + ink_h * 0.12, 11),
                          (w - SIDE * 0.5, ink_top + ink_h * 0.75, 9)):
            star(cr, sx, sy, r)
        cr.fill()

    spark = mask_of(sparkles, w, HEIGHT)
    over(img, np.array([0.15, 0.10, 0.02]), np.clip(blur(spark, 1.5) * 2.5, 0, 1) * 0.8)
    over(img, np.array([1.0, 0.88, 0.45]), spark)

    rgba = np.clip(np.round(img * 255.0), 0, 255).astype(np.uint8)
    rgba[rgba[..., 3] == 0] = 0
    return Image.fromarray(rgba, "RGBA")
