# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles assets/sprites.png from the sprite table."""

import numpy as np

import hero_frames
import small_sprites as ss
from common import to_straight

W, H = 2048, 1664
DOOR = 25
GLOW = 34

# x, y, w, h of every sprite id, the game's sprite table
TABLE = [(384 * (i % 5) + 0, 384 * (i // 5), 384, 384) for i in range(15)] + [(0, 1152, 384, 384)]
TABLE += [(384 + 128 * k, 1152, 128, 128) for k in range(13)]
TABLE += [(128 * k, 1536, 128, 128) for k in range(5)]
TABLE += [(640, 1536, 64, 64), (704, 1536, 128, 128)]


def sprite_images():
    """Premultiplied float image of every sprite id, in order."""
    out = hero_frames.render_frames()
    out += [ss.bauble(c) for c in range(6)]
    out += [ss.star_bauble(f) for f in range(3)]
    out.append(ss.door())
    out += [ss.snow_flake(k) for k in range(4)]
    out += [ss.sparkle(k) for k in range(4)]
    out.append(ss.glow_disc())
    out.append(ss.big_star())
    return out


def build():
    assert len(TABLE) == 36
    atlas = np.zeros((H, W, 4), np.uint8)
    images = sprite_images()
    for i, ((x, y, w, h), img) in enumerate(zip(TABLE, images)):
        assert img.shape[:2] == (h, w), i
        if i == GLOW:
            tile = np.empty((h, w, 4), np.uint8)
            tile[..., :3] = 255
            tile[..., 3] = np.clip(img[..., 3] * 255 + 0.5, 0, 255).astype(np.uint8)
        else:
            tile = to_straight(img, bleed=8)
        atlas[y : y + h, x : x + w] = tile
    # The door is drawn squeezed to a sliver; linear filtering then reads the
    # transparent texels around it, so give them the door's own edge colour.
    x, y, w, h = TABLE[DOOR]
    ring = atlas[y - 2 : y + h + 2, x - 2 : x + w + 2]
    edge = np.pad(atlas[y : y + h, x : x + w, :3], ((2, 2), (2, 2), (0, 0)), mode="edge")
    clear = ring[..., 3] == 0
    ring[..., :3][clear] = edge[clear]
    return atlas
