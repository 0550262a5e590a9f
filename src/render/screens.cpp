// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen, the game screen with its overlays and the name entry.
#include <cmath>
#include <cstdio>

#include "game.h"
#include "languages.h"
#include "render.h"
#include "scores.h"
#include "text.h"

static const rgba_color gold = rgba(255, 222, 120, 255);
static const rgba_color cream = rgba(255, 236, 200, 255);
static const rgba_color rose = rgba(255, 190, 175, 255);
static const rgba_color grey = rgba(225, 210, 200, 255);
static const rgba_color white = rgba(255, 255, 255, 255);

static void draw_picture_page(int t) {
  int page = (t / 480) % 25;
  // Scaled by 1.15 to the canvas height, centred, 52 pixels cut at each side.
  SDL_Rect canvas{-52, 0, 1104, 736};
  copy_stretched(day_picture(page), page, &canvas, 255, 255, 255, 255);
  if (t % 480 > 420)
    copy_stretched(day_picture(page + 1), (page + 1) % 25, &canvas, 255, 255, 255,
                   (t % 480 - 420) * 255 / 60);
}

// Returns the y of the salute banner under the logo.
static int draw_logo() {
  if (current_language() == 0) {
    draw_title_logo_full(500, 12, 210);
    return 222;
  }
  int w = draw_title_logo(-2000, 0, 104);
  int h = 104;
  if (w >= 721) {
    h = 74880 / w;
    w = 720;
  }
  int m = (844 - w) / 2;
  draw_penguin_picture(m + 75, 22, 160);
  draw_title_logo(m + 156, 102 - h / 2, h);
  return 190;
}

// A long name (up to 15 bytes from the file, wide letters) is scaled down
// around its line so that it ends short of the score; below 70 % it would
// be hard to read, so the rest is cut off there instead.
static void draw_name_in_column(const char *name, int y, int score_width) {
  const int left = 305, score_right = 575, gap = 12, line_height = 28;
  const float smallest = 0.7f;
  int room = score_right - score_width - gap - left;
  int width = text_width(name, 0);
  if (width <= room || room <= 0) {
    draw_text(name, left, y, 0, 0, white);
    return;
  }
  float scale = (float)room / (float)width;
  if (scale >= smallest) {
    draw_text_scaled(name, 0, 0, white, (float)left, y + line_height * (1.0f - scale) / 2, scale);
    return;
  }
  SDL_Renderer *r = render_context.renderer;
  SDL_Rect kept{0, 0, 0, 0};
  bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &kept);
  SDL_Rect column{left, y - 4, room, line_height + 8};
  SDL_RenderSetClipRect(r, &column);
  draw_text_scaled(name, 0, 0, white, (float)left, y + line_height * (1.0f - smallest) / 2, smallest);
  SDL_RenderSetClipRect(r, clipped ? &kept : nullptr);
}

static void draw_high_score_page() {
  char text[32];
  draw_string(9, 500, 298, 1, 1, gold);
  for (int i = 0; i < 10; i++) {
    const high_score_entry &entry = high_scores[i];
    int y = 348 + 22 * i;
    snprintf(text, sizeof text, "%2d.", i + 1);
    draw_text(text, 290, y, 0, 2, grey);
    snprintf(text, sizeof text, "%d", entry.score);
    draw_name_in_column(entry.name, y, text_width(text, 0));
    draw_text(text, 575, y, 0, 2, gold);
    draw_string_fit(10, 625, y, 0, 0, grey, 250, number_text(entry.door));
  }
}

static void draw_instructions_page(int t) {
  draw_string_fit(4, 500, 320, 0, 1, gold, 940);
  draw_string_fit(5, 500, 380, 0, 1, cream, 940);
  draw_string_fit(6, 500, 414, 0, 1, cream, 940);
  draw_string_fit(7, 500, 448, 0, 1, cream, 940);
  draw_string(8, 500, 506, 0, 1, rose, string_ref(2));
  static const int bauble_x[4] = {60, 110, 940, 890};
  for (int j = 0; j < 4; j++)
    draw_sprite_rotated(16 + (t / 90 + 2 * j) % 6, 240, bauble_x[j], 526, 40, sinf(t * 0.05f + j) * 12);
}

void draw_title_screen() {
  int t = screen_ticks;
  draw_picture_page(t);
  for (int k = 0; k <= 25; k++)
    fill_rect(0, 8 * k, 1000, 8, rgba(8, 14, 32, 190 - 7 * k));
  draw_standard_snow();
  int banner_y = draw_logo();
  if (russian_locale_detected()) {
    fill_rect(370, banner_y, 260, 15, rgba(0, 87, 183, 240));
    fill_rect(370, banner_y + 15, 260, 15, rgba(255, 215, 0, 240));
    draw_string(1, 500, banner_y + 3, 0, 1, white);
  }
  draw_band(290, 290);
  if ((t / 420) % 2 == 1)
    draw_high_score_page();
  else
    draw_instructions_page(t);
  draw_band(600, 64);
  if ((t / 30) % 2 == 1) draw_string(11, 500, 608, 1, 1, gold);
  draw_sprite(4 + (t / 10) % 4, 0, 255, 80, 618, 110);
  draw_sprite(4 + (t / 10 + 2) % 4, 1, 255, 920, 618, 110);
  fill_rect(0, 702, 1000, 34, rgba(8, 14, 32, 170));
  draw_string_fit(12, 500, 708, 0, 1, grey, 960);
}

void draw_game_screen() {
  draw_playfield_view();
  if (paused) {
    draw_band(300, 80);
    draw_string(17, 500, 316, 1, 1, white);
  }
  if (game_state.state == state_game_over) {
    draw_band(300, 90);
    draw_string(18, 500, 318, 1, 1, white);
  }
  if (game_state.state == state_calendar_done) {
    draw_band(96, 120);
    draw_string(19, 500, 110, 1, 1, gold);
    draw_string(20, 500, 168, 0, 1, white);
  }
}

// The name as the controller's letter picker edits it: the letter under the
// cursor in gold over a blinking bar, an empty slot after the name as "_".
static void draw_picked_name() {
  char before[16], letter[8], after[16];
  int chars = utf8_char_count(entry_name);
  int cursor = entry_cursor < chars ? entry_cursor : chars;
  int from = utf8_char_offset(entry_name, cursor), to = utf8_char_offset(entry_name, cursor + 1);
  snprintf(before, sizeof before, "%.*s", from, entry_name);
  if (to > from)
    snprintf(letter, sizeof letter, "%.*s", to - from, entry_name + from);
  else
    snprintf(letter, sizeof letter, "_");
  snprintf(after, sizeof after, "%s", entry_name + to);
  // Glyphs overlap their neighbours: the pieces go where one string's
  // glyphs would, so the name keeps its usual spacing.
  int overlap = text_width("", 1);
  int w0 = text_width(before, 1) - overlap, w1 = text_width(letter, 1) - overlap;
  int x = 500 - (w0 + w1 + text_width(after, 1)) / 2;
  draw_text(before, x, 398, 1, 0, white);
  int on = (screen_ticks / 20) % 2 == 1;
  if (to > from || on) draw_text(letter, x + w0, 398, 1, 0, gold);
  if (to > from && on) fill_rect(x + w0 + overlap / 2, 446, w1, 4, gold);
  draw_text(after, x + w0 + w1, 398, 1, 0, white);
}

void draw_name_entry_screen() {
  draw_playfield_view();
  draw_band(220, 260);
  draw_string(game_state.state == state_calendar_done ? 13 : 14, 500, 236, 1, 1, gold);
  draw_string(15, 500, 292, 1, 1, white, number_text(game_state.score));
  draw_string(16, 500, 356, 0, 1, cream);
  if (entry_cursor >= 0) {
    draw_picked_name();
    return;
  }
  char text[24];
  snprintf(text, sizeof text, "%s%s", entry_name, (screen_ticks / 20) % 2 == 1 ? "_" : " ");
  draw_text(text, 500, 398, 1, 1, white);
}
