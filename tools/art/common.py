# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers of the art generators: cairo surfaces to straight RGBA,
edge colour bleeding, blur, saving."""

import math
import os
import subprocess

import cairo
import numpy as np
from PIL import Image, ImageFilter

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SCRATCH = "/tmp/art"

# The outline colour of every figure: a deep navy reads as black on bright
# pictures without looking harsh on the dark well.
INK = (0.07, 0.08, 0.16)


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def surface_premul(surf):
    """Premultiplied float RGBA (0..1) of a cairo ARGB32 surface."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    buf = np.ndarray((h, stride // 4, 4), dtype=np.uint8, buffer=surf.get_data())[:, :w]
    bgra = buf.astype(np.float32) / 255.0
    return bgra[..., [2, 1, 0, 3]].copy()


def premul_to_surface(p):
    """A cairo surface holding premultiplied float RGBA p."""
    h, w = p.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    buf = np.ndarray((h, stride // 4, 4), dtype=np.uint8, buffer=surf.get_data())
    q = np.clip(p * 255.0 + 0.5, 0, 255).astype(np.uint8)
    buf[:, :w] = q[..., [2, 1, 0, 3]]
    surf.mark_dirty()
    return surf


def box3(a):
    """3 x 3 box sum with zero padding, over the first two axes."""
    p = np.pad(a, [(1, 1), (1, 1)] + [(0, 0)] * (a.ndim - 2))
    s = p[:-2] + p[1:-1] + p[2:]
    return s[:, :-2] + s[:, 1:-1] + s[:, 2:]


def to_straight(p, bleed=6):
    """Premultiplied float RGBA -> straight uint8 RGBA whose transparent rim
    carries the colour of the nearest ink, so linear filtering never pulls
    black into an edge."""
    a = p[..., 3]
    rgb = np.zeros_like(p[..., :3])
    nz = a > 1e-6
    rgb[nz] = p[nz][:, :3] / a[nz][:, None]
    rgb = np.clip(rgb, 0, 1)
    # Nearly transparent pixels have quantised colours; take the alpha-weighted
    # colour of their neighbourhood instead.
    num = box3(box3(p[..., :3]))
    den = box3(box3(a))
    weak = (a < 0.25) & (den > 1e-4)
    rgb[weak] = num[weak] / den[weak][:, None]
    filled = a > 0.5 / 255
    num, den = p[..., :3].copy(), a.copy()
    for _ in range(bleed):
        num, den = box3(num), box3(den)
        m = (~filled) & (den > 1e-5)
        rgb[m] = num[m] / den[m][:, None]
        filled |= m
    rgb[~filled] = 0
    out = np.empty(p.shape, np.uint8)
    out[..., :3] = np.clip(rgb * 255 + 0.5, 0, 255).astype(np.uint8)
    out[..., 3] = np.clip(a * 255 + 0.5, 0, 255).astype(np.uint8)
    return out


def gaussian(img, radius):
    """Gaussian blur of a float array (H, W) or (H, W, C) in 0..1 through
    16-bit channels (Pillow cannot blur float images)."""
    if img.ndim == 2:
        im = Image.fromarray(np.clip(img * 255 + 0.5, 0, 255).astype(np.uint8), "L")
        return np.asarray(im.filter(ImageFilter.GaussianBlur(radius)), np.float32) / 255
    return np.stack([gaussian(img[..., c], radius) for c in range(img.shape[2])], axis=-1)


def save_png(rgba, path):
    Image.fromarray(rgba, "RGBA").save(path, optimize=True, compress_level=9)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = rot + i * math.pi / points
        x, y = cx + r * math.cos(t), cy + r * math.sin(t)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def heart_path(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.25, cy + s * 0.05, cx - s * 0.75, cy - s * 0.95, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.75, cy - s * 0.95, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.9)
    ctx.close_path()


def four_star_path(ctx, cx, cy, r_long, r_short, waist, rot=0.0):
    """A four-pointed star with concave sides; waist is the inner radius."""
    pts = []
    for i in range(4):
        t = rot + i * math.pi / 2
        pts.append((cx + r_long[i % len(r_long)] * math.cos(t), cy + r_long[i % len(r_long)] * math.sin(t)))
    ctx.move_to(*pts[0])
    for i in range(4):
        t0 = rot + i * math.pi / 2
        tm = t0 + math.pi / 4
        x1, y1 = pts[(i + 1) % 4]
        qx, qy = cx + waist * math.cos(tm), cy + waist * math.sin(tm)
        ctx.curve_to(qx, qy, qx, qy, x1, y1)
    ctx.close_path()


def snowflake(ctx, cx, cy, r, width, branches=2, rot=0.0, tips=True):
    """A six-armed flake stroked with the current source."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(rot)
    ctx.set_line_width(width)
    for i in range(6):
        ctx.save()
        ctx.rotate(i * math.pi / 3)
        ctx.move_to(0, 0)
        ctx.line_to(0, -r)
        for b in range(branches):
            d = r * (0.42 + 0.28 * b)
            L = r * (0.34 - 0.1 * b)
            ctx.move_to(0, -d)
            ctx.line_to(-L * 0.8, -d - L * 0.75)
            ctx.move_to(0, -d)
            ctx.line_to(L * 0.8, -d - L * 0.75)
        ctx.stroke()
        if tips:
            ctx.arc(0, -r, width * 0.9, 0, 2 * math.pi)
            ctx.fill()
        ctx.restore()
    ctx.restore()
