# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The penguin hero, drawn as vectors in a frame whose origin is the middle
of the ground line under its feet; one unit is one atlas pixel."""

import math
from dataclasses import dataclass

import cairo

from common import INK, hexc, star_path

OUTLINE = 6.0
BODY_CENTRE = (0.0, -128.0)
# The near flipper hangs from the front edge of the body, well below the
# beak, so that raised it passes under the chin instead of out of the mouth.
FAR_SHOULDER = (-74.0, -140.0)
NEAR_SHOULDER = (82.0, -98.0)
FAR_LENGTH = 112.0
NEAR_LENGTH = 88.0
# degrees each mandible turns when the beak is wide open; the lower one
# moves little so a raised near flipper clears the chin
UPPER_OPEN = 22.0
LOWER_OPEN = 15.0


@dataclass
class Pose:
    eyes: str = "open"  # open, closed, happy, crossed
    pupil: tuple = (4.0, 0.0)
    beak_open: float = 0.0  # 0 closed .. 1 wide
    back_flipper: float = 14.0  # degrees out from hanging
    front_flipper: float = 14.0
    hat_tilt: float = 0.0
    squash: float = 0.0  # >0 wider and lower (landing), <0 stretched
    holding_bauble: bool = False


def _body_path(ctx):
    ctx.save()
    ctx.translate(0, -124)
    ctx.scale(100, 124)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def flipper_tip(shoulder, angle, side, length):
    a = math.radians(angle)
    return shoulder[0] + side * length * math.sin(a), shoulder[1] + length * math.cos(a)


def _flipper(ctx, shoulder, angle, side, L):
    """side -1: the far (left) flipper, +1 the near (right) one."""
    ctx.save()
    ctx.translate(*shoulder)
    ctx.rotate(math.radians(-angle * side))
    w = 44.0
    ctx.move_to(-w / 2, 0)
    ctx.curve_to(-w / 2, -w * 0.55, w / 2, -w * 0.55, w / 2, 0)
    ctx.curve_to(w / 2 + 4, L * 0.45, w * 0.25, L * 0.9, side * 6, L)
    ctx.curve_to(-w * 0.3, L * 0.88, -w / 2 - 4, L * 0.45, -w / 2, 0)
    ctx.close_path()
    g = cairo.LinearGradient(-w / 2, 0, w / 2, 0)
    g.add_color_stop_rgb(0, *hexc("#222a48")[:3])
    g.add_color_stop_rgb(1, *hexc("#3a4a74")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    ctx.restore()


def _foot(ctx, x, y, rot):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(rot))
    ctx.move_to(-30, 4)
    ctx.curve_to(-32, -14, 26, -16, 38, 0)
    ctx.curve_to(40, 8, 34, 12, 26, 10)
    ctx.curve_to(18, 15, 8, 12, 0, 13)
    ctx.curve_to(-10, 15, -30, 14, -30, 4)
    ctx.close_path()
    g = cairo.LinearGradient(0, -14, 0, 14)
    g.add_color_stop_rgb(0, *hexc("#ffb347")[:3])
    g.add_color_stop_rgb(1, *hexc("#e8701a")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    ctx.restore()


def _eye(ctx, x, y, pose, scale):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, 1.0)
    ctx.set_line_width(7)
    ctx.set_source_rgb(*INK)
    if pose.eyes == "open":
        ctx.save()
        ctx.scale(17, 21)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(4)
        ctx.stroke()
        px, py = pose.pupil
        ctx.arc(px, py + 2, 11.5, 0, 2 * math.pi)
        ctx.set_source_rgb(*hexc("#141833")[:3])
        ctx.fill()
        ctx.arc(px + 4, py - 3, 4.2, 0, 2 * math.pi)
        ctx.arc(px - 3.5, py + 6, 1.8, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    elif pose.eyes == "closed":
        ctx.move_to(-15, 2)
        ctx.curve_to(-8, 12, 8, 12, 15, 2)
        ctx.stroke()
    elif pose.eyes == "happy":
        ctx.move_to(-15, 6)
        ctx.curve_to(-9, -12, 9, -12, 15, 6)
        ctx.stroke()
    else:  # crossed out
        ctx.set_line_width(6.5)
        for a, b in (((-12, -12), (12, 12)), ((-12, 12), (12, -12))):
            ctx.move_to(*a)
            ctx.line_to(*b)
        ctx.stroke()
    ctx.restore()


def _beak(ctx, pose):
    bx, by = 72.0, -160.0
    o = pose.beak_open
    ctx.save()
    ctx.set_line_width(5)
    if o > 0:
        # the open mouth: a rounded, outlined opening between the two
        # mandibles, its far edge bulging out instead of a straight cut
        def on(angle, x, y):
            a = math.radians(angle)
            return bx + x * math.cos(a) - y * math.sin(a), by + x * math.sin(a) + y * math.cos(a)

        up, lo = -UPPER_OPEN * o, LOWER_OPEN * o
        ctx.move_to(*on(up, -4, 2))
        ctx.curve_to(*on(up, 14, 3), *on(up, 30, 3), *on(up, 40, 2))
        ux, uy = on(up, 40, 2)
        lx, ly = on(lo, 34, 3)
        mx, my = (ux + lx) / 2 + 7 * o, (uy + ly) / 2
        ctx.curve_to(ux + 4, uy + 6 * o, mx, my - 8 * o, mx, my)
        ctx.curve_to(mx, my + 8 * o, lx + 4, ly - 4 * o, lx, ly)
        ctx.curve_to(*on(lo, 24, 4), *on(lo, 10, 3), *on(lo, -4, 4))
        ctx.close_path()
        mouth = ctx.copy_path()
        g = cairo.LinearGradient(bx, by - 10, bx + 30, by + 20)
        g.add_color_stop_rgb(0, *hexc("#4a0a18")[:3])
        g.add_color_stop_rgb(1, *hexc("#a01c34")[:3])
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        ctx.save()
        ctx.translate(*on(lo, 24, 6))
        ctx.rotate(math.radians(lo))
        ctx.scale(14, 8 * o + 3)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(*hexc("#f07088")[:3])
        ctx.fill()
        ctx.restore()
        ctx.new_path()
        ctx.append_path(mouth)
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(4.5)
        ctx.stroke()
    # lower mandible
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(math.radians(LOWER_OPEN * o))
    ctx.move_to(-6, 0)
    ctx.curve_to(14, 4, 34, 4, 42, 1)
    ctx.curve_to(34, 12, 12, 15, -4, 10)
    ctx.close_path()
    ctx.set_source_rgb(*hexc("#e06a16")[:3])
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.stroke()
    ctx.restore()
    # upper mandible
    ctx.save()
    ctx.translate(bx, by)
    ctx.rotate(math.radians(-UPPER_OPEN * o))
    ctx.move_to(-8, -14)
    ctx.curve_to(12, -20, 38, -12, 48, 1)
    ctx.curve_to(30, 4, 10, 4, -6, 3)
    ctx.close_path()
    g = cairo.LinearGradient(0, -18, 0, 4)
    g.add_color_stop_rgb(0, *hexc("#ffc04a")[:3])
    g.add_color_stop_rgb(1, *hexc("#f08a1c")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.stroke()
    ctx.restore()
    ctx.restore()


def _hat(ctx, tilt):
    ctx.save()
    ctx.translate(0, -236)
    ctx.rotate(math.radians(tilt))
    # red cone flopping back to the left
    ctx.move_to(-82, 12)
    ctx.curve_to(-96, -18, -110, -28, -128, -18)
    ctx.curve_to(-112, -70, -50, -104, 4, -98)
    ctx.curve_to(52, -92, 82, -44, 84, 14)
    ctx.close_path()
    g = cairo.LinearGradient(-60, -100, 60, 10)
    g.add_color_stop_rgb(0, *hexc("#e8323c")[:3])
    g.add_color_stop_rgb(0.55, *hexc("#c8141f")[:3])
    g.add_color_stop_rgb(1, *hexc("#8a0a14")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    # highlight fold
    ctx.move_to(-40, -60)
    ctx.curve_to(-10, -86, 30, -84, 50, -56)
    ctx.set_source_rgba(1, 0.7, 0.7, 0.35)
    ctx.set_line_width(7)
    ctx.stroke()
    # fur band
    ctx.move_to(-92, 6)
    ctx.curve_to(-60, -18, 60, -18, 94, 4)
    ctx.curve_to(98, 20, 96, 30, 90, 36)
    ctx.curve_to(56, 14, -56, 14, -90, 38)
    ctx.curve_to(-98, 30, -98, 16, -92, 6)
    ctx.close_path()
    g = cairo.LinearGradient(0, -14, 0, 36)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(1, *hexc("#c9d6ea")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    # pompom
    px, py = -130, -16
    for dx, dy, r in ((0, 0, 25), (-10, -9, 13), (10, -10, 13), (-12, 10, 12), (12, 10, 12)):
        ctx.new_sub_path()
        ctx.arc(px + dx, py + dy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(px - 8, py - 10, 2, px, py, 30)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(1, *hexc("#c4d2e8")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()
    # cover the inner outline seams of the pompom with a fill
    ctx.arc(px, py, 21, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def draw_red_bauble(ctx, cx, cy, r):
    """The red bauble with a gold band the penguin carries on the title."""
    ctx.save()
    # hanger and cap
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(r * 0.09)
    ctx.arc(cx, cy - r * 1.2, r * 0.16, 0, 2 * math.pi)
    ctx.stroke()
    ctx.rectangle(cx - r * 0.26, cy - r * 1.12, r * 0.52, r * 0.26)
    g = cairo.LinearGradient(cx - r * 0.26, 0, cx + r * 0.26, 0)
    g.add_color_stop_rgb(0, *hexc("#a87a20")[:3])
    g.add_color_stop_rgb(0.4, *hexc("#ffe9a0")[:3])
    g.add_color_stop_rgb(1, *hexc("#b8862a")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(r * 0.07)
    ctx.stroke()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05)
    g.add_color_stop_rgb(0, *hexc("#ff6a6a")[:3])
    g.add_color_stop_rgb(0.5, *hexc("#d8182a")[:3])
    g.add_color_stop_rgb(1, *hexc("#6a0612")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, 0.36)
    ctx.set_line_width(r * 0.5)
    ctx.arc(0, 0, r, 0, math.pi)
    g = cairo.LinearGradient(-r, 0, r, 0)
    g.add_color_stop_rgb(0, *hexc("#9a6a10")[:3])
    g.add_color_stop_rgb(0.35, *hexc("#ffe07a")[:3])
    g.add_color_stop_rgb(1, *hexc("#a8761a")[:3])
    ctx.set_source(g)
    ctx.stroke()
    ctx.restore()
    ctx.restore()
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(r * 0.07)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx - r * 0.38, cy - r * 0.42)
    ctx.rotate(-0.6)
    ctx.scale(r * 0.3, r * 0.17)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.75)
    ctx.fill()
    ctx.restore()


def draw_penguin(ctx, pose):
    """Draws the penguin with its feet on y = 0 around x = 0, facing right."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    sq = pose.squash
    ctx.scale(1 + sq, 1 - sq)

    _flipper(ctx, FAR_SHOULDER, pose.back_flipper, -1, FAR_LENGTH)

    # body
    _body_path(ctx)
    g = cairo.RadialGradient(34, -190, 10, 0, -124, 150)
    g.add_color_stop_rgb(0, *hexc("#4a5c8c")[:3])
    g.add_color_stop_rgb(0.55, *hexc("#26304f")[:3])
    g.add_color_stop_rgb(1, *hexc("#121733")[:3])
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # white belly and face, shifted towards the way it looks
    ctx.save()
    ctx.translate(24, -90)
    ctx.scale(72, 94)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.new_sub_path()
    ctx.save()
    ctx.translate(38, -172)
    ctx.scale(60, 46)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    g = cairo.RadialGradient(50, -150, 20, 30, -120, 150)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(0.6, *hexc("#eef3fa")[:3])
    g.add_color_stop_rgb(1, *hexc("#b8c6dc")[:3])
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()
    _body_path(ctx)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(OUTLINE)
    ctx.stroke()

    # blush first: the near flipper and the beak lie over it, never under it
    for cx, cy, rx in ((-2, -146, 13), (78, -136, 9)):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, 8)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*hexc("#ff7d93", 0.55))
        ctx.fill()

    if pose.holding_bauble:
        # it hangs from the tip of the near flipper
        tx, ty = flipper_tip(NEAR_SHOULDER, pose.front_flipper, 1, NEAR_LENGTH - 8)
        draw_red_bauble(ctx, tx, ty + 62, 44)
    _flipper(ctx, NEAR_SHOULDER, pose.front_flipper, 1, NEAR_LENGTH)

    _eye(ctx, 14, -180, pose, 0.9)
    _eye(ctx, 58, -178, pose, 0.8)
    _beak(ctx, pose)

    _foot(ctx, -32, -4, 0)
    _foot(ctx, 36, -2, 4)

    _hat(ctx, pose.hat_tilt)
    ctx.restore()


def draw_daze_stars(ctx, cx, cy, phase):
    """Little stars circling over a knocked-out head."""
    for i in range(3):
        t = phase + i * 2 * math.pi / 3
        x, y = cx + 70 * math.cos(t), cy + 18 * math.sin(t)
        r = 15 + 4 * math.sin(t)
        star_path(ctx, x, y, r, r * 0.45, 5, -math.pi / 2 + t * 0.3)
        ctx.set_source_rgb(*hexc("#ffe27a")[:3])
        ctx.fill_preserve()
        ctx.set_source_rgb(*INK)
        ctx.set_line_width(3.5)
        ctx.stroke()
