# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Day pictures 13 to 25, ending with Christmas Eve and Christmas morning."""

import math

import cairo

from common import star_path
from days_early import FIR_NIGHT, LIGHTS
from scene_kit import H, W, Scene, gingerbread_man, mix, rgb

PRESENTS = [("#d81e2c", "#f2d04a"), ("#2a6ad8", "#f4f4f4"), ("#2f9a48", "#e0242e"), ("#f2bc2a", "#d81e2c"),
            ("#7a2cc0", "#f2d04a"), ("#f4f0e8", "#2f9a48")]


def present(s, x, base, w, h, box, ribbon):
    ctx = s.ctx
    s.shadow(x + w / 2, base, w * 0.7, 5)
    ctx.rectangle(x, base - h, w, h)
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, *mix(box, "#ffffff", 0.15))
    g.add_color_stop_rgb(1, *mix(box, "#000000", 0.3))
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(x + w * 0.42, base - h, w * 0.16, h)
    ctx.rectangle(x, base - h * 0.6, w, h * 0.14)
    ctx.set_source_rgb(*rgb(ribbon))
    ctx.fill()
    for side in (-1, 1):
        ctx.move_to(x + w / 2, base - h)
        ctx.curve_to(x + w / 2 + side * w * 0.3, base - h - h * 0.4, x + w / 2 + side * w * 0.4, base - h - h * 0.05,
                     x + w / 2, base - h)
    ctx.set_source_rgb(*mix(ribbon, "#000000", 0.1))
    ctx.fill()


def sleigh(s, sx, sy):
    """A red sleigh whose body stands on gold brackets joined to one runner
    that curls up into the front, resting on the snow at sy + 34."""
    ctx = s.ctx
    ground = sy + 34
    s.shadow(sx + 140, ground + 4, 170, 9, 0.45)
    gold, gold_dark = rgb("#f2c84a"), rgb("#9a6a1a")
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def runner_path():
        ctx.move_to(sx - 14, ground - 10)
        ctx.curve_to(sx - 10, ground - 1, sx - 4, ground, sx + 8, ground)
        ctx.line_to(sx + 250, ground)
        ctx.curve_to(sx + 296, ground, sx + 304, sy - 18, sx + 282, sy - 44)
        ctx.curve_to(sx + 272, sy - 56, sx + 256, sy - 50, sx + 262, sy - 38)
        for x0, x1 in ((sx + 34, sx + 28), (sx + 128, sx + 128), (sx + 214, sx + 220)):
            ctx.move_to(x0, sy + 8)
            ctx.curve_to(x0 - 6, sy + 18, x1 + 6, ground - 10, x1, ground)

    # the runner and brackets, drawn dark then gold for a little depth
    runner_path()
    ctx.set_source_rgb(*gold_dark)
    ctx.set_line_width(10)
    ctx.stroke()
    runner_path()
    ctx.set_source_rgb(*gold)
    ctx.set_line_width(6)
    ctx.stroke()
    # body: a tall curled back, the seat, and a bow sweeping up to the curl
    ctx.move_to(sx + 6, sy - 86)
    ctx.curve_to(sx - 18, sy - 84, sx - 22, sy - 58, sx - 6, sy - 54)
    ctx.curve_to(sx - 4, sy - 24, sx + 2, sy + 12, sx + 24, sy + 12)
    ctx.line_to(sx + 236, sy + 12)
    ctx.curve_to(sx + 262, sy + 12, sx + 276, sy - 14, sx + 270, sy - 40)
    ctx.curve_to(sx + 256, sy - 30, sx + 240, sy - 16, sx + 218, sy - 14)
    ctx.line_to(sx + 36, sy - 14)
    ctx.curve_to(sx + 24, sy - 14, sx + 22, sy - 40, sx + 24, sy - 66)
    ctx.curve_to(sx + 26, sy - 80, sx + 18, sy - 88, sx + 6, sy - 86)
    ctx.close_path()
    g = cairo.LinearGradient(0, sy - 86, 0, sy + 12)
    g.add_color_stop_rgb(0, *rgb("#e8362e"))
    g.add_color_stop_rgb(1, *rgb("#7a1014"))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("#5a0a10"))
    ctx.set_line_width(2)
    ctx.stroke()
    # gold trim along the side
    ctx.set_source_rgb(*gold)
    ctx.set_line_width(3)
    ctx.move_to(sx + 8, sy + 2)
    ctx.line_to(sx + 238, sy + 2)
    ctx.curve_to(sx + 256, sy + 2, sx + 264, sy - 14, sx + 264, sy - 30)
    ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.set_line_join(cairo.LINE_JOIN_MITER)


def day13_sledding(seed):
    s = Scene(seed)
    s.sky([(0, "#1e5cc0"), (0.45, "#5a9ae0"), (0.8, "#b8d4f0"), (1, "#d8e6f4")])
    s.glow(640, 40, 120, "#fffbe8", 0.6)
    s.clouds(4, 90, 210, lit="#ffffff", shade="#a0b8e0", alpha=0.75, x0=380, size=0.9)
    s.mountains(s.ridge_points(360, 50, 0.5), "#7a9ad0", "#a8c0e4", snow="#ffffff", snow_depth=36, shade="#b0c4e8")
    slope = [(-20, 200), (100, 210), (220, 250), (360, 330), (520, 430), (700, 500), (980, 530)]
    s.fill_poly(slope + [(980, 660), (-20, 660)], "#ffffff", "#b0c4e8", 200, 640)
    s.house(96, 218, 110, 64, wall="#9a8e80", roof="#4a3a3a", windows=2, smoke=True, snow="#ffffff", style="stone",
            lit=None)
    s.drift(96, 206, 218, "#ffffff", "#d0dcf0", 6)
    for x, b, h in ((30, 220, 170), (250, 262, 120)):
        s.fir(x, b, h, dark="#1a4a3a", light="#4a8a6a", snow="#ffffff", trunk="#7a4a30", shape="pine")
    s.bare_tree(300, 292, 90, colour="#4a3a3a", snow="#ffffff")
    for x, b, h in ((900, 560, 170), (950, 580, 130)):
        s.fir(x, b, h, dark="#1a4a3a", light="#4a8a6a", snow="#ffffff")
    ctx = s.ctx
    # sled tracks down the slope
    for off in (0, 14, 60, 74):
        ctx.move_to(200, 250 + off * 0.3)
        ctx.curve_to(400, 360 + off, 600, 470 + off * 0.5, 980, 560 + off * 0.4)
        ctx.set_source_rgba(0.55, 0.55, 0.8, 0.35)
        ctx.set_line_width(2.5)
        ctx.stroke()
    for x, y, rot, coat, hat in ((260, 282, 0.45, "#d8202a", "#2a5ad8"), (700, 508, 0.18, "#2a7ad8", "#f2bc2a"),
                                 (760, 580, 0.1, "#2f9a48", "#d8202a")):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rot)
        ctx.scale(1.3, 1.3)
        ctx.rectangle(-30, -8, 66, 8)
        ctx.set_source_rgb(*rgb("#8a4a20"))
        ctx.fill()
        ctx.set_line_width(3)
        ctx.move_to(-32, 2)
        ctx.line_to(40, 2)
        ctx.curve_to(50, 2, 50, -10, 42, -12)
        ctx.set_source_rgb(*rgb("#3a2a20"))
        ctx.stroke()
        s.person(-6, -6, 52, coat=coat, hat=hat, arms=0.9, scarf="#ffffff", sitting=True)
        ctx.restore()
    s.person(620, 478, 64, coat="#c03aa0", hat="#f4f4f4", arms=0.2, scarf="#ffd04a")
    s.person(810, 520, 60, coat="#e0a030", hat="#2a5ad8", arms=1.0, scarf="#d8202a")
    return s.finish(vignette=0.2, glints=1200)


def day14_lighthouse(seed):
    s = Scene(seed)
    s.sky([(0, "#2a2a6a"), (0.35, "#7a4a8a"), (0.52, "#e0705a"), (0.62, "#ffb060"), (1, "#ffd08a")], y1=400)
    s.glow(560, 390, 160, "#ffc070", 0.7)
    s.clouds(5, 150, 300, lit="#ffb080", shade="#6a3a6a", alpha=0.7, size=1.3)
    s.stars(25, 90, 0.5, twinkles=1)
    ctx = s.ctx
    ctx.arc(560, 396, 36, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#fff0c0"))
    ctx.fill()
    # the beam sweeping out over the sea
    ctx.move_to(170, 118)
    ctx.line_to(980, 20)
    ctx.line_to(980, 210)
    ctx.close_path()
    g = cairo.LinearGradient(170, 0, 980, 0)
    g.add_color_stop_rgba(0, 1, 0.95, 0.7, 0.45)
    g.add_color_stop_rgba(1, 1, 0.95, 0.7, 0)
    ctx.set_source(g)
    ctx.fill()
    # sea
    ctx.rectangle(0, 400, W, H)
    g = cairo.LinearGradient(0, 400, 0, H)
    g.add_color_stop_rgb(0, *rgb("#8a5a7a"))
    g.add_color_stop_rgb(0.3, *rgb("#3a3a6a"))
    g.add_color_stop_rgb(1, *rgb("#141a3a"))
    ctx.set_source(g)
    ctx.fill()
    for _ in range(200):
        x, y = s.rng.uniform(0, W), s.rng.uniform(404, H)
        ctx.rectangle(x, y, s.rng.uniform(10, 50), 1.5)
        ctx.set_source_rgba(0.6, 0.7, 1, s.rng.uniform(0.1, 0.35))
        ctx.fill()
    for k in range(36):
        w = 20 + k * 3
        ctx.rectangle(560 - w / 2 + s.rng.normal(0, 6), 404 + k * 6, w, 2)
        ctx.set_source_rgba(1, 0.8, 0.5, 0.45 - k * 0.011)
        ctx.fill()
    # a ship with lit portholes passing at the horizon
    ctx.move_to(690, 386)
    ctx.line_to(880, 386)
    ctx.line_to(866, 404)
    ctx.line_to(704, 404)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#141a34"))
    ctx.fill()
    ctx.rectangle(740, 366, 90, 20)
    ctx.rectangle(770, 346, 18, 22)
    ctx.fill()
    for k in range(7):
        s.window(712 + k * 22, 392, 5, 5, "#ffd070", bars=False, glow=0.3)
    for k in range(4):
        s.window(748 + k * 20, 372, 6, 6, "#ffd070", bars=False, glow=0.25)
    s.garland_lights([(700, 386), (779, 330), (872, 386)], LIGHTS, spacing=9, r=1.6, glow=0.3)
    for k in range(30):
        ctx.rectangle(700 + s.rng.uniform(0, 170), 408 + k * 3, s.rng.uniform(8, 30), 1.4)
        ctx.set_source_rgba(1, 0.85, 0.5, 0.3 - k * 0.009)
        ctx.fill()
    # ice floes at the right
    for x, y, w in ((640, 520, 130), (800, 470, 90), (760, 590, 180), (900, 540, 80)):
        s.fill_poly([(x, y), (x + w * 0.2, y - 10), (x + w * 0.8, y - 12), (x + w, y), (x + w * 0.7, y + 10),
                     (x + w * 0.1, y + 8)], "#f0f4ff", "#9aa8d8")
    # rocks and the lighthouse at the left
    s.fill_poly([(-20, 480), (30, 430), (90, 440), (150, 420), (240, 436), (310, 450), (360, 500), (330, 540),
                 (-20, 560)], "#4a4a5e", "#24243a")
    s.fill_poly([(-20, 470), (40, 400), (120, 380), (230, 384), (300, 410), (350, 460), (300, 452), (250, 470),
                 (200, 450), (150, 474), (90, 456), (40, 480), (-20, 486)], "#eef2ff", "#9aa4cc")
    for x, y, w in ((60, 500, 40), (180, 494, 50), (280, 510, 36)):
        s.fill_poly([(x, y), (x + w * 0.3, y - 10), (x + w, y - 4), (x + w * 0.8, y + 8)], "#f0f4ff", "#b8c0e0")
    x, base, top = 170, 392, 130
    ctx.move_to(x - 36, base)
    ctx.line_to(x - 22, top)
    ctx.line_to(x + 22, top)
    ctx.line_to(x + 36, base)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f4f0e8"))
    ctx.fill()
    for k in range(3):
        y0 = base - (k + 0.5) * (base - top) / 3.2
        ctx.move_to(x - 36 + (base - y0) * 14 / 262, y0)
        ctx.line_to(x + 36 - (base - y0) * 14 / 262, y0)
        ctx.line_to(x + 36 - (base - y0 + 34) * 14 / 262, y0 - 34)
        ctx.line_to(x - 36 + (base - y0 + 34) * 14 / 262, y0 - 34)
        ctx.close_path()
        ctx.set_source_rgb(*rgb("#c8202a"))
        ctx.fill()
    ctx.rectangle(x - 30, top - 6, 60, 8)
    ctx.set_source_rgb(*rgb("#2a2a3a"))
    ctx.fill()
    ctx.rectangle(x - 18, top - 40, 36, 34)
    ctx.set_source_rgb(*rgb("#fff2b0"))
    ctx.fill()
    ctx.move_to(x - 24, top - 40)
    ctx.line_to(x, top - 64)
    ctx.line_to(x + 24, top - 40)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#c8202a"))
    ctx.fill()
    s.glow(x, top - 23, 90, "#ffe8a0", 1.0)
    s.house(246, 404, 84, 50, wall="#e8e0d0", roof="#2a1a20", windows=2, door=False, smoke=True, trim="#c8202a")
    return s.finish()


def day15_cabin(seed):
    s = Scene(seed)
    s.sky([(0, "#1a1c34"), (0.5, "#2e3050"), (1, "#4a4868")])
    s.clouds(8, 20, 300, lit="#4a4a6a", shade="#26283e", alpha=0.6, size=1.8)
    s.forest(420, -20, 980, 34, 60, 110, "#1e2a40", "#34405a", "#8a94b0", shape="spruce")
    s.fog(380, 440, "#5a5a78", 0.4)
    s.snowbank(s.smooth_line(440, [(10, 0.01, 0), (5, 0.03, 1)]), "#b8bcd8", "#6a6e98")
    for x, b, h in ((30, 470, 330), (150, 450, 250), (290, 440, 200)):
        s.fir(x, b, h, dark="#0e2220", light="#2a4a44", snow="#d8dcf0", shape="spruce")
    ctx = s.ctx
    # log cabin at the lower right
    x, base, w, h = 640, 590, 280, 130
    s.shadow(x + w / 2, base, w * 0.7, 12)
    for k in range(int(h / 16)):
        y = base - (k + 1) * 16
        ctx.rectangle(x, y, w, 16)
        g = cairo.LinearGradient(0, y, 0, y + 16)
        g.add_color_stop_rgb(0, *rgb("#8a5a34"))
        g.add_color_stop_rgb(1, *rgb("#4a2a18"))
        ctx.set_source(g)
        ctx.fill()
        for ex in (x - 6, x + w - 6):
            ctx.arc(ex + 6, y + 8, 8, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb("#c8945a"))
            ctx.fill()
    s.house(x, base - h + 1, w, 1, wall="#4a2a18", roof="#2a1a14", windows=0, door=False, roof_h=100,
            chimney=True, smoke=True)
    s.window(x + 30, base - 96, 54, 50, "#ffc860")
    s.window(x + w - 84, base - 96, 54, 50, "#ffc860")
    ctx.rectangle(x + w / 2 - 26, base - 94, 52, 94)
    ctx.set_source_rgb(*rgb("#3a1e10"))
    ctx.fill()
    ctx.rectangle(x + w / 2 - 20, base - 88, 40, 40)
    ctx.set_source_rgb(*rgb("#ffc860"))
    ctx.fill()
    s.glow(x + w / 2, base - 60, 100, "#ffa040", 0.5)
    # footprints up to the door
    for k in range(14):
        px = 560 + k * 7 + 8 * math.sin(k)
        py = 640 - k * 4.2
        ctx.save()
        ctx.translate(px + (4 if k % 2 else -4), py)
        ctx.scale(4, 2.4)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(0.35, 0.4, 0.7, 0.45)
        ctx.fill()
    s.fir(950, 600, 220, dark="#0e2220", light="#2a4a44", snow="#d8dcf0", shape="spruce")
    s.snowfall(1100, 140, 0.9)
    return s.finish()


def day16_windmill(seed):
    s = Scene(seed)
    s.sky([(0, "#3a5aa0"), (0.4, "#c8a0c8"), (0.65, "#ffb88a"), (0.8, "#ffe0a0"), (1, "#ffe0a0")])
    s.glow(640, 420, 200, "#ffd890", 0.6)
    ctx = s.ctx
    ctx.arc(640, 430, 40, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#fff4d0"))
    ctx.fill()
    s.snowbank(s.smooth_line(420, [(10, 0.006, 0), (4, 0.03, 1)]), "#f8e8e8", "#c8b8d8")
    # windmill at the upper left
    x, base = 170, 420
    ctx.move_to(x - 60, base)
    ctx.line_to(x - 36, base - 200)
    ctx.line_to(x + 36, base - 200)
    ctx.line_to(x + 60, base)
    ctx.close_path()
    g = cairo.LinearGradient(x - 60, 0, x + 60, 0)
    g.add_color_stop_rgb(0, *rgb("#6a5a6a"))
    g.add_color_stop_rgb(1, *rgb("#3a2a3a"))
    ctx.set_source(g)
    ctx.fill()
    ctx.move_to(x - 46, base - 196)
    ctx.curve_to(x - 40, base - 250, x + 40, base - 250, x + 46, base - 196)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f4f0f4"))
    ctx.fill()
    s.window(x - 12, base - 120, 24, 30, "#ffc860")
    ctx.rectangle(x - 14, base - 50, 28, 50)
    ctx.set_source_rgb(*rgb("#2a1a20"))
    ctx.fill()
    hub = (x, base - 210)
    for k in range(4):
        a = 0.35 + k * math.pi / 2
        ctx.save()
        ctx.translate(*hub)
        ctx.rotate(a)
        ctx.rectangle(-4, 0, 8, 170)
        ctx.set_source_rgb(*rgb("#3a2a2a"))
        ctx.fill()
        ctx.rectangle(6, 30, 32, 140)
        ctx.set_source_rgba(*rgb("#f4ece0"), 0.9)
        ctx.fill()
        for j in range(6):
            ctx.rectangle(6, 30 + j * 24, 32, 2)
            ctx.set_source_rgb(*rgb("#6a5a5a"))
            ctx.fill()
        ctx.restore()
    ctx.arc(*hub, 9, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#2a1a1a"))
    ctx.fill()
    # fields with a fence and a farmhouse at the right
    s.snowbank(s.smooth_line(500, [(16, 0.005, 2), (6, 0.02, 0)]), "#fff0f0", "#b0a8d0")
    for k in range(13):
        fx = 600 + k * 30
        fy = 520 + k * 4
        ctx.rectangle(fx, fy - 40, 6, 44)
        ctx.set_source_rgb(*rgb("#4a3030"))
        ctx.fill()
        ctx.rectangle(fx - 1, fy - 42, 8, 4)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    ctx.set_line_width(3)
    for dy in (-30, -16):
        ctx.move_to(600, 520 + dy)
        ctx.line_to(966, 568 + dy)
    ctx.set_source_rgb(*rgb("#4a3030"))
    ctx.stroke()
    s.bare_tree(330, 424, 150, colour="#4a3040", snow="#fff4f4")
    s.bare_tree(560, 500, 120, colour="#4a3040", snow="#fff4f4", lean=-0.1)
    s.house(770, 506, 150, 96, wall="#8a5a3a", roof="#3a2a30", windows=2, snow="#fff4f4", style="barn",
            trim="#f4e8d8")
    s.snowbank(s.smooth_line(610, [(6, 0.02, 1)]), "#fff8f8", "#c8c0e0")
    s.snowfall(30, 0, 0.5)
    return s.finish(vignette=0.25, warmth=0.03)


def day17_bridge(seed):
    s = Scene(seed)
    s.sky([(0, "#0e2a5a"), (0.55, "#2a5a94"), (1, "#6a9ac4")], y1=420)
    s.stars(40, 120, 0.6, twinkles=3)
    ctx = s.ctx
    # town behind, at the left
    x = -10
    for i in range(5):
        w, h = s.rng.uniform(60, 80), s.rng.uniform(120, 200)
        ctx.move_to(x, 330)
        ctx.line_to(x, 330 - h)
        ctx.line_to(x + w / 2, 330 - h - 30)
        ctx.line_to(x + w, 330 - h)
        ctx.line_to(x + w, 330)
        ctx.close_path()
        ctx.set_source_rgb(*mix(["#6a4a5a", "#4a5a7a", "#7a5a4a"][i % 3], "#101a40", 0.4))
        ctx.fill()
        for r in range(3):
            if s.rng.random() < 0.8:
                s.window(x + w * 0.3, 330 - h + 20 + r * 40, w * 0.35, 20, "#ffc866", bars=False, glow=0.3)
        x += w
    # frozen river
    ctx.rectangle(0, 420, W, H)
    g = cairo.LinearGradient(0, 420, 0, H)
    g.add_color_stop_rgb(0, *rgb("#8a9ad0"))
    g.add_color_stop_rgb(1, *rgb("#4a5a98"))
    ctx.set_source(g)
    ctx.fill()
    s.fill_poly([(-20, 330), (300, 336), (420, 380), (460, 430), (-20, 450)], "#e0e8ff", "#9aa8d8")
    s.fill_poly([(560, 430), (620, 400), (700, 390), (980, 380), (980, 500), (560, 470)], "#e0e8ff", "#9aa8d8")
    # the stone bridge in three arches
    ctx.move_to(-20, 330)
    ctx.line_to(980, 330)
    ctx.line_to(980, 470)
    for k in range(3, -1, -1):
        cx = 120 + k * 250
        ctx.line_to(cx + 110, 470)
        ctx.arc_negative(cx, 470, 110, 0, math.pi)
    ctx.line_to(-20, 470)
    ctx.close_path()
    g = cairo.LinearGradient(0, 330, 0, 470)
    g.add_color_stop_rgb(0, *rgb("#7a7288"))
    g.add_color_stop_rgb(1, *rgb("#3a3450"))
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(-20, 318, 1000, 16)
    ctx.set_source_rgb(*rgb("#f0f4ff"))
    ctx.fill()
    for k in range(40):
        ctx.rectangle(k * 26, 300, 6, 20)
        ctx.set_source_rgb(*rgb("#5a5268"))
        ctx.fill()
    # lanterns at both ends
    for x in (70, 250, 700, 880):
        ctx.rectangle(x - 3, 240, 6, 80)
        ctx.set_source_rgb(0.1, 0.1, 0.14)
        ctx.fill()
        ctx.rectangle(x - 10, 222, 20, 22)
        ctx.set_source_rgb(*rgb("#ffe0a0"))
        ctx.fill()
        s.glow(x, 233, 80, "#ffb050", 0.7)
    s.garland_lights(s.sag(70, 236, 250, 236, 22), LIGHTS)
    s.garland_lights(s.sag(700, 236, 880, 236, 22), LIGHTS)
    # a couple walking on the ice at the right
    s.person(760, 560, 70, coat="#c0303a", hat="#f4f4f4", arms=0.1, scarf="#ffffff")
    s.person(800, 565, 76, coat="#2a4a8a", hat="#c0303a", arms=0.1, scarf="#f2bc2a")
    s.fog(450, 540, "#a8c0e0", 0.45, patchy=0.6)
    return s.finish()


def day18_owl(seed):
    s = Scene(seed)
    # a frosty night: green-grey moonlight and hoar mist over the wood
    s.sky([(0, "#06161c"), (0.6, "#15383e"), (1, "#3a6a68")])
    s.stars(70, 300, 0.7, twinkles=3)
    s.moon(170, 150, 90, colour="#f0fff4", halo=0.7)
    s.apply_glows()  # the owl sits in front of the moon's halo, not inside it
    s.forest(520, -20, 980, 30, 80, 150, "#0a2226", "#1e4446", "#a8d0cc", shape="spruce")
    s.fog(470, 540, "#7aa8a4", 0.4, patchy=0.6)
    s.snowbank(s.smooth_line(560, [(10, 0.01, 0)]), "#c4e4e0", "#6a9896")
    ctx = s.ctx
    # the branch from the left edge
    ctx.move_to(-20, 300)
    ctx.curve_to(100, 290, 200, 300, 330, 282)
    ctx.set_line_width(22)
    ctx.set_source_rgb(*rgb("#3a2a24"))
    ctx.stroke()
    ctx.move_to(-20, 290)
    ctx.curve_to(100, 280, 200, 290, 330, 272)
    ctx.set_line_width(8)
    ctx.set_source_rgb(*rgb("#f4f6ff"))
    ctx.stroke()
    # the owl
    ox, oy = 200, 286
    ctx.save()
    ctx.translate(ox, oy - 70)
    ctx.scale(48, 72)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    g = cairo.RadialGradient(ox - 10, oy - 100, 5, ox, oy - 70, 80)
    g.add_color_stop_rgb(0, *rgb("#c8a078"))
    g.add_color_stop_rgb(1, *rgb("#6a4a30"))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.translate(ox, oy - 50)
    ctx.scale(30, 44)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*rgb("#eadcc4"))
    ctx.fill()
    for k in range(10):
        ctx.move_to(ox - 18 + (k % 4) * 12, oy - 74 + (k // 4) * 16)
        ctx.line_to(ox - 14 + (k % 4) * 12, oy - 68 + (k // 4) * 16)
        ctx.line_to(ox - 10 + (k % 4) * 12, oy - 74 + (k // 4) * 16)
        ctx.set_source_rgb(*rgb("#8a6a4a"))
        ctx.set_line_width(2)
        ctx.stroke()
    for side in (-1, 1):
        ctx.move_to(ox + side * 22, oy - 128)
        ctx.line_to(ox + side * 40, oy - 160)
        ctx.line_to(ox + side * 44, oy - 120)
        ctx.close_path()
        ctx.set_source_rgb(*rgb("#6a4a30"))
        ctx.fill()
        ctx.arc(ox + side * 20, oy - 112, 17, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#f4e8c8"))
        ctx.fill()
        ctx.arc(ox + side * 20, oy - 112, 11, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#ffb020"))
        ctx.fill()
        ctx.arc(ox + side * 20, oy - 112, 6, 0, 2 * math.pi)
        ctx.set_source_rgb(0.05, 0.05, 0.08)
        ctx.fill()
        ctx.arc(ox + side * 20 + 3, oy - 115, 2, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    ctx.move_to(ox - 6, oy - 100)
    ctx.line_to(ox + 6, oy - 100)
    ctx.line_to(ox, oy - 86)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#e0a030"))
    ctx.fill()
    # a robin on a low holly bush at the right
    s.snowbank(s.smooth_line(590, [(14, 0.012, 1)]), "#eef8f6", "#98beba")
    for _ in range(70):
        a = s.rng.uniform(math.pi, 2 * math.pi)
        r = s.rng.uniform(20, 80)
        x, y = 800 + r * 1.6 * math.cos(a), 590 + r * 0.9 * math.sin(a)
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(s.rng.uniform(0, math.pi))
        ctx.scale(14, 6)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(*mix("#0e3a20", "#2a7a40", s.rng.random()))
        ctx.fill()
    for _ in range(14):
        ctx.arc(800 + s.rng.uniform(-100, 100), 560 + s.rng.uniform(-40, 20), 5, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#e0202a"))
        ctx.fill()
    bx, by = 800, 500
    ctx.save()
    ctx.translate(bx, by)
    ctx.scale(26, 20)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*rgb("#6a5040"))
    ctx.fill()
    ctx.arc(bx + 10, by + 4, 14, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#e8502a"))
    ctx.fill()
    ctx.arc(bx + 18, by - 14, 12, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#6a5040"))
    ctx.fill()
    ctx.arc(bx + 22, by - 16, 2.5, 0, 2 * math.pi)
    ctx.set_source_rgb(0, 0, 0)
    ctx.fill()
    ctx.move_to(bx + 28, by - 14)
    ctx.line_to(bx + 38, by - 12)
    ctx.line_to(bx + 28, by - 9)
    ctx.set_source_rgb(*rgb("#2a2020"))
    ctx.fill()
    ctx.move_to(bx - 22, by - 4)
    ctx.line_to(bx - 44, by - 18)
    ctx.line_to(bx - 40, by + 2)
    ctx.fill()
    s.snowfall(80, 10, 0.6)
    return s.finish()


def day19_fox(seed):
    s = Scene(seed)
    s.sky([(0, "#9aa8c0"), (0.5, "#c8ccd8"), (1, "#e8e4e4")])
    s.glow(700, 180, 160, "#fff4e0", 0.35)
    s.forest(400, -20, 980, 40, 50, 90, "#6a7088", "#8a90a4", "#e8ecf4", shape="spruce")
    s.fog(340, 420, "#dcdce4", 0.75, patchy=0.5)
    s.snowbank(s.smooth_line(420, [(8, 0.012, 0)]), "#eef0f6", "#b8bccc")
    for x, h in ((40, 460), (120, 380), (250, 430), (310, 300)):
        s.birch(x, 460 + (x % 40), h, 16)
    s.fog(250, 470, "#e4e4ea", 0.35, patchy=0.8)
    for x, h in ((650, 560), (930, 620)):
        s.birch(x, 640, h, 22)
    s.snowbank(s.smooth_line(560, [(16, 0.01, 1), (6, 0.03, 0)]), "#f4f2ff", "#b0b0e0")
    ctx = s.ctx
    # the fox sitting at the lower right
    fx, fy = 790, 590
    s.shadow(fx, fy + 4, 70, 8)
    ctx.move_to(fx - 70, fy)
    ctx.curve_to(fx - 120, fy - 10, fx - 120, fy - 60, fx - 80, fy - 60)
    ctx.curve_to(fx - 90, fy - 40, fx - 60, fy - 14, fx - 20, fy - 10)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#d8682a"))
    ctx.fill()
    ctx.arc(fx - 104, fy - 38, 14, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.move_to(fx - 40, fy)
    ctx.curve_to(fx - 50, fy - 70, fx - 20, fy - 110, fx + 10, fy - 110)
    ctx.curve_to(fx + 40, fy - 100, fx + 40, fy - 40, fx + 30, fy)
    ctx.close_path()
    g = cairo.LinearGradient(fx - 50, 0, fx + 40, 0)
    g.add_color_stop_rgb(0, *rgb("#f08a3a"))
    g.add_color_stop_rgb(1, *rgb("#b0481a"))
    ctx.set_source(g)
    ctx.fill()
    ctx.move_to(fx - 4, fy - 90)
    ctx.curve_to(fx + 10, fy - 60, fx + 10, fy - 20, fx + 4, fy)
    ctx.line_to(fx - 16, fy)
    ctx.curve_to(fx - 20, fy - 40, fx - 18, fy - 70, fx - 4, fy - 90)
    ctx.set_source_rgb(*rgb("#f8f0e8"))
    ctx.fill()
    hx, hy = fx + 8, fy - 124
    ctx.move_to(hx - 30, hy)
    ctx.line_to(hx - 26, hy - 40)
    ctx.line_to(hx - 8, hy - 18)
    ctx.line_to(hx + 8, hy - 18)
    ctx.line_to(hx + 26, hy - 40)
    ctx.line_to(hx + 30, hy)
    ctx.curve_to(hx + 30, hy + 14, hx + 10, hy + 28, hx, hy + 34)
    ctx.curve_to(hx - 10, hy + 28, hx - 30, hy + 14, hx - 30, hy)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#e0702a"))
    ctx.fill()
    ctx.move_to(hx - 28, hy + 4)
    ctx.curve_to(hx - 14, hy + 8, hx - 6, hy + 16, hx, hy + 34)
    ctx.curve_to(hx + 6, hy + 16, hx + 14, hy + 8, hx + 28, hy + 4)
    ctx.curve_to(hx + 20, hy + 24, hx + 8, hy + 32, hx, hy + 34)
    ctx.curve_to(hx - 8, hy + 32, hx - 20, hy + 24, hx - 28, hy + 4)
    ctx.set_source_rgb(*rgb("#f8f0e8"))
    ctx.fill()
    for side in (-1, 1):
        ctx.move_to(hx + side * 12, hy + 2)
        ctx.curve_to(hx + side * 8, hy - 2, hx + side * 16, hy - 2, hx + side * 18, hy + 2)
        ctx.set_source_rgb(0.1, 0.06, 0.04)
        ctx.set_line_width(2.5)
        ctx.stroke()
    ctx.arc(hx, hy + 32, 4, 0, 2 * math.pi)
    ctx.set_source_rgb(0.1, 0.06, 0.04)
    ctx.fill()
    s.snowfall(40, 0, 0.4)
    return s.finish(vignette=0.22)


def day20_train(seed):
    s = Scene(seed)
    s.sky([(0, "#2c64c0"), (0.5, "#78a8e0"), (1, "#d0e0f2")])
    s.clouds(5, 60, 190, lit="#ffffff", shade="#a0b4d8", alpha=0.85)
    s.mountains(s.ridge_points(250, 90, 0.55), "#8098c8", "#5a6c9c", snow="#ffffff", snow_depth=70, shade="#b0c0e0")
    s.mountains(s.ridge_points(330, 50, 0.5), "#5a7098", "#3a4a70", snow="#eef2ff", snow_depth=30, shade="#a8b8d8")
    # the valley floor and the far forest, seen through the arches as well
    s.forest(440, 380, 980, 26, 30, 60, "#2a4050", "#4a6070", "#ffffff", tiers=3, shape="spruce")
    valley = s.smooth_line(470, [(10, 0.01, 0), (4, 0.04, 1)])
    s.snowbank(valley, "#f4f8ff", "#b0c0e4")
    # the slope at the left, which the viaduct leaves from
    hill = [(-20, 300), (120, 306), (300, 336), (420, 366), (470, 386), (520, 430), (560, 520), (580, 640), (-20, 640)]
    s.fill_poly(hill, "#ffffff", "#a8bce0", 300, 640)
    for x, b in ((30, 334), (112, 322), (192, 330), (70, 372), (164, 374), (252, 356)):
        s.house(x, b, 56, 34, wall="#8a5a34", roof="#2a2030", windows=1, door=False, chimney=x % 3 == 0,
                style="chalet", trim="#e8d8b8", lit=None, smoke=True)
    ctx = s.ctx
    # the viaduct: piers on the valley floor, the deck resting on land at both ends
    deck, x0, x1 = 372, 400, 980
    ctx.rectangle(x0, deck, x1 - x0, 620 - deck)
    piers = [470 + k * 96 for k in range(6)]
    for pa, pb in zip(piers[:-1], piers[1:]):
        l, r = pa + 11, pb - 11
        rr = (r - l) / 2
        ctx.move_to(l, 640)
        ctx.line_to(l, deck + 40 + rr)
        ctx.arc(l + rr, deck + 40 + rr, rr, math.pi, 2 * math.pi)
        ctx.line_to(r, 640)
        ctx.close_path()
    ctx.rectangle(x0 - 10, deck + 40, piers[0] - 11 - x0 + 10, 640)
    ctx.rectangle(piers[-1] + 11, deck + 40, x1 - piers[-1], 640)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgb(0, *rgb("#8a7a80"))
    g.add_color_stop_rgb(1, *rgb("#6a5a68"))
    ctx.set_source(g)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    for k in range(8):
        ctx.rectangle(x0, deck + 8 + k * 14, x1 - x0, 1.2)
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.fill()
    # the hillsides hold both ends of the deck
    s.fill_poly([(300, 336), (420, 366), (470, 386), (500, 410), (520, 440), (540, 640), (300, 640)], "#ffffff",
                "#a8bce0", 300, 640)
    right = [(830, 640), (846, 520), (872, 440), (900, 400), (930, 384), (980, 380), (990, 640)]
    s.fill_poly(right, "#ffffff", "#a8bce0", 300, 640)
    s.fir(948, 420, 120, dark="#1e3a34", light="#3e6a5a", snow="#ffffff", shape="spruce")
    ctx.rectangle(x0 - 30, deck - 4, x1 - x0 + 60, 10)
    ctx.set_source_rgb(*rgb("#f4f8ff"))
    ctx.fill()
    # the train with its carriages
    for k in range(3):
        x = 560 + k * 110
        ctx.rectangle(x, deck - 56, 100, 52)
        ctx.set_source_rgb(*rgb(["#a02028", "#2a5a3a", "#a02028"][k]))
        ctx.fill()
        ctx.rectangle(x - 2, deck - 62, 104, 8)
        ctx.set_source_rgb(*rgb("#f0f4ff"))
        ctx.fill()
        for j in range(4):
            s.window(x + 8 + j * 23, deck - 44, 16, 18, "#ffe0a0", bars=False, glow=0.12)
    x = 890
    ctx.rectangle(x, deck - 72, 70, 68)
    ctx.set_source_rgb(*rgb("#1e2230"))
    ctx.fill()
    ctx.rectangle(x + 48, deck - 102, 16, 32)
    ctx.fill()
    ctx.rectangle(x + 6, deck - 60, 22, 20)
    ctx.set_source_rgb(*rgb("#ffd070"))
    ctx.fill()
    for k in range(7):
        ctx.arc(x + 50 - k * 26, deck - 122 - k * 10 - 4 * math.sin(k), 14 + k * 4, 0, 2 * math.pi)
        ctx.set_source_rgba(0.97, 0.98, 1, 0.75 - k * 0.08)
        ctx.fill()
    for k in range(8):
        ctx.arc(560 + k * 52, deck - 2, 6, 0, 2 * math.pi)
        ctx.set_source_rgb(0.1, 0.1, 0.12)
        ctx.fill()
    # the near valley floor hides the feet of the piers
    s.snowbank(s.smooth_line(600, [(8, 0.012, 1)]), "#ffffff", "#b8c8e8")
    s.forest(640, 0, 520, 14, 60, 110, "#1e3a34", "#3e6a5a", "#ffffff", shape="spruce")
    return s.finish(vignette=0.2, glints=900)


def day21_fireplace(seed):
    s = Scene(seed)
    ctx = s.ctx
    ctx.rectangle(0, 0, W, H)
    g = cairo.LinearGradient(0, 0, 0, H)
    g.add_color_stop_rgb(0, *rgb("#5a2228"))
    g.add_color_stop_rgb(1, *rgb("#2a1014"))
    ctx.set_source(g)
    ctx.fill()
    for k in range(24):
        ctx.rectangle(k * 40, 0, 14, 520)
        ctx.set_source_rgba(1, 0.8, 0.6, 0.05)
        ctx.fill()
    ctx.rectangle(0, 520, W, 120)
    ctx.set_source_rgb(*rgb("#3a2014"))
    ctx.fill()
    # the window with snow falling outside, upper left
    wx, wy, ww, wh = 40, 60, 260, 290
    ctx.rectangle(wx, wy, ww, wh)
    g = cairo.LinearGradient(0, wy, 0, wy + wh)
    g.add_color_stop_rgb(0, *rgb("#0e1a48"))
    g.add_color_stop_rgb(1, *rgb("#3a4a8a"))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.rectangle(wx, wy, ww, wh)
    ctx.clip()
    for _ in range(90):
        ctx.arc(wx + s.rng.uniform(0, ww), wy + s.rng.uniform(0, wh), s.rng.uniform(1, 3), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, s.rng.uniform(0.5, 1))
        ctx.fill()
    s.fill_poly([(wx, wy + wh - 60), (wx + 120, wy + wh - 80), (wx + ww, wy + wh - 50), (wx + ww, wy + wh),
                 (wx, wy + wh)], "#c8d4f8", "#7a88c0")
    s.fir(wx + 200, wy + wh - 60, 120, **FIR_NIGHT)
    ctx.restore()
    ctx.set_line_width(10)
    ctx.set_source_rgb(*rgb("#f0e8dc"))
    ctx.rectangle(wx, wy, ww, wh)
    ctx.move_to(wx + ww / 2, wy)
    ctx.line_to(wx + ww / 2, wy + wh)
    ctx.stroke()
    for side, x in ((1, wx - 30), (-1, wx + ww + 30)):
        ctx.move_to(x, wy - 20)
        ctx.curve_to(x + side * 40, wy + 100, x + side * 10, wy + 200, x + side * 30, wy + wh + 40)
        ctx.line_to(x, wy + wh + 40)
        ctx.close_path()
        ctx.set_source_rgb(*rgb("#a0202a"))
        ctx.fill()
    # fireplace at the right
    fx, fy, fw, fh = 620, 300, 320, 240
    ctx.rectangle(fx, fy, fw, fh)
    ctx.set_source_rgb(*rgb("#b8a890"))
    ctx.fill()
    ctx.rectangle(fx - 20, fy - 24, fw + 40, 26)
    ctx.set_source_rgb(*rgb("#6a3a20"))
    ctx.fill()
    ctx.move_to(fx + 60, fy + fh)
    ctx.line_to(fx + 60, fy + 100)
    ctx.arc(fx + fw / 2, fy + 100, fw / 2 - 60, math.pi, 0)
    ctx.line_to(fx + fw - 60, fy + fh)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#1a0a08"))
    ctx.fill()
    cx = fx + fw / 2
    for k, (dx, h, c) in enumerate(((-30, 70, "#ff8a20"), (20, 90, "#ffb030"), (0, 110, "#ff6a10"),
                                    (-10, 60, "#ffe070"), (30, 50, "#ffe070"))):
        ctx.move_to(cx + dx - 24, fy + fh - 10)
        ctx.curve_to(cx + dx - 30, fy + fh - h * 0.6, cx + dx, fy + fh - h * 0.8, cx + dx + 4, fy + fh - h)
        ctx.curve_to(cx + dx + 10, fy + fh - h * 0.6, cx + dx + 30, fy + fh - h * 0.5, cx + dx + 24, fy + fh - 10)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(c), 0.9)
        ctx.fill()
    s.glow(cx, fy + fh - 40, 160, "#ff9a30", 0.9)
    # stockings and a garland on the mantel
    for k, x in enumerate((fx + 20, fx + 120, fx + 220)):
        c, t = PRESENTS[k][0], "#f4f4f4"
        ctx.move_to(x, fy)
        ctx.line_to(x + 36, fy)
        ctx.line_to(x + 36, fy + 70)
        ctx.curve_to(x + 36, fy + 96, x + 10, fy + 100, x - 14, fy + 96)
        ctx.curve_to(x - 30, fy + 90, x - 20, fy + 70, x, fy + 66)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(c))
        ctx.fill()
        ctx.rectangle(x - 4, fy - 2, 44, 18)
        ctx.set_source_rgb(*rgb(t))
        ctx.fill()
    for _ in range(240):
        x = s.rng.uniform(fx - 20, fx + fw + 20)
        y = fy - 24 + 8 * math.sin((x - fx) / 40) + s.rng.normal(0, 4)
        ctx.move_to(x, y)
        a = s.rng.uniform(0, 2 * math.pi)
        ctx.line_to(x + 12 * math.cos(a), y + 12 * math.sin(a))
        ctx.set_source_rgb(*mix("#0e3a1e", "#3a9050", s.rng.random()))
        ctx.set_line_width(3)
        ctx.stroke()
    for x in (fx + 40, fx + fw - 40):
        ctx.rectangle(x - 6, fy - 70, 12, 44)
        ctx.set_source_rgb(*rgb("#f4ece0"))
        ctx.fill()
        ctx.arc(x, fy - 78, 5, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#ffd040"))
        ctx.fill()
        s.glow(x, fy - 78, 30, "#ffb040", 0.8)
    s.glow(480, 560, 380, "#ff8a30", 0.2)
    return s.finish(vignette=0.5, glints=0)


def day22_workshop(seed):
    s = Scene(seed)
    s.sky([(0, "#2a2050"), (0.5, "#5a3a78"), (0.85, "#a86a8a"), (1, "#c88a90")])
    s.glow(640, 380, 260, "#e0909a", 0.3)
    ground = s.smooth_line(380, [(24, 0.006, 2), (6, 0.03, 0)])
    s.forest(372, 300, 980, 22, 40, 80, "#3a2e5a", "#54467a", "#c8b8e0", shape="spruce")
    s.fog(330, 380, "#7a6a9a", 0.35)
    s.snowbank(ground, "#e0d4f0", "#8a80b8")
    # the workshop on the hill at the upper left, standing in the snow
    base = max(s.y_at(ground, x) for x in range(30, 312, 8)) + 6
    s.house(30, base, 280, 150, wall="#b0242a", roof="#2a1a24", windows=3, smoke=True, door_colour="#2a4a2a",
            style="chalet", trim="#f0e0c0")
    s.drift(30, 310, base, "#f0e8fa", "#b0a4d0", 9)
    ctx = s.ctx
    # a wreath on the door and a lantern either side
    cx, cy = 170, base - 50
    for k in range(60):
        a = k * 2 * math.pi / 60
        ctx.arc(cx + 13 * math.cos(a), cy + 13 * math.sin(a), 4.5, 0, 2 * math.pi)
        ctx.set_source_rgb(*mix("#0e4a22", "#3a9a50", (k * 7 % 10) / 10))
        ctx.fill()
    for a in (0.5, 2.3, 4.1):
        ctx.arc(cx + 13 * math.cos(a), cy + 13 * math.sin(a), 2.6, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#e0242e"))
        ctx.fill()
    ctx.move_to(cx, cy + 12)
    ctx.curve_to(cx - 10, cy + 4, cx - 10, cy + 20, cx, cy + 12)
    ctx.curve_to(cx + 10, cy + 4, cx + 10, cy + 20, cx, cy + 12)
    ctx.line_to(cx - 5, cy + 26)
    ctx.move_to(cx, cy + 12)
    ctx.line_to(cx + 5, cy + 26)
    ctx.set_source_rgb(*rgb("#d81e2c"))
    ctx.set_line_width(2.5)
    ctx.stroke()
    for lx in (cx - 38, cx + 38):
        ctx.rectangle(lx - 6, base - 76, 12, 16)
        ctx.set_source_rgb(*rgb("#1a1418"))
        ctx.fill()
        ctx.rectangle(lx - 4, base - 73, 8, 10)
        ctx.set_source_rgb(*rgb("#ffe0a0"))
        ctx.fill()
        s.glow(lx, base - 68, 30, "#ffb050", 0.7)
    s.garland_lights(s.sag(20, base - 152, 320, base - 152, 0, n=2), LIGHTS)
    s.fir(350, 400, 170, **FIR_NIGHT, lights=LIGHTS, star=True)
    s.snowbank(s.smooth_line(470, [(18, 0.008, 1)]), "#e6ecff", "#98a6d8")
    # sleigh loaded with presents at the lower right
    sx, sy = 624, 560
    k = 0
    for px, pw, ph in ((sx + 60, 60, 50), (sx + 120, 54, 70), (sx + 170, 50, 44), (sx + 90, 46, 36)):
        present(s, px, sy - 20 - (36 if k == 3 else 0), pw, ph, *PRESENTS[k])
        k += 1
    sleigh(s, sx, sy)
    s.fir(940, 600, 200, **FIR_NIGHT)
    s.snowfall(420, 40, 0.75)
    return s.finish()


def day23_toy_shop(seed):
    s = Scene(seed)
    s.sky([(0, "#0e1640"), (1, "#2a3670")], y1=200)
    s.stars(50, 60, 0.7, twinkles=2)
    ctx = s.ctx
    # the house front: two shops under lit flats
    ctx.rectangle(0, 60, W, 470)
    g = cairo.LinearGradient(0, 60, 0, 530)
    g.add_color_stop_rgb(0, *rgb("#5a3a44"))
    g.add_color_stop_rgb(1, *rgb("#3a2430"))
    ctx.set_source(g)
    ctx.fill()
    for k in range(30):
        ctx.rectangle(0, 70 + k * 16, W, 1.5)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
    ctx.rectangle(-10, 52, W + 20, 14)
    ctx.set_source_rgb(*rgb("#f0f4ff"))
    ctx.fill()
    for x in (40, 160, 280, 660, 780, 900):
        s.window(x - 4, 90, 46, 64, "#ffc866", glow=0.3)
    for side, x0, sign, colour in ((0, 20, "#d81e2c", "#f4f0e8"), (1, 640, "#2a7a4a", "#f4f0e8")):
        # shop window
        wx, wy, ww, wh = x0, 250, 300, 210
        ctx.rectangle(wx - 10, wy - 10, ww + 20, wh + 20)
        ctx.set_source_rgb(*rgb("#2a1a14"))
        ctx.fill()
        ctx.rectangle(wx, wy, ww, wh)
        g = cairo.RadialGradient(wx + ww / 2, wy + wh * 0.6, 10, wx + ww / 2, wy + wh / 2, ww * 0.7)
        g.add_color_stop_rgb(0, *rgb("#fff0c0"))
        g.add_color_stop_rgb(1, *rgb("#d08a40"))
        ctx.set_source(g)
        ctx.fill()
        s.glow(wx + ww / 2, wy + wh / 2, 220, "#ffb050", 0.3)
        s.apply_glows()  # light spills out of the window without washing out what is inside
        # striped awning and sign
        for k in range(10):
            ctx.move_to(wx - 16 + k * 33.2, wy - 16)
            ctx.line_to(wx - 16 + (k + 1) * 33.2, wy - 16)
            ctx.line_to(wx - 8 + (k + 1) * 33.2, wy - 60)
            ctx.line_to(wx - 8 + k * 33.2, wy - 60)
            ctx.close_path()
            ctx.set_source_rgb(*rgb(sign if k % 2 else colour))
            ctx.fill()
        ctx.rectangle(wx - 20, wy - 66, ww + 40, 8)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        s.garland_lights(s.sag(wx - 10, wy - 14, wx + ww + 10, wy - 14, 12), LIGHTS, spacing=13)
        ctx.save()
        ctx.rectangle(wx, wy, ww, wh)
        ctx.clip()
        if side == 0:
            # toys: a teddy, a train, presents
            for dx, dy, r in ((70, 120, 34), (70, 70, 24), (50, 50, 9), (90, 50, 9)):
                ctx.arc(wx + dx, wy + dy, r, 0, 2 * math.pi)
                ctx.set_source_rgb(*rgb("#a0602a"))
                ctx.fill()
            ctx.arc(wx + 70, wy + 126, 17, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb("#c8864a"))
            ctx.fill()
            for dx in (62, 78):
                ctx.arc(wx + dx, wy + 66, 3, 0, 2 * math.pi)
                ctx.set_source_rgb(0.1, 0.05, 0.05)
                ctx.fill()
            for k, c in enumerate(("#d81e2c", "#2a6ad8", "#2f9a48")):
                ctx.rectangle(wx + 140 + k * 46, wy + 150, 40, 30)
                ctx.set_source_rgb(*rgb(c))
                ctx.fill()
                ctx.arc(wx + 150 + k * 46, wy + 184, 7, 0, 2 * math.pi)
                ctx.arc(wx + 172 + k * 46, wy + 184, 7, 0, 2 * math.pi)
                ctx.set_source_rgb(0.1, 0.1, 0.12)
                ctx.fill()
            ctx.rectangle(wx + 250, wy + 120, 34, 60)
            ctx.set_source_rgb(*rgb("#1e2230"))
            ctx.fill()
            for px, pw, ph, k in ((140, 60, 50, 3), (210, 40, 70, 4)):
                present(s, wx + px, wy + 140, pw, ph, *PRESENTS[k])
        else:
            # the bakery: shelves of gingerbread and a cake
            for row in range(2):
                ctx.rectangle(wx + 10, wy + 90 + row * 70, ww - 20, 6)
                ctx.set_source_rgb(*rgb("#6a3a1a"))
                ctx.fill()
                for k in range(6):
                    cx, cy = wx + 40 + k * 45, wy + 62 + row * 70
                    gingerbread_man(ctx, cx, cy, 50, buttons=(("#e0242e", "#2f9a48"), ("#2a6ad8", "#f2bc2a"))[k % 2])
        ctx.restore()
        ctx.set_line_width(6)
        ctx.set_source_rgb(*rgb("#2a1a14"))
        ctx.move_to(wx + ww / 2, wy)
        ctx.line_to(wx + ww / 2, wy + wh)
        ctx.stroke()
        ctx.rectangle(wx - 14, wy + wh + 6, ww + 28, 10)
        ctx.set_source_rgb(*rgb("#f0f4ff"))
        ctx.fill()
    # door with a wreath in the middle
    ctx.rectangle(410, 300, 140, 230)
    ctx.set_source_rgb(*rgb("#1e3a2a"))
    ctx.fill()
    ctx.arc(480, 360, 26, 0, 2 * math.pi)
    ctx.set_line_width(12)
    ctx.set_source_rgb(*rgb("#2a7a3a"))
    ctx.stroke()
    # pavement, a lamp post and shoppers
    s.fill_poly([(0, 520), (W, 520), (W, H), (0, H)], "#e6ecff", "#a8b4dc")
    ctx.rectangle(598, 330, 8, 280)
    ctx.set_source_rgb(0.1, 0.1, 0.14)
    ctx.fill()
    ctx.rectangle(588, 306, 28, 30)
    ctx.set_source_rgb(*rgb("#ffe6a8"))
    ctx.fill()
    s.glow(602, 320, 110, "#ffb860", 0.7)
    for x, b, h, coat, hat in ((700, 610, 96, "#c0303a", "#f4f4f4"), (780, 600, 84, "#2a5a9a", "#f2bc2a"),
                               (900, 620, 104, "#3a7a4a", "#d81e2c")):
        s.person(x, b, h, coat=coat, hat=hat, arms=0.15, scarf="#ffd04a")
        present(s, x + h * 0.16, b - h * 0.3, h * 0.2, h * 0.16, *PRESENTS[(x // 100) % 6])
    s.snowfall(200, 16, 0.7)
    return s.finish()


def day24_christmas_eve(seed):
    s = Scene(seed)
    ctx = s.ctx
    ctx.rectangle(0, 0, W, H)
    g = cairo.LinearGradient(0, 0, 0, H)
    g.add_color_stop_rgb(0, *rgb("#3a1a2a"))
    g.add_color_stop_rgb(1, *rgb("#1a0c14"))
    ctx.set_source(g)
    ctx.fill()
    for k in range(40):
        for j in range(16):
            star_path(ctx, 12 + k * 24 + (j % 2) * 12, 20 + j * 34, 4, 1.8)
            ctx.set_source_rgba(1, 0.85, 0.5, 0.1)
            ctx.fill()
    ctx.rectangle(0, 540, W, 100)
    ctx.set_source_rgb(*rgb("#4a2818"))
    ctx.fill()
    ctx.save()
    ctx.translate(620, 600)
    ctx.scale(330, 34)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgb(*rgb("#8a1e28"))
    ctx.fill()
    # a fir garland with lights along the ceiling
    for _ in range(900):
        x = s.rng.uniform(-10, W + 10)
        y = 14 + 16 * math.sin(x / 96 * math.pi) ** 2 + s.rng.normal(0, 5)
        a = s.rng.uniform(0, 2 * math.pi)
        ctx.move_to(x, y)
        ctx.line_to(x + 14 * math.cos(a), y + 10 * math.sin(a))
        ctx.set_source_rgb(*mix("#0e3a1e", "#3a9050", s.rng.random()))
        ctx.set_line_width(3)
        ctx.stroke()
    s.garland_lights([(x, 20 + 16 * math.sin(x / 96 * math.pi) ** 2) for x in range(-10, W + 20, 24)],
                     ["#ffe080", "#ff6a5a"], spacing=24, r=2.4)
    # window with the night outside, upper right
    wx, wy, ww, wh = 660, 76, 250, 240
    ctx.rectangle(wx, wy, ww, wh)
    g = cairo.LinearGradient(0, wy, 0, wy + wh)
    g.add_color_stop_rgb(0, *rgb("#0a1236"))
    g.add_color_stop_rgb(1, *rgb("#2a3a7a"))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.rectangle(wx, wy, ww, wh)
    ctx.clip()
    for _ in range(70):
        ctx.arc(wx + s.rng.uniform(0, ww), wy + s.rng.uniform(0, wh), s.rng.uniform(0.6, 2.4), 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, s.rng.uniform(0.4, 1))
        ctx.fill()
    star_path(ctx, wx + 190, wy + 60, 16, 6)
    ctx.set_source_rgb(*rgb("#fff0b0"))
    ctx.fill()
    s.glow(wx + 190, wy + 60, 50, "#fff0b0", 0.6)
    s.fill_poly([(wx, wy + wh - 50), (wx + 140, wy + wh - 70), (wx + ww, wy + wh - 40), (wx + ww, wy + wh),
                 (wx, wy + wh)], "#c8d4f8", "#7a88c0")
    ctx.restore()
    ctx.set_line_width(10)
    ctx.set_source_rgb(*rgb("#f0e4d0"))
    ctx.rectangle(wx, wy, ww, wh)
    ctx.move_to(wx + ww / 2, wy)
    ctx.line_to(wx + ww / 2, wy + wh)
    ctx.move_to(wx, wy + wh / 2)
    ctx.line_to(wx + ww, wy + wh / 2)
    ctx.stroke()
    ctx.rectangle(wx - 20, wy + wh, ww + 40, 16)
    ctx.set_source_rgb(*rgb("#f0e4d0"))
    ctx.fill()
    for k, x in enumerate((wx + 40, wx + 90, wx + 160, wx + 210)):
        h = (40, 56, 48, 34)[k]
        ctx.rectangle(x - 6, wy + wh - h, 12, h)
        ctx.set_source_rgb(*rgb("#f4ece0"))
        ctx.fill()
        ctx.arc(x, wy + wh - h - 8, 5, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#ffd040"))
        ctx.fill()
        s.glow(x, wy + wh - h - 8, 30, "#ffb040", 0.9)
    # the great tree at the left, lit and crowned
    s.fir(180, 560, 500, w=300, dark="#0e3a22", light="#3a8a52", snow=None, tiers=8, lights=LIGHTS, star=True)
    for _ in range(26):
        t = s.rng.uniform(0.15, 0.9)
        y = 60 + 440 * t
        x = 180 + s.rng.uniform(-1, 1) * 150 * (0.25 + 0.7 * t) * 0.75
        c = PRESENTS[s.rng.integers(6)][0]
        ctx.arc(x, y, 8, 0, 2 * math.pi)
        g = cairo.RadialGradient(x - 3, y - 3, 1, x, y, 9)
        g.add_color_stop_rgb(0, *mix(c, "#ffffff", 0.5))
        g.add_color_stop_rgb(1, *mix(c, "#000000", 0.3))
        ctx.set_source(g)
        ctx.fill()
    s.garland_lights(s.sag(90, 300, 280, 330, 10), ["#ffe080"], spacing=10, r=1.8)
    s.garland_lights(s.sag(70, 420, 300, 450, 12), ["#ffe080"], spacing=10, r=1.8)
    s.glow(180, 300, 260, "#ffb060", 0.25)
    # presents under the window at the right
    for k, (x, w, h) in enumerate(((640, 90, 70), (740, 70, 100), (820, 100, 60), (700, 60, 40), (900, 50, 50))):
        present(s, x, 600 if k != 3 else 610, w, h, *PRESENTS[k % 6])
    return s.finish(vignette=0.45, glints=0)


def day25_morning(seed):
    s = Scene(seed)
    s.sky([(0, "#3a78d0"), (0.45, "#8ab8ec"), (0.62, "#f4dcc8"), (0.7, "#ffe4b0"), (1, "#ffe4b0")])
    s.glow(120, 80, 110, "#fff0c0", 0.55)
    ctx = s.ctx
    ctx.arc(120, 80, 34, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#fffbe8"))
    ctx.fill()
    s.apply_glows()
    s.mountains(s.ridge_points(330, 60, 0.5), "#a8c4f0", "#c8dcf8", snow="#ffffff", snow_depth=70)
    s.snowbank(s.smooth_line(390, [(14, 0.008, 1)]), "#ffffff", "#c8dcf8")
    # the house at the left with a wreath on the door
    s.house(60, 392, 220, 150, wall="#c83a30", roof="#5a3a3a", windows=3, smoke=True, snow="#ffffff",
            door_colour="#2a6a3a", style="cottage")
    s.garland_lights(s.sag(54, 246, 170, 246, 10) + s.sag(170, 246, 286, 246, 10)[1:], LIGHTS, glow=0.25)
    cx, cy = 170, 300
    ctx.arc(cx, cy, 12, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#1e7a36"))
    ctx.set_line_width(7)
    ctx.stroke()
    ctx.arc(cx, cy + 12, 3, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#e0242e"))
    ctx.fill()
    s.birch(24, 404, 210, 13)
    s.birch(312, 400, 170, 11)
    s.snowbank(s.smooth_line(480, [(20, 0.007, 2), (8, 0.025, 1)]), "#ffffff", "#b8d0f4")
    # children with a new sled and a snowman at the lower right
    s.person(700, 590, 80, coat="#e0302a", hat="#2a6ad8", arms=0.9, scarf="#ffffff")
    s.person(780, 600, 70, coat="#2a8a4a", hat="#f2bc2a", arms=0.6, scarf="#e0302a")
    ctx.rectangle(800, 594, 110, 10)
    ctx.set_source_rgb(*rgb("#c0302a"))
    ctx.fill()
    ctx.move_to(796, 612)
    ctx.line_to(916, 612)
    ctx.curve_to(930, 612, 930, 596, 920, 594)
    ctx.set_line_width(4)
    ctx.set_source_rgb(*rgb("#3a2a20"))
    ctx.stroke()
    present(s, 830, 594, 44, 36, *PRESENTS[1])
    for cy2, r in ((540, 40), (490, 30), (448, 22)):
        ctx.arc(900, cy2, r, 0, 2 * math.pi)
        g = cairo.RadialGradient(890, cy2 - r * 0.4, 2, 900, cy2, r)
        g.add_color_stop_rgb(0, 1, 1, 1)
        g.add_color_stop_rgb(1, *rgb("#b8ccf0"))
        ctx.set_source(g)
        ctx.fill()
    ctx.move_to(900, 450)
    ctx.line_to(924, 454)
    ctx.line_to(900, 458)
    ctx.set_source_rgb(*rgb("#f07a1a"))
    ctx.fill()
    ctx.rectangle(878, 424, 44, 7)
    ctx.rectangle(886, 396, 28, 30)
    ctx.set_source_rgb(*rgb("#2a2a3a"))
    ctx.fill()
    s.fir(640, 500, 150, dark="#1e5a3a", light="#4aa06a", snow="#ffffff", lights=LIGHTS, star=True)
    for k, (x, w, h) in enumerate(((604, 30, 24), (650, 26, 30), (676, 34, 20))):
        present(s, x, 506, w, h, *PRESENTS[k + 2])
    s.snowfall(30, 0, 0.4)
    return s.finish(vignette=0.18, warmth=0.02, glints=1400)


SCENES = [day13_sledding, day14_lighthouse, day15_cabin, day16_windmill, day17_bridge, day18_owl, day19_fox,
          day20_train, day21_fireplace, day22_workshop, day23_toy_shop, day24_christmas_eve, day25_morning]
