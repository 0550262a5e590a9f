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

    def mountains(self, pts, top, bottom, snow=None, snow_depth=60, light_side=None, shade=None):
        """A range whose snow lies as caps on the peaks: a ragged snow line
        with gullies running down, and the faces turned from the light in
        shade."""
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
        if not snow:
            return
        ctx.save()
        ctx.append_path(path)
        ctx.clip()
        line = ymin + snow_depth
        ctx.move_to(pts[0][0], pts[0][1])
        for x, y in pts:
            ctx.line_to(x, y)
        for x, y in reversed(pts):
            # a ragged snow line; below it the ridge is bare rock
            f = math.sin(x * 0.05) * 0.45 + math.sin(x * 0.017 + 1.3) * 0.35 + math.sin(x * 0.13) * 0.2
            f += 0.5 * max(0.0, math.sin(x * 0.21 + math.sin(x * 0.04))) ** 6 + 0.08 * math.sin(x * 0.9)
            ctx.line_to(x, max(y, line + snow_depth * 0.3 * f))
        ctx.close_path()
        cap = ctx.copy_path()
        g = cairo.LinearGradient(0, ymin, 0, line + snow_depth)
        g.add_color_stop_rgb(0, *mix(snow, "#ffffff", 0.25))
        g.add_color_stop_rgb(1, *rgb(snow))
        ctx.set_source(g)
        ctx.fill()
        # the face of each peak turned away from the light (from the left) lies in shade
        ctx.append_path(cap)
        ctx.clip()
        shade = rgb(shade) if shade else mix(snow, bottom, 0.5)
        xs = np.array([p[0] for p in pts])
        ys = np.array([p[1] for p in pts])
        k = max(3, int(len(ys) * 30 / (xs[-1] - xs[0])))
        sm = np.convolve(np.pad(ys, k, mode="edge"), np.ones(2 * k + 1) / (2 * k + 1), mode="same")[k:-k]
        bends = [i for i in range(1, len(sm) - 1) if (sm[i] - sm[i - 1]) * (sm[i + 1] - sm[i]) < 0]
        turns = [0] + bends + [len(sm) - 1]
        bottom_y = line + snow_depth
        for i0, i1 in zip(turns[:-1], turns[1:]):
            if sm[i1] - sm[i0] < snow_depth * 0.3:
                continue  # a rising face, in the light, or a ripple too small to model
            ctx.move_to(xs[i0], ys[i0])
            for i in range(i0, i1 + 1):
                ctx.line_to(xs[i], ys[i])
            ctx.line_to(xs[i1], bottom_y)
            ctx.line_to(xs[i0] + (bottom_y - ys[i0]) * 0.45, bottom_y)
            ctx.close_path()
        ctx.set_source_rgba(*shade, 0.5)
        ctx.fill()
        ctx.restore()

    def y_at(self, pts, x):
        """Height of a ground line (a list of points, x rising) at x."""
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return float(np.interp(x, xs, ys))

    def drift(self, x0, x1, y, colour, shade=None, height=10):
        """A low snow drift hiding where a building or post meets the ground."""
        ctx = self.ctx
        ctx.move_to(x0 - 8, y + 6)
        n = 6
        for k in range(n + 1):
            t = k / n
            xx = x0 - 8 + (x1 - x0 + 16) * t
            ctx.line_to(xx, y - height * (0.55 + 0.45 * math.sin(t * 9.1 + x0)) * math.sin(math.pi * t) ** 0.4)
        ctx.line_to(x1 + 8, y + 12)
        ctx.line_to(x0 - 8, y + 12)
        ctx.close_path()
        g = cairo.LinearGradient(0, y - height, 0, y + 10)
        g.add_color_stop_rgb(0, *rgb(colour))
        g.add_color_stop_rgb(1, *rgb(shade or mix(colour, "#6a78b0", 0.3)))
        ctx.set_source(g)
        ctx.fill()

    # -- weather -------------------------------------------------------
    def clouds(self, n, y0, y1, lit="#ffffff", shade="#9aa8d0", alpha=0.85, x0=-60, x1=W + 60, size=1.0):
        """Soft heaped clouds, lit from above."""
        rng = self.rng
        layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
        c = cairo.Context(layer)
        for _ in range(n):
            cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
            for _ in range(7):
                c.save()
                c.translate(cx + rng.normal(0, 38 * size), cy + rng.normal(0, 7 * size))
                c.scale(rng.uniform(30, 60) * size, rng.uniform(12, 24) * size)
                c.arc(0, 0, 1, 0, 2 * math.pi)
                c.restore()
                c.set_source_rgba(1, 1, 1, 1)
                c.fill()
        a = gaussian(_alpha_of(layer), 5 * size)
        lift = np.zeros_like(a)
        lift[6:] = a[:-6]
        body = np.clip(a - 0.6 * lift, 0, 1)  # how much of the cloud's top edge is here
        t = np.clip(body * 2.5, 0, 1)[..., None]
        col = np.array(rgb(shade), np.float32) * (1 - t) + np.array(rgb(lit), np.float32) * t
        img = self.pixels()
        k = (a * alpha)[..., None]
        self.set_pixels(img * (1 - k) + col * k)

    def fog(self, y0, y1, colour, strength=0.6, patchy=0.5):
        """A bank of mist thickest between y0 and y1, thinning with height."""
        rng = self.rng
        img = self.pixels()
        yy = np.arange(H, dtype=np.float32)[:, None]
        mid = (y0 + y1) / 2
        prof = np.exp(-(((yy - mid) / max(1.0, (y1 - y0) / 2)) ** 2))
        noise = gaussian(rng.random((H // 8, W // 8)).astype(np.float32), 2.5)
        noise = (noise - noise.min()) / (np.ptp(noise) + 1e-6)
        noise = np.asarray(Image.fromarray((noise * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC),
                           np.float32) / 255
        a = np.clip(prof * strength * (1 - patchy + patchy * 2 * noise), 0, 1)[..., None]
        self.set_pixels(img * (1 - a) + np.array(rgb(colour), np.float32) * a)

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
            lights=None, star=False, trunk="#3a2418", snow_amount=1.0, shape="fir"):
        """shape: "fir" (tiered cone), "spruce" (slim, drooping boughs) or
        "pine" (a bare trunk under a flat-topped, snow-laden crown)."""
        if shape == "spruce":
            return self.spruce(x, base, h, w, dark, light, snow, lights, star)
        if shape == "pine":
            return self.pine(x, base, h, w, dark, light, snow, trunk)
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

    def forest(self, y, x0, x1, n, hmin, hmax, dark, light, snow, tiers=4, shape="fir"):
        rng = self.rng
        xs = np.sort(rng.uniform(x0, x1, n))
        for x in xs:
            h = rng.uniform(hmin, hmax)
            if shape == "bare":
                self.bare_tree(x, y + rng.uniform(-4, 6), h, colour=dark, snow=snow, depth=5)
            elif shape == "mixed" and rng.random() < 0.4:
                self.bare_tree(x, y + rng.uniform(-4, 6), h * 0.9, colour=dark, snow=snow, depth=5)
            else:
                self.fir(x, y + rng.uniform(-4, 6), h, dark=dark, light=light, snow=snow, tiers=tiers, trunk=dark,
                         shape="fir" if shape == "mixed" else shape)

    def spruce(self, x, base, h, w, dark, light, snow, lights=None, star=False):
        """A slim spruce: many short boughs drooping at the tips."""
        ctx, rng = self.ctx, self.rng
        w = w or h * 0.3
        if snow:
            self.shadow(x + w * 0.1, base, w * 0.5, max(3, h * 0.025))
        ctx.rectangle(x - w * 0.05, base - h * 0.08, w * 0.1, h * 0.1)
        ctx.set_source_rgb(*mix(dark, "#000000", 0.4))
        ctx.fill()
        top = base - h
        n = max(6, int(h / 16))
        lit_side = mix(light, dark, 0.35)
        for i in range(n):
            t = (i + 1) / n
            y = top + h * 0.94 * t + rng.normal(0, h * 0.006)
            ty = y - h * 0.94 / n * 2.1
            for side in (-1, 1):
                hw = w / 2 * (0.1 + 0.9 * t) * rng.uniform(0.75, 1.2)
                droop = h * rng.uniform(0.01, 0.03)
                ctx.move_to(x, ty)
                ctx.curve_to(x + side * hw * 0.45, y - (y - ty) * 0.55, x + side * hw * 0.85, y - (y - ty) * 0.25,
                             x + side * hw, y + droop)
                ctx.curve_to(x + side * hw * 0.8, y + droop * 0.2, x + side * hw * 0.6, y + droop * 0.9,
                             x + side * hw * 0.45, y + droop * 0.3)
                ctx.curve_to(x + side * hw * 0.3, y + droop * 0.6, x + side * hw * 0.15, y, x, y)
                ctx.close_path()
                ctx.set_source_rgb(*(lit_side if side < 0 else mix(dark, "#000010", 0.3)))
                ctx.fill()
                if snow and (side < 0 or rng.random() < 0.5):
                    # a clump of snow lying on the upper side of the bough
                    sx = x + side * hw * rng.uniform(0.35, 0.7)
                    sy = ty + (y - ty) * 0.7 + (abs(sx - x) / max(hw, 1)) * droop * 0.5
                    ctx.save()
                    ctx.translate(sx, sy)
                    ctx.rotate(side * 0.35)
                    ctx.scale(hw * rng.uniform(0.3, 0.5), max(1.5, h * 0.012))
                    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
                    ctx.restore()
                    ctx.close_path()
                    ctx.set_source_rgba(*rgb(snow), 0.92 if side < 0 else 0.6)
                    ctx.fill()
        if lights:
            for _ in range(int(h / 7)):
                t = rng.uniform(0.1, 0.95)
                xx = x + rng.uniform(-1, 1) * w / 2 * t * 0.8
                c = rgb(lights[rng.integers(len(lights))])
                ctx.arc(xx, top + h * 0.94 * t, max(1.2, h / 120), 0, 2 * math.pi)
                ctx.set_source_rgb(*mix(c, "#ffffff", 0.5))
                ctx.fill()
                self.glow(xx, top + h * 0.94 * t, max(3, h / 50), c, 0.5)
        if star:
            star_path(ctx, x, top, h * 0.05, h * 0.02)
            ctx.set_source_rgb(*rgb("#ffe27a"))
            ctx.fill()
            self.glow(x, top, h * 0.12, "#ffd36a", 0.8)

    def pine(self, x, base, h, w, dark, light, snow, trunk):
        """A tall pine: a slightly crooked trunk, bare below and coppery
        above, with limbs carrying irregular flat clumps of needles at uneven
        heights, longer limbs lower down."""
        ctx, rng = self.ctx, self.rng
        w = w or h * 0.5
        if snow:
            self.shadow(x + w * 0.1, base, w * 0.4, max(3, h * 0.025))
        tw = max(2.0, h * 0.03)
        # the trunk wanders a little on its way up
        bend = rng.uniform(-1, 1) * w * 0.08
        top = (x + bend * 0.6, base - h * 0.97)

        def axis(t):
            return x + bend * math.sin(t * math.pi * 0.9) + (top[0] - x) * t, base - h * 0.97 * t

        g = cairo.LinearGradient(0, base, 0, base - h)
        g.add_color_stop_rgb(0, *mix(trunk, "#3a3030", 0.3))
        g.add_color_stop_rgb(0.45, *mix(trunk, "#a0583a", 0.3))
        g.add_color_stop_rgb(1, *mix(trunk, "#d07a48", 0.55))
        pts = [axis(i / 12) for i in range(13)]
        ctx.move_to(pts[0][0] - tw, pts[0][1])
        for i, (px, py) in enumerate(pts[1:], 1):
            ctx.line_to(px - tw * (1 - 0.75 * i / 12), py)
        for i, (px, py) in reversed(list(enumerate(pts))):
            ctx.line_to(px + tw * (1 - 0.75 * i / 12), py)
        ctx.close_path()
        ctx.set_source(g)
        ctx.fill()
        # dead stubs where lower limbs fell away
        ctx.set_line_width(max(1.0, tw * 0.35))
        ctx.set_source_rgb(*mix(trunk, "#3a3030", 0.4))
        for t in rng.uniform(0.25, 0.48, 2):
            px, py = axis(t)
            side = rng.choice((-1, 1))
            ctx.move_to(px, py)
            ctx.line_to(px + side * w * rng.uniform(0.04, 0.08), py - h * 0.015)
        ctx.stroke()
        # limbs: alternate sides, upward, the lower ones reaching furthest
        limbs = [(0.99, 0.0)]
        side = rng.choice((-1, 1))
        for t in sorted(rng.uniform(0.58, 0.93, 6)):
            reach = (1.08 - t) * rng.uniform(0.7, 1.1) * w * 0.85
            limbs.append((t, side * reach))
            side = -side if rng.random() < 0.8 else side
        pads = []
        ctx.set_source_rgb(*mix(trunk, "#a0583a", 0.2))
        for t, reach in limbs:
            px, py = axis(t)
            ex, ey = px + reach, py - abs(reach) * rng.uniform(0.25, 0.45)
            if reach:
                ctx.set_line_width(max(1.0, tw * 0.45))
                ctx.move_to(px, py)
                ctx.curve_to(px + reach * 0.4, py - abs(reach) * 0.05, ex - reach * 0.2, ey + 4, ex, ey)
                ctx.stroke()
            size = w * (0.24 + 0.14 * min(1.0, abs(reach) / (w * 0.3)))
            pads.append((ex, ey, size))
        # each pad: a loose cluster of flattened tufts, snow on their tops,
        # drawn from the bottom up so higher pads overlap lower ones
        pads.sort(key=lambda p: -p[1])
        for ex, ey, size in pads:
            tufts = []
            for _ in range(rng.integers(8, 13)):
                tufts.append((ex + rng.normal(0, size * 0.4), ey + rng.normal(0, size * 0.1) - size * 0.05,
                              size * rng.uniform(0.22, 0.4), size * rng.uniform(0.14, 0.22)))
            tufts.sort(key=lambda c: -c[1])
            for cx, cy, rw, rh in tufts:
                # a ragged outline: needles bristle out unevenly
                n = 22
                rr = 1 + rng.uniform(-0.14, 0.16, n)
                angles = [i * 2 * math.pi / n for i in range(n)]
                for i, an in enumerate(angles):
                    px, py = cx + rw * rr[i] * math.cos(an), cy + rh * rr[i] * math.sin(an)
                    (ctx.line_to if i else ctx.move_to)(px, py)
                ctx.close_path()
                g = cairo.LinearGradient(cx, cy - rh, cx, cy + rh)
                g.add_color_stop_rgb(0, *mix(dark, light, rng.uniform(0.55, 0.85)))
                g.add_color_stop_rgb(1, *mix(dark, "#000010", 0.3))
                ctx.set_source(g)
                ctx.fill()
                if snow and rng.random() < 0.8:
                    # snow lies on the upper side, its lower edge uneven
                    cover = rng.uniform(0.35, 0.65)
                    for i in range(n // 2, n + 1):
                        an = angles[i % n]
                        k = rr[i % n] * 0.96
                        px, py = cx + rw * k * math.cos(an), cy + rh * k * math.sin(an) - rh * 0.12
                        (ctx.line_to if i > n // 2 else ctx.move_to)(px, py)
                    for j in range(6):
                        u = 1 - 2 * j / 5
                        ctx.line_to(cx + rw * 0.9 * u, cy - rh * (1 - cover) + rng.uniform(-0.12, 0.12) * rh)
                    ctx.close_path()
                    ctx.set_source_rgba(*rgb(snow), 0.92)
                    ctx.fill()

    def bare_tree(self, x, base, h, colour="#3a2c30", snow="#eef4ff", depth=6, spread=0.55, lean=0.0, width=None):
        """A leafless broadleaf tree, snow lying along the tops of its limbs."""
        ctx, rng = self.ctx, self.rng
        segs = []

        def grow(x0, y0, ang, length, width, d):
            x1 = x0 + length * math.sin(ang)
            y1 = y0 - length * math.cos(ang)
            mx = (x0 + x1) / 2 + rng.normal(0, length * 0.08)
            my = (y0 + y1) / 2 + rng.normal(0, length * 0.05)
            segs.append((x0, y0, mx, my, x1, y1, width))
            if d == 0:
                return
            k = 2 if rng.random() < 0.7 else 3
            for i in range(k):
                a = ang + (i - (k - 1) / 2) * spread * rng.uniform(0.7, 1.3) + rng.normal(0, 0.12)
                grow(x1, y1, a * 0.92, length * rng.uniform(0.62, 0.78), width * 0.66, d - 1)

        grow(x, base, lean, h * 0.34, width or max(2.0, h * 0.05), depth)
        if snow:
            self.shadow(x, base, h * 0.22, max(3, h * 0.02), 0.25)
        ctx.set_source_rgb(*rgb(colour))
        for x0, y0, mx, my, x1, y1, wd in segs:
            ctx.set_line_width(wd)
            ctx.move_to(x0, y0)
            ctx.curve_to(mx, my, mx, my, x1, y1)
            ctx.stroke()
        if snow:
            ctx.set_source_rgba(*rgb(snow), 0.9)
            for x0, y0, mx, my, x1, y1, wd in segs:
                if wd < 1.2 or abs(y1 - y0) > 1.3 * abs(x1 - x0):
                    continue
                ctx.set_line_width(wd * 0.55)
                ctx.move_to(x0, y0 - wd * 0.4)
                ctx.curve_to(mx, my - wd * 0.4, mx, my - wd * 0.4, x1, y1 - wd * 0.3)
                ctx.stroke()

    def birch(self, x, base, h, w=14, twigs="#5a4a50", snow="#f4f6ff"):
        """A white birch: black-barred trunk and a fine crown of twigs."""
        ctx, rng = self.ctx, self.rng
        # fine limbs leave the upper trunk on alternate sides, so the white
        # trunk stays in front of its own crown
        ctx.save()
        ctx.push_group()
        for k in range(5):
            side = -1 if k % 2 else 1
            self.bare_tree(x, base - h * (0.5 + 0.11 * k), h * (0.3 - 0.04 * k), colour=twigs, snow=None, depth=5,
                           spread=0.4, lean=side * 0.7, width=max(1.2, w * 0.22))
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(0.8)
        ctx.restore()
        ctx.move_to(x - w / 2, base)
        ctx.line_to(x - w * 0.22, base - h)
        ctx.line_to(x + w * 0.22, base - h)
        ctx.line_to(x + w / 2, base)
        ctx.close_path()
        g = cairo.LinearGradient(x - w / 2, 0, x + w / 2, 0)
        g.add_color_stop_rgb(0, *rgb("#f8f6f2"))
        g.add_color_stop_rgb(0.6, *rgb("#e4e2e4"))
        g.add_color_stop_rgb(1, *rgb("#9a9aae"))
        ctx.set_source(g)
        ctx.fill()
        for _ in range(int(h / 16)):
            y = rng.uniform(base - h, base)
            ww = w * (1 - 0.55 * (base - y) / h)
            ctx.rectangle(x - ww / 2 + rng.uniform(0, ww * 0.4), y, rng.uniform(ww * 0.25, ww * 0.6),
                          rng.uniform(1.5, 3.5))
            ctx.set_source_rgb(0.15, 0.14, 0.18)
            ctx.fill()
        if snow:
            self.shadow(x, base, w * 2.5, 4, 0.25)

    def house(self, x, base, w, h, wall="#8a3a2a", roof="#3a2a3a", lit="#ffcc66", windows=2, door=True,
              chimney=True, roof_h=None, snow="#f4f8ff", wall_dark=None, smoke=False, door_colour="#4a2a1a",
              style="cottage", trim="#f0e8d8"):
        """A house of one of several kits: "cottage" (plain gable), "timber"
        (half-timbered, steep roof), "stone", "log", "barn" (gambrel roof,
        big doors), "chalet" (low roof, wide eaves, balcony) and "townhouse"
        (tall, stepped gable facing us). lit None gives dark daytime panes."""
        ctx = self.ctx
        if style == "townhouse":
            return self.townhouse(x, base, w, h, wall, lit, snow, door_colour, trim)
        if style == "barn":
            return self.barn(x, base, w, h, wall, roof, lit, snow, trim, windows)
        pitch = {"timber": 0.62, "stone": 0.36, "chalet": 0.26, "log": 0.38}
        roof_h = roof_h or w * pitch.get(style, 0.45)
        ov = w * {"chalet": 0.16, "stone": 0.05}.get(style, 0.08)
        self.shadow(x + w / 2, base, w * 0.75, 9)
        top = base - h
        cx_ch = x + w * (0.78 if style == "stone" else 0.22)
        if chimney:
            ctx.rectangle(cx_ch, top - roof_h * 0.85, w * 0.11, roof_h * 0.75)
            ctx.set_source_rgb(*(mix("#8a8a90", "#000000", 0.3) if style == "stone" else mix(wall, "#000000", 0.35)))
            ctx.fill()
            ctx.rectangle(cx_ch - w * 0.02, top - roof_h * 0.9, w * 0.15, 6)
            ctx.set_source_rgb(*rgb(snow))
            ctx.fill()
            if smoke:
                for k in range(5):
                    ctx.arc(cx_ch + w * 0.06 + k * 7 + 4 * math.sin(k), top - roof_h - 14 - k * 16, 7 + k * 2.5, 0,
                            2 * math.pi)
                    ctx.set_source_rgba(0.85, 0.87, 0.95, 0.22 - k * 0.035)
                    ctx.fill()
        # walls
        g = cairo.LinearGradient(x, 0, x + w, 0)
        g.add_color_stop_rgb(0, *rgb(wall))
        g.add_color_stop_rgb(1, *rgb(wall_dark or mix(wall, "#000010", 0.3)))
        ctx.rectangle(x, top, w, h)
        ctx.set_source(g)
        ctx.fill()
        self._wall_texture(style, x, top, w, h, wall, trim)
        # roof: its profile from the left eave over the ridge to the right eave
        prof = [(x - ov, top + 2), (x + w / 2, top - roof_h), (x + w + ov, top + 2)]
        ctx.move_to(*prof[0])
        for p in prof[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(roof))
        ctx.fill()
        # the snow blanket, its lower edge hanging in soft scallops
        ctx.move_to(prof[0][0] - 3, prof[0][1])
        for px, py in prof[1:-1]:
            ctx.line_to(px, py - 5)
        ctx.line_to(prof[-1][0] + 3, prof[-1][1])
        xr, xl = prof[-1][0] + 3, prof[0][0] - 3
        n = max(3, int(w / 28))
        for k in range(n):
            t0, t1 = k / n, (k + 1) / n
            xa, xb = xr + (xl - xr) * t0, xr + (xl - xr) * t1
            ctx.curve_to(xa + (xb - xa) * 0.3, top + 12, xa + (xb - xa) * 0.7, top + 11 - 3 * (k % 2), xb,
                         top + 2 + (0 if k == n - 1 else 5))
        ctx.close_path()
        g = cairo.LinearGradient(x, top - roof_h, x + w, top)
        g.add_color_stop_rgb(0, *rgb(snow))
        g.add_color_stop_rgb(1, *mix(snow, "#6a7aa8", 0.35))
        ctx.set_source(g)
        ctx.fill()
        if style == "chalet":
            # a balcony across the front under the eaves
            by = top + h * 0.42
            ctx.rectangle(x - 6, by, w + 12, 5)
            ctx.set_source_rgb(*mix(wall, "#000000", 0.45))
            ctx.fill()
            for k in range(int((w + 12) / 9) + 1):
                ctx.rectangle(x - 6 + k * 9, by - 18, 3, 18)
            ctx.rectangle(x - 6, by - 20, w + 12, 4)
            ctx.set_source_rgb(*mix(wall, "#000000", 0.3))
            ctx.fill()
            ctx.rectangle(x - 6, by - 23, w + 12, 3)
            ctx.set_source_rgb(*rgb(snow))
            ctx.fill()
        # windows
        ww, wh = w * 0.17, h * 0.3
        slots = np.linspace(x + w * 0.12, x + w * 0.88 - ww, windows) if windows > 1 else [x + (w - ww) / 2]
        for i, wx in enumerate(slots if windows else []):
            if door and windows % 2 == 1 and i == windows // 2:
                continue
            wy = top + h * (0.55 if style == "chalet" else 0.28)
            wh2 = h * 0.28 if style == "chalet" else wh
            self.window(wx, wy, ww, wh2, lit, arch=style == "stone")
            if style in ("chalet", "timber"):
                for sx in (wx - ww * 0.45 - 3, wx + ww + 3):
                    ctx.rectangle(sx, wy - 1, ww * 0.45, wh2 + 2)
                    ctx.set_source_rgb(*mix(trim, "#000000", 0.15) if style == "timber" else rgb(trim))
                    ctx.fill()
        if door:
            dw, dh = w * 0.16, h * 0.48
            ctx.rectangle(x + (w - dw) / 2, base - dh, dw, dh)
            ctx.set_source_rgb(*rgb(door_colour))
            ctx.fill()
            ctx.arc(x + (w + dw) / 2 - 4, base - dh / 2, 1.6, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb("#ffd070"))
            ctx.fill()

    def _wall_texture(self, style, x, top, w, h, wall, trim):
        ctx, rng = self.ctx, self.rng
        ctx.save()
        ctx.rectangle(x, top, w, h)
        ctx.clip()
        if style == "timber":
            beam = mix(wall, "#2a1810", 0.85)
            ctx.set_source_rgb(*beam)
            ctx.set_line_width(max(2.0, w * 0.03))
            bays = max(2, int(w / 45))
            for k in range(bays + 1):
                bx = x + w * k / bays
                ctx.move_to(bx, top)
                ctx.line_to(bx, top + h)
            for yy in (top + 2, top + h * 0.52, top + h - 2):
                ctx.move_to(x, yy)
                ctx.line_to(x + w, yy)
            for k in range(bays):
                if k % 2 == 0:
                    ctx.move_to(x + w * k / bays, top + h * 0.52)
                    ctx.line_to(x + w * (k + 1) / bays, top + h)
                else:
                    ctx.move_to(x + w * (k + 1) / bays, top + h * 0.52)
                    ctx.line_to(x + w * k / bays, top + h)
            ctx.stroke()
        elif style == "stone":
            rows = max(4, int(h / 11))
            rh = h / rows
            for r in range(rows):
                xx = x - rng.uniform(0, 10)
                while xx < x + w:
                    sw = rng.uniform(12, 22) * w / 160 + 6
                    ctx.save()
                    ctx.translate(xx + sw / 2, top + (r + 0.5) * rh)
                    ctx.scale(sw / 2 - 1, rh / 2 - 1)
                    ctx.arc(0, 0, 1, 0, 2 * math.pi)
                    ctx.restore()
                    ctx.set_source_rgba(*mix(wall, "#ffffff" if rng.random() < 0.5 else "#000000",
                                             rng.uniform(0.05, 0.22)), 0.9)
                    ctx.fill()
                    xx += sw
        elif style in ("log", "chalet"):
            n = max(4, int(h / (14 if style == "log" else 9)))
            for k in range(n):
                if style == "log":
                    y = top + h * k / n
                    g = cairo.LinearGradient(0, y, 0, y + h / n)
                    g.add_color_stop_rgba(0, 1, 0.9, 0.75, 0.18)
                    g.add_color_stop_rgba(1, 0, 0, 0, 0.35)
                    ctx.rectangle(x, y, w, h / n)
                    ctx.set_source(g)
                    ctx.fill()
                elif style == "chalet":
                    ctx.rectangle(x, top + h * k / n, w, 1.2)
                    ctx.set_source_rgba(0, 0, 0, 0.16)
                    ctx.fill()
        ctx.restore()
        if style == "log":
            n = max(4, int(h / 14))
            for k in range(n):
                for ex in (x - 3, x + w + 3):
                    ctx.arc(ex, top + h * (k + 0.5) / n, h / n * 0.5, 0, 2 * math.pi)
                    ctx.set_source_rgb(*mix(wall, "#e0b080", 0.5))
                    ctx.fill()
        if style == "cottage":
            ctx.set_source_rgb(*rgb(trim))
            for ex in (x, x + w - max(2.0, w * 0.025)):
                ctx.rectangle(ex, top, max(2.0, w * 0.025), h)
            ctx.fill()

    def shaded_wall(self, outline, x, w, wall):
        """Traces a wall's outline with its colour darkening to the right."""
        ctx = self.ctx
        ctx.move_to(*outline[0])
        for p in outline[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        g = cairo.LinearGradient(x, 0, x + w, 0)
        g.add_color_stop_rgb(0, *rgb(wall))
        g.add_color_stop_rgb(1, *mix(wall, "#000010", 0.3))
        ctx.set_source(g)

    def barn(self, x, base, w, h, wall, roof, lit, snow, trim, windows):
        """A barn seen end on: a gambrel gable over big double doors."""
        ctx = self.ctx
        self.shadow(x + w / 2, base, w * 0.75, 9)
        top = base - h
        rh = w * 0.5
        gable = [(x, base), (x, top), (x + w * 0.12, top - rh * 0.6), (x + w / 2, top - rh),
                 (x + w * 0.88, top - rh * 0.6), (x + w, top), (x + w, base)]
        self.shaded_wall(gable, x, w, wall)
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        n = max(6, int(w / 9))
        for k in range(1, n):
            ctx.rectangle(x + w * k / n, top - rh, 1.2, h + rh)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
        ctx.restore()
        # the roof's edge, snow heaped along it
        edge = [(x - w * 0.05, top + 4)] + gable[2:5] + [(x + w * 1.05, top + 4)]
        edge[0:1] = [(x - w * 0.05, top + 4), (x - 2, top - 2)]
        edge[-1:] = [(x + w + 2, top - 2), (x + w * 1.05, top + 4)]
        for lw, col in ((w * 0.07, rgb(roof)), (w * 0.045, rgb(snow))):
            ctx.set_line_width(lw)
            ctx.move_to(*edge[0])
            for p in edge[1:]:
                ctx.line_to(p[0], p[1] - (w * 0.02 if col != rgb(roof) else 0))
            ctx.set_source_rgb(*col)
            ctx.stroke()
        # loft door and hay hood in the gable, windows beside the big doors
        lw_, lh = w * 0.2, rh * 0.45
        self.window(x + w / 2 - lw_ / 2, top - rh * 0.62, lw_, lh, lit, glow=0.3)
        ctx.move_to(x + w / 2 - lw_ * 0.8, top - rh * 0.68)
        ctx.line_to(x + w / 2, top - rh * 0.86)
        ctx.line_to(x + w / 2 + lw_ * 0.8, top - rh * 0.68)
        ctx.set_source_rgb(*rgb(snow))
        ctx.set_line_width(4)
        ctx.stroke()
        ctx.set_source_rgb(*rgb(trim))
        ctx.set_line_width(max(2.0, w * 0.022))
        ctx.move_to(*gable[0])
        for p in gable[1:]:
            ctx.line_to(*p)
        ctx.stroke()
        if windows:
            for wx in (x + w * 0.07, x + w * 0.93 - w * 0.14):
                self.window(wx, top + h * 0.2, w * 0.14, h * 0.24, lit, glow=0.3)
        dw, dh = w * 0.5, h * 0.78
        dx = x + (w - dw) / 2
        ctx.rectangle(dx, base - dh, dw, dh)
        ctx.set_source_rgb(*mix(wall, "#000000", 0.25))
        ctx.fill()
        ctx.set_source_rgb(*rgb(trim))
        ctx.set_line_width(max(2.0, w * 0.02))
        for k in (0, 1):
            x0, x1 = dx + k * dw / 2 + 2, dx + (k + 1) * dw / 2 - 2
            ctx.rectangle(x0, base - dh + 2, x1 - x0, dh - 2)
            ctx.move_to(x0, base - dh + 2)
            ctx.line_to(x1, base)
            ctx.move_to(x1, base - dh + 2)
            ctx.line_to(x0, base)
        ctx.stroke()

    def townhouse(self, x, base, w, h, wall, lit, snow, door_colour, trim):
        """A tall narrow town house with a stepped gable facing the street."""
        ctx = self.ctx
        self.shadow(x + w / 2, base, w * 0.7, 8)
        steps = 4
        gh = w * 0.55
        top = base - h
        pts = [(x, base), (x, top)]
        for k in range(steps):
            sx0 = x + w / 2 * k / steps
            sy = top - gh * (k + 1) / steps
            pts += [(sx0, sy), (x + w / 2 * (k + 1) / steps, sy)]
        pts = pts[:-1] + [(x + w / 2 - w * 0.06, top - gh), (x + w / 2 + w * 0.06, top - gh)]
        right = [(2 * x + w - px, py) for px, py in reversed(pts[2:])]
        outline = pts + right[1:] + [(x + w, top), (x + w, base)]
        self.shaded_wall(outline, x, w, wall)
        ctx.fill()
        # snow on every step
        ctx.set_source_rgb(*rgb(snow))
        for (ax, ay), (bx, by) in zip(outline[:-1], outline[1:]):
            if abs(ay - by) < 0.5 and ay < top + 1:
                ctx.rectangle(min(ax, bx) - 2, ay - 4, abs(bx - ax) + 4, 5)
        ctx.fill()
        ctx.rectangle(x - 3, top - 3, w + 6, 5)
        ctx.set_source_rgb(*rgb(trim))
        ctx.fill()
        # windows: a round one in the gable, rows below
        self.window(x + w / 2 - w * 0.08, top - gh * 0.55, w * 0.16, w * 0.16, lit, bars=False, glow=0.3)
        rows = max(2, int(h / 55))
        cols = 2 if w < 110 else 3
        ww = w * 0.16
        for r in range(rows):
            wy = top + 14 + r * (h - 30) / rows
            if wy + h * 0.16 > base - h * 0.34 and r > 0:
                break
            for c in range(cols):
                wx = x + w * (0.12 + (0.76 - 0.16) * c / (cols - 1))
                self.window(wx, wy, ww, min(h * 0.16, 34), lit, glow=0.35)
        dw, dh = w * 0.2, min(h * 0.3, 50)
        ctx.move_to(x + w / 2 - dw / 2, base)
        ctx.line_to(x + w / 2 - dw / 2, base - dh + dw / 2)
        ctx.arc(x + w / 2, base - dh + dw / 2, dw / 2, math.pi, 2 * math.pi)
        ctx.line_to(x + w / 2 + dw / 2, base)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(door_colour))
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

    def window(self, x, y, w, h, lit, bars=True, glow=0.55, arch=False):
        ctx = self.ctx

        def pane(grow):
            if arch:
                r = w / 2 + grow
                ctx.move_to(x - grow, y + h + grow)
                ctx.line_to(x - grow, y + r - grow)
                ctx.arc(x + w / 2, y + r - grow, r, math.pi, 2 * math.pi)
                ctx.line_to(x + w + grow, y + h + grow)
                ctx.close_path()
            else:
                ctx.rectangle(x - grow, y - grow, w + 2 * grow, h + 2 * grow)

        pane(2)
        ctx.set_source_rgb(0.15, 0.1, 0.1)
        ctx.fill()
        if lit is None:
            # daylight: dark glass with the sky caught in its upper corner
            g = cairo.LinearGradient(x, y, x + w, y + h)
            g.add_color_stop_rgb(0, *rgb("#a8c0e8"))
            g.add_color_stop_rgb(0.45, *rgb("#3a4a6a"))
            g.add_color_stop_rgb(1, *rgb("#1a2238"))
            pane(0)
            ctx.set_source(g)
            ctx.fill()
            lit, glow = "#000000", 0
        else:
            g = cairo.RadialGradient(x + w / 2, y + h * 0.6, 1, x + w / 2, y + h / 2, max(w, h))
            g.add_color_stop_rgb(0, *mix(lit, "#ffffff", 0.45))
            g.add_color_stop_rgb(1, *mix(lit, "#a04010", 0.35))
            pane(0)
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
        if glow:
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


def _flying_legs(ctx):
    """Legs of a deer in full flight: forelegs folded under the chest, hind
    legs reaching back; stroked thick with round hooves."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for hip, knee, hoof in (((-40, -58), (-58, -50), (-80, -46)), ((-32, -54), (-48, -42), (-70, -34)),
                            ((26, -54), (46, -38), (30, -24)), ((34, -58), (58, -48), (46, -32))):
        ctx.set_line_width(20)
        ctx.move_to(*hip)
        ctx.line_to(*knee)
        ctx.stroke()
        ctx.set_line_width(10)
        ctx.move_to(*knee)
        ctx.line_to(*hoof)
        ctx.stroke()
        ctx.arc(hoof[0], hoof[1], 6, 0, 2 * math.pi)
        ctx.fill()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    ctx.set_line_join(cairo.LINE_JOIN_MITER)


def reindeer(ctx, x, y, sc, flip, colour, stride=0.0, head_up=0.0, flying=False):
    """A reindeer in silhouette standing on y, facing right (flip -1: left).
    stride swings the legs (a leap at about 1), head_up raises the head.
    flying tucks the forelegs and stretches the hind legs back, drawn stout
    so the silhouette still reads when the deer is small."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(sc * flip, sc)
    ctx.set_source_rgb(*rgb(colour))
    # body: chest, back, rump and belly in one outline
    ctx.move_to(42, -66)
    ctx.curve_to(38, -82, 20, -84, 0, -81)
    ctx.curve_to(-22, -80, -42, -84, -50, -72)
    ctx.curve_to(-56, -62, -52, -48, -42, -44)
    ctx.curve_to(-20, -38, 10, -38, 30, -42)
    ctx.curve_to(44, -44, 46, -58, 42, -66)
    ctx.close_path()
    ctx.fill()
    # short upturned tail
    ctx.move_to(-48, -74)
    ctx.curve_to(-56, -80, -60, -78, -58, -72)
    ctx.curve_to(-56, -70, -52, -70, -48, -70)
    ctx.close_path()
    ctx.fill()
    # legs: thighs taper to knees and hocks, thin cannons, dark hooves
    if flying:
        _flying_legs(ctx)
    s = stride
    legs = () if flying else (  # (hip x, hip y, knee dx, knee dy, hoof dx, hind)
        (-40, -58, -4 - 10 * s, -24, -2 - 22 * s, True),
        (-30, -56, 4 + 6 * s, -24, 2 + 14 * s, True),
        (24, -56, 2 + 10 * s, -24, 4 + 24 * s, False),
        (34, -58, -2 - 6 * s, -24, -2 - 14 * s, False))
    for hx, hy, kdx, ky, fdx, hind in legs:
        kx = hx + kdx + (-6 if hind else 2)
        fx = hx + fdx
        fy = -s * 6 * (1 if hind else 0.5)
        ctx.move_to(hx - 8, hy)
        ctx.curve_to(hx - 8, hy + 12, kx - 4, ky - 6, kx - 3, ky)
        ctx.line_to(fx - 2, fy - 4)
        ctx.line_to(fx - 3, fy)
        ctx.line_to(fx + 4, fy)
        ctx.line_to(fx + 2, fy - 5)
        ctx.line_to(kx + 2.5, ky)
        ctx.curve_to(kx + 4, ky - 8, hx + 9, hy + 10, hx + 8, hy)
        ctx.close_path()
        ctx.fill()
    # neck rising forward, maned underneath
    hy0 = -head_up * 14
    ctx.move_to(22, -78)
    ctx.curve_to(34, -92, 40, -104 + hy0, 46, -112 + hy0)
    ctx.line_to(60, -104 + hy0)
    ctx.curve_to(54, -92, 50, -76, 42, -58)
    ctx.curve_to(40, -54, 34, -52, 30, -50)
    ctx.line_to(36, -62)
    ctx.close_path()
    ctx.fill()
    # head: skull to a blunt muzzle, with an ear
    ctx.move_to(42, -114 + hy0)
    ctx.curve_to(48, -122 + hy0, 58, -120 + hy0, 64, -112 + hy0)
    ctx.curve_to(70, -106 + hy0, 78, -102 + hy0, 78, -97 + hy0)
    ctx.curve_to(77, -92 + hy0, 70, -92 + hy0, 64, -95 + hy0)
    ctx.curve_to(56, -98 + hy0, 48, -102 + hy0, 42, -106 + hy0)
    ctx.close_path()
    ctx.fill()
    ctx.move_to(46, -116 + hy0)
    ctx.curve_to(38, -122 + hy0, 32, -124 + hy0, 30, -120 + hy0)
    ctx.curve_to(34, -116 + hy0, 40, -114 + hy0, 46, -112 + hy0)
    ctx.fill()
    # antlers: each beam sweeps up and back, then forward at the crown; tines
    # branch off it at different angles, a flattened brow tine over the face
    beam = ((0, 0), (-12, -18), (-20, -40), (-10, -62), (6, -70))
    tines = (((-2, -4), (14, -12)), ((-9, -14), (4, -28)), ((-19, -38), (-32, -50)), ((-16, -52), (-22, -72)),
             ((-6, -64), (-2, -82)), ((4, -69), (16, -78)))
    bold = 1.7 if flying else 1.0
    for dx, dy, w, tilt in ((-7, 2, 3.0 * bold, -0.12), (0, 0, 3.6 * bold, 0.0)):
        ctx.save()
        ctx.translate(50 + dx, -118 + hy0 + dy)
        ctx.rotate(tilt)
        ctx.set_line_width(w)
        ctx.move_to(*beam[0])
        ctx.curve_to(beam[1][0], beam[1][1], beam[2][0] - 2, beam[2][1] + 8, beam[2][0], beam[2][1])
        ctx.curve_to(beam[2][0] + 2, beam[2][1] - 10, beam[3][0] - 6, beam[3][1] + 2, beam[4][0], beam[4][1])
        ctx.stroke()
        ctx.set_line_width(w * 0.7)
        for (x0, y0), (x1, y1) in tines:
            ctx.move_to(x0, y0)
            ctx.curve_to(x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.6, x1 - (x1 - x0) * 0.2, y1 + 2, x1, y1)
        ctx.stroke()
        ctx.move_to(2, -6)
        ctx.curve_to(10, -14, 18, -12, 16, -6)
        ctx.curve_to(12, -4, 6, -4, 2, -6)
        ctx.fill()
        ctx.restore()
    ctx.restore()


def gingerbread_man(ctx, cx, cy, size, dough="#b86a2a", icing="#ffffff", buttons=("#e0242e", "#2f9a48")):
    """A gingerbread figure centred on (cx, cy), size its full height: round
    head, stubby arms and legs, piped icing cuffs, eyes, smile, buttons."""
    u = size / 10
    ctx.save()
    ctx.translate(cx, cy)
    ctx.set_source_rgb(*rgb(dough))
    ctx.arc(0, -u * 3.2, u * 1.8, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(-u * 1.0, -u * 1.8)
    ctx.curve_to(-u * 2.5, -u * 1.8, -u * 3.8, -u * 1.6, -u * 4.2, -u * 0.9)  # left arm top
    ctx.curve_to(-u * 4.7, -u * 0.1, -u * 4.0, u * 0.3, -u * 3.4, u * 0.0)
    ctx.curve_to(-u * 2.6, -u * 0.4, -u * 1.8, -u * 0.4, -u * 1.3, -u * 0.2)
    ctx.curve_to(-u * 1.4, u * 1.0, -u * 1.8, u * 2.6, -u * 2.6, u * 3.9)  # left leg
    ctx.curve_to(-u * 3.0, u * 4.7, -u * 1.8, u * 5.3, -u * 1.2, u * 4.6)
    ctx.curve_to(-u * 0.8, u * 3.8, -u * 0.5, u * 2.9, 0, u * 2.3)
    ctx.curve_to(u * 0.5, u * 2.9, u * 0.8, u * 3.8, u * 1.2, u * 4.6)
    ctx.curve_to(u * 1.8, u * 5.3, u * 3.0, u * 4.7, u * 2.6, u * 3.9)
    ctx.curve_to(u * 1.8, u * 2.6, u * 1.4, u * 1.0, u * 1.3, -u * 0.2)
    ctx.curve_to(u * 1.8, -u * 0.4, u * 2.6, -u * 0.4, u * 3.4, u * 0.0)
    ctx.curve_to(u * 4.0, u * 0.3, u * 4.7, -u * 0.1, u * 4.2, -u * 0.9)
    ctx.curve_to(u * 3.8, -u * 1.6, u * 2.5, -u * 1.8, u * 1.0, -u * 1.8)
    ctx.close_path()
    ctx.fill()
    # icing: zigzag cuffs on wrists and ankles, eyes, smile, buttons
    ctx.set_source_rgb(*rgb(icing))
    ctx.set_line_width(max(1.0, u * 0.28))
    for sx in (-1, 1):
        ax = sx * u * 3.5
        ctx.move_to(ax - sx * u * 0.1, -u * 1.3)
        ctx.line_to(ax + sx * u * 0.3, -u * 0.8)
        ctx.line_to(ax - sx * u * 0.05, -u * 0.3)
        lx = sx * u * 2.0
        ctx.move_to(lx - u * 0.7, u * 3.6)
        ctx.line_to(lx - u * 0.25, u * 3.25)
        ctx.line_to(lx + u * 0.2, u * 3.6)
        ctx.line_to(lx + u * 0.6, u * 3.25)
    ctx.stroke()
    ctx.arc(0, -u * 3.0, u * 0.9, 0.15 * math.pi, 0.85 * math.pi)
    ctx.stroke()
    for ex in (-0.65, 0.65):
        ctx.arc(ex * u, -u * 3.7, u * 0.3, 0, 2 * math.pi)
        ctx.fill()
    for k, by in enumerate((-u * 0.6, u * 0.6)):
        ctx.arc(0, by, u * 0.42, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb(buttons[k % len(buttons)]))
        ctx.fill()
    ctx.restore()


def candy_cane(ctx, x, base, h, thick, hook=1, stripe="#e0242e", body="#fbf8f4", outline=(0.35, 0.1, 0.14)):
    """A candy cane standing on (x, base), the crook at the top bending over
    to the side given by hook (1 right, -1 left), striped diagonally along
    its whole length."""
    r = thick * 1.25
    top = base - h
    cx = x + hook * r

    def centre(t):
        """Point and unit normal at arc length t along the centre line."""
        straight = h
        if t <= straight:
            return x, base - t, -1.0, 0.0
        t -= straight
        curl = math.pi * r
        if t <= curl:
            a = math.pi - t / r if hook > 0 else t / r
            px, py = cx + r * math.cos(a), top - r * math.sin(a) + 0.0
            nx, ny = math.cos(a), -math.sin(a)
            return px, py, (nx if hook > 0 else -nx), (ny if hook > 0 else -ny)
        t -= curl
        return x + 2 * hook * r, top + t, 1.0, 0.0

    length = h + math.pi * r + r * 0.9

    def path(grow=0.0):
        n = 80
        left, right = [], []
        for i in range(n + 1):
            px, py, nx, ny = centre(length * i / n)
            left.append((px + nx * (thick / 2 + grow), py + ny * (thick / 2 + grow)))
            right.append((px - nx * (thick / 2 + grow), py - ny * (thick / 2 + grow)))
        pts = left + right[::-1]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        # round end cap of the hook
        px, py, nx, ny = centre(length)
        ctx.move_to(px + (thick / 2 + grow), py)
        ctx.arc(px, py, thick / 2 + grow, 0, math.pi)
        ctx.close_path()

    path(thick * 0.09)
    ctx.set_source_rgb(*outline)
    ctx.fill()
    ctx.push_group()
    path()
    ctx.set_source_rgb(*rgb(body))
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    period = thick * 1.5
    skew = thick * 0.55
    k = -1
    while k * period < length + period:
        s0, s1 = k * period, k * period + period * 0.45
        a = [centre(min(max(t, 0), length)) for t in np.linspace(s0 + skew, s1 + skew, 8)]
        b = [centre(min(max(t, 0), length)) for t in np.linspace(s1 - skew, s0 - skew, 8)]
        pts = [(px + nx * thick * 0.6, py + ny * thick * 0.6) for px, py, nx, ny in a]
        pts += [(px - nx * thick * 0.6, py - ny * thick * 0.6) for px, py, nx, ny in b]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        k += 1
    ctx.set_source_rgb(*rgb(stripe))
    ctx.fill()
    # rounded shading: light down one side, shade down the other
    for sgn, col, alpha in ((1, (1, 1, 1), 0.55), (-1, (0.3, 0.05, 0.15), 0.3)):
        n = 60
        for i in range(n):
            p0 = centre(length * i / n)
            p1 = centre(length * (i + 1) / n)
            off = sgn * thick * 0.28
            ctx.move_to(p0[0] + p0[2] * off, p0[1] + p0[3] * off)
            ctx.line_to(p1[0] + p1[2] * off, p1[1] + p1[3] * off)
        ctx.set_source_rgba(*col, alpha)
        ctx.set_line_width(thick * 0.18)
        ctx.stroke()
    ctx.pop_group_to_source()
    ctx.paint()
