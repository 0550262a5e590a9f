// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a running game, drawn from game_state without changing it.
#include <cmath>
#include <cstdio>

#include "game.h"
#include "render.h"
#include "text.h"

// Draws a running game's frame through draw_playfield_view, which lays down the blurred thumbnail
// backdrop, the framed day picture and then either the celebration or the well with its settled
// baubles, falling column, preview, hero, particles, header, message and door overlays. The
// renderer's clip rectangle is shared state: each step sets the clip it needs, and the clip is
// cleared before the header so the header can draw outside the picture. The well is 13 rows by 6
// columns of 46-pixel cells whose top left is (362, 86).
static const rgba_color gold_text = rgba(255, 226, 120, 255);
static const rgba_color header_text = rgba(230, 236, 255, 255);
static const rgba_color warm_white = rgba(255, 242, 215, 255);
static const rgba_color white = rgba(255, 255, 255, 255);
static const rgba_color star_glow = rgba(255, 240, 180, 120);
static const float hero_y = 563.60419f;             // 563 + 29/48
static const float celebration_hero_y = 519.54169f; // 519 + 13/24

static const unsigned char bauble_tint[7][3] = {
    {230, 50, 60},   {250, 200, 60}, {60, 180, 90},   {70, 130, 230},
    {220, 228, 238}, {170, 90, 220}, {255, 255, 220},
};

// Scales linearly with sprite size: 3.6 pixels at the board size 52, about 2.77 at 40 in the
// header, about 4.15 at 60.
static float bauble_lift(float size) { return 3.6f * size / 52; }

// The ball of a bauble sprite sits below the centre of its rectangle.
static void draw_bauble(int colour, int alpha, float x, float y, float size) {
  // Colour 6 animates through bauble_sprite's frames by state_ticks; the sprite is never mirrored.
  draw_sprite(bauble_sprite(colour, game_state.state_ticks), 0, alpha, x, y - bauble_lift(size), size);
}

// Replaces the renderer's current clip; the caller restores the picture clip afterwards.
static void set_clip(int x, int y, int w, int h) {
  SDL_Rect clip{x, y, w, h};
  SDL_RenderSetClipRect(render_context.renderer, &clip);
}

void draw_particles() {
  for (const particle &p : game_state.particles) {
    if (p.life <= 0) continue;
    // Particles fade over their last 20 ticks: life 21 or more is opaque, 10 gives alpha 120, 1
    // gives 12.
    int alpha = p.life >= 21 ? 255 : 12 * p.life;
    // colour indexes bauble_tint directly, so it must be 0 to 6.
    const unsigned char *tint = bauble_tint[p.colour];
    rgba_color colour = rgba(tint[0], tint[1], tint[2], alpha);
    if (p.sparkle) {
      draw_glow(colour, p.x, p.y, 26);
      // Sparkles cycle sprites 30 to 33, one frame per 4 ticks of life.
      draw_sprite_rotated(30 + (p.life / 4) % 4, alpha, p.x, p.y, 16, p.angle);
    } else {
      // Degrees to radians; the streak is 12 pixels long, 6 either side of the particle, and 4
      // wide.
      float a = p.angle * 0.01745f;
      float c = cosf(a) * 6, s = sinf(a) * 6;
      draw_line(colour, p.x - c, p.y - s, p.x + c, p.y + s, 4);
    }
  }
}

void draw_header() {
  const game_record &g = game_state;
  char text[48];
  draw_string(21, 24, 6, 0, 0, header_text);
  snprintf(text, sizeof text, "%d", g.score);
  draw_text_scaled(text, 0, 0, white, 22, 24, 1.45f);
  draw_string(22, 500, 6, 0, 1, header_text, number_text(g.door + 1), number_text(g.door_count));
  draw_string(25, 500, 28, 0, 1, warm_white, number_text(g.door + 1));
  draw_string_fit(23, 900, 6, 0, 2, header_text, 200);
  // The count stops at the goal and turns gold once reached: 43 removed with a goal of 40 shows
  // "40 / 40" in gold.
  int shown = g.removed < g.goal ? g.removed : g.goal;
  snprintf(text, sizeof text, "%d / %d", shown, g.goal);
  draw_text_scaled(text, 0, 2, g.removed < g.goal ? white : gold_text, 900, 24, 1.45f);
  // Raised by bauble_lift like a board bauble.
  draw_sprite(17, 0, 255, 950, 30 - bauble_lift(40), 40);
}

static void draw_celebration() {
  const game_record &g = game_state;
  for (const celebration_bauble &b : g.celebration) {
    if (!b.active) continue;
    // Each bauble sways 16 pixels either side and tilts up to 20 degrees, the tilt running 1.3
    // times faster than the sway.
    float x = b.x + sinf(b.sway) * 16;
    if (b.colour == 6) draw_glow(rgba(255, 240, 180, 150), x, b.y, 110);
    draw_sprite_rotated(bauble_sprite(b.colour, g.state_ticks), 255, x, b.y, 60, sinf(b.sway * 1.3f) * 20);
  }
  int t = g.state_ticks;
  // The hop uses the absolute sine, so the hero rises up to 26 pixels above celebration_hero_y and
  // never drops below it.
  draw_sprite(4 + (t / 8) % 4, 0, 255, 500, celebration_hero_y - fabsf(sinf(t * 0.12f)) * 26, 340);
  draw_particles();
  draw_standard_snow();
  // Cleared so the header can draw above the picture area.
  SDL_RenderSetClipRect(render_context.renderer, nullptr);
  draw_header();
}

static void draw_well_background() {
  const game_record &g = game_state;
  // The ring blinks red in 20-tick halves: danger_ticks 20 to 39 is red, 40 to 59 gold.
  bool red = g.state == state_playing && g.danger_ticks > 0 && (g.danger_ticks / 20) % 2 == 1;
  fill_ring(352, 76, 296, 618, 4, red ? rgba(200, 40, 40, 240) : rgba(230, 190, 100, 240));
  fill_rect(356, 80, 288, 610, rgba(60, 20, 24, 255));
  fill_rect(362, 86, 276, 598, rgba(8, 14, 30, 215));
  // One-pixel lines every 46 pixels mark the 6 columns and 13 rows of cells.
  for (int k = 1; k <= 5; k++)
    fill_rect(362 + 46 * k, 86, 1, 598, rgba(255, 255, 255, 14));
  for (int k = 1; k <= 12; k++)
    fill_rect(362, 86 + 46 * k, 276, 1, rgba(255, 255, 255, 14));
}

static void draw_settled_baubles() {
  const game_record &g = game_state;
  for (int r = 0; r < 13; r++) {
    for (int c = 0; c < 6; c++) {
      int colour = g.playfield[r][c];
      if (colour == -1) continue;
      float x = 385 + 46 * c;
      // fall_offset raises a bauble that is still dropping into its cell.
      float y = 109 + 46 * r - g.fall_offset[r][c];
      // Marked baubles flash during clearing, every 4 ticks between dim at size 52 and opaque at
      // 58 with a brighter glow.
      if (g.marks[r][c] && g.play_phase == phase_clearing) {
        int k = (g.phase_ticks / 4) % 2;
        draw_glow(rgba(255, 250, 220, 120 + 100 * k), x, y, 90);
        draw_bauble(colour, k ? 255 : 170, x, y, 52 + 6 * k);
      } else {
        draw_bauble(colour, 255, x, y, 52);
      }
    }
  }
}

// Row where the column's bottom bauble would come to rest; rows above the
// well count as empty.
static int landing_row() {
  const game_record &g = game_state;
  // Starts at the column's bottom bauble, two rows below column_row.
  int i = g.column_row + 2;
  // A column outside the well or with column_row 10 or more returns its start row unchanged.
  if (g.column_x < 6 && g.column_row < 10) {
    while (true) {
      // Rows above the well skip the check, so the scan always reaches row 0; it stops on the
      // first occupied cell below.
      if (i >= -1 && g.playfield[i + 1][g.column_x] != -1) break;
      i++;
      // Row 12 is the bottom row, so playfield[i + 1] is read only up to row 12.
      if (i == 12) break;
    }
  }
  return i;
}

static void draw_falling_column() {
  const game_record &g = game_state;
  if (g.column_x < 0 || g.state != state_playing || g.play_phase != phase_falling) return;
  float x0 = 362 + 46 * g.column_x;
  // column_progress is the fraction of a cell between rows, so the column slides rather than
  // jumps.
  float y0 = 86 + (g.column_row + g.column_progress) * 46;
  int i = landing_row();
  // Landing guide covering the three landing cells inset 2 pixels: for i 12, top 548 and bottom
  // 682, 2 above the well's bottom at 684. Below row 2 its top would leave the well.
  if (i >= 2) fill_rect((int)x0 + 2, 46 * i - 4, 42, 134, rgba(255, 255, 255, 22));
  float x = x0 + 23;
  for (int k = 0; k < 3; k++) {
    float y = y0 + 23 + 46 * k;
    if (g.column_star) {
      draw_glow(star_glow, x, y, 83.2f);
      draw_bauble(6, 255, x, y, 52);
    } else {
      draw_bauble(g.column_colour[k], 255, x, y, 52);
    }
  }
}

static void draw_preview() {
  const game_record &g = game_state;
  fill_rect(752, 97, 126, 236, rgba(230, 190, 100, 230));
  fill_rect(755, 100, 120, 230, rgba(14, 24, 40, 200));
  draw_string_fit(24, 815, 108, 0, 1, gold_text, 112);
  for (int k = 0; k < 3; k++) {
    float y = 170 + 50 * k;
    // A star column previews as three star baubles with glows, as on the board.
    if (g.next_star) {
      draw_glow(star_glow, 815, y, 80);
      draw_bauble(6, 255, 815, y, 50);
    } else {
      draw_bauble(g.next_colour[k], 255, 815, y, 50);
    }
  }
}

static void draw_hero() {
  const game_record &g = game_state;
  int t = g.state_ticks;
  if (g.state == state_game_over) {
    // Game over plays sprites 8 to 15 once, one per 8 ticks, and holds 15 from tick 56.
    int step = t / 8 < 7 ? t / 8 : 7;
    draw_sprite(8 + step, 0, 255, 190, hero_y, 250);
    return;
  }
  float x = 190;
  // Trembles up to 2.5 pixels sideways while in danger.
  if (g.danger_ticks > 0 && g.state == state_playing) x = 190 + sinf(t * 1.3f) * 2.5f;
  if (g.cheer_ticks > 0 || g.state == state_door_done)
    draw_sprite(4 + (t / 8) % 4, 0, 255, x, hero_y - fabsf(sinf(t * 0.15f)) * 18, 250);
  else
    draw_sprite((t / 14) % 4, 0, 255, x, hero_y, 250);
}

static void draw_message() {
  const game_record &g = game_state;
  if (g.message_ticks <= 0 || g.message_id < 0 || g.state != state_playing) return;
  int m = g.message_ticks;
  // Fades over the last 30 ticks: 30 gives 240, 1 gives 8.
  int alpha = m < 31 ? 8 * m : 255;
  // Rises as message_ticks counts down: 110 draws at y 236, 30 at 204, 1 at 192.
  int y = (int)((110 - m) * -0.4f + 236);
  // Message 29 is the one drawn with chain_shown as its number.
  if (g.message_id == 29)
    draw_string(g.message_id, 500, y, 1, 1, rgba(255, 226, 120, alpha), number_text(g.chain_shown));
  else
    draw_string(g.message_id, 500, y, 1, 1, rgba(255, 226, 120, alpha));
}

static void draw_door_opening() {
  const game_record &g = game_state;
  // Still for 30 ticks, then opening over 50, p clamped to 0..1.
  float p = (g.state_ticks - 30) / 50.0f;
  p = p < 0 ? 0 : p > 1 ? 1 : p;
  // Smoothstep easing: p 0.5 gives 0.5, p 0.25 gives about 0.156.
  float e = (3 - 2 * p) * p * p;
  draw_band(400, 140);
  fill_rect(399, 149, 202, 202, rgba(240, 190, 90, 255));
  fill_rect(405, 155, 190, 190, rgba(24, 12, 10, 255));
  if (e > 0) {
    draw_glow(rgba(255, 220, 140, (int)(200 * e)), 500, 250, 266 * e);
    draw_sprite(bauble_sprite(6, g.state_ticks), 0, (int)(255 * e), 500, 244, 133);
  }
  if (e < 1) {
    // The door turns on its left edge at x 405: c falls from 1 to 0, narrowing it to 190 * c with
    // its centre at 405 + 95 * c.
    float c = cosf(e * 1.5708f);
    draw_sprite_sized(25, 255, 405 + 95 * c, 250, 190 * c, 190);
    // The number is left out once the door is narrower than 38 pixels.
    if (c > 0.2f) {
      char number[16];
      snprintf(number, sizeof number, "%d", g.door + 1);
      draw_text_scaled(number, 1, 1, gold_text, 405 + 95 * c, 193, c * 3.1666667f);
    }
  }
  draw_string(25, 500, 414, 1, 1, gold_text, number_text(g.door + 1));
  draw_string(26, 500, 474, 0, 1, white, number_text(g.goal));
}

static void draw_door_done() {
  const game_record &g = game_state;
  draw_band(240, 120);
  draw_string(27, 500, 254, 1, 1, gold_text);
  if (g.bonus > 0) draw_string(28, 500, 312, 0, 1, warm_white, number_text(g.bonus));
}

void draw_playfield_view() {
  const game_record &g = game_state;
  SDL_Renderer *renderer = render_context.renderer;

  // A dark, blurred, blue-tinted backdrop: the thumbnail stretched over the canvas.
  copy_stretched(day_thumbnail(g.door), g.door, nullptr, 70, 75, 95, 255);

  // Darkens the top 56 pixels behind the header.
  fill_rect(0, 0, 1000, 56, rgba(10, 14, 30, 150));
  // Each layer of the frame covers the middle of the one before, and the
  // opaque picture covers the last: only the rings show.
  fill_ring(12, 52, 976, 656, 3, rgba(6, 8, 20, 170));
  fill_ring(15, 55, 970, 650, 2, rgba(220, 180, 100, 255));
  fill_ring(17, 57, 966, 646, 3, rgba(70, 30, 30, 255));
  SDL_Rect picture_area{20, 60, 960, 640};
  // The day pictures are opaque, so copying without blending gives the same
  // pixels and is much cheaper on the software renderer.
  SDL_Texture *picture = day_picture(g.door);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, picture, nullptr, &picture_area);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer, &picture_area);

  // The celebration draws its own header and leaves out the well.
  if (g.state == state_calendar_done) {
    draw_celebration();
    return;
  }

  draw_well_background();
  // Open upwards so a column entering the well shows above it.
  set_clip(362, -6, 276, 690);
  draw_settled_baubles();
  draw_falling_column();
  SDL_RenderSetClipRect(renderer, &picture_area);
  // Redraws the top edge of the ring over any column part crossing it.
  fill_rect(352, 76, 296, 4, rgba(255, 220, 140, 255));
  draw_preview();
  draw_hero();
  draw_particles();
  if (g.state == state_ready) draw_standard_snow();
  SDL_RenderSetClipRect(renderer, nullptr);
  draw_header();
  draw_message();
  if (g.state == state_ready) draw_door_opening();
  // The door-done overlay waits 30 ticks into that state.
  if (g.state == state_door_done && g.state_ticks >= 31) draw_door_done();
}
