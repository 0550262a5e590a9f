# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Pango + Cairo text rendering shared by the atlas and logo makers."""

import math

import cairo
import gi
import numpy as np

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

# code: (right_to_left, body family list, title family list, pango language)
LANGUAGES = [
    ("da", 0, "Noto Sans", "Noto Sans", "da"),
    ("sv", 0, "Noto Sans", "Noto Sans", "sv"),
    ("nb", 0, "Noto Sans", "Noto Sans", "nb"),
    ("fi", 0, "Noto Sans", "Noto Sans", "fi"),
    ("is", 0, "Noto Sans", "Noto Sans", "is"),
    ("en", 0, "Noto Sans", "Noto Sans", "en"),
    ("de", 0, "Noto Sans", "Noto Sans", "de"),
    ("nl", 0, "Noto Sans", "Noto Sans", "nl"),
    ("fr", 0, "Noto Sans", "Noto Sans", "fr"),
    ("it", 0, "Noto Sans", "Noto Sans", "it"),
    ("es", 0, "Noto Sans", "Noto Sans", "es"),
    ("pt", 0, "Noto Sans", "Noto Sans", "pt"),
    ("pt_BR", 0, "Noto Sans", "Noto Sans", "pt-br"),
    ("pl", 0, "Noto Sans", "Noto Sans", "pl"),
    ("cs", 0, "Noto Sans", "Noto Sans", "cs"),
    ("hu", 0, "Noto Sans", "Noto Sans", "hu"),
    ("ro", 0, "Noto Sans", "Noto Sans", "ro"),
    ("el", 0, "Noto Sans", "Noto Sans", "el"),
    ("tr", 0, "Noto Sans", "Noto Sans", "tr"),
    ("uk", 0, "Noto Sans", "Noto Sans", "uk"),
    ("he", 1, "Noto Sans Hebrew, Noto Sans", "Noto Sans Hebrew", "he"),
    ("ar", 1, "Noto Sans Arabic, Noto Sans", "Noto Sans Arabic", "ar"),
    ("fa", 1, "Noto Sans Arabic, Noto Sans", "Noto Sans Arabic", "fa"),
    ("ur", 1, "Noto Naskh Arabic, Noto Sans", "Noto Naskh Arabic", "ur"),
    ("hi", 0, "Noto Sans Devanagari, Noto Sans", "Noto Sans Devanagari", "hi"),
    ("bn", 0, "Noto Sans Bengali, Noto Sans", "Noto Sans Bengali", "bn"),
    ("th", 0, "Noto Sans Thai, Noto Sans", "Noto Sans Thai", "th"),
    ("vi", 0, "Noto Sans", "Noto Sans", "vi"),
    ("id", 0, "Noto Sans", "Noto Sans", "id"),
    ("ko", 0, "Noto Sans CJK KR, Noto Sans", "Noto Sans CJK KR", "ko"),
    ("ja", 0, "Noto Sans CJK JP, Noto Sans", "Noto Sans CJK JP", "ja"),
    ("zh", 0, "Noto Sans CJK SC, Noto Sans", "Noto Sans CJK SC", "zh-cn"),
]

CODES = [row[0] for row in LANGUAGES]
BY_CODE = {row[0]: row for row in LANGUAGES}


class MissingGlyph(Exception):
    pass


def make_layout(cr, text, family, em_px, weight, lang, rtl, latin_em=None):
    """latin_em, when given, is the size for Latin, Greek and Cyrillic letters,
    digits and ASCII signs, so they match other languages' text although the
    script's own letters are set larger or smaller."""
    layout = PangoCairo.create_layout(cr)
    ctx = layout.get_context()
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    PangoCairo.context_set_font_options(ctx, opts)
    ctx.set_language(Pango.language_from_string(lang))
    if rtl:
        # Without this Pango picks the direction from the first strong
        # character, and "P: ..." would run left to right.
        layout.set_auto_dir(False)
        ctx.set_base_dir(Pango.Direction.RTL)
    layout.context_changed()
    desc = Pango.FontDescription.from_string(family)
    desc.set_weight(weight)
    desc.set_absolute_size(em_px * Pango.SCALE)
    layout.set_font_description(desc)
    layout.set_text(text, -1)
    if latin_em is not None and latin_em != em_px:
        attrs = Pango.AttrList()
        pos = 0
        for c in text:
            size = len(c.encode("utf-8"))
            if c != " " and ord(c) < 0x0590:
                attr = Pango.attr_size_new_absolute(int(latin_em * Pango.SCALE))
                attr.start_index, attr.end_index = pos, pos + size
                attrs.insert(attr)
            pos += size
        layout.set_attributes(attrs)
    if layout.get_unknown_glyphs_count() != 0:
        raise MissingGlyph(f"missing glyph in {text!r} ({family})")
    return layout


def layout_metrics(layout):
    """Logical width and the baseline offset from the layout top, in px."""
    _ink, logical = layout.get_extents()
    return logical.width / Pango.SCALE, layout.get_baseline() / Pango.SCALE


def outlined_text(text, family, em_px, weight, lang, rtl, outline, grey, latin_em=None):
    """Renders text white over a grey stroke on a scratch surface.

    Returns (argb array, origin x, baseline y, logical width): pixels are
    premultiplied ARGB32 as numpy (h, w, 4) in BGRA order.
    """
    probe = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)
    layout = make_layout(cairo.Context(probe), text, family, em_px, weight, lang, rtl, latin_em)
    width, baseline = layout_metrics(layout)
    _ink, logical = layout.get_pixel_extents()
    pad = int(em_px * 1.5 + outline * 2)
    w = int(math.ceil(width)) + 2 * pad
    h = int(logical.height) + 2 * pad
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    cr = cairo.Context(surf)
    layout = make_layout(cr, text, family, em_px, weight, lang, rtl, latin_em)
    # Lift the text so its baseline falls on a whole pixel row.
    base_row = pad + int(math.ceil(baseline))
    cr.move_to(pad, base_row - baseline)
    PangoCairo.layout_path(cr, layout)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(2 * outline)
    g = grey / 255.0
    cr.set_source_rgb(g, g, g)
    cr.stroke_preserve()
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    surf.flush()
    arr = np.ndarray((h, surf.get_stride() // 4, 4), np.uint8, surf.get_data())[:, :w].copy()
    return arr, pad, base_row, width


def ink_box(alpha):
    """(left, top, right, bottom) of non-zero alpha, right/bottom exclusive."""
    cols = np.nonzero(alpha.max(axis=0))[0]
    rows = np.nonzero(alpha.max(axis=1))[0]
    if len(cols) == 0:
        return None
    return cols[0], rows[0], cols[-1] + 1, rows[-1] + 1


def to_grey_alpha(argb):
    """Premultiplied BGRA -> (grey, alpha) uint8 planes, grey unpremultiplied."""
    a = argb[:, :, 3].astype(np.float64)
    g = argb[:, :, 1].astype(np.float64)
    grey = np.where(a > 0, np.clip(np.round(g * 255.0 / np.maximum(a, 1)), 0, 255), 0)
    return grey.astype(np.uint8), argb[:, :, 3].copy()
