// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawn with the software renderer: bitmap fonts, UTF-8 reading,
// measuring, the localized strings and the start-up language choice.
#include "render.h"
#include "text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Tests draw through one software renderer onto a 1000x736 ARGB surface, created once per suite
// and shared by all canvas tests. Each test starts in English on a grey 90,90,90 background, which
// ink_bounds recognises as 0xFF5A5A5A.
class canvas : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    create_textures(renderer);
  }
  void SetUp() override {
    set_language(english_language);
    clear();
  }
  static void clear() {
    SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
    SDL_RenderClear(renderer);
  }
  static constexpr SDL_Rect whole = {0, 0, 1000, 736};
  // Reads back an area as ARGB pixels, row after row, with a pitch of area.w * 4 bytes.
  static std::vector<uint32_t> pixels(SDL_Rect area = whole) {
    std::vector<uint32_t> p(area.w * area.h);
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, p.data(), area.w * 4);
    return p;
  }
  // The box of pixels other than the background, in canvas coordinates.
  static SDL_Rect ink_bounds(SDL_Rect area = whole) {
    std::vector<uint32_t> p = pixels(area);
    // The box starts inverted so that the first ink pixel sets it. If no pixel differs, x1 stays
    // -1 and an empty rectangle comes back.
    int x0 = area.w, y0 = area.h, x1 = -1, y1 = -1;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x)
        if (p[y * area.w + x] != 0xFF5A5A5A) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {0, 0, 0, 0};
    return {area.x + x0, area.y + y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  static SDL_Surface *surface;
  static SDL_Renderer *renderer;
};
SDL_Surface *canvas::surface;
SDL_Renderer *canvas::renderer;

// ---- bitmap fonts ----

TEST(glyph_tables, cover_the_code_points_in_order_and_pack_the_atlases) {
  // The glyph table is these ranges in this order, with no gaps, so a glyph's index is its place
  // in the joined ranges.
  const int ranges[][2] = {{0x20, 0x7E},   {0xA1, 0x24F},    {0x384, 0x3CE},   {0x400, 0x45F},
                           {0x490, 0x491}, {0x1EA0, 0x1EF9}, {0x2013, 0x2013}, {0x2019, 0x2019}};
  int g = 0;
  for (const auto &r : ranges)
    for (int c = r[0]; c <= r[1]; ++c)
      ASSERT_EQ(glyph_codepoints[g++], c);
  EXPECT_EQ(g, glyph_count);
  EXPECT_EQ(glyph_codepoints[question_mark_glyph], '?');
  struct font {
    const int16_t *x, *y, *advance;
    int cell, rows, max_advance, digit;
  } fonts[] = {{small_glyph_x, small_glyph_y, small_glyph_advance, 56, 8, 34, 18},
               {large_glyph_x, large_glyph_y, large_glyph_advance, 94, 12, 58, 29}};
  for (const font &f : fonts) {
    int x = 0, row = 0;
    for (int i = 0; i < glyph_count; ++i) {
      ASSERT_GE(f.advance[i], 6);
      ASSERT_LE(f.advance[i], f.max_advance);
      // In each atlas a glyph takes a slot twice its advance wide. A slot that would pass x 4096
      // starts a new row, and rows are cell pixels apart: 56 for the small font with 8 rows, 94
      // for the large with 12. Every digit has the same advance, 18 small and 29 large.
      if (x + 2 * f.advance[i] > 4096) x = 0, ++row;
      ASSERT_EQ(f.x[i], x) << i;
      ASSERT_EQ(f.y[i], row * f.cell) << i;
      x += 2 * f.advance[i];
    }
    EXPECT_EQ(row + 1, f.rows);
    for (int d = '0'; d <= '9'; ++d)
      EXPECT_EQ(f.advance[find_glyph(d)], f.digit);
  }
}

// Decoding reads one to three bytes. A truncated sequence, a stray continuation byte or a
// four-byte sequence yields '?' and moves on by one byte. The byte after a two-byte lead is used
// as it stands: "\xC3A" gives (0xC3 & 0x1F) << 6 | (0x41 & 0x3F) = 0xC1.
TEST(utf8, reads_characters_and_stands_in_question_marks) {
  const struct {
    const char *text;
    int code_point, length;
  } cases[] = {
      {"A", 'A', 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xC3", '?', 1},
      {"\xE2\x82", '?', 1},
      {"\x80x", '?', 1},
      {"\xF0\x9F\x98\x80", '?', 1},
      {"\xC3"
       "A",
       0xC1, 2},
      {"\xE1\xBB\xB9", 0x1EF9, 3},
  };
  for (const auto &c : cases) {
    const char *p = c.text;
    EXPECT_EQ(next_code_point(&p), c.code_point) << c.text;
    EXPECT_EQ(p - c.text, c.length) << c.text;
  }
  // Code points without a glyph map to question_mark_glyph. The space is glyph 0 and U+2019 is the
  // last.
  EXPECT_EQ(find_glyph(0x20AC), question_mark_glyph);
  EXPECT_EQ(find_glyph(0x2019), glyph_count - 1);
  EXPECT_EQ(find_glyph(' '), 0);
}

// A text is 5 pixels plus each glyph's advance less 5. In the small font, "0" is 5 + 13 = 18 and
// "10" is 5 + 13 + 13 = 31. Each byte of a four-byte sequence becomes its own question mark, hence
// 5 + 4 * q for the emoji.
TEST(text_width, measures_advances_less_the_overlap) {
  const int q = small_glyph_advance[question_mark_glyph] - 5;
  const struct {
    const char *text;
    int large, width;
  } cases[] = {
      {"", 0, 5},
      {"", 1, 5},
      {"0", 0, 18},
      {"0", 1, 29},
      {"10", 0, 31},
      {"10", 1, 53},
      {"\xE2\x82\xAC", 0, 5 + q},
      {"1\xC3", 0, 18 + q},
      {"\xF0\x9F\x98\x80", 0, 5 + 4 * q},
  };
  for (const auto &c : cases)
    EXPECT_EQ(text_width(c.text, c.large), c.width) << c.text << " " << c.large;
}

// Glyph 0, the space, is skipped because it has no ink. Every other glyph must leave ink in the
// cell. Its pixels may equal those of a drawn '?' only for U+038B, U+038D and U+03A2, code points
// inside the Greek range that Unicode leaves unassigned.
TEST_F(canvas, every_glyph_shows_ink_and_only_missing_ones_look_like_question_marks) {
  for (int large = 0; large < 2; ++large) {
    const char q[] = "?";
    clear();
    draw_text(q, 10, 10, large, 0, 0xFFFFFFFF);
    const SDL_Rect cell = {0, 0, 140, 80};
    std::vector<uint32_t> question = pixels(cell);
    for (int g = 1; g < glyph_count; ++g) {
      int c = glyph_codepoints[g];
      // Zero-initialised, so the encoded text always ends in a terminator.
      char text[4] = {};
      if (c < 0x80) {
        text[0] = static_cast<char>(c);
      } else if (c < 0x800) {
        text[0] = static_cast<char>(0xC0 | c >> 6);
        text[1] = static_cast<char>(0x80 | (c & 0x3F));
      } else {
        text[0] = static_cast<char>(0xE0 | c >> 12);
        text[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text[2] = static_cast<char>(0x80 | (c & 0x3F));
      }
      clear();
      draw_text(text, 10, 10, large, 0, 0xFFFFFFFF);
      EXPECT_GT(ink_bounds(cell).w, 0) << std::hex << c;
      bool unassigned = c == 0x38B || c == 0x38D || c == 0x3A2;
      if (g != question_mark_glyph) {
        EXPECT_EQ(pixels(cell) == question, unassigned) << std::hex << c;
      }
    }
  }
}

TEST_F(canvas, alignment_and_scale_place_the_text) {
  // draw_text_scaled returns the width: small "10" is 31 wide. Centring it at 500 draws it from
  // 484.5, the same pixels as left-aligning at 484.5 or right-aligning at 515.5. Large "10" is 53
  // wide, which gives 106 at scale 2 and 79.5 at 1.5.
  EXPECT_EQ(draw_text_scaled("10", 0, 1, 0xFFFFFFFF, 500, 100, 1), 31);
  std::vector<uint32_t> centred = pixels();
  clear();
  draw_text_scaled("10", 0, 0, 0xFFFFFFFF, 484.5f, 100, 1);
  EXPECT_TRUE(pixels() == centred);
  clear();
  draw_text_scaled("10", 0, 2, 0xFFFFFFFF, 515.5f, 100, 1);
  EXPECT_TRUE(pixels() == centred);

  clear();
  draw_text("10", 100, 100, 1, 0, 0xFFFFFFFF);
  SDL_Rect one = ink_bounds();
  clear();
  EXPECT_EQ(draw_text_scaled("10", 1, 0, 0xFFFFFFFF, 100, 100, 2), 106);
  SDL_Rect two = ink_bounds();
  EXPECT_NEAR(two.w, 2 * one.w, 3);
  EXPECT_NEAR(two.h, 2 * one.h, 3);
  EXPECT_EQ(draw_text_scaled("10", 1, 0, 0xFFFFFFFF, 100, 100, 1.5f), 79); // 79.5 truncated

  clear();
  draw_text("10", 100, 100, 0, 0, 0x00FFFFFF);
  EXPECT_EQ(ink_bounds().w, 0) << "alpha 0 draws nothing visible";
}

// ---- localized strings ----

float piece_advance(int language, int piece, float k) {
  return (language_row(language).piece_table[(piece - 1) * 5 + 2] - 16) * 0.5f * k;
}

TEST_F(canvas, measuring_builds_runs_from_pieces_and_values) {
  const char *values[] = {"7", "25"};
  string_measure m;
  // A value run is its text width less 4 in the small font, so "7" gives 18 - 4 = 14 and "25"
  // gives 31 - 4 = 27. The string width is the sum of all run advances.
  measure_string(22, 0, values, 2, &m); // DOOR {1} OF {2}
  ASSERT_EQ(m.run_count, 4);
  EXPECT_GT(m.runs[0].piece, 0);
  EXPECT_STREQ(m.runs[1].text, "7");
  EXPECT_STREQ(m.runs[3].text, "25");
  EXPECT_EQ(m.runs[1].advance, 18 - 4);
  EXPECT_EQ(m.runs[3].advance, 31 - 4);
  EXPECT_EQ(m.width, piece_advance(5, m.runs[0].piece, 1) + 14 + piece_advance(5, m.runs[2].piece, 1) + 27);

  // Missing values are empty text: 5 - 4 small, 5 - 6 large.
  measure_string(25, 0, nullptr, 0, &m);
  ASSERT_EQ(m.run_count, 2);
  EXPECT_EQ(m.runs[1].advance, 1);
  measure_string(25, 1, nullptr, 0, &m);
  EXPECT_EQ(m.runs[1].advance, -1);

  // Id 8 has no large form: its small pieces are enlarged by 17/9, and the
  // language name comes from its own pieces.
  const char *hint[] = {string_ref(2)};
  measure_string(8, 1, hint, 1, &m);
  string_measure name;
  measure_string(2, 1, nullptr, 0, &name);
  EXPECT_FLOAT_EQ(m.piece_scale, 17.0f / 9.0f);
  ASSERT_EQ(m.run_count, 2);
  EXPECT_EQ(m.runs[0].advance, piece_advance(5, m.runs[0].piece, 17.0f / 9.0f));
  // The referenced string stays a run of its own, marked by string_ref, instead of being turned
  // into bitmap text.
  EXPECT_EQ(m.runs[1].string_ref, 2);
  EXPECT_EQ(m.runs[1].advance, name.width);
  EXPECT_FLOAT_EQ(name.piece_scale, 17.0f / 9.0f);
}

TEST_F(canvas, value_counts_follow_danish) {
  // Id 22 has two placeholders, id 25 one and id 4 none; the unknown id 31 reports none.
  EXPECT_EQ(string_value_count(22, 0), 2);
  EXPECT_EQ(string_value_count(25, 1), 1);
  EXPECT_EQ(string_value_count(4, 0), 0);
  EXPECT_EQ(string_value_count(31, 0), 0);
}

TEST_F(canvas, strings_fit_align_and_reject_unknown_ids) {
  // Ids outside the table, 31 and -1, draw nothing and return 0.
  EXPECT_EQ(draw_string(31, 500, 100, 0, 1, 0xFFFFFFFF), 0);
  EXPECT_EQ(draw_string(-1, 500, 100, 0, 1, 0xFFFFFFFF), 0);
  EXPECT_EQ(ink_bounds().w, 0);
  // A reference to a string that does not exist adds nothing, where even
  // an empty text value adds the bitmap font's one-pixel lead.
  int without_value = draw_string(10, 500, 100, 0, 1, 0xFFFFFFFF, "");
  // A value that starts with byte 1 is read as a string id, the form string_ref produces.
  EXPECT_EQ(draw_string(10, 500, 100, 0, 1, 0xFFFFFFFF, "\x01-1"), without_value - 1);
  EXPECT_EQ(draw_string(10, 500, 100, 0, 1, 0xFFFFFFFF,
                        "\x01"
                        "99"),
            without_value - 1);

  string_measure m;
  measure_string(4, 0, nullptr, 0, &m);
  ASSERT_GT(m.width, 300);
  // A maximum width of 0 leaves the string at its natural width, returned truncated to int.
  int natural = draw_string_fit(4, 100, 100, 0, 0, 0xFFFFFFFF, 0);
  EXPECT_EQ(natural, static_cast<int>(m.width));
  clear();
  // With 300 as the limit, this string, which is wider than 300, is scaled down to fit. It returns
  // 299 or 300 and stays centred on x 500.
  int fitted = draw_string_fit(4, 500, 300, 0, 1, 0xFFFFFFFF, 300);
  EXPECT_GE(fitted, 299);
  EXPECT_LE(fitted, 300);
  SDL_Rect ink = ink_bounds();
  EXPECT_NEAR(ink.x + ink.w / 2.0, 500, 4) << "stays centred on x";
  EXPECT_LE(ink.w, 300 + 8);
  // Shrunk around the nominal line: the top moves down by (1 - s) * 9.
  float s = 300 / m.width;
  clear();
  draw_string_fit(4, 500, 300, 0, 1, 0xFFFFFFFF, 0);
  SDL_Rect full = ink_bounds();
  // Each y is scaled by s about y 309, nine pixels below the given 300. A point at 300 + d in the
  // full drawing lands at 300 + (1 - s) * 9 + d * s.
  EXPECT_NEAR(ink.y, 300 + (1 - s) * 9 + (full.y - 300) * s, 1.5);
  EXPECT_NEAR(ink.y + ink.h, 300 + (1 - s) * 9 + (full.y + full.h - 300) * s, 1.5);

  clear();
  // Alignment 2 ends the ink at x 600, and the returned width reaches back to where the ink
  // starts.
  int ended = draw_string(21, 600, 100, 1, 2, 0xFFFFFFFF);
  ink = ink_bounds();
  EXPECT_NEAR(ink.x + ink.w, 600, 5);
  EXPECT_NEAR(ink.x, 600 - ended, 8);
}

TEST_F(canvas, right_to_left_runs_start_at_the_right_end) {
  const char *values[] = {"7", "25"};
  string_measure m;
  measure_string(22, 0, values, 2, &m);
  // place_string_runs(m, x, scale, right_to_left) sets each run's left. Right to left, the first
  // run ends at x + width, each next run ends where the one before began, and the last starts at
  // x. Left to right at scale 0.5, run 1 starts after half of run 0's advance.
  place_string_runs(&m, 100, 1, 1);
  EXPECT_FLOAT_EQ(m.runs[0].left + m.runs[0].advance, 100 + m.width);
  for (int i = 1; i < m.run_count; ++i)
    EXPECT_FLOAT_EQ(m.runs[i].left + m.runs[i].advance, m.runs[i - 1].left);
  EXPECT_NEAR(m.runs[3].left, 100, 1e-3);
  place_string_runs(&m, 100, 0.5f, 0);
  EXPECT_FLOAT_EQ(m.runs[1].left, 100 + m.runs[0].advance * 0.5f);

  int hebrew = match_language("he");
  set_language(hebrew);
  // Hebrew keeps the same order of pieces and values in the runs; only their placement goes
  // leftward.
  measure_string(22, 0, values, 2, &m);
  ASSERT_EQ(m.run_count, 4);
  EXPECT_GT(m.runs[0].piece, 0);
  EXPECT_STREQ(m.runs[1].text, "7");
  EXPECT_GT(m.runs[2].piece, 0);
  EXPECT_STREQ(m.runs[3].text, "25");
  place_string_runs(&m, 100, 1, 1);
  for (int i = 1; i < 4; ++i)
    EXPECT_LT(m.runs[i].left, m.runs[i - 1].left);
  EXPECT_NEAR(m.runs[3].left, 100, 1e-3);

  // Changing one value to another of the same width changes pixels only
  // inside that value's run: the count at the left end, the door number
  // between the two pieces.
  draw_string(22, 100, 100, 0, 0, 0xFFFFFFFF, "7", "25");
  std::vector<uint32_t> base = pixels();
  const struct {
    const char *door, *count;
    int run;
  } changes[] = {{"7", "88", 3}, {"8", "25", 1}};
  for (const auto &c : changes) {
    clear();
    draw_string(22, 100, 100, 0, 0, 0xFFFFFFFF, c.door, c.count);
    std::vector<uint32_t> changed = pixels();
    int x0 = 1000, x1 = -1;
    // Scans the whole canvas row by row; k % 1000 is the column.
    for (int k = 0; k < 1000 * 736; ++k)
      if (changed[k] != base[k]) x0 = std::min(x0, k % 1000), x1 = std::max(x1, k % 1000);
    const string_run &run = m.runs[c.run];
    EXPECT_GE(x0, run.left - 3) << c.door << " " << c.count;
    EXPECT_LE(x1, run.left + run.advance + 6) << c.door << " " << c.count;
    EXPECT_GT(x1, x0);
  }
}

TEST_F(canvas, the_language_hint_names_the_language_from_the_atlas) {
  // The atlas gets a marker colour mod of 1, 2, 3. Drawing the hint, whose value refers to string
  // 2, leaves the marker in place, so no bitmap glyph was drawn. A number value goes through the
  // bitmap font and sets the mod to the white text colour.
  SDL_SetTextureColorMod(render_context.small_font_atlas, 1, 2, 3);
  draw_string(8, 500, 100, 0, 1, 0xFFFFFFFF, string_ref(2));
  Uint8 r, g, b;
  SDL_GetTextureColorMod(render_context.small_font_atlas, &r, &g, &b);
  EXPECT_TRUE(r == 1 && g == 2 && b == 3) << "no bitmap glyph drawn";
  draw_string(10, 500, 200, 0, 1, 0xFFFFFFFF, number_text(3));
  SDL_GetTextureColorMod(render_context.small_font_atlas, &r, &g, &b);
  EXPECT_EQ(r, 255);
}

// number_text and string_ref share a ring of sixteen buffers. first, ref and the numbers 3 to 16
// use all sixteen. The next call, number_text(-17), reuses the buffer first points to and
// overwrites its text.
TEST(value_ring, keeps_sixteen_values) {
  const char *first = number_text(1);
  const char *ref = string_ref(12);
  EXPECT_STREQ(ref, "\x01"
                    "12");
  for (int n = 3; n <= 16; ++n)
    number_text(n);
  EXPECT_STREQ(first, "1");
  EXPECT_EQ(number_text(-17), first);
  EXPECT_STREQ(first, "-17");
}

TEST_F(canvas, title_logo_scales_to_its_height_and_measures_without_drawing) {
  // At x -2000 the logo lies off the canvas, so nothing shows, yet its width is returned. The
  // width is proportional to the height, 104 * width / 208 in integers.
  int width = draw_title_logo(-2000, 0, 208);
  EXPECT_GT(width, 0);
  EXPECT_EQ(ink_bounds().w, 0);
  EXPECT_EQ(draw_title_logo(-2000, 0, 104), 104 * width / 208);
  draw_title_logo(10, 10, 104);
  EXPECT_GT(ink_bounds().w, 0);
}

// ---- start-up choice ----

TEST(select_language, takes_request_then_locales_then_environment) {
  // The cases set the order of choice: a known request wins, then the first known SDL locale, then
  // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. LANGUAGE is a colon-separated list whose empty
  // and unknown entries are skipped. Otherwise, and for POSIX, English is chosen. The SDL locale
  // pt/BR gives "pt", while LANG pt_BR.UTF-8 gives "pt_BR". Russian, requested or found, selects
  // "uk".
  SDL_Locale brazil[] = {{"pt", "BR"}, {nullptr, nullptr}};
  SDL_Locale russia[] = {{"ru", "RU"}, {nullptr, nullptr}};
  SDL_Locale unknown[] = {{"eo", nullptr}, {"fr", "CA"}, {nullptr, nullptr}};
  SDL_Locale esperanto[] = {{"eo", nullptr}, {nullptr, nullptr}};
  const struct {
    const char *requested;
    const SDL_Locale *locales;
    const char *language, *lc_all, *lc_messages, *lang;
    const char *code;
    int russian;
  } cases[] = {
      {"pt-br", brazil, nullptr, nullptr, nullptr, nullptr, "pt_BR", 0},
      {nullptr, brazil, nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt", 0},
      {nullptr, nullptr, nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR", 0},
      {nullptr, esperanto, nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR", 0},
      {nullptr, nullptr, nullptr, nullptr, nullptr, "POSIX", "en", 0},
      {nullptr, nullptr, "eo:de_AT", nullptr, nullptr, "fr_FR", "de", 0},
      {nullptr, nullptr, "::eo", "sv_SE", "fi_FI", "fr_FR", "sv", 0},
      {nullptr, nullptr, nullptr, nullptr, "fi_FI", "fr_FR", "fi", 0},
      {"xx", unknown, nullptr, nullptr, nullptr, "de_DE", "fr", 0},
      {nullptr, russia, nullptr, nullptr, nullptr, nullptr, "uk", 1},
      {nullptr, nullptr, nullptr, nullptr, nullptr, "ru_RU.UTF-8", "uk", 1},
      {"da", nullptr, nullptr, nullptr, nullptr, "ru_RU.UTF-8", "da", 1},
      {"da", russia, nullptr, nullptr, nullptr, "en_US", "da", 1},
      {"da", nullptr, "ru", nullptr, nullptr, nullptr, "da", 1},
      {"da", nullptr, nullptr, "ru_RU", "ru_RU", nullptr, "da", 0},
      {"ru", nullptr, nullptr, nullptr, nullptr, "en_US.UTF-8", "uk", 0},
      {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "en", 0},
  };
  for (const auto &c : cases) {
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const char *values[] = {c.language, c.lc_all, c.lc_messages, c.lang};
    for (int v = 0; v < 4; ++v)
      values[v] ? setenv(names[v], values[v], 1) : unsetenv(names[v]);
    // Starting from a language other than English shows that each case really sets the language,
    // even when it selects English.
    set_language(english_language == 0 ? 1 : 0);
    select_language_from(c.requested, c.locales);
    EXPECT_STREQ(language_code(current_language()), c.code)
        << (c.requested ? c.requested : "-") << " " << (c.lang ? c.lang : "-");
    // The flag reports a Russian locale in the SDL list, LANGUAGE or LANG, even when a request
    // decides the language. It stays 0 for a request of "ru", and for LC_ALL and LC_MESSAGES set
    // to ru_RU.
    EXPECT_EQ(russian_locale_detected(), c.russian) << c.code;
  }
}

// A language change in the interactive game: the new atlas is prepared
// over several frames while the old strings stay on screen.
TEST_F(canvas, old_strings_stay_until_the_new_atlas_is_ready) {
  const int start_id = 11; // "Press Enter to start"
  auto drawn = [] {
    clear();
    draw_string(start_id, 500, 300, 1, 1, 0xFFFFFFFF);
    return pixels();
  };
  auto width = [] {
    string_measure m;
    measure_string(start_id, 1, nullptr, 0, &m);
    return m.width;
  };
  int german = match_language("de");
  set_language(german);
  std::vector<uint32_t> german_at_once = drawn();
  float german_width = width();
  set_language(english_language);
  std::vector<uint32_t> english = drawn();
  float english_width = width();
  ASSERT_NE(german_width, english_width);

  // With background decoding on, set_language keeps measuring and drawing the English strings. The
  // German ones appear only after enough prepare_language_images calls, bounded here at 5000
  // frames of 1 ms each.
  decode_language_images_in_background(1);
  prepare_language_images();
  set_language(german);
  EXPECT_EQ(width(), english_width);
  EXPECT_EQ(drawn(), english);
  int frames = 0;
  for (; frames < 5000 && width() != german_width; frames++) {
    prepare_language_images();
    drawn();
    SDL_Delay(1);
  }
  EXPECT_EQ(width(), german_width);
  EXPECT_GT(frames, 1); // made over several frames, not in one
  // Once ready, the German text is drawn pixel for pixel as when it was set directly.
  EXPECT_EQ(drawn(), german_at_once);

  // Off again: a change decodes at once, as the headless modes need.
  decode_language_images_in_background(0);
  set_language(english_language);
  EXPECT_EQ(drawn(), english);
}

} // namespace
