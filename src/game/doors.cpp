// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game, the door opening, the end of a door, the celebration.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "audio.h"
#include "game.h"
#include "game_internal.h"
#include "languages.h"

namespace {

// Moves the game between doors. start_door and advance_door set the door, a goal of 24 plus 2 per
// door removed baubles, the colour count and an empty well, then enter ready; ready_tick spawns
// the first column after a pause or a confirm. door_done_tick sweeps the well row by row, counts
// the bonus into the score, then opens the next door or, after the last, the celebration, where
// calendar_tick drops decorative baubles and sparks. There are 25 doors when string 3 reads 25,
// otherwise 24.
int language_door_count() {
  const char *text = font_safe_string(3);
  if (!text) return 24;
  long value = std::strtol(text, nullptr, 10);
  return value == 25 ? 25 : 24;
}

void set_door_goal(int door) {
  game_state.goal = 24 + 2 * door;
  game_state.removed = 0;
}

void enter_calendar_done() {
  game_state.state = state_calendar_done;
  game_state.state_ticks = 0;
  play_music(4);
  // Frees every celebration slot for calendar_tick.
  std::memset(game_state.celebration, 0, sizeof game_state.celebration);
}

void advance_door() {
  game_record &g = game_state;
  g.door += 1;
  set_door_goal(g.door);
  g.colours = door_colours(g.door);
  clear_well();
  g.state = state_ready;
  g.state_ticks = 0;
  // Tracks 1 to 3 cycle with the door.
  play_music(g.door % 3 + 1);
}

void sweep_row(int r) {
  for (int c = 0; c < well_columns; c++) {
    int cell = game_state.playfield[r][c];
    if (cell == empty_cell) continue;
    // Sparks start at the cell centre on the canvas; the sound plays even for an empty row.
    spawn_particles(cell, 5, static_cast<float>(well_origin_x + cell_size * c),
                    static_cast<float>(well_origin_y + cell_size * r));
    game_state.playfield[r][c] = empty_cell;
  }
  play_effect(3);
}

void start_falling_bauble() {
  // Takes the first inactive slot; with all 46 active, nothing starts.
  for (celebration_bauble &b : game_state.celebration) {
    if (b.active) continue;
    b.active = 1;
    b.x = static_cast<float>(rand() % 900 + 50);
    b.y = 20;
    b.speed = random_unit() * 1.5f + 1.5f;
    b.sway = random_unit() * 6.28f;
    // 8 in 100 are stars, the rest one of six colours.
    b.colour = rand() % 100 < 8 ? star_colour : rand() % 6;
    return;
  }
}

} // namespace

// Four colours through door 5, five through door 13, then six.
int door_colours(int door) { return door < 6 ? 4 : door < 14 ? 5 : 6; }

void clear_well() {
  game_record &g = game_state;
  for (int r = 0; r < well_rows; r++) {
    for (int c = 0; c < well_columns; c++) {
      g.playfield[r][c] = empty_cell;
      g.marks[r][c] = 0;
      g.fall_offset[r][c] = 0;
    }
  }
  std::memset(g.particles, 0, sizeof g.particles);
  reset_particle_span();
  g.chain = 0;
  g.message_ticks = 0;
  g.cheer_ticks = 0;
  g.next_star = 0;
  g.star_wait = 1;
  for (int i = 0; i < 3; i++)
    g.next_colour[i] = rand() % g.colours;
  g.column_x = -1;
}

void start_door(int door_index) {
  game_record &g = game_state;
  g.score = 0;
  g.door_count = language_door_count();
  // An index out of range starts at door 0.
  g.door = door_index >= 0 && door_index < g.door_count ? door_index : 0;
  set_door_goal(g.door);
  g.bonus = 0;
  g.colours = door_colours(g.door);
  clear_well();
  g.state = state_ready;
  g.state_ticks = 0;
  play_music(g.door % 3 + 1);
}

void ready_tick(const input_frame &input) {
  game_record &g = game_state;
  if (g.state_ticks == 20) play_effect(7);
  // Play begins after 200 ticks, or on confirm past tick 40.
  if (g.state_ticks > 200 || (g.state_ticks > 40 && input.confirm)) {
    g.state = state_playing;
    g.state_ticks = 0;
    spawn_column();
  }
}

void door_done_tick(const input_frame &input) {
  game_record &g = game_state;
  int t = g.state_ticks;
  // Rows 0 to 12, one every 4 ticks from tick 20 to 68.
  if (t >= 20 && t <= 20 + 4 * 12 && (t - 20) % 4 == 0) sweep_row((t - 20) / 4);
  // Up to 100 a tick from tick 121: door 3's bonus of 2000 is counted by tick 140.
  if (t >= 121 && g.bonus > 0) {
    int a = std::min(g.bonus, 100);
    g.bonus -= a;
    g.score += a;
    if (t % 4 == 0) play_effect(9);
  }
  // Leaves after tick 480 or on confirm from tick 151, adding any uncounted bonus at once.
  if (t > 480 || (t >= 151 && input.confirm)) {
    g.score += g.bonus;
    g.bonus = 0;
    if (g.door < g.door_count - 1)
      advance_door();
    else
      enter_calendar_done();
  }
}

void calendar_tick() {
  game_record &g = game_state;
  if (g.state_ticks % 8 == 0) start_falling_bauble();
  for (celebration_bauble &b : g.celebration) {
    if (!b.active) continue;
    b.y += b.speed;
    b.sway += 0.05f;
    // Below y 740 a bauble frees its slot.
    if (b.y > 740) b.active = 0;
  }
  if (g.state_ticks % 14 == 0) {
    int x = rand() % 960 + 20;
    int y = rand() % 426 + 60;
    int colour = rand() % 7;
    spawn_particles(colour, 4, static_cast<float>(x), static_cast<float>(y));
  }
}
