# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sixteen 384 x 384 frames of the penguin hero: idle, blink, cheering,
dazed and a tumble that ends lying on the ground."""

import math

import cairo
import numpy as np

from common import new_surface, surface_premul
from penguin import BODY_CENTRE, Pose, draw_daze_stars, draw_penguin

CELL = 384
MARGIN = 5
GROUND = CELL - MARGIN  # lowest ink row of every frame

# (pose, rotation in degrees about the body centre, daze stars)
FRAMES = [
    (Pose(pupil=(4, 0)), 0, False),
    (Pose(pupil=(8, -4)), 0, False),
    (Pose(pupil=(-1, 3)), 0, False),
    (Pose(eyes="closed"), 0, False),
    # the cheer: both up, the near one up, both out, the far one up beside the hat
    (Pose(eyes="happy", beak_open=1.0, back_flipper=138, front_flipper=125, squash=-0.03), 0, False),
    (Pose(eyes="happy", beak_open=0.8, back_flipper=22, front_flipper=110, hat_tilt=4), 0, False),
    (Pose(eyes="happy", beak_open=1.0, back_flipper=96, front_flipper=94, squash=0.02), 0, False),
    (Pose(eyes="happy", beak_open=0.9, back_flipper=132, front_flipper=24, hat_tilt=-4), 0, False),
    (Pose(eyes="crossed", beak_open=0.3, back_flipper=34, front_flipper=28, hat_tilt=-10), 0, True),
    (Pose(eyes="crossed", beak_open=0.6, back_flipper=70, front_flipper=110, hat_tilt=-16), -20, True),
    (Pose(eyes="crossed", beak_open=0.7, back_flipper=120, front_flipper=140, hat_tilt=-18), -65, False),
    (Pose(eyes="crossed", beak_open=0.7, back_flipper=150, front_flipper=100, hat_tilt=-20), -115, False),
    (Pose(eyes="crossed", beak_open=0.6, back_flipper=110, front_flipper=150, hat_tilt=-20), -180, False),
    (Pose(eyes="crossed", beak_open=0.5, back_flipper=80, front_flipper=120, hat_tilt=-16), -225, False),
    (Pose(eyes="crossed", beak_open=0.4, back_flipper=50, front_flipper=70, hat_tilt=-10), -255, False),
    (Pose(eyes="crossed", beak_open=0.3, back_flipper=20, front_flipper=24, hat_tilt=-6), -270, True),
]
STANDING_X = 8.0  # the figure leans its hat left; shift it so it is centred


def _place(ctx, ox, oy, scale, rot):
    ctx.translate(ox, oy)
    ctx.scale(scale, scale)
    if rot:
        ctx.translate(*BODY_CENTRE)
        ctx.rotate(math.radians(rot))
        ctx.translate(-BODY_CENTRE[0], -BODY_CENTRE[1])


def _star_centre(rot):
    """Where the daze stars circle, from the frame's origin, in figure units."""
    if rot == 0:
        return 10, -345
    if rot > -40:
        return -40, -335
    # lying: the head lies right of the body centre, the stars circle above it
    return 70, -250


def _draw(ctx, i, ox, oy, scale, stars=True):
    pose, rot, has_stars = FRAMES[i]
    stars = stars and has_stars
    ctx.save()
    _place(ctx, ox, oy, scale, rot)
    draw_penguin(ctx, pose)
    ctx.restore()
    if stars:
        sx, sy = _star_centre(rot)
        ctx.save()
        ctx.translate(ox + sx * scale, oy + sy * scale)
        ctx.scale(scale, scale)
        draw_daze_stars(ctx, 0, 0, 0.6 * i)
        ctx.restore()


def _ink_box(i, scale, stars=False):
    """Ink bounds of frame i drawn at scale with its origin at (0, 0)."""
    size = 1400
    surf, ctx = new_surface(size, size)
    _draw(ctx, i, size / 2, size / 2, scale, stars)
    a = surface_premul(surf)[..., 3]
    ys, xs = np.nonzero(a > 0.002)
    return xs.min() - size / 2, ys.min() - size / 2, xs.max() + 1 - size / 2, ys.max() + 1 - size / 2


def _origins(scale):
    """Origin of every frame in its cell, or None when one does not fit."""
    out = []
    stand = _ink_box(0, scale)
    ground_oy = GROUND - stand[3]
    for i, (pose, rot, _) in enumerate(FRAMES):
        x0, y0, x1, y1 = _ink_box(i, scale)
        if rot == 0:
            ox, oy = CELL / 2 + STANDING_X * scale, ground_oy
        else:
            # the tumbling figure rests its lowest point on the ground line
            oy = GROUND - y1
            ox = CELL / 2 - (x0 + x1) / 2 + STANDING_X * scale
        # the figure places the frame; the daze stars must fit as well
        x0, y0, x1, y1 = _ink_box(i, scale, stars=True)
        if ox + x0 < MARGIN or ox + x1 > CELL - MARGIN or oy + y0 < MARGIN or oy + y1 > CELL - MARGIN + 0.5:
            return None
        out.append((ox, oy))
    return out


def fit_scale():
    s = 1.0
    while _origins(s) is None:
        s -= 0.01
    return s, _origins(s)


def _shadow(ctx, cx, w):
    ctx.save()
    ctx.translate(cx, GROUND - 8)
    ctx.scale(w, 10)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0.02, 0.03, 0.1, 0.32)
    g.add_color_stop_rgba(1, 0.02, 0.03, 0.1, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def render_frames():
    """List of 16 premultiplied float frames."""
    scale, origins = fit_scale()
    frames = []
    for i, (pose, rot, stars) in enumerate(FRAMES):
        surf, ctx = new_surface(CELL, CELL)
        ox, oy = origins[i]
        x0, _, x1, _ = _ink_box(i, scale)
        _shadow(ctx, ox + (x0 + x1) / 2 if rot else ox, 110 * scale if rot else 96 * scale)
        _draw(ctx, i, ox, oy, scale)
        frames.append(surface_premul(surf))
    return frames
