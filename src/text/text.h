// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing text on the canvas: the per-language string atlas with its
// placeholders, the two bitmap fonts, and the start-up language choice.
// Every coordinate is in the 1000 x 736 logical canvas.

#include "languages.h"

#include <cstdint>

struct SDL_Locale;

// Red in the low byte, then green, blue and alpha in the high byte.
typedef uint32_t rgba_color;

// Alignment codes of all text drawing.
constexpr int align_start = 0;
constexpr int align_centre = 1;
constexpr int align_end = 2;

// ---- start-up choice ----

// select_language with the locale list given (null: the platform has none).
void select_language_from(const char *requested, const SDL_Locale *locales);

// ---- bitmap fonts ----

constexpr int glyph_count = 791;
constexpr int question_mark_glyph = 31;
extern const int32_t glyph_codepoints[glyph_count];
extern const int16_t small_glyph_x[glyph_count];
extern const int16_t small_glyph_y[glyph_count];
extern const int16_t small_glyph_advance[glyph_count];
extern const int16_t large_glyph_x[glyph_count];
extern const int16_t large_glyph_y[glyph_count];
extern const int16_t large_glyph_advance[glyph_count];

// Reads one character at *s (not NUL) and steps past it; bytes that do not
// start a one-, two- or three-byte character read as '?' one at a time.
int next_code_point(const char **s);
// Characters of a UTF-8 text: the bytes that are not continuation bytes.
int utf8_char_count(const char *text);
// Byte offset of character i of text; its length when i is past the end.
int utf8_char_offset(const char *text, int i);
// Index into glyph_codepoints, question_mark_glyph when the fonts lack it.
int find_glyph(int code_point);

int text_width(const char *text, int large);
// Top of the text at y; returns the drawn width truncated toward zero.
int draw_text_scaled(const char *text, int large, int align, rgba_color colour, float x, float y,
                     float scale);
int draw_text(const char *text, int x, int y, int large, int align, rgba_color colour);

// ---- localized strings ----

constexpr int max_string_runs = 16;
constexpr int default_max_width = 968;

struct string_run {
  int piece;        // piece number, 0 for none
  const char *text; // plain value, null for none
  int string_ref;   // referenced string_id, -1 for none
  float advance;    // logical pixels before fitting
  float left;       // left edge once placed by place_string_runs
};

struct string_measure {
  string_run runs[max_string_runs];
  int run_count;
  float width;       // natural width W
  float piece_scale; // 17/9 when small pieces stand in for a large form
};

// Values: plain text drawn with the bitmap font, or a string_ref.  Missing
// values are empty text.
int draw_string(int id, float x, float y, int large, int align, rgba_color colour,
                const char *value1 = nullptr, const char *value2 = nullptr, const char *value3 = nullptr,
                const char *value4 = nullptr);
// max_width <= 0: no limit; a wider string is scaled down around its line.
int draw_string_fit(int id, float x, float y, int large, int align, rgba_color colour, int max_width,
                    const char *value1 = nullptr, const char *value2 = nullptr, const char *value3 = nullptr,
                    const char *value4 = nullptr);
// Decimal n, or a reference to string id, in the next of 16 ring slots.
const char *number_text(int n);
const char *string_ref(int id);

// How many values a draw of id reads (0-4).
int string_value_count(int id, int large);
void measure_string(int id, int large, const char *const *values, int value_count, string_measure *out);
// Left edges of the runs for a string starting at x, one after another:
// rightward, or leftward from x + W * scale for a right-to-left language.
void place_string_runs(string_measure *m, float x, float scale, int right_to_left);
void render_string(int id, int large, rgba_color colour, const char *const *values, int value_count, float x,
                   float y, float scale);

// Current language's title logo, height logical pixels high, top-left at
// (x, y); x below -999 only measures.  Returns the width.
int draw_title_logo(int x, int y, int height);

// On (the interactive game): the atlases and logos of the current language
// and the languages next to it are decoded ahead on worker threads and
// made into textures a little per frame; after a change the previous
// language's strings and logo stay until the new ones are ready.  Off (the
// default, the headless modes): a change decodes at the next string drawn.
void decode_language_images_in_background(int on);
// With the above on: one step of that work, once per frame before drawing.
void prepare_language_images();
