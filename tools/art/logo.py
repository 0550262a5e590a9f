# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Danish full title logo, the penguin picture and the desktop icons."""

import math
import os
import re

import cairo
import gi
import numpy as np

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from common import ASSETS, INK, gaussian, hexc, new_surface, snowflake, surface_premul  # noqa: E402
from penguin import Pose, draw_penguin  # noqa: E402

LOGO_W, LOGO_H = 1077, 360
PIC_W, PIC_H = 269, 300
TITLE_FONT = "Noto Serif Display Black"
TITLE_POSE = Pose(eyes="open", pupil=(-2, 2), beak_open=0.35, back_flipper=22, front_flipper=92, holding_bauble=True)


def danish_title():
    path = os.path.join(ASSETS, "lang", "da.txt")
    try:
        with open(path, encoding="utf-8") as f:
            line = f.readline().strip()
            if line:
                return line
    except OSError:
        pass
    return "Snovari"


def _penguin_layer(w, h, box):
    """The title penguin fitted into box (x, y, w, h) of a w x h layer."""
    surf, ctx = new_surface(1000, 1000)
    ctx.translate(500, 800)
    draw_penguin(ctx, TITLE_POSE)
    a = surface_premul(surf)[..., 3]
    ys, xs = np.nonzero(a > 0.003)
    x0, y0, x1, y1 = xs.min() - 500, ys.min() - 800, xs.max() + 1 - 500, ys.max() + 1 - 800
    bx, by, bw, bh = box
    s = min(bw / (x1 - x0), bh / (y1 - y0))
    surf, ctx = new_surface(w, h)
    ctx.translate(bx + (bw - s * (x1 - x0)) / 2 - s * x0, by + bh - s * y1)
    ctx.scale(s, s)
    draw_penguin(ctx, TITLE_POSE)
    return surface_premul(surf)


def _shadowed(p, radius, offset, strength):
    a = gaussian(p[..., 3], radius)
    dy, dx = offset
    a = np.pad(a, ((dy, 0), (dx, 0)))[: a.shape[0], : a.shape[1]] * strength
    shadow = np.zeros_like(p)
    shadow[..., 3] = np.where(a < 0.012, 0, a)  # no faint haze reaching the picture's edge
    return over(p, shadow)


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:4])


def _title_path(ctx, text, box):
    """Adds the title's outline, scaled into box, to ctx's path."""
    layout = PangoCairo.create_layout(ctx)
    layout.set_font_description(Pango.FontDescription.from_string(TITLE_FONT + " 200px"))
    layout.set_text(text, -1)
    ink, _ = layout.get_pixel_extents()
    bx, by, bw, bh = box
    s = min(bw / ink.width, bh / ink.height)
    ctx.save()
    ctx.translate(bx + (bw - s * ink.width) / 2 - s * ink.x, by + (bh - s * ink.height) / 2 - s * ink.y)
    ctx.scale(s, s)
    PangoCairo.layout_path(ctx, layout)
    ctx.restore()


def _lettering(w, h, text, box):
    surf, ctx = new_surface(w, h)
    _title_path(ctx, text, box)
    path = ctx.copy_path()
    # dark outer rim keeps the title readable over bright pictures
    ctx.set_source_rgb(*hexc("#2a0a14")[:3])
    ctx.set_line_width(26)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*hexc("#fff4dc")[:3])
    ctx.set_line_width(13)
    ctx.stroke_preserve()
    bx, by, bw, bh = box
    g = cairo.LinearGradient(0, by, 0, by + bh)
    g.add_color_stop_rgb(0, *hexc("#ff5a5a")[:3])
    g.add_color_stop_rgb(0.45, *hexc("#e0192c")[:3])
    g.add_color_stop_rgb(1, *hexc("#8c0616")[:3])
    ctx.set_source(g)
    ctx.fill()
    # a thin gold inline
    ctx.new_path()
    ctx.append_path(path)
    ctx.set_source_rgba(*hexc("#ffd65a", 0.9))
    ctx.set_line_width(3)
    ctx.stroke()
    letters = surface_premul(surf)

    # snow lying on the upper edges of the letters
    mask, mctx = new_surface(w, h)
    mctx.append_path(path)
    mctx.set_line_width(26)
    mctx.set_source_rgb(1, 1, 1)
    mctx.fill_preserve()
    mctx.stroke()
    m = surface_premul(mask)[..., 3] > 0.5
    d = 20
    top = m & ~np.roll(m, d, axis=0)
    rng = np.random.default_rng(7)
    lump = gaussian(rng.random((h, w)).astype(np.float32), 6)
    lump = (lump - lump.mean()) / (lump.std() + 1e-6)
    cap = gaussian(top.astype(np.float32), 4.0)
    cap = np.roll(cap, -5, axis=0)
    cap = np.clip((cap + 0.07 * np.clip(lump, -2.5, 2.5) - 0.28) * 7, 0, 1) * (cap > 0.02)
    shade = np.clip(1 - 0.25 * np.roll(cap, -6, axis=0) + 0.0, 0, 1)
    snow = np.zeros((h, w, 4), np.float32)
    tint = np.stack([0.86 + 0.14 * shade, 0.92 + 0.08 * shade, np.ones_like(shade)], -1)
    snow[..., :3] = tint * cap[..., None]
    snow[..., 3] = cap
    # a thin dark edge under the snow so it separates from the white rim
    under = np.clip(np.roll(cap, 3, axis=0) - cap, 0, 1) * 0.55
    edge = np.zeros_like(snow)
    edge[..., :3] = np.array(hexc("#3a4a70")[:3], np.float32) * under[..., None]
    edge[..., 3] = under
    return over(snow, over(edge, letters))


def _needles(ctx, pts, rng, length, colours):
    for (x, y), (nx, ny) in pts:
        for _ in range(9):
            a = rng.uniform(0, 2 * math.pi)
            L = length * rng.uniform(0.6, 1.0)
            ctx.move_to(x, y)
            ctx.line_to(x + L * math.cos(a), y + L * math.sin(a) * 0.8)
            ctx.set_source_rgb(*hexc(colours[rng.integers(len(colours))])[:3])
            ctx.stroke()


def _garland(w, h, x0, x1, y_top, sag):
    """A fir swag with baubles and a red bow at its middle."""
    surf, ctx = new_surface(w, h)
    rng = np.random.default_rng(11)
    n = 160
    pts = []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y_top + sag * math.sin(math.pi * t)
        pts.append(((x, y), (0, 1)))
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(4.2)
    _needles(ctx, pts, rng, 24, ["#0e3a1e", "#14502a"])
    ctx.set_line_width(3.2)
    _needles(ctx, pts[::2], rng, 20, ["#1f6e34", "#2a8a40", "#3aa050"])
    ctx.set_line_width(2.2)
    _needles(ctx, pts[::3], rng, 14, ["#5cc06a", "#8ad88a"])
    # small baubles hanging from the swag
    colours = ["#e0242e", "#f2bc2a", "#2860d8", "#d4dbe6", "#7a2cc0", "#3cb650"]
    k = 0
    for t in np.linspace(0.08, 0.92, 9):
        if abs(t - 0.5) < 0.08:
            continue
        x = x0 + (x1 - x0) * t
        y = y_top + sag * math.sin(math.pi * t) + 22
        c = hexc(colours[k % len(colours)])[:3]
        k += 1
        ctx.arc(x, y, 13, 0, 2 * math.pi)
        g = cairo.RadialGradient(x - 4, y - 5, 1, x, y, 14)
        g.add_color_stop_rgb(0, min(1, c[0] + 0.4), min(1, c[1] + 0.4), min(1, c[2] + 0.4))
        g.add_color_stop_rgb(1, c[0] * 0.55, c[1] * 0.55, c[2] * 0.55)
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        ctx.rectangle(x - 4, y - 17, 8, 5)
        ctx.set_source_rgb(*hexc("#e8c060")[:3])
        ctx.fill()
    # bow
    bx, by = (x0 + x1) / 2, y_top + sag + 4
    ctx.set_line_width(3)
    for side in (-1, 1):
        ctx.move_to(bx, by)
        ctx.curve_to(bx + side * 30, by - 34, bx + side * 60, by - 16, bx + side * 48, by + 8)
        ctx.curve_to(bx + side * 36, by + 18, bx + side * 14, by + 6, bx, by)
        ctx.close_path()
        ctx.move_to(bx, by)
        ctx.curve_to(bx + side * 14, by + 18, bx + side * 22, by + 32, bx + side * 34, by + 42)
        ctx.line_to(bx + side * 20, by + 40)
        ctx.line_to(bx + side * 12, by + 46)
        ctx.curve_to(bx + side * 8, by + 30, bx + side * 4, by + 14, bx, by)
        ctx.close_path()
    g = cairo.LinearGradient(0, by - 30, 0, by + 55)
    g.add_color_stop_rgb(0, *hexc("#ff4a4a")[:3])
    g.add_color_stop_rgb(1, *hexc("#a00c18")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#3a0610")[:3])
    ctx.stroke()
    ctx.arc(bx, by, 10, 0, 2 * math.pi)
    ctx.set_source_rgb(*hexc("#d81e2c")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#3a0610")[:3])
    ctx.stroke()
    return surface_premul(surf)


def title_logo():
    w, h = LOGO_W, LOGO_H
    penguin = _penguin_layer(w, h, (18, 16, 296, 326))
    text = _lettering(w, h, danish_title(), (330, 36, 715, 204))
    garland = _garland(w, h, 350, 1040, 256, 28)
    img = over(penguin, over(text, garland))
    return _shadowed(img, 6, (5, 3), 0.45)


def penguin_picture():
    p = _penguin_layer(PIC_W, PIC_H, (12, 10, PIC_W - 24, PIC_H - 24))
    return _shadowed(p, 4, (3, 2), 0.35)


ICON_UNITS = 512  # the large drawing's own size
SMALL_UNITS = 64  # the small drawing's: one unit is a quarter pixel at 16


def _icy_disc(ctx, c, r):
    ctx.arc(c, c, r, 0, 2 * math.pi)
    g = cairo.LinearGradient(0, c - r, 0, c + r)
    g.add_color_stop_rgb(0, *hexc("#f4fbff")[:3])
    g.add_color_stop_rgb(0.55, *hexc("#cfeaf9")[:3])
    g.add_color_stop_rgb(1, *hexc("#94c8ea")[:3])
    ctx.set_source(g)
    ctx.fill()


def draw_icon(ctx):
    """The penguin's head in its Santa hat on a round icy badge, in a
    512-unit square; used for the large icons and the scalable one."""
    c = ICON_UNITS / 2
    _icy_disc(ctx, c, 238)
    ctx.save()
    ctx.arc(c, c, 238, 0, 2 * math.pi)
    ctx.clip()
    # a few faint flakes in the ice
    ctx.set_source_rgba(1, 1, 1, 0.7)
    for x, y, r in ((118, 330, 34), (400, 300, 26), (372, 112, 20)):
        snowflake(ctx, x, y, r, 7, branches=1)
    ctx.translate(c, c - 5)
    ctx.scale(1.4, 1.4)
    ctx.translate(-4, 215)
    draw_penguin(ctx, Pose(pupil=(-1, 2)))
    ctx.restore()
    # a bold dark rim: it has to stay a full pixel wide at 32 pixels
    ctx.arc(c, c, 236, 0, 2 * math.pi)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(18)
    ctx.stroke()
    ctx.arc(c, c, 222, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(6)
    ctx.stroke()


def draw_small_icon(ctx, size):
    """The same badge redrawn for 16 and 32 pixels in a 64-unit square: flat
    colours, a head, one eye, the beak and the hat, every part at least a
    pixel across and the main edges on whole pixels at 16."""
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    ctx.set_source_rgb(*hexc("#d6eefb")[:3])
    ctx.fill()
    ctx.save()
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    ctx.clip()
    # head and shoulders
    ctx.save()
    ctx.translate(30, 48)
    ctx.scale(23, 24)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*hexc("#26304f")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    ctx.translate(37, 46)
    ctx.scale(15, 14)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.arc(40, 43, 4.5, 0, 2 * math.pi)
    ctx.set_source_rgb(*INK)
    ctx.fill()
    ctx.arc(41.5, 41.5, 1.5, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    # beak
    ctx.move_to(46, 41)
    ctx.line_to(61, 45)
    ctx.line_to(46, 50)
    ctx.close_path()
    ctx.set_source_rgb(*hexc("#f59a1c")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.restore()
    # hat: red cone flopping to the left, white brim, pompom
    ctx.move_to(10, 28)
    ctx.curve_to(11, 15, 22, 6, 36, 6)
    ctx.curve_to(48, 6, 55, 16, 55, 28)
    ctx.close_path()
    ctx.set_source_rgb(*hexc("#d41c28")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3)
    ctx.stroke()
    # the brim is two white rows at 16 pixels, outlined only where a line
    # can lie on whole pixels
    if size >= 32:
        ctx.rectangle(7, 23, 50, 10)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(64 / size)
        ctx.stroke()
    ctx.rectangle(7, 24, 50, 8)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.arc(12, 16, 6.5, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(4)
    ctx.stroke()


def icon(size):
    """The icon at size pixels: the small drawing up to 32, the large one
    drawn four times over and reduced above that."""
    if size <= 32:
        surf, ctx = new_surface(size, size)
        ctx.scale(size / SMALL_UNITS, size / SMALL_UNITS)
        draw_small_icon(ctx, size)
        return surface_premul(surf)
    big = ICON_UNITS
    surf, ctx = new_surface(big, big)
    draw_icon(ctx)
    out, octx = new_surface(size, size)
    octx.scale(size / big, size / big)
    octx.set_source_surface(surf, 0, 0)
    octx.get_source().set_filter(cairo.FILTER_BEST)
    octx.paint()
    return surface_premul(out)


def write_svg_icon(path):
    """The large drawing as a scalable icon, 512 x 512 pixels."""
    surf = cairo.SVGSurface(path, ICON_UNITS, ICON_UNITS)
    surf.set_document_unit(cairo.SVGUnit.PX)
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw_icon(ctx)
    surf.finish()
    # cairo numbers its surfaces per process; number them per file so the
    # output does not depend on what else was drawn before
    with open(path, encoding="utf-8") as f:
        text = f.read()
    names = {}
    text = re.sub(r"surface\d+", lambda m: names.setdefault(m.group(0), f"icon{len(names)}"), text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


