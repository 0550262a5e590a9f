# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 25 day pictures, one painted winter scene per December day.

In play the well covers the middle third of each picture, the hero its lower
left and the preview box part of its upper right, so every scene keeps its
subjects in the upper left and the lower right thirds."""

import days_early
import days_late

SCENES = days_early.SCENES + days_late.SCENES
QUALITY = 87


def render(day):
    """Pillow image of day 1..25."""
    return SCENES[day - 1](day)


def save(day, path):
    render(day).save(path, "JPEG", quality=QUALITY, optimize=True)
