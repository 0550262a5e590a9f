// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playing state: the falling column, its controls, locking and spawning.
#include <algorithm>
#include <cstdlib>

#include "audio.h"
#include "game.h"
#include "game_internal.h"

namespace {

// Runs the playing state: playing_tick sinks the fall animation and checks danger, then hands the
// tick to the current phase. While falling the column moves, cycles and falls; once it rests it
// locks after a delay, writing its cells into the playfield and choosing clearing, the star rule
// or spawn wait. Spawn wait ends the door when enough baubles are removed, or after a short pause
// spawns the next column from the preview. column_row is the row of the top bauble, starting at -3
// above the well; column_x of -1 means no column.
bool holds_bauble(int row, int x) { return game_state.playfield[row][x] != empty_cell; }

void update_danger() {
  int top = -1;
  for (int r = 0; r < well_rows && top < 0; r++)
    for (int c = 0; c < well_columns; c++)
      if (holds_bauble(r, c)) {
        top = r;
        break;
      }
  // Danger when the highest bauble is in rows 0 to 3; the warning sounds on danger ticks 1, 91,
  // 181 and so on, and leaving danger resets the count.
  if (top >= 0 && top <= 3) {
    game_state.danger_ticks += 1;
    if (game_state.danger_ticks % 90 == 1) play_effect(6);
  } else {
    game_state.danger_ticks = 0;
  }
}

void move_column(const input_frame &input) {
  game_record &g = game_state;
  int d = 0;
  if (input.left && !input.right) d = -1;
  if (input.right && !input.left) d = 1;
  // Any change of direction, release included, restarts repeat timing.
  if (d != g.move_dir) {
    g.move_dir = d;
    g.move_ticks = 0;
  }
  if (d == 0) return;
  // Steps on move ticks 0, 12, 16, 20 and so on while held.
  if (g.move_ticks == 0 || (g.move_ticks >= 12 && g.move_ticks % 4 == 0)) {
    if (can_place(g.column_x + d, g.column_row, g.column_progress)) {
      g.column_x += d;
      play_effect(0);
    }
  }
  g.move_ticks += 1;
}

void cycle_column(const input_frame &input) {
  int *c = game_state.column_colour;
  if (input.cycle_down) {
    // cycle_down brings the bottom bauble to the top, cycle_up sends the top to the bottom;
    // cycle_down wins when both are set.
    int top = c[0], middle = c[1], bottom = c[2];
    c[0] = bottom;
    c[1] = top;
    c[2] = middle;
    play_effect(1);
  } else if (input.cycle_up) {
    int top = c[0], middle = c[1], bottom = c[2];
    c[0] = middle;
    c[1] = bottom;
    c[2] = top;
    play_effect(1);
  }
}

float fall_speed(bool drop) {
  if (drop) return 0.5f;
  // Rows per tick: 1/n, with n from 38 at door 0 down to 6; door 5 gives 7*5/5 = 7, n = 31, and
  // the cap of 32 applies from door 23. Dropping moves half a row a tick.
  int n = 38 - std::min(7 * game_state.door / 5, 32);
  return 1.0f / static_cast<float>(n);
}

void fall(bool drop) {
  game_record &g = game_state;
  g.column_progress += fall_speed(drop);
  if (g.column_progress < 1.0f) return;
  // At row 10 the bottom bauble is on row 12, the floor, so progress is discarded.
  if (g.column_row >= 10) {
    g.column_progress = 0;
    return;
  }
  // Moves one row per whole unit of progress, stopping at a bauble or the floor; a remainder below
  // 1 carries over. A drop scores a point per row.
  for (;;) {
    if (holds_bauble(g.column_row + 3, g.column_x)) {
      g.column_progress = 0;
      return;
    }
    g.column_row += 1;
    g.column_progress -= 1.0f;
    g.lock_ticks = 0;
    if (drop) g.score += 1;
    if (g.column_progress < 1.0f) return;
    if (g.column_row >= 10) {
      g.column_progress = 0;
      return;
    }
  }
}

void falling_tick(const input_frame &input) {
  game_record &g = game_state;
  if (g.column_x < 0) return;
  move_column(input);
  cycle_column(input);
  bool drop = input.drop != 0;
  fall(drop);
  // Lock delay is 20 ticks, 3 while drop is held; leaving support resets it.
  bool resting = g.column_row >= 10 || holds_bauble(g.column_row + 3, g.column_x);
  if (resting) {
    g.lock_ticks += 1;
    g.column_progress = 0;
    if (g.lock_ticks >= (drop ? 3 : 20)) lock_column();
  } else {
    g.lock_ticks = 0;
  }
}

void spawn_wait_tick() {
  game_record &g = game_state;
  // The goal is checked first, so a door ends only between columns.
  if (g.removed >= g.goal) {
    g.state = state_door_done;
    g.state_ticks = 0;
    play_music(-1);
    play_effect(11);
    // 500 per door counted from 1: door 0 gives 500.
    g.bonus = 500 * (g.door + 1);
    g.column_x = -1;
    g.cheer_ticks = 0;
    return;
  }
  // Uses the value before the increment, so from phase_ticks 0 the column spawns on the eighth
  // wait tick.
  int before = g.phase_ticks;
  g.phase_ticks += 1;
  if (before >= 7) spawn_column();
}

} // namespace

void enter_game_over() {
  game_state.state = state_game_over;
  game_state.state_ticks = 0;
  play_music(-1);
  play_effect(12);
}

// Tests cells row to row+2 of column x against walls and baubles; negative rows are open. Once
// progress passes 0.05 the cell below, row+3, must be free too and row 10 fails.
bool can_place(int x, int row, float progress) {
  if (x < 0 || x > 5 || row > 12) return false;
  if (row >= 0 && (holds_bauble(row, x) || row == 12)) return false;
  if (row >= -1 && (row == 11 || holds_bauble(row + 1, x))) return false;
  if (row >= -2 && holds_bauble(row + 2, x)) return false;
  if (progress > 0.05f && (row > 9 || holds_bauble(row + 3, x))) return false;
  return true;
}

void lock_column() {
  game_record &g = game_state;
  play_effect(2);
  int x = g.column_x;
  int row = g.column_row;
  for (int i = 0; i < 3; i++) {
    int r = row + i;
    // Cells above the well are dropped; a star column writes star_colour in all three.
    if (r >= 0) g.playfield[r][x] = g.column_star ? star_colour : g.column_colour[i];
  }
  g.column_x = -1;
  if (row < 0) {
    enter_game_over();
    return;
  }
  g.chain = 0;
  if (g.column_star) {
    apply_star_rule(x, row);
  } else {
    g.play_phase = find_matches() > 0 ? phase_clearing : phase_spawn_wait;
  }
  g.phase_ticks = 0;
}

void spawn_column() {
  game_record &g = game_state;
  for (int i = 0; i < 3; i++)
    g.column_colour[i] = g.next_colour[i];
  g.column_star = g.next_star;
  // From door 2, after 31 columns without a star, each spawn has 6 chances in 100; a star resets
  // the wait to 0.
  if (g.door >= 2 && g.star_wait >= 31) {
    int r = rand() % 100;
    g.next_star = r < 6 ? 1 : 0;
    g.star_wait = r < 6 ? 0 : g.star_wait + 1;
  } else {
    g.next_star = 0;
    g.star_wait += 1;
  }
  for (int i = 0; i < 3; i++)
    g.next_colour[i] = rand() % g.colours;
  g.column_x = 2;
  g.column_row = -3;
  g.column_progress = 0;
  g.lock_ticks = 0;
  g.play_phase = phase_falling;
  g.move_ticks = 0;
  // enter_game_over leaves column_x alone, so it is cleared here.
  if (holds_bauble(0, 2)) {
    enter_game_over();
    g.column_x = -1;
  }
}

void playing_tick(const input_frame &input) {
  // Runs in every phase, so settling_tick sees offsets reach zero.
  sink_fall_offsets();
  update_danger();
  switch (game_state.play_phase) {
  case phase_falling:
    falling_tick(input);
    break;
  case phase_clearing:
    clearing_tick();
    break;
  case phase_settling:
    settling_tick();
    break;
  case phase_spawn_wait:
    spawn_wait_tick();
    break;
  default:
    break;
  }
}
