// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"
#include "text.h"

#include <SDL.h>

namespace {

// Glyph heights in logical pixels. The atlases hold each glyph at twice this size, so a source
// cell is 2 * height pixels high.
constexpr int small_glyph_height = 28;
constexpr int large_glyph_height = 47;
// The rightmost 5 logical pixels of every cell are outline that the next glyph overlaps.
constexpr int glyph_overlap = 5;

} // namespace

// A byte below 0x80 is one character. A two- or three-byte lead followed by non-NUL bytes is
// decoded. Anything else, such as a stray continuation byte, a four-byte lead or a sequence cut
// short by NUL, yields '?' and advances one byte. For example, C3 A9 gives (0x03 << 6) | 0x29 =
// 0xE9.
int next_code_point(const char **text) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(*text);
  int c = '?';
  int length = 1;
  if (s[0] < 0x80) {
    c = s[0];
  } else if ((s[0] & 0xE0) == 0xC0 && s[1]) {
    c = (s[0] & 0x1F) << 6 | (s[1] & 0x3F);
    length = 2;
  } else if ((s[0] & 0xF0) == 0xE0 && s[1] && s[2]) {
    // Masking with 0xFFFF keeps only the lead byte's low four bits, placed in bits 12-15.
    c = ((s[0] << 12) & 0xFFFF) | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
    length = 3;
  }
  *text += length;
  return c;
}

static bool continues_character(char c) { return ((unsigned char)c & 0xC0) == 0x80; }

// Counts lead bytes only. It agrees with next_code_point on well-formed one- to three-byte UTF-8.
int utf8_char_count(const char *text) {
  int n = 0;
  for (; *text; text++)
    n += !continues_character(*text);
  return n;
}

// n++ == i compares before counting, so the i-th non-continuation byte returns its offset. For
// "aéb" and i = 2, 'a' is at 0, 'é' at 1 (two bytes), and 'b' at 3.
int utf8_char_offset(const char *text, int i) {
  int n = 0, at = 0;
  for (; text[at]; at++)
    if (!continues_character(text[at]) && n++ == i) return at;
  return at;
}

// A binary search, so glyph_codepoints must be sorted ascending with no duplicates.
int find_glyph(int code_point) {
  int lo = 0, hi = glyph_count - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (glyph_codepoints[mid] == code_point) return mid;
    if (glyph_codepoints[mid] > code_point)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return question_mark_glyph;
}

int text_width(const char *text, int large) {
  const int16_t *advance = large ? large_glyph_advance : small_glyph_advance;
  // Starting from one overlap and adding advance minus overlap per glyph gives the sum of advances
  // less (n - 1) overlaps. For advances 20 and 18 that is 5 + 15 + 13 = 33. An empty text measures
  // 5.
  int width = glyph_overlap;
  while (*text)
    width += advance[find_glyph(next_code_point(&text))] - glyph_overlap;
  return width;
}

int draw_text_scaled(const char *text, int large, int align, rgba_color colour, float x, float y,
                     float scale) {
  float w = text_width(text, large) * scale;
  float pen = x;
  // The width is measured first so that align 1 (centre) and 2 (end) can shift the pen left by
  // half or all of it.
  if (align == 1) pen = x - 0.5f * w;
  if (align == 2) pen = x - w;
  SDL_Texture *font = large ? render_context.large_font_atlas : render_context.small_font_atlas;
  const int16_t *glyph_x = large ? large_glyph_x : small_glyph_x;
  const int16_t *glyph_y = large ? large_glyph_y : small_glyph_y;
  const int16_t *advance = large ? large_glyph_advance : small_glyph_advance;
  int height = large ? large_glyph_height : small_glyph_height;
  // The colour's bytes, red lowest, tint and fade the shared atlas texture for this whole call.
  SDL_SetTextureColorMod(font, colour & 255, colour >> 8 & 255, colour >> 16 & 255);
  SDL_SetTextureAlphaMod(font, colour >> 24 & 255);
  while (*text) {
    int g = find_glyph(next_code_point(&text));
    // The source cell is at the atlas's double resolution. The destination is the logical size
    // times scale.
    SDL_Rect cell = {glyph_x[g], glyph_y[g], 2 * advance[g], 2 * height};
    SDL_FRect to = {pen, y, advance[g] * scale, height * scale};
    SDL_RenderCopyF(render_context.renderer, font, &cell, &to);
    // Stepping by advance minus overlap puts the next glyph over this one's five-pixel outline.
    pen += (advance[g] - glyph_overlap) * scale;
  }
  return static_cast<int>(w);
}

int draw_text(const char *text, int x, int y, int large, int align, rgba_color colour) {
  return draw_text_scaled(text, large, align, colour, static_cast<float>(x), static_cast<float>(y), 1.0f);
}
