# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Baubles, the star bauble, the calendar door, snowflakes, sparkles, the
glow disc and the large star: every sprite smaller than the hero."""

import math

import cairo
import numpy as np

from common import four_star_path, gaussian, heart_path, hexc, new_surface, snowflake, star_path, surface_premul

CELL = 128
# The ball sits below the cell centre by the lift the view subtracts
# (3.6 logical pixels at size 52), leaving the top for cap and hanger.
BALL_CX = 64.0
BALL_CY = 64.0 + 3.6 * CELL / 52
BALL_R = 48.0

# base, light, dark, outline of the six colours
BAUBLE_COLOURS = [
    ("#cc1a2a", "#ff8078", "#640410", "#4a0409"),  # red
    ("#f4c232", "#fff4b4", "#b07410", "#5e3a04"),  # gold
    ("#279240", "#a0e490", "#0c481c", "#083414"),  # green
    ("#2860d8", "#9cc4ff", "#0c2a74", "#06163e"),  # blue
    ("#eef1f6", "#ffffff", "#b4bccb", "#4a5264"),  # silver
    ("#5a1c9c", "#b47ae8", "#220640", "#16042c"),  # purple
]


def _cap(ctx, cx, top):
    """Hanger loop and metal cap above a ball whose top is at y = top."""
    ctx.set_line_width(4)
    ctx.set_source_rgb(*hexc("#3a3020")[:3])
    ctx.arc(cx, top - 15, 6, 0, 2 * math.pi)
    ctx.stroke()
    ctx.rectangle(cx - 14, top - 12, 28, 14)
    g = cairo.LinearGradient(cx - 14, 0, cx + 14, 0)
    g.add_color_stop_rgb(0, *hexc("#8a6a1e")[:3])
    g.add_color_stop_rgb(0.35, *hexc("#fff0b0")[:3])
    g.add_color_stop_rgb(0.7, *hexc("#d8a83a")[:3])
    g.add_color_stop_rgb(1, *hexc("#7a5a14")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#3a3020")[:3])
    ctx.set_line_width(2.5)
    ctx.stroke()
    for k in range(1, 4):
        ctx.move_to(cx - 14 + 7 * k, top - 11)
        ctx.line_to(cx - 14 + 7 * k, top + 1)
    ctx.set_source_rgba(0.3, 0.2, 0.05, 0.5)
    ctx.set_line_width(1.5)
    ctx.stroke()


def _ball(ctx, colours, pattern):
    base, light, dark, line = (hexc(c)[:3] for c in colours)
    cx, cy, r = BALL_CX, BALL_CY, BALL_R
    _cap(ctx, cx, cy - r + 2)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.02)
    g.add_color_stop_rgb(0, *light)
    g.add_color_stop_rgb(0.45, *base)
    g.add_color_stop_rgb(1, *dark)
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.clip()
    pattern(ctx, cx, cy, r)
    # shade the pattern with the sphere
    g = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.35, r * 0.2, cx, cy, r)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(0.7, 0, 0, 0, 0.08)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.42)
    ctx.set_source(g)
    ctx.paint()
    # rim light from below
    ctx.save()
    ctx.translate(cx + r * 0.1, cy + r * 0.62)
    ctx.scale(r * 0.55, r * 0.2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    g = cairo.RadialGradient(cx + r * 0.1, cy + r * 0.62, 0, cx + r * 0.1, cy + r * 0.62, r * 0.55)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.22)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()
    # specular highlight
    ctx.save()
    ctx.translate(cx - r * 0.36, cy - r * 0.44)
    ctx.rotate(-0.65)
    ctx.scale(r * 0.3, r * 0.17)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    g = cairo.RadialGradient(cx - r * 0.36, cy - r * 0.44, 0, cx - r * 0.36, cy - r * 0.44, r * 0.32)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.95)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.25)
    ctx.set_source(g)
    ctx.fill()
    ctx.arc(cx - r * 0.1, cy - r * 0.62, r * 0.06, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgb(*line)
    ctx.set_line_width(3.5)
    ctx.stroke()


def _band(ctx, cx, cy, r):
    ctx.save()
    ctx.translate(cx, cy + r * 0.05)
    ctx.scale(1, 0.32)
    for width, colour in ((r * 0.56, "#6a4006"), (r * 0.44, "#ffd24a")):
        ctx.new_path()
        ctx.arc(0, 0, r * 1.02, 0, math.pi)
        ctx.set_line_width(width)
        ctx.set_source_rgb(*hexc(colour)[:3])
        ctx.stroke()
    ctx.new_path()
    ctx.arc(0, 0, r * 1.02, 0.15, math.pi - 0.15)
    ctx.set_line_width(r * 0.08)
    ctx.set_source_rgba(1, 1, 0.85, 0.9)
    ctx.stroke()
    ctx.restore()


def _stars(ctx, cx, cy, r):
    for x, y, s, a in ((0, 0.08, 0.38, 0), (-0.55, -0.3, 0.2, 0.3), (0.56, -0.25, 0.2, -0.2),
                       (-0.5, 0.5, 0.18, 0.5), (0.5, 0.52, 0.18, -0.4), (0.02, -0.62, 0.14, 0.2)):
        star_path(ctx, cx + x * r, cy + y * r, s * r, s * r * 0.45, 5, -math.pi / 2 + a)
        ctx.set_source_rgb(*hexc("#b4400c")[:3])
        ctx.fill_preserve()
        ctx.set_source_rgb(*hexc("#fff2c0")[:3])
        ctx.set_line_width(2.5)
        ctx.stroke()


def _zigzag(ctx, cx, cy, r):
    for yo, w in ((-0.02, 0.2), (0.42, 0.1), (-0.46, 0.1)):
        n = 7
        ctx.new_path()
        for i in range(n + 1):
            x = cx - r * 1.1 + i * 2.2 * r / n
            y = cy + yo * r + (-1 if i % 2 else 1) * r * 0.16
            ctx.line_to(x, y)
        ctx.set_line_width(w * r)
        ctx.set_line_join(cairo.LINE_JOIN_MITER)
        ctx.set_source_rgb(*hexc("#f4fff0")[:3])
        ctx.stroke()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)


def _flake(ctx, cx, cy, r):
    ctx.set_source_rgb(*hexc("#f2f8ff")[:3])
    snowflake(ctx, cx, cy + r * 0.04, r * 0.66, r * 0.1, branches=1)
    ctx.arc(cx, cy + r * 0.04, r * 0.12, 0, 2 * math.pi)
    ctx.fill()


def _dots(ctx, cx, cy, r):
    ctx.set_source_rgb(*hexc("#8898b8")[:3])
    for x, y, s in ((0, 0, 0.17), (-0.5, -0.28, 0.13), (0.5, -0.28, 0.13), (-0.5, 0.32, 0.13),
                    (0.5, 0.32, 0.13), (0, -0.6, 0.11), (0, 0.62, 0.11), (-0.86, 0.02, 0.1),
                    (0.86, 0.02, 0.1)):
        ctx.arc(cx + x * r, cy + y * r, s * r, 0, 2 * math.pi)
        ctx.fill()


def _hearts(ctx, cx, cy, r):
    for x, y, s, a in ((0.0, 0.06, 0.34, 0), (-0.56, -0.3, 0.2, -0.3), (0.56, -0.3, 0.2, 0.3),
                       (-0.5, 0.52, 0.17, -0.2), (0.5, 0.52, 0.17, 0.2)):
        ctx.save()
        ctx.translate(cx + x * r, cy + y * r)
        ctx.rotate(a)
        heart_path(ctx, 0, 0, s * r)
        ctx.restore()
        ctx.set_source_rgb(*hexc("#ff9ed8")[:3])
        ctx.fill_preserve()
        ctx.set_source_rgb(*hexc("#ffe4f4")[:3])
        ctx.set_line_width(2)
        ctx.stroke()


PATTERNS = [_band, _stars, _zigzag, _flake, _dots, _hearts]

RAINBOW = ["#ff3b4a", "#ff9a2a", "#ffe23a", "#3ad06a", "#3a8cff", "#a24cff"]


def _rainbow(frame):
    def pattern(ctx, cx, cy, r):
        period = r * 0.42
        n = len(RAINBOW)
        shift = frame * period * n / 3.0  # three frames cover one whole cycle of colours
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(-0.6)
        for k in range(-2 * n, 3 * n):
            x = k * period - shift % (period * n)
            ctx.rectangle(x, -r * 1.6, period + 0.6, r * 3.2)
            ctx.set_source_rgb(*hexc(RAINBOW[k % n])[:3])
            ctx.fill()
        ctx.restore()
        g = cairo.RadialGradient(cx, cy + 4, 0, cx, cy + 4, r * 0.75)
        g.add_color_stop_rgba(0, 1, 1, 0.9, 0.85)
        g.add_color_stop_rgba(1, 1, 1, 0.9, 0)
        ctx.set_source(g)
        ctx.paint()
        rot = -math.pi / 2 + frame * (2 * math.pi / 5) / 3
        star_path(ctx, cx, cy + 4, r * 0.56, r * 0.24, 5, rot)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*hexc("#7a4a10")[:3])
        ctx.set_line_width(3)
        ctx.stroke()

    return pattern


def bauble(colour):
    surf, ctx = new_surface(CELL, CELL)
    _ball(ctx, BAUBLE_COLOURS[colour], PATTERNS[colour])
    return surface_premul(surf)


def star_bauble(frame):
    surf, ctx = new_surface(CELL, CELL)
    _ball(ctx, ("#ffffff", "#ffffff", "#c8b8e8", "#3a2450"), _rainbow(frame))
    return surface_premul(surf)


def _holly_leaf(ctx, cx, cy, length, width, angle):
    """A spiky holly leaf along the x axis, turned by angle."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    half, n = length / 2, 3
    ctx.move_to(-half, 0)
    for sign in (-1, 1):
        xs = [-half + length * (i + 1) / (n + 1) for i in range(n)] + [half]
        if sign == 1:
            xs = [half - length * (i + 1) / (n + 1) for i in range(n)] + [-half]
        px = -half if sign == -1 else half
        for x in xs:
            tip = x not in (half, -half)
            y = sign * width / 2 * math.sqrt(max(0.0, 1 - (x / half) ** 2)) * 1.15 if tip else 0.0
            mx = (px + x) / 2
            my = sign * width / 2 * 0.55 * math.sqrt(max(0.0, 1 - (mx / half) ** 2))
            ctx.curve_to(mx, my, mx, my, x, y)
            px = x
    ctx.close_path()
    ctx.restore()
    ctx.set_source_rgb(*hexc("#1e7a36")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#0a3216")[:3])
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.move_to(-length / 2 + 2, 0)
    ctx.line_to(length / 2 - 2, 0)
    ctx.restore()
    ctx.set_source_rgba(0.55, 0.85, 0.5, 0.7)
    ctx.set_line_width(1)
    ctx.stroke()


def door():
    """Opaque to every edge: it must cover the opening exactly however
    narrow the swing makes it."""
    surf, ctx = new_surface(CELL, CELL)
    g = cairo.LinearGradient(0, 0, CELL, CELL)
    g.add_color_stop_rgb(0, *hexc("#ffe8a0")[:3])
    g.add_color_stop_rgb(0.5, *hexc("#e0aa40")[:3])
    g.add_color_stop_rgb(1, *hexc("#9a6a1a")[:3])
    ctx.rectangle(0, 0, CELL, CELL)
    ctx.set_source(g)
    ctx.fill()
    # panel
    ctx.rectangle(9, 9, CELL - 18, CELL - 18)
    g = cairo.LinearGradient(0, 9, 0, CELL - 9)
    g.add_color_stop_rgb(0, *hexc("#d42a2a")[:3])
    g.add_color_stop_rgb(1, *hexc("#9a1218")[:3])
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(9.5, 9.5, CELL - 19, CELL - 19)
    ctx.set_source_rgb(*hexc("#5a3008")[:3])
    ctx.set_line_width(2)
    ctx.stroke()
    # a bevelled inner edge; the middle stays plain for the door number
    ctx.rectangle(17, 17, CELL - 34, CELL - 34)
    ctx.set_source_rgba(0.35, 0.02, 0.04, 0.55)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.move_to(18.5, CELL - 18.5)
    ctx.line_to(CELL - 18.5, CELL - 18.5)
    ctx.line_to(CELL - 18.5, 18.5)
    ctx.set_source_rgba(1, 0.55, 0.5, 0.45)
    ctx.set_line_width(1.5)
    ctx.stroke()
    # holly sprig high on the panel: the door number is drawn over the middle
    # and, shrinking with the swing, rises to about a fifth of the height, so
    # the sprig stays above that
    for side in (-1, 1):
        _holly_leaf(ctx, 64 + side * 11, 14.5, 24, 9, side * 0.22)
    for dx, dy in ((-3.8, 16.5), (3.8, 16.5), (0, 13)):
        ctx.arc(64 + dx, dy, 3.4, 0, 2 * math.pi)
        ctx.set_source_rgb(*hexc("#5a0a10")[:3])
        ctx.set_line_width(1.2)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*hexc("#ffdd55")[:3])
        ctx.fill()
    # knob on the right
    ctx.arc(106, 60, 7, 0, 2 * math.pi)
    g = cairo.RadialGradient(104, 57, 1, 106, 60, 8)
    g.add_color_stop_rgb(0, *hexc("#fff6c8")[:3])
    g.add_color_stop_rgb(1, *hexc("#b07a1a")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#5a3a08")[:3])
    ctx.set_line_width(1.5)
    ctx.stroke()
    return surface_premul(surf)


def snow_flake(k):
    surf, ctx = new_surface(CELL, CELL)
    specs = [(56, 7, 2, 0.0), (54, 9, 1, 0.26), (56, 5.5, 3, 0.1), (52, 8, 2, 0.52)]
    r, w, b, rot = specs[k]
    for width, colour in ((w + 5, (0.55, 0.72, 0.95, 0.9)), (w, (1, 1, 1, 1))):
        ctx.set_source_rgba(*colour)
        snowflake(ctx, 64, 64, r - 4, width, branches=b, rot=rot)
    if k == 3:
        star_path(ctx, 64, 64, 16, 8, 6, rot)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    return surface_premul(surf)


# radius, turn and diagonal rays of the four twinkle frames.  The game draws
# the sparkle at 16 pixels, an eighth of its cell, with plain linear
# filtering, which samples the cell rather than averaging it: so the star is
# bold and straight-sided with a dark rim, and softened beforehand to about
# the size of one screen pixel so that no sampling grid can break it up.
SPARKLE = [(45, 0.0, 0.0), (51, 0.12, 0.55), (54, 0.0, 0.0), (49, -0.12, 0.55)]
SPARKLE_SOFTEN = 3.0


def _cross_star(ctx, cx, cy, r_out, r_in, rot):
    """Four points with straight sides; r_in is the inner corner radius."""
    for i in range(8):
        r = r_out if i % 2 == 0 else r_in
        t = rot + i * math.pi / 4
        ctx.line_to(cx + r * math.cos(t), cy + r * math.sin(t))
    ctx.close_path()


def sparkle(k):
    R, rot, rays = SPARKLE[k]
    surf, ctx = new_surface(CELL, CELL)
    g = cairo.RadialGradient(64, 64, 0, 64, 64, R * 0.7)
    g.add_color_stop_rgba(0, 0.5, 1, 1, 0.45)
    g.add_color_stop_rgba(1, 0.3, 0.9, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    if rays:
        _cross_star(ctx, 64, 64, R * rays, R * 0.16, rot + math.pi / 4)
        ctx.set_source_rgb(*hexc("#0b6f94")[:3])
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*hexc("#8af2ff")[:3])
        ctx.fill()
    _cross_star(ctx, 64, 64, R, R * 0.28, rot)
    ctx.set_source_rgb(*hexc("#0b6f94")[:3])
    ctx.set_line_width(9)
    ctx.stroke_preserve()
    g = cairo.RadialGradient(64, 64, R * 0.1, 64, 64, R)
    g.add_color_stop_rgb(0, *hexc("#c8ffff")[:3])
    g.add_color_stop_rgb(0.45, *hexc("#3ee4ff")[:3])
    g.add_color_stop_rgb(1, *hexc("#12b4e6")[:3])
    ctx.set_source(g)
    ctx.fill()
    _cross_star(ctx, 64, 64, R * 0.42, R * 0.16, rot)
    ctx.set_source_rgb(*hexc("#f4ffff")[:3])
    ctx.fill()
    p = gaussian(surface_premul(surf), SPARKLE_SOFTEN)
    # the blur's faint tail must not reach the cell's edge
    y, x = np.mgrid[0:CELL, 0:CELL].astype(np.float32) + 0.5
    r = np.maximum(abs(x - 64), abs(y - 64))
    fade = np.clip((62 - r) / 8, 0, 1)
    return p * fade[..., None]


def glow_disc():
    """White; alpha 255 (1 - r/32)^2 from the disc centre."""
    y, x = np.mgrid[0:64, 0:64].astype(np.float64) + 0.5
    r = np.hypot(x - 32, y - 32)
    a = np.clip(1 - r / 32, 0, 1) ** 2
    p = np.zeros((64, 64, 4), np.float32)
    p[..., 0] = p[..., 1] = p[..., 2] = p[..., 3] = a
    return p


def big_star():
    surf, ctx = new_surface(CELL, CELL)
    g = cairo.RadialGradient(64, 64, 0, 64, 64, 40)
    g.add_color_stop_rgba(0, 1, 0.95, 0.8, 0.5)
    g.add_color_stop_rgba(1, 1, 0.95, 0.8, 0)
    ctx.set_source(g)
    ctx.paint()
    four_star_path(ctx, 64, 64, [58, 44], None, 10, -math.pi / 2)
    g = cairo.RadialGradient(60, 58, 2, 64, 64, 60)
    g.add_color_stop_rgb(0, *hexc("#fffbee")[:3])
    g.add_color_stop_rgb(0.6, *hexc("#ffe8b8")[:3])
    g.add_color_stop_rgb(1, *hexc("#e8c47a")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*hexc("#a0782a")[:3])
    ctx.set_line_width(2.5)
    ctx.stroke()
    return surface_premul(surf)
