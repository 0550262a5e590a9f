# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Day pictures 1 to 12."""

import math

import cairo

from scene_kit import H, W, Scene, candy_cane, mix, reindeer, rgb

LIGHTS = ["#ff4a4a", "#ffd04a", "#4ad06a", "#4a9aff", "#ff8ad0"]
FIR_NIGHT = dict(dark="#0c2a26", light="#2f6a58", snow="#dce8ff")


def day01_village(seed):
    s = Scene(seed)
    s.sky([(0, "#141c46"), (0.35, "#3a3a7a"), (0.62, "#b0708a"), (0.75, "#f0a878"), (1, "#f0a878")])
    s.stars(90, 240, 0.8)
    s.moon(96, 84, 30, halo=0.5)
    s.mountains(s.ridge_points(330, 60, 0.5), "#6a6a9a", "#8a7a9a", snow="#e8d8e8", snow_depth=40)
    # the village climbs the hill at the left, round its church
    hill = [(-20, 250), (80, 252), (200, 270), (300, 300), (380, 340), (460, 372), (980, 380)]
    s.snowbank(hill, "#d8d8f0", "#9aa0cc", rim="#ffffff")
    ctx = s.ctx
    cx = 190
    ctx.rectangle(cx - 20, 150, 40, 120)
    ctx.set_source_rgb(*rgb("#d8ccb8"))
    ctx.fill()
    ctx.move_to(cx - 26, 152)
    ctx.line_to(cx, 80)
    ctx.line_to(cx + 26, 152)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#3a4a6a"))
    ctx.fill()
    ctx.move_to(cx - 26, 152)
    ctx.line_to(cx, 80)
    ctx.line_to(cx - 10, 152)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()
    ctx.move_to(cx, 80)
    ctx.line_to(cx, 62)
    ctx.move_to(cx - 7, 69)
    ctx.line_to(cx + 7, 69)
    ctx.set_source_rgb(*rgb("#e8c060"))
    ctx.set_line_width(3)
    ctx.stroke()
    s.window(cx - 7, 176, 14, 22, "#ffd27a", bars=False, glow=0.6)
    for x, b, w, h, wall, style in ((-6, 262, 84, 62, "#8a3a3a", "stone"), (84, 266, 78, 56, "#e0d0b0", "timber"),
                                    (222, 282, 60, 80, "#5a5a8a", "townhouse"), (30, 318, 96, 70, "#a89a88", "stone"),
                                    (140, 320, 104, 74, "#e8d8bc", "timber"), (262, 336, 90, 62, "#b04030", "stone")):
        s.house(x, b, w, h, wall=wall, roof="#3a2a40", windows=2, door=h > 64, smoke=True, style=style)
    for x, b, h in ((124, 276, 70), (210, 290, 60), (318, 300, 80), (12, 330, 66)):
        s.fir(x, b, h, **FIR_NIGHT)
    # a lane with lanterns down into the middle
    s.snowbank(s.smooth_line(420, [(12, 0.008, 2), (6, 0.03, 0)]), "#e0e4f8", "#9aa4d0")
    for x, y in ((380, 400), (470, 430), (560, 452)):
        ctx.rectangle(x - 2, y - 46, 4, 48)
        ctx.set_source_rgb(0.1, 0.1, 0.16)
        ctx.fill()
        ctx.rectangle(x - 6, y - 58, 12, 14)
        ctx.set_source_rgb(*rgb("#ffe0a0"))
        ctx.fill()
        s.glow(x, y - 51, 46, "#ffb860", 0.6)
    # the bigger houses close by at the right
    s.house(640, 560, 140, 110, wall="#eadcc0", roof="#402030", windows=3, smoke=True, style="timber")
    s.house(806, 590, 116, 150, wall="#9a4030", style="townhouse")
    s.fir(612, 600, 170, **FIR_NIGHT)
    s.fir(940, 620, 190, **FIR_NIGHT, lights=LIGHTS, star=True)
    s.garland_lights(s.sag(650, 452, 780, 452, 16), LIGHTS)
    s.garland_lights(s.sag(800, 438, 928, 438, 18), LIGHTS)
    # a fence half buried in the drift
    for k in range(9):
        fx = 610 + k * 40
        ctx.rectangle(fx, 588 + k * 2, 7, 40)
        ctx.set_source_rgb(*rgb("#4a3030"))
        ctx.fill()
        ctx.arc(fx + 3.5, 588 + k * 2, 5, math.pi, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    s.snowbank(s.smooth_line(612, [(8, 0.01, 1)]), "#eef0ff", "#b0b8e0")
    s.snowfall(260, 20, 0.7)
    return s.finish()


def day02_forest(seed):
    s = Scene(seed)
    # the last light after sunset: teal overhead, a band of gold behind the trees
    s.sky([(0, "#0c2434"), (0.4, "#1d5060"), (0.68, "#4f8a86"), (0.84, "#b8cc9c"), (1, "#f4d49a")], y1=470)
    s.glow(600, 450, 360, "#ffcc7a", 0.6)
    s.stars(50, 170, 0.55, twinkles=0)
    s.twinkle(548, 150, 9, (1, 0.98, 0.9))
    s.snowbank(s.smooth_line(430, [(10, 0.01, 0)]), "#5a8a8c", "#3a6670")
    s.forest(440, -20, 980, 40, 60, 120, "#1c3c46", "#2e5660", "#7aa4a4", shape="spruce")
    s.fog(420, 470, "#7eb0a4", 0.35)
    s.snowbank(s.smooth_line(470, [(14, 0.006, 1), (5, 0.03, 2)]), "#9ec4bc", "#5a8a8e")
    s.forest(490, -20, 980, 18, 110, 180, "#0a2026", "#1c3a40", "#a8c8c0", tiers=5, shape="spruce")
    s.snowbank(s.smooth_line(540, [(16, 0.007, 0.5), (6, 0.027, 0)]), "#e4f0e8", "#8ab0b4")
    # tall firs framing the picture
    ctx = s.ctx
    for x, b, h in ((70, 470, 420), (250, 430, 330), (700, 640, 360), (880, 660, 470)):
        s.fir(x, b, h, dark="#08221e", light="#2a5a48", snow="#e4f2ea", shape="spruce")
    # someone has dressed a young fir by the path and left a lantern
    s.fir(790, 634, 170, dark="#06201a", light="#1e4e3c", snow="#e4f2ea", lights=LIGHTS, star=True)
    # a lantern in the snow
    ctx.rectangle(723, 596, 18, 24)
    ctx.set_source_rgb(*rgb("#2a1a10"))
    ctx.fill()
    ctx.rectangle(726, 600, 12, 16)
    ctx.set_source_rgb(*rgb("#ffd27a"))
    ctx.fill()
    s.glow(732, 608, 56, "#ffb04a", 0.5)
    s.snowfall(80, 0, 0.6)
    return s.finish()


def day03_lake(seed):
    s = Scene(seed)
    s.sky([(0, "#3f7ccc"), (0.35, "#7fb0e4"), (0.55, "#cfe0f2"), (1, "#eef2f6")])
    s.glow(820, 90, 120, "#fff6d8", 0.5)
    s.clouds(5, 60, 200, lit="#ffffff", shade="#a8bcdc", alpha=0.8)
    s.mountains(s.ridge_points(300, 70, 0.52), "#7a98c8", "#a8bcdc", snow="#ffffff", snow_depth=45,
                shade="#b8c8e8")
    s.forest(350, -20, 980, 45, 24, 44, "#2a4a4a", "#4a6a6a", "#f0f4ff", tiers=3, shape="spruce")
    # the ice
    ctx = s.ctx
    ctx.rectangle(0, 352, W, H)
    g = cairo.LinearGradient(0, 352, 0, H)
    for t, c in ((0, "#c8dcf0"), (0.15, "#a8c8e8"), (1, "#5a88c0")):
        g.add_color_stop_rgb(t, *rgb(c))
    ctx.set_source(g)
    ctx.fill()
    for _ in range(60):
        y = s.rng.uniform(380, 630)
        x = s.rng.uniform(-50, W)
        ctx.move_to(x, y)
        ctx.curve_to(x + 60, y - 3, x + 120, y + 4, x + s.rng.uniform(120, 260), y + s.rng.uniform(-6, 6))
        ctx.set_source_rgba(1, 1, 1, s.rng.uniform(0.08, 0.25))
        ctx.set_line_width(s.rng.uniform(0.8, 2.2))
        ctx.stroke()
    # a cabin and lights on the left shore
    shore = s.smooth_line(360, [(14, 0.012, 1)], x0=-20, x1=300, n=60)
    shore += [(340, 372), (390, 388), (430, 400), (440, 408), (400, 418), (300, 432), (150, 446), (-20, 452)]
    s.fill_poly(shore, "#eef0ff", "#aab4e0")
    s.house(90, 360, 120, 76, wall="#8a5a34", roof="#2a1e2a", windows=2, smoke=True, style="log", lit=None)
    s.birch(26, 380, 190, 12)
    s.fir(262, 366, 150, dark="#1e3a34", light="#4a7a60", snow="#ffffff", trunk="#6a3a28", shape="pine")
    s.birch(318, 372, 120, 9)
    # skaters on the right
    for x, b, h, coat, hat, lean in ((690, 560, 70, "#c0303a", "#2a4a9a", -0.2), (780, 520, 62, "#2a7a5a", "#d03a3a", 0.15),
                                     (860, 585, 78, "#e0a030", "#6a2a8a", -0.1), (560, 470, 44, "#3a5aba", "#f0f0f0", 0.2)):
        ctx.push_group()
        ctx.translate(0, 2 * b)
        ctx.scale(1, -1)
        s.person(x, b, h, coat=coat, hat=hat, lean=lean, arms=0.7, skating=True)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.28)
    # reflections drawn first, then the skaters themselves
    for x, b, h, coat, hat, lean in ((690, 560, 70, "#c0303a", "#2a4a9a", -0.2), (780, 520, 62, "#2a7a5a", "#d03a3a", 0.15),
                                     (860, 585, 78, "#e0a030", "#6a2a8a", -0.1), (560, 470, 44, "#3a5aba", "#f0f0f0", 0.2)):
        s.person(x, b, h, coat=coat, hat=hat, lean=lean, arms=0.7, scarf="#ffffff", skating=True)
    return s.finish(vignette=0.2, glints=1000)


def day04_gingerbread(seed):
    s = Scene(seed)
    s.sky([(0, "#2a1850"), (0.5, "#6a3a8a"), (1, "#d07aa0")])
    s.stars(80, 300, 0.8)
    s.moon(170, 130, 54, colour="#fff0d8")
    s.snowbank(s.smooth_line(430, [(24, 0.008, 0), (8, 0.03, 1)]), "#f0e8ff", "#b0a0d8")
    ctx = s.ctx
    ground = s.smooth_line(430, [(24, 0.008, 0), (8, 0.03, 1)])
    # candy canes planted in the snow along the left path, the far one smallest
    for x, h, hook in ((160, 120, -1), (290, 150, 1), (60, 200, 1)):
        b = s.y_at(ground, x) + h * 0.12 + 16
        s.shadow(x + 14, b, h * 0.22, 6)
        candy_cane(ctx, x, b, h, h * 0.14, hook=hook)
        s.drift(x - h * 0.12, x + h * 0.12, b, "#f4eeff", "#c8b8e8", height=h * 0.06)
    # the gingerbread house
    x, b, w, h = 620, 590, 290, 190
    roof_h = 150
    ctx.rectangle(x, b - h, w, h)
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, *rgb("#c07a3a"))
    g.add_color_stop_rgb(1, *rgb("#8a4a1e"))
    ctx.set_source(g)
    ctx.fill()
    ctx.move_to(x - 30, b - h + 6)
    ctx.line_to(x + w / 2, b - h - roof_h)
    ctx.line_to(x + w + 30, b - h + 6)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#7a3e18"))
    ctx.fill()
    # icing scallops along the roof edges and cookies on the roof
    for side in (-1, 1):
        for k in range(9):
            t = (k + 0.5) / 9
            px = x + w / 2 + side * t * (w / 2 + 30)
            py = b - h - roof_h + t * (roof_h + 6)
            ctx.arc(px, py + 4, 11, 0, math.pi)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
            if k % 2 == 0 and 0.15 < t < 0.85:
                ctx.arc(px - side * 6, py + 34, 9, 0, 2 * math.pi)
                ctx.set_source_rgb(*rgb(["#ff4a6a", "#4ad07a", "#ffd04a"][k % 3]))
                ctx.fill()
    ctx.move_to(x - 30, b - h + 6)
    ctx.line_to(x + w / 2, b - h - roof_h)
    ctx.line_to(x + w + 30, b - h + 6)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(9)
    ctx.stroke()
    for k in range(12):
        px = x + 10 + k * (w - 20) / 11
        ctx.arc(px, b - h + 8, 7, 0, math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    s.window(x + 30, b - h + 50, 54, 56, "#ffcc66")
    s.window(x + w - 84, b - h + 50, 54, 56, "#ffcc66")
    ctx.move_to(x + w / 2 - 34, b)
    ctx.line_to(x + w / 2 - 34, b - 80)
    ctx.arc(x + w / 2, b - 80, 34, math.pi, 0)
    ctx.line_to(x + w / 2 + 34, b)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#5a2a10"))
    ctx.fill_preserve()
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(5)
    ctx.stroke()
    for k in range(7):
        ctx.arc(x + 20 + k * 42, b - 12, 8, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb(["#ff3a4a", "#3ad06a", "#ffd04a", "#5a8aff"][k % 4]))
        ctx.fill()
    s.glow(x + w / 2, b - 40, 120, "#ffb060", 0.25)
    s.snowbank(s.smooth_line(600, [(8, 0.01, 1)]), "#f8f4ff", "#c8b8e8")
    s.fir(930, 620, 200, **FIR_NIGHT, lights=LIGHTS)
    s.snowfall(150, 10, 0.7)
    return s.finish()


def day05_market(seed):
    s = Scene(seed)
    s.sky([(0, "#0e1640"), (0.6, "#2a3a7a"), (1, "#4a5a9a")])
    s.stars(50, 200, 0.7)
    ctx = s.ctx
    # old facades around the square
    x = -10
    for i in range(12):
        w = s.rng.uniform(70, 110)
        h = s.rng.uniform(180, 280)
        col = ["#6a4a5a", "#7a5a4a", "#4a5a7a", "#8a6a4a", "#5a4a6a"][i % 5]
        ctx.move_to(x, 470)
        ctx.line_to(x, 470 - h)
        ctx.line_to(x + w * 0.5, 470 - h - w * 0.45)
        ctx.line_to(x + w, 470 - h)
        ctx.line_to(x + w, 470)
        ctx.close_path()
        ctx.set_source_rgb(*mix(col, "#101830", 0.35))
        ctx.fill()
        for r in range(3):
            for c in range(2):
                if s.rng.random() < 0.7:
                    s.window(x + w * (0.2 + 0.45 * c), 470 - h + 30 + r * 60, w * 0.18, 28, "#ffc866", bars=False,
                             glow=0.25)
        x += w
    s.snowbank(s.smooth_line(470, [(4, 0.02, 0)]), "#d8d8f0", "#9aa0c8")
    # the tall tree at the left
    s.fir(175, 470, 420, w=230, dark="#0e3a2a", light="#3a8a5a", snow="#eef4ff", tiers=8, lights=LIGHTS,
          star=True)
    # market stalls at the right
    for i, x in enumerate((640, 800)):
        ctx.rectangle(x, 470, 150, 100)
        ctx.set_source_rgb(*rgb("#5a3420"))
        ctx.fill()
        ctx.rectangle(x + 10, 480, 130, 50)
        ctx.set_source_rgb(*rgb("#ffd890"))
        ctx.fill()
        s.glow(x + 75, 505, 80, "#ffb050", 0.45)
        for k in range(6):
            ctx.move_to(x - 10 + k * 28, 470)
            ctx.line_to(x - 10 + (k + 1) * 28, 470)
            ctx.line_to(x + 4 + (k + 1) * 28, 440)
            ctx.line_to(x + 4 + k * 28, 440)
            ctx.close_path()
            ctx.set_source_rgb(*rgb("#d8202a" if (k + i) % 2 else "#f4f0e8"))
            ctx.fill()
        ctx.rectangle(x - 14, 430, 190, 12)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        s.garland_lights(s.sag(x - 10, 472, x + 160, 472, 6), LIGHTS, spacing=12)
    for x, b, h, coat in ((680, 610, 70, "#2a5a9a"), (740, 620, 64, "#c0303a"), (900, 615, 72, "#3a7a4a")):
        s.person(x, b, h, coat=coat, hat="#e0e0f0", arms=0.1, scarf="#ffd04a")
    s.snowbank(s.smooth_line(620, [(5, 0.02, 1)]), "#eef0ff", "#b8c0e0")
    s.snowfall(140, 8, 0.6)
    return s.finish()


def day06_church(seed):
    s = Scene(seed)
    s.sky([(0, "#2a3050"), (0.5, "#4a5070"), (1, "#7a7a98")])
    s.snowbank(s.smooth_line(420, [(20, 0.006, 0)]), "#c8cce0", "#8a90b0")
    ctx = s.ctx
    # church at the upper left
    wall = "#c8bca8"
    ctx.rectangle(40, 260, 230, 170)
    ctx.set_source_rgb(*rgb(wall))
    ctx.fill()
    ctx.move_to(30, 264)
    ctx.line_to(155, 180)
    ctx.line_to(280, 264)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f4f4fa"))
    ctx.fill()
    ctx.rectangle(190, 130, 70, 300)
    ctx.set_source_rgb(*mix(wall, "#ffffff", 0.15))
    ctx.fill()
    ctx.move_to(184, 134)
    ctx.line_to(225, 30)
    ctx.line_to(266, 134)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#3a4a5a"))
    ctx.fill()
    ctx.move_to(184, 134)
    ctx.line_to(225, 30)
    ctx.line_to(206, 134)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.fill()
    ctx.set_line_width(4)
    ctx.move_to(225, 30)
    ctx.line_to(225, 10)
    ctx.move_to(217, 18)
    ctx.line_to(233, 18)
    ctx.set_source_rgb(*rgb("#e8c060"))
    ctx.stroke()
    ctx.arc(225, 170, 16, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#f8f0d8"))
    ctx.fill()
    for wx in (70, 125):
        ctx.move_to(wx, 380)
        ctx.line_to(wx, 320)
        ctx.arc(wx + 14, 320, 14, math.pi, 0)
        ctx.line_to(wx + 28, 380)
        ctx.close_path()
        ctx.set_source_rgb(*rgb("#ffcf70"))
        ctx.fill()
        s.glow(wx + 14, 350, 50, "#ffb040", 0.5)
    ctx.move_to(205, 430)
    ctx.line_to(205, 370)
    ctx.arc(225, 370, 20, math.pi, 0)
    ctx.line_to(245, 430)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#ffc060"))
    ctx.fill()
    s.glow(225, 400, 70, "#ffa040", 0.6)
    s.bare_tree(14, 444, 200, colour="#2a2630", snow="#eef0f8")
    s.bare_tree(312, 442, 170, colour="#2a2630", snow="#eef0f8", lean=0.1)
    # houses and street lamps at the right
    s.house(650, 580, 110, 170, wall="#7a4a4a", style="townhouse", door_colour="#2a3a2a")
    s.house(790, 580, 160, 100, wall="#8a8478", roof="#2a2a3a", windows=3, smoke=True, style="stone")
    for x in (630, 790, 950):
        ctx.rectangle(x - 2, 520, 4, 110)
        ctx.set_source_rgb(0.1, 0.1, 0.15)
        ctx.fill()
        ctx.rectangle(x - 8, 505, 16, 18)
        ctx.set_source_rgb(*rgb("#ffe0a0"))
        ctx.fill()
        s.glow(x, 514, 90, "#ffb860", 0.6)
    s.snowbank(s.smooth_line(610, [(6, 0.02, 0)]), "#e8ecf8", "#a8b0d0")
    s.snowfall(900, 90, 0.85)
    return s.finish(vignette=0.3)


def day07_harbour(seed):
    s = Scene(seed)
    s.sky([(0, "#16245a"), (0.45, "#3c4c8a"), (0.78, "#b87a8a"), (1, "#f0a070")], y1=400)
    s.stars(30, 140, 0.6, twinkles=2)
    s.clouds(3, 250, 330, lit="#f0a890", shade="#5a5a8a", alpha=0.55, size=1.4)
    ctx = s.ctx
    # warehouses along the quay at the left
    x = -10
    for i, (w, h, col) in enumerate(((90, 190, "#8a3a2a"), (80, 230, "#c09050"), (95, 200, "#3a5a6a"),
                                     (85, 170, "#7a5a3a"))):
        ctx.move_to(x, 390)
        ctx.line_to(x, 390 - h)
        ctx.line_to(x + w / 2, 390 - h - 40)
        ctx.line_to(x + w, 390 - h)
        ctx.line_to(x + w, 390)
        ctx.close_path()
        ctx.set_source_rgb(*mix(col, "#101830", 0.25))
        ctx.fill()
        ctx.move_to(x - 4, 390 - h + 2)
        ctx.line_to(x + w / 2, 390 - h - 42)
        ctx.line_to(x + w + 4, 390 - h + 2)
        ctx.set_source_rgb(0.93, 0.95, 1)
        ctx.set_line_width(7)
        ctx.stroke()
        for r in range(3):
            s.window(x + w * 0.2, 390 - h + 40 + r * 48, w * 0.22, 24, "#ffc660", bars=False, glow=0.3)
            s.window(x + w * 0.58, 390 - h + 40 + r * 48, w * 0.22, 24, "#ffc660", bars=False, glow=0.3)
        x += w
    ctx.rectangle(0, 388, W, 14)
    ctx.set_source_rgb(*rgb("#dfe4f4"))
    ctx.fill()
    # water with broken reflections
    ctx.rectangle(0, 402, W, H)
    g = cairo.LinearGradient(0, 402, 0, H)
    g.add_color_stop_rgb(0, *rgb("#2a3668"))
    g.add_color_stop_rgb(1, *rgb("#0c1230"))
    ctx.set_source(g)
    ctx.fill()
    for _ in range(260):
        x, y = s.rng.uniform(0, W), s.rng.uniform(406, H)
        near = x < 360
        c = "#ffc660" if near and s.rng.random() < 0.6 else "#8aa0e0"
        ctx.rectangle(x, y, s.rng.uniform(8, 40), 1.6)
        ctx.set_source_rgba(*rgb(c), s.rng.uniform(0.15, 0.5))
        ctx.fill()
    # the far shore: a snowy hill with a hamlet and a small lighthouse
    shore = [(380, 404), (470, 376), (590, 352), (720, 344), (850, 352), (980, 332)]
    s.fill_poly(shore + [(980, 404)], "#dfe6f8", "#7a88b8", 330, 404)
    for x, b in ((590, 356), (636, 350), (758, 348), (804, 350)):
        s.house(x, b, 36, 22, wall="#7a4a4a", roof="#2a2030", windows=1, door=False, chimney=False)
    s.forest(360, 660, 740, 6, 16, 28, "#16284a", "#34486e", "#c8d4f0", tiers=3, shape="spruce")
    ctx.rectangle(926, 300, 12, 36)
    ctx.set_source_rgb(*rgb("#f0ece4"))
    ctx.fill()
    ctx.rectangle(926, 310, 12, 8)
    ctx.set_source_rgb(*rgb("#c8202a"))
    ctx.fill()
    s.glow(932, 298, 30, "#fff0b0", 0.9)
    # the moon's path on the water
    for k in range(40):
        y = 410 + k * 5.8
        w = 10 + k * 1.4
        ctx.rectangle(300 - w / 2 + s.rng.normal(0, 4), y, w, 1.8)
        ctx.set_source_rgba(1, 0.95, 0.8, 0.5 - k * 0.01)
        ctx.fill()
    # boats with lights at the right
    for bx, by, bw, hull in ((620, 520, 200, "#b8202a"), (790, 590, 170, "#2a4a8a")):
        ctx.move_to(bx, by - 30)
        ctx.line_to(bx + bw, by - 30)
        ctx.line_to(bx + bw - 20, by)
        ctx.line_to(bx + 14, by)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(hull))
        ctx.fill()
        ctx.rectangle(bx, by - 34, bw, 6)
        ctx.set_source_rgb(0.95, 0.95, 1)
        ctx.fill()
        ctx.rectangle(bx + 40, by - 70, 60, 36)
        ctx.set_source_rgb(*rgb("#e8e0d0"))
        ctx.fill()
        s.window(bx + 48, by - 62, 18, 16, "#ffcc66", bars=False)
        s.window(bx + 74, by - 62, 18, 16, "#ffcc66", bars=False)
        ctx.move_to(bx + bw * 0.7, by - 34)
        ctx.line_to(bx + bw * 0.7, by - 150)
        ctx.set_source_rgb(0.85, 0.85, 0.9)
        ctx.set_line_width(3)
        ctx.stroke()
        s.garland_lights([(bx + 6, by - 34), (bx + bw * 0.7, by - 150), (bx + bw - 4, by - 34)], LIGHTS,
                         spacing=11, r=2)
        for k in range(8):
            ctx.rectangle(bx + s.rng.uniform(0, bw), by + 6 + k * 6, s.rng.uniform(10, 40), 2)
            ctx.set_source_rgba(*rgb(hull), 0.35)
            ctx.fill()
    s.fog(380, 470, "#b8b0d0", 0.45, patchy=0.7)
    return s.finish()


def day08_aurora(seed):
    s = Scene(seed)
    s.sky([(0, "#040818"), (0.55, "#0c1a3a"), (1, "#1a3050")])
    s.stars(220, 420, 1.0, twinkles=4)
    s.aurora([("#3affa0", 0.0, 40, 0.55), ("#3ad0ff", 2.1, 30, 0.3), ("#b04aff", 4.0, 24, 0.22)], 60, 260)
    s.aurora([("#3affa0", 1.2, 50, 0.35)], 140, 330)
    s.mountains(s.ridge_points(340, 90, 0.55), "#3a5a78", "#142238", snow="#d8fff0", snow_depth=90,
                shade="#6a9aa8")
    s.mountains(s.ridge_points(410, 40, 0.5), "#24405a", "#0e1a30", snow="#9ad0d0", snow_depth=26)
    # frozen lake mirroring the lights
    ctx = s.ctx
    ctx.rectangle(0, 430, W, H)
    g = cairo.LinearGradient(0, 430, 0, H)
    g.add_color_stop_rgb(0, *rgb("#1a5a5a"))
    g.add_color_stop_rgb(0.4, *rgb("#0e2a3a"))
    g.add_color_stop_rgb(1, *rgb("#0a1428"))
    ctx.set_source(g)
    ctx.fill()
    bank = [(500, 640), (540, 560), (590, 500), (640, 474)] + s.smooth_line(470, [(8, 0.01, 0)], x0=660, x1=980, n=40)
    s.fill_poly(bank + [(980, 640)], "#b0d0dc", "#4a6a80")
    s.house(730, 522, 124, 70, wall="#7a4424", roof="#1a1420", windows=2, smoke=True, snow="#c8e0e8", style="chalet",
            trim="#c8b890")
    for x, b, h in ((660, 540, 130), (880, 560, 170), (930, 600, 120)):
        s.fir(x, b, h, dark="#08181c", light="#1a3a3a", snow="#a0c8c8", shape="spruce")
    s.snowbank(s.smooth_line(610, [(8, 0.02, 0)]), "#b8d0dc", "#6a8aa0")
    return s.finish(vignette=0.25)


def day09_snowman(seed):
    s = Scene(seed)
    s.sky([(0, "#2a6ac8"), (0.5, "#6aa4e4"), (1, "#c4dcf4")])
    s.clouds(6, 70, 240, lit="#ffffff", shade="#9ab4dc", alpha=0.9)
    s.glow(860, 60, 140, "#fff8e0", 0.45)
    ground = s.smooth_line(380, [(30, 0.006, 1), (10, 0.02, 0)])
    s.snowbank(ground, "#f4f8ff", "#b8c8e8")
    s.forest(395, 320, 980, 16, 40, 70, "#3a4a5a", "#5a6a7a", "#ffffff", shape="mixed")
    base = max(s.y_at(ground, x) for x in range(60, 240, 10)) + 8
    s.house(64, base, 176, 116, wall="#a8322a", roof="#3a2a2a", windows=2, style="barn", lit=None)
    s.drift(64, 240, base, "#ffffff", "#c0d0ec")
    s.bare_tree(20, 400, 220, colour="#3a2e2e", snow="#ffffff")
    s.fir(296, 396, 220, dark="#1e4a3a", light="#4a8a6a", snow="#ffffff", trunk="#7a4a30", shape="pine")
    s.snowbank(s.smooth_line(470, [(20, 0.008, 2), (6, 0.03, 1)]), "#ffffff", "#b0c4e8")
    ctx = s.ctx
    # the snowman
    cx = 790
    for cy, r in ((560, 78), (455, 58), (370, 42)):
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        g = cairo.RadialGradient(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r)
        g.add_color_stop_rgb(0, 1, 1, 1)
        g.add_color_stop_rgb(0.7, *rgb("#dfe6fa"))
        g.add_color_stop_rgb(1, *rgb("#9aa8d8"))
        ctx.set_source(g)
        ctx.fill()
    for y in (440, 470, 500):
        ctx.arc(cx + 4, y, 5, 0, 2 * math.pi)
        ctx.set_source_rgb(0.12, 0.12, 0.15)
        ctx.fill()
    for dx in (-14, 12):
        ctx.arc(cx + dx, 362, 5, 0, 2 * math.pi)
        ctx.set_source_rgb(0.1, 0.1, 0.12)
        ctx.fill()
    ctx.move_to(cx - 2, 374)
    ctx.line_to(cx + 44, 382)
    ctx.line_to(cx - 2, 386)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f07a1a"))
    ctx.fill()
    for k in range(5):
        ctx.arc(cx - 18 + k * 9, 395 + abs(k - 2) * -2, 2.6, 0, 2 * math.pi)
        ctx.set_source_rgb(0.12, 0.12, 0.15)
        ctx.fill()
    # top hat and scarf
    ctx.rectangle(cx - 44, 330, 88, 10)
    ctx.rectangle(cx - 28, 272, 56, 60)
    ctx.set_source_rgb(*rgb("#1a1a22"))
    ctx.fill()
    ctx.rectangle(cx - 28, 318, 56, 10)
    ctx.set_source_rgb(*rgb("#c0202a"))
    ctx.fill()
    ctx.rectangle(cx - 46, 404, 92, 18)
    ctx.rectangle(cx + 18, 404, 20, 64)
    ctx.set_source_rgb(*rgb("#d82a3a"))
    ctx.fill()
    for k in range(4):
        ctx.rectangle(cx - 40 + k * 22, 404, 8, 18)
    ctx.set_source_rgb(*rgb("#f4f4f4"))
    ctx.fill()
    ctx.set_line_width(6)
    ctx.set_source_rgb(*rgb("#4a2a18"))
    for sx, ex, ey in ((-50, -130, 380), (50, 130, 390)):
        ctx.move_to(cx + sx, 450)
        ctx.line_to(cx + ex, ey)
        ctx.move_to(cx + ex * 0.8, ey + 16)
        ctx.line_to(cx + ex * 0.85 + (-18 if ex < 0 else 18), ey - 4)
    ctx.stroke()
    return s.finish(vignette=0.2, glints=1200)


def day10_reindeer(seed):
    s = Scene(seed)
    s.sky([(0, "#1a2050"), (0.35, "#6a4a8a"), (0.6, "#f08a6a"), (0.8, "#ffd08a"), (1, "#ffd08a")])
    s.glow(200, 300, 220, "#ffb070", 0.45)
    ctx = s.ctx
    ctx.arc(200, 300, 70, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#fff0c0"))
    ctx.fill()
    s.mountains(s.ridge_points(420, 60, 0.5), "#9a6a8a", "#6a4a7a", snow="#ffd8c8", snow_depth=30)
    # the ridge climbing from right to left
    ridge = [(-20, 330), (90, 334), (200, 344), (320, 372), (460, 420), (620, 470), (800, 500), (980, 512)]
    s.snowbank(ridge, "#4a3a6a", "#2a2040", rim="#ffd0b0")
    # reindeer in silhouette on the ridge: one grazing, one looking up, one on the move
    for x, y, sc, flip, stride, up in ((120, 338, 1.0, 1, 0.1, 0.4), (260, 354, 0.85, 1, 0.0, -1.6),
                                       (760, 498, 1.25, -1, 0.45, 0.8)):
        reindeer(ctx, x, y, sc, flip, "#1e1430", stride=stride, head_up=up)
    s.fir(880, 520, 150, dark="#1a1028", light="#2a2040", snow="#c8a8c8", shape="spruce")
    s.fir(940, 530, 200, dark="#1a1028", light="#2a2040", snow="#c8a8c8", shape="spruce")
    s.snowbank(s.smooth_line(610, [(8, 0.02, 0)]), "#3a2e58", "#1a1430")
    s.snowfall(40, 0, 0.5)
    return s.finish(warmth=0.03)


def day11_candle_window(seed):
    s = Scene(seed)
    ctx = s.ctx
    # a timbered wall seen up close
    ctx.rectangle(0, 0, W, H)
    g = cairo.LinearGradient(0, 0, W, H)
    g.add_color_stop_rgb(0, *rgb("#5a3a2a"))
    g.add_color_stop_rgb(1, *rgb("#2a1a18"))
    ctx.set_source(g)
    ctx.fill()
    for k in range(22):
        y = k * 30
        ctx.rectangle(0, y, W, 2)
        ctx.set_source_rgba(0, 0, 0, 0.35)
        ctx.fill()
        ctx.rectangle(0, y + 2, W, 2)
        ctx.set_source_rgba(1, 0.8, 0.6, 0.06)
        ctx.fill()
    # the window at the upper left, warm inside
    wx, wy, ww, wh = 40, 60, 270, 300
    ctx.rectangle(wx - 18, wy - 18, ww + 36, wh + 36)
    ctx.set_source_rgb(*rgb("#e8e0d0"))
    ctx.fill()
    ctx.rectangle(wx, wy, ww, wh)
    g = cairo.RadialGradient(wx + ww / 2, wy + wh * 0.75, 10, wx + ww / 2, wy + wh / 2, ww)
    g.add_color_stop_rgb(0, *rgb("#ffe0a0"))
    g.add_color_stop_rgb(0.5, *rgb("#d08040"))
    g.add_color_stop_rgb(1, *rgb("#5a2a18"))
    ctx.set_source(g)
    ctx.fill()
    # a small tree inside and the candles on the sill
    s.fir(wx + 70, wy + wh - 40, 170, dark="#1a4a2a", light="#3a7a4a", snow=None, lights=LIGHTS, star=True,
          tiers=5)
    for k, cx in enumerate((wx + 150, wx + 190, wx + 230)):
        h = 70 - k * 14
        ctx.rectangle(cx - 8, wy + wh - h, 16, h)
        ctx.set_source_rgb(*rgb("#f4ece0"))
        ctx.fill()
        ctx.move_to(cx, wy + wh - h - 24)
        ctx.curve_to(cx + 8, wy + wh - h - 10, cx + 5, wy + wh - h, cx, wy + wh - h)
        ctx.curve_to(cx - 5, wy + wh - h, cx - 8, wy + wh - h - 10, cx, wy + wh - h - 24)
        ctx.set_source_rgb(*rgb("#ffd040"))
        ctx.fill()
        s.glow(cx, wy + wh - h - 12, 36, "#ffb040", 0.9)
    ctx.set_line_width(12)
    ctx.set_source_rgb(*rgb("#e8e0d0"))
    ctx.move_to(wx + ww / 2, wy)
    ctx.line_to(wx + ww / 2, wy + wh)
    ctx.move_to(wx, wy + wh * 0.42)
    ctx.line_to(wx + ww, wy + wh * 0.42)
    ctx.stroke()
    # frost in the corners and snow on the sill
    for cx, cy in ((wx, wy), (wx + ww, wy), (wx, wy + wh * 0.42)):
        g = cairo.RadialGradient(cx, cy, 0, cx, cy, 70)
        g.add_color_stop_rgba(0, 1, 1, 1, 0.5)
        g.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(g)
        ctx.rectangle(wx, wy, ww, wh)
        ctx.fill()
    s.glow(wx + ww / 2, wy + wh / 2, 260, "#ffa050", 0.35)
    ctx.move_to(wx - 30, wy + wh + 18)
    ctx.curve_to(wx + 60, wy + wh - 4, wx + 200, wy + wh - 2, wx + ww + 30, wy + wh + 18)
    ctx.line_to(wx + ww + 30, wy + wh + 36)
    ctx.line_to(wx - 30, wy + wh + 36)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f4f6ff"))
    ctx.fill()
    # a wreath on the door at the right
    ctx.rectangle(650, 140, 260, 520)
    ctx.set_source_rgb(*rgb("#6a1a1a"))
    ctx.fill()
    for k in range(2):
        ctx.rectangle(674 + k * 112, 360, 100, 240)
        ctx.set_source_rgba(0, 0, 0, 0.25)
        ctx.fill()
    cx, cy = 780, 400
    rng = s.rng
    for _ in range(520):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.normal(70, 9)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        ctx.move_to(x, y)
        b = a + rng.uniform(-1.2, 1.2)
        ctx.line_to(x + 16 * math.cos(b), y + 16 * math.sin(b))
        ctx.set_source_rgb(*mix("#0e3a1e", "#4aa060", rng.random()))
        ctx.set_line_width(3)
        ctx.stroke()
    for k in range(10):
        a = k * 2 * math.pi / 10
        ctx.arc(cx + 70 * math.cos(a), cy + 70 * math.sin(a), 8, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb(["#e0242e", "#f2bc2a"][k % 2]))
        ctx.fill()
    ctx.move_to(cx, cy + 70)
    for side in (-1, 1):
        ctx.move_to(cx, cy + 66)
        ctx.curve_to(cx + side * 30, cy + 40, cx + side * 40, cy + 80, cx, cy + 70)
        ctx.move_to(cx, cy + 70)
        ctx.line_to(cx + side * 20, cy + 130)
        ctx.line_to(cx + side * 8, cy + 126)
        ctx.close_path()
    ctx.set_source_rgb(*rgb("#d81e2c"))
    ctx.fill()
    ctx.arc(870, 480, 9, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#e8c060"))
    ctx.fill()
    # a lantern beside the door
    ctx.rectangle(600, 470, 34, 48)
    ctx.set_source_rgb(*rgb("#1a1410"))
    ctx.fill()
    ctx.rectangle(605, 476, 24, 36)
    ctx.set_source_rgb(*rgb("#ffd27a"))
    ctx.fill()
    s.glow(617, 494, 90, "#ffa040", 0.7)
    return s.finish(vignette=0.45)


def day12_sleigh_moon(seed):
    s = Scene(seed)
    s.sky([(0, "#060c28"), (0.6, "#142254"), (1, "#28407a")])
    s.stars(200, 460, 1.0, twinkles=8)
    cx, cy, r = 190, 200, 130
    s.glow(cx, cy, r * 3, "#8aa0ff", 0.35)
    ctx = s.ctx
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - 40, cy - 40, 10, cx, cy, r)
    g.add_color_stop_rgb(0, *rgb("#fffaf0"))
    g.add_color_stop_rgb(1, *rgb("#e8d8b0"))
    ctx.set_source(g)
    ctx.fill()
    for dx, dy, cr in ((-40, -20, 26), (30, 40, 20), (50, -50, 14), (-20, 70, 12)):
        ctx.arc(cx + dx, cy + dy, cr, 0, 2 * math.pi)
        ctx.set_source_rgba(0.8, 0.74, 0.6, 0.3)
        ctx.fill()
    # sleigh and reindeer crossing the moon
    ctx.save()
    ctx.translate(cx - 146, cy + 40)
    ctx.rotate(-0.17)
    ctx.scale(0.88, 0.88)
    dark = "#0c1230"
    for k in range(2):
        reindeer(ctx, 192 + k * 74, 4 - k * 6, 0.48, 1, dark, head_up=0.6, flying=True)
    ctx.set_source_rgb(*rgb(dark))
    # the sack behind, Santa in front with his cap flying back
    ctx.arc(74, -30, 17, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(66, -46)
    ctx.line_to(72, -54)
    ctx.line_to(80, -46)
    ctx.fill()
    ctx.save()
    ctx.translate(112, -28)
    ctx.scale(13, 18)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    ctx.arc(116, -52, 8, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(108, -56)
    ctx.curve_to(104, -70, 96, -68, 88, -60)
    ctx.line_to(122, -56)
    ctx.fill()
    ctx.arc(87, -60, 3.5, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_line_width(3)
    ctx.move_to(120, -34)
    ctx.line_to(140, -24)
    ctx.stroke()
    # sleigh body with a curled front, on runners
    ctx.move_to(30, -22)
    ctx.line_to(132, -18)
    ctx.curve_to(146, -18, 150, -34, 140, -40)
    ctx.curve_to(160, -36, 156, 2, 134, 2)
    ctx.line_to(40, 2)
    ctx.curve_to(28, 2, 24, -12, 30, -22)
    ctx.close_path()
    ctx.fill()
    ctx.set_line_width(3)
    ctx.move_to(30, 12)
    ctx.line_to(146, 12)
    ctx.curve_to(158, 12, 160, 0, 152, -2)
    ctx.move_to(50, 2)
    ctx.line_to(50, 12)
    ctx.move_to(120, 2)
    ctx.line_to(120, 12)
    ctx.stroke()
    ctx.set_line_width(2)
    ctx.move_to(150, -10)
    ctx.line_to(268, -38)
    ctx.stroke()
    ctx.restore()
    # rooftops at the lower right
    s.snowbank(s.smooth_line(520, [(14, 0.01, 0)]), "#8a9ad0", "#4a5a90")
    for x, w, h, wall, style in ((612, 100, 150, "#5a3a4a", "townhouse"), (722, 120, 96, "#6a5448", "timber"),
                                 (852, 100, 170, "#4a3a50", "townhouse")):
        s.house(x, 596, w, h, wall=wall, roof="#1a1a2a", windows=2, door=False, smoke=True, style=style,
                door_colour="#1e1a28", trim="#5a4a50")
    s.snowbank(s.smooth_line(600, [(6, 0.02, 0)]), "#dce4ff", "#8a98d0")
    s.snowfall(50, 0, 0.5)
    return s.finish()


SCENES = [day01_village, day02_forest, day03_lake, day04_gingerbread, day05_market, day06_church,
          day07_harbour, day08_aurora, day09_snowman, day10_reindeer, day11_candle_window, day12_sleigh_moon]
