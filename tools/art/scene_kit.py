# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brushes for the painted day pictures: skies, stars, moon, aurora, ridges,
snow banks, firs, houses, lights, people and snowfall."""

import math

import cairo
import numpy as np
from PIL import Image

from common import gaussian, hexc, star_path

W, H = 960, 640


def rgb(c):
    return hexc(c)[:3] if isinstance(c, str) else c


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Scene:
    def __init__(self, seed):
        self.surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        self.ctx = cairo.Context(self.surf)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.rng = np.random.default_rng(seed)
        self.glows = []  # (x, y, radius, colour, strength), added light

    # -- pixels ---------------------------------------------------------
    def pixels(self):
        self.surf.flush()
        buf = np.ndarray((H, self.surf.get_stride() // 4, 4), np.uint8, buffer=self.surf.get_data())[:, :W]
        return buf[..., [2, 1, 0]].astype(np.float32) / 255

    def set_pixels(self, img):
        buf = np.ndarray((H, self.surf.get_stride() // 4, 4), np.uint8, buffer=self.surf.get_data())
        q = np.clip(img * 255 + 0.5, 0, 255).astype(np.uint8)
        buf[:, :W, 0], buf[:, :W, 1], buf[:, :W, 2], buf[:, :W, 3] = q[..., 2], q[..., 1], q[..., 0], 255
        self.surf.mark_dirty()

    def glow(self, x, y, r, colour, strength=1.0):
        self.glows.append((x, y, r, rgb(colour), strength))

    def apply_glows(self):
        if not self.glows:
            return
        img = self.pixels()
        for x, y, r, c, s in self.glows:
            x0, x1 = int(max(0, x - 3 * r)), int(min(W, x + 3 * r + 1))
            y0, y1 = int(max(0, y - 3 * r)), int(min(H, y + 3 * r + 1))
            if x0 >= x1 or y0 >= y1:
                continue
            yy, xx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
            d2 = ((xx - x) ** 2 + (yy - y) ** 2) / (r * r)
            f = s * np.exp(-d2 * 1.6)
            img[y0:y1, x0:x1] += f[..., None] * np.array(c, np.float32)
        # a soft knee instead of hard clipping keeps lit snow from banding
        img = np.where(img > 0.85, 0.85 + 0.15 * (1 - np.exp(-(img - 0.85) * 6.67)), img)
        self.set_pixels(img)
        self.glows = []

    def snowfall(self, n, big=0, alpha=0.85, region=(0, 0, W, H)):
        """Near flakes soft and large, far ones small and sharp."""
        rng = self.rng
        layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        c = cairo.Context(layer)
        x0, y0, x1, y1 = region
        for _ in range(n):
            c.arc(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(0.7, 2.2), 0, 2 * math.pi)
            c.set_source_rgba(1, 1, 1, alpha * rng.uniform(0.45, 1))
            c.fill()
        small = _alpha_of(layer)
        layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        c = cairo.Context(layer)
        for _ in range(big):
            c.arc(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(3, 6.5), 0, 2 * math.pi)
            c.set_source_rgba(1, 1, 1, alpha * rng.uniform(0.35, 0.8))
            c.fill()
        large = gaussian(_alpha_of(layer), 2.2)
        a = np.clip(gaussian(small, 0.5) + large, 0, 1)[..., None]
        img = self.pixels()
        self.set_pixels(img * (1 - a) + np.array([0.96, 0.98, 1.0], np.float32) * a)

    def finish(self, vignette=0.35, grain=0.03, warmth=0.0, glints=600):
        """Painterly finish: canvas grain, soft brush mottling, vignette."""
        if glints:
            self.sparkle_snow(glints)
        self.apply_glows()
        img = self.pixels()
        rng = self.rng
        fine = gaussian(rng.random((H, W)).astype(np.float32), 0.8) - 0.5
        coarse = gaussian(rng.random((H // 4, W // 4)).astype(np.float32), 2.0) - 0.5
        coarse = np.asarray(Image.fromarray(((coarse + 0.5) * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC),
                            np.float32) / 255 - 0.5
        img = img * (1 + grain * fine[..., None] * 4 + 0.06 * coarse[..., None])
        # wind-combed drifts: long soft streaks of light and shade on the snow only
        lum = img.mean(axis=2)
        sat = img.max(axis=2) - img.min(axis=2)
        snow = np.clip((lum - 0.5) * 5, 0, 1) * np.clip((0.3 - sat) * 6, 0, 1)
        streak = gaussian(rng.random((H // 10, W // 40)).astype(np.float32), 0.8) - 0.5
        streak = np.asarray(Image.fromarray(((streak + 0.5) * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC),
                            np.float32) / 255 - 0.5
        img = img * (1 + 0.16 * streak * snow)[..., None]
        yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
        d = np.sqrt(((xx - W / 2) / (W * 0.62)) ** 2 + ((yy - H * 0.45) / (H * 0.72)) ** 2)
        img *= (1 - vignette * np.clip(d - 0.45, 0, 1) ** 1.6)[..., None]
        if warmth:
            img[..., 0] *= 1 + warmth
            img[..., 2] *= 1 - warmth * 0.6
        return Image.fromarray(np.clip(img * 255 + 0.5, 0, 255).astype(np.uint8), "RGB")

    # -- sky -----------------------------------------------------------
    def sky(self, stops, y1=H):
        g = cairo.LinearGradient(0, 0, 0, y1)
        for t, c in stops:
            g.add_color_stop_rgb(t, *rgb(c))
        self.ctx.rectangle(0, 0, W, H)
        self.ctx.set_source(g)
        self.ctx.fill()

    def stars(self, n, y_max, bright=1.0, twinkles=6):
        rng, ctx = self.rng, self.ctx
        for _ in range(n):
            x, y = rng.uniform(0, W), rng.uniform(0, y_max) ** 1.0
            y = y_max * (rng.random() ** 1.6)
            r = rng.choice([0.6, 0.8, 1.0, 1.3, 1.7], p=[0.35, 0.3, 0.2, 0.1, 0.05])
            a = bright * rng.uniform(0.35, 1.0) * (1 - 0.6 * y / y_max)
            ctx.arc(x, y, r, 0, 2 * math.pi)
            ctx.set_source_rgba(1, 0.97, 0.9, a)
            ctx.fill()
        for _ in range(twinkles):
            x, y = rng.uniform(20, W - 20), y_max * 0.7 * rng.random()
            self.twinkle(x, y, rng.uniform(5, 10))

    def twinkle(self, x, y, r, colour=(1, 0.97, 0.88)):
        ctx = self.ctx
        ctx.move_to(x - r, y)
        ctx.curve_to(x - 1, y - 1, x - 1, y - 1, x, y - r * 1.3)
        ctx.curve_to(x + 1, y - 1, x + 1, y - 1, x + r, y)
        ctx.curve_to(x + 1, y + 1, x + 1, y + 1, x, y + r * 1.3)
        ctx.curve_to(x - 1, y + 1, x - 1, y + 1, x - r, y)
        ctx.set_source_rgba(*colour, 0.95)
        ctx.fill()
        self.glow(x, y, r * 1.6, colour, 0.35)

    def moon(self, x, y, r, colour="#fff4d6", halo=0.55):
        ctx = self.ctx
        self.glow(x, y, r * 4.5, mix(colour, "#8aa8ff", 0.4), halo * 0.5)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        g = cairo.RadialGradient(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r)
        g.add_color_stop_rgb(0, *mix(colour, "#ffffff", 0.6))
        g.add_color_stop_rgb(1, *mix(colour, "#d8c8a8", 0.5))
        ctx.set_source(g)
        ctx.fill()
        for dx, dy, s in ((-0.3, -0.1, 0.22), (0.25, 0.3, 0.16), (0.1, -0.4, 0.12), (-0.15, 0.45, 0.1)):
            ctx.arc(x + dx * r, y + dy * r, s * r, 0, 2 * math.pi)
            ctx.set_source_rgba(0.75, 0.7, 0.62, 0.25)
            ctx.fill()
        self.glow(x, y, r * 1.6, colour, 0.35)

    def aurora(self, bands, y_top, y_bottom):
        """Additive curtains; bands: (colour, x phase, amplitude, strength)."""
        img = self.pixels()
        xx = np.arange(W, dtype=np.float32)
        yy = np.arange(H, dtype=np.float32)[:, None]
        for colour, phase, amp, strength in bands:
            base = (y_top + y_bottom) / 2 + amp * np.sin(xx / 170 + phase) + amp * 0.5 * np.sin(xx / 63 + 2 * phase)
            rays = 0.6 + 0.4 * np.sin(xx / 9 + phase * 3) * np.sin(xx / 23 + phase)
            rays = gaussian(((rays - rays.min()) / (np.ptp(rays) + 1e-6))[None, :].repeat(4, 0), 1.5)[0]
            t = (base[None, :] - yy) / (y_bottom - y_top)  # height above the lower edge
            f = np.where(t > 0, np.exp(-t * 2.2), np.exp(t * 14)) * rays[None, :]
            img += f[..., None] * np.array(rgb(colour), np.float32) * strength
        self.set_pixels(np.minimum(img, 1))

    # -- land ----------------------------------------------------------
    def ridge_points(self, y, amp, rough=0.55, n=9, x0=-20, x1=W + 20):
        rng = self.rng
        pts = np.array([y, y])
        for level in range(n):
            mid = (pts[:-1] + pts[1:]) / 2 + rng.normal(0, amp * (rough ** level), len(pts) - 1)
            out = np.empty(len(pts) * 2 - 1)
            out[0::2], out[1::2] = pts, mid
            pts = out
        xs = np.linspace(x0, x1, len(pts))
        return list(zip(xs, pts))

    def mountains(self, pts, top, bottom, snow=None, snow_depth=60, light_side=None):
        ctx = self.ctx
        ymin = min(p[1] for p in pts)
        ctx.move_to(pts[0][0], H + 5)
        for p in pts:
            ctx.line_to(*p)
        ctx.line_to(pts[-1][0], H + 5)
        ctx.close_path()
        path = ctx.copy_path()
        g = cairo.LinearGradient(0, ymin, 0, ymin + 260)
        g.add_color_stop_rgb(0, *rgb(top))
        g.add_color_stop_rgb(1, *rgb(bottom))
        ctx.set_source(g)
        ctx.fill()
        if snow:
            ctx.save()
            ctx.append_path(path)
            ctx.clip()
            ctx.move_to(pts[0][0], pts[0][1] + snow_depth)
            for i, (x, y) in enumerate(pts):
                ctx.line_to(x, y)
            for x, y in reversed(pts):
                d = snow_depth * (0.45 + 0.55 * abs(math.sin(x * 0.031 + y * 0.02)))
                ctx.line_to(x, y + d * max(0.2, 1 - (y - ymin) / 160))
            ctx.close_path()
            g = cairo.LinearGradient(0, ymin, 0, ymin + 200)
            g.add_color_stop_rgba(0, *rgb(snow), 0.95)
            g.add_color_stop_rgba(1, *rgb(snow), 0.25)
            ctx.set_source(g)
            ctx.fill()
            ctx.restore()

    def snowbank(self, pts, top, bottom, rim=None, depth=200):
        """A snow field whose upper edge follows pts, lit from above."""
        ctx = self.ctx
        ymin = min(p[1] for p in pts)
        ctx.move_to(pts[0][0], H + 5)
        for p in pts:
            ctx.line_to(*p)
        ctx.line_to(pts[-1][0], H + 5)
        ctx.close_path()
        g = cairo.LinearGradient(0, ymin, 0, ymin + depth)
        g.add_color_stop_rgb(0, *rgb(top))
        g.add_color_stop_rgb(1, *rgb(bottom))
        ctx.set_source(g)
        ctx.fill()
        if rim:
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            ctx.set_source_rgba(*rgb(rim), 0.8)
            ctx.set_line_width(2.5)
            ctx.stroke()

    def fill_poly(self, pts, top, bottom, y0=None, y1=None):
        """A closed shape filled with a vertical gradient."""
        ctx = self.ctx
        ys = [p[1] for p in pts]
        g = cairo.LinearGradient(0, y0 if y0 is not None else min(ys), 0, y1 if y1 is not None else max(ys))
        g.add_color_stop_rgb(0, *rgb(top))
        g.add_color_stop_rgb(1, *rgb(bottom))
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source(g)
        ctx.fill()

    def smooth_line(self, y, waves, x0=-20, x1=W + 20, n=120):
        """y + sum of a sin(f x + p) over waves."""
        xs = np.linspace(x0, x1, n)
        return [(x, y + sum(a * math.sin(f * x + p) for a, f, p in waves)) for x in xs]

    def fir(self, x, base, h, w=None, dark="#0f3a2a", light="#2e7a4e", snow="#eef4ff", tiers=5,
            lights=None, star=False, trunk="#3a2418", snow_amount=1.0):
        ctx, rng = self.ctx, self.rng
        w = w or h * 0.42
        if snow:
            self.shadow(x + w * 0.1, base, w * 0.55, max(3, h * 0.03))
        ctx.rectangle(x - w * 0.07, base - h * 0.1, w * 0.14, h * 0.12)
        ctx.set_source_rgb(*rgb(trunk))
        ctx.fill()
        top = base - h
        for i in range(tiers):
            t0 = i / tiers
            t1 = (i + 1.25) / tiers
            ty = top + h * 0.92 * t0 * 0.95
            by = top + h * 0.92 * min(1, t1)
            hw = w / 2 * (0.3 + 0.7 * min(1, t1))
            ctx.move_to(x, ty)
            ctx.curve_to(x - hw * 0.3, ty + (by - ty) * 0.4, x - hw * 0.8, by - (by - ty) * 0.15, x - hw, by)
            n = 5
            for k in range(n):
                sx = x - hw + (k + 1) * 2 * hw / n
                ctx.curve_to(sx - hw / n * 1.2, by - 8 * h / 200, sx - hw / n * 0.6, by + 3 * h / 200, sx, by)
            ctx.curve_to(x + hw * 0.8, by - (by - ty) * 0.15, x + hw * 0.3, ty + (by - ty) * 0.4, x, ty)
            ctx.close_path()
            g = cairo.LinearGradient(x - hw, 0, x + hw, 0)
            g.add_color_stop_rgb(0, *rgb(light))
            g.add_color_stop_rgb(0.55, *rgb(dark))
            g.add_color_stop_rgb(1, *mix(dark, "#000010", 0.35))
            ctx.set_source(g)
            ctx.fill()
            if snow and snow_amount > 0:
                # snow resting on the branch ends of the tier
                ctx.move_to(x - hw * 0.98, by - 2)
                ctx.curve_to(x - hw * 0.5, by - (by - ty) * 0.34 * snow_amount, x - hw * 0.1,
                             by - (by - ty) * 0.2 * snow_amount, x + hw * 0.35, by - (by - ty) * 0.12)
                ctx.curve_to(x + hw * 0.1, by - 2, x - hw * 0.5, by + 2, x - hw * 0.98, by - 2)
                ctx.close_path()
                ctx.set_source_rgba(*rgb(snow), 0.92)
                ctx.fill()
        if lights:
            for _ in range(int(h / 6)):
                t = rng.uniform(0.12, 0.95)
                yy = top + h * 0.9 * t
                xx = x + rng.uniform(-1, 1) * w / 2 * (0.25 + 0.7 * t) * 0.8
                c = rgb(lights[rng.integers(len(lights))])
                ctx.arc(xx, yy, max(1.2, h / 110), 0, 2 * math.pi)
                ctx.set_source_rgb(*mix(c, "#ffffff", 0.5))
                ctx.fill()
                self.glow(xx, yy, max(3, h / 45), c, 0.5)
        if star:
            star_path(ctx, x, top - h * 0.02, h * 0.06, h * 0.025)
            ctx.set_source_rgb(*rgb("#ffe27a"))
            ctx.fill()
            self.glow(x, top, h * 0.14, "#ffd36a", 0.8)

    def forest(self, y, x0, x1, n, hmin, hmax, dark, light, snow, tiers=4):
        rng = self.rng
        xs = np.sort(rng.uniform(x0, x1, n))
        for x in xs:
            h = rng.uniform(hmin, hmax)
            self.fir(x, y + rng.uniform(-4, 6), h, dark=dark, light=light, snow=snow, tiers=tiers, trunk=dark)

    def house(self, x, base, w, h, wall="#8a3a2a", roof="#3a2a3a", lit="#ffcc66", windows=2, door=True,
              chimney=True, roof_h=None, snow="#f4f8ff", wall_dark=None, smoke=False, door_colour="#4a2a1a"):
        ctx = self.ctx
        roof_h = roof_h or w * 0.45
        self.shadow(x + w / 2, base, w * 0.75, 9)
        if chimney:
            ctx.rectangle(x + w * 0.22, base - h - roof_h * 0.85, w * 0.11, roof_h * 0.6)
            ctx.set_source_rgb(*mix(wall, "#000000", 0.35))
            ctx.fill()
            ctx.rectangle(x + w * 0.2, base - h - roof_h * 0.9, w * 0.15, 6)
            ctx.set_source_rgb(*rgb(snow))
            ctx.fill()
            if smoke:
                for k in range(5):
                    ctx.arc(x + w * 0.28 + k * 7 + 4 * math.sin(k), base - h - roof_h - 14 - k * 16, 7 + k * 2.5, 0,
                            2 * math.pi)
                    ctx.set_source_rgba(0.85, 0.87, 0.95, 0.22 - k * 0.035)
                    ctx.fill()
        g = cairo.LinearGradient(x, 0, x + w, 0)
        g.add_color_stop_rgb(0, *rgb(wall))
        g.add_color_stop_rgb(1, *rgb(wall_dark or mix(wall, "#000010", 0.3)))
        ctx.rectangle(x, base - h, w, h)
        ctx.set_source(g)
        ctx.fill()
        # roof with a thick snow blanket
        ov = w * 0.08
        ctx.move_to(x - ov, base - h + 2)
        ctx.line_to(x + w / 2, base - h - roof_h)
        ctx.line_to(x + w + ov, base - h + 2)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(roof))
        ctx.fill()
        ctx.move_to(x - ov - 3, base - h + 2)
        ctx.line_to(x + w / 2, base - h - roof_h - 5)
        ctx.line_to(x + w + ov + 3, base - h + 2)
        ctx.curve_to(x + w + ov - 4, base - h + 10, x + w * 0.8, base - h + 4, x + w * 0.7, base - h + 9)
        ctx.curve_to(x + w * 0.6, base - h + 13, x + w * 0.55, base - h + 4, x + w / 2, base - h + 8)
        ctx.curve_to(x + w * 0.4, base - h + 4, x + w * 0.3, base - h + 12, x + w * 0.2, base - h + 7)
        ctx.curve_to(x + w * 0.1, base - h + 4, x, base - h + 12, x - ov - 3, base - h + 2)
        ctx.close_path()
        g = cairo.LinearGradient(x, base - h - roof_h, x + w, base - h)
        g.add_color_stop_rgb(0, *rgb(snow))
        g.add_color_stop_rgb(1, *mix(snow, "#6a7aa8", 0.35))
        ctx.set_source(g)
        ctx.fill()
        # windows
        ww, wh = w * 0.17, h * 0.3
        slots = np.linspace(x + w * 0.12, x + w * 0.88 - ww, windows) if windows > 1 else [x + (w - ww) / 2]
        for i, wx in enumerate(slots):
            if door and windows % 2 == 1 and i == windows // 2:
                continue
            wy = base - h * 0.72
            self.window(wx, wy, ww, wh, lit)
        if door:
            dw, dh = w * 0.16, h * 0.48
            ctx.rectangle(x + (w - dw) / 2, base - dh, dw, dh)
            ctx.set_source_rgb(*rgb(door_colour))
            ctx.fill()
            ctx.arc(x + (w + dw) / 2 - 4, base - dh / 2, 1.6, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb("#ffd070"))
            ctx.fill()

    def shadow(self, x, y, rx, ry, alpha=0.35):
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(rx, ry)
        g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        g.add_color_stop_rgba(0, 0.1, 0.12, 0.3, alpha)
        g.add_color_stop_rgba(1, 0.1, 0.12, 0.3, 0)
        ctx.set_source(g)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()

    def sparkle_snow(self, n=500, y0=300):
        """Glints on lit snow: only where the ground is bright and pale."""
        img = self.pixels()
        rng = self.rng
        xs = rng.integers(0, W, n)
        ys = rng.integers(y0, H, n)
        lum = img[ys, xs].mean(axis=1)
        sat = img[ys, xs].max(axis=1) - img[ys, xs].min(axis=1)
        ctx = self.ctx
        for x, y, l, sa in zip(xs, ys, lum, sat):
            if l > 0.6 and sa < 0.25:
                ctx.arc(x + 0.5, y + 0.5, rng.uniform(0.5, 1.1), 0, 2 * math.pi)
                ctx.set_source_rgba(1, 1, 1, rng.uniform(0.5, 1))
                ctx.fill()

    def window(self, x, y, w, h, lit, bars=True, glow=0.55):
        ctx = self.ctx
        ctx.rectangle(x - 2, y - 2, w + 4, h + 4)
        ctx.set_source_rgb(0.15, 0.1, 0.1)
        ctx.fill()
        g = cairo.RadialGradient(x + w / 2, y + h * 0.6, 1, x + w / 2, y + h / 2, max(w, h))
        g.add_color_stop_rgb(0, *mix(lit, "#ffffff", 0.45))
        g.add_color_stop_rgb(1, *mix(lit, "#a04010", 0.35))
        ctx.rectangle(x, y, w, h)
        ctx.set_source(g)
        ctx.fill()
        if bars:
            ctx.set_source_rgba(0.2, 0.1, 0.05, 0.85)
            ctx.set_line_width(max(1.2, w * 0.08))
            ctx.move_to(x + w / 2, y)
            ctx.line_to(x + w / 2, y + h)
            ctx.move_to(x, y + h / 2)
            ctx.line_to(x + w, y + h / 2)
            ctx.stroke()
        ctx.rectangle(x - 3, y + h, w + 6, 4)
        ctx.set_source_rgb(0.95, 0.97, 1)
        ctx.fill()
        self.glow(x + w / 2, y + h / 2, max(w, h) * 1.3, lit, glow)

    def person(self, x, base, h, coat="#c0303a", hat="#2a4a8a", lean=0.0, arms=0.3, scarf=None, skating=False,
               sitting=False):
        """A small rounded figure in winter clothes, from the side."""
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, base)
        ctx.rotate(lean)
        u = h / 10
        if sitting:
            ctx.translate(0, u * 2.6)
        # legs
        ctx.set_line_width(u * 1.1)
        ctx.set_source_rgb(0.12, 0.12, 0.2)
        if sitting:
            ctx.move_to(-u * 0.4, -u * 3.0)
            ctx.line_to(u * 3.4, -u * 2.9)
            ctx.line_to(u * 3.8, -u * 2.0)
        else:
            ctx.move_to(-u * 0.7, -u * 3.2)
            ctx.line_to(-u * (1.8 if skating else 0.9), -u * 0.2)
            ctx.move_to(u * 0.6, -u * 3.2)
            ctx.line_to(u * (1.6 if skating else 0.8), -u * 0.2)
        ctx.stroke()
        # coat
        ctx.move_to(-u * 1.7, -u * 3)
        ctx.curve_to(-u * 1.8, -u * 6, -u * 1.2, -u * 7.2, 0, -u * 7.2)
        ctx.curve_to(u * 1.2, -u * 7.2, u * 1.8, -u * 6, u * 1.7, -u * 3)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(coat))
        ctx.fill()
        # arms
        ctx.set_line_width(u * 0.9)
        ctx.set_source_rgb(*mix(coat, "#000000", 0.2))
        for s in (-1, 1):
            ctx.move_to(s * u * 1.2, -u * 6.4)
            ctx.line_to(s * u * (1.9 + 1.2 * arms), -u * (4.4 + 2.4 * arms))
        ctx.stroke()
        if scarf:
            ctx.rectangle(-u * 1.2, -u * 7.4, u * 2.4, u * 0.8)
            ctx.set_source_rgb(*rgb(scarf))
            ctx.fill()
        # head and hat
        ctx.arc(0, -u * 8.3, u * 1.2, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#f2c8a8"))
        ctx.fill()
        ctx.arc(0, -u * 8.6, u * 1.25, math.pi, 2 * math.pi)
        ctx.set_source_rgb(*rgb(hat))
        ctx.fill()
        ctx.arc(0, -u * 10, u * 0.5, 0, 2 * math.pi)
        ctx.set_source_rgb(0.95, 0.95, 1)
        ctx.fill()
        ctx.restore()

    def silhouette_path(self, pts, colour, alpha=1.0):
        ctx = self.ctx
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(colour), alpha)
        ctx.fill()

    def garland_lights(self, pts, colours, spacing=14, r=2.2, glow=0.45):
        """A string of small lights hung along a polyline."""
        ctx = self.ctx
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.set_source_rgba(0.08, 0.08, 0.1, 0.8)
        ctx.set_line_width(1.2)
        ctx.stroke()
        k = 0
        for (x0, y0), (x1, y1) in zip(pts[:-1], pts[1:]):
            n = max(1, int(math.hypot(x1 - x0, y1 - y0) / spacing))
            for i in range(n):
                t = i / n
                x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 2
                c = rgb(colours[k % len(colours)])
                k += 1
                ctx.arc(x, y, r, 0, 2 * math.pi)
                ctx.set_source_rgb(*mix(c, "#ffffff", 0.45))
                ctx.fill()
                self.glow(x, y, r * 3.2, c, glow)

    def sag(self, x0, y0, x1, y1, depth, n=16):
        return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n + depth * math.sin(math.pi * i / n))
                for i in range(n + 1)]


def _alpha_of(surf):
    surf.flush()
    buf = np.ndarray((H, surf.get_stride() // 4, 4), np.uint8, buffer=surf.get_data())[:, :W]
    return buf[..., 3].astype(np.float32) / 255
