// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of three, the star rule, clearing with its scoring, gravity, chains.
#include "audio.h"
#include "game.h"
#include "game_internal.h"

namespace {

// Finds and clears lines and drives the chain after a column locks. find_matches marks every line
// of three or more of one colour in marks; clearing_tick waits, removes marked cells with
// particles and score, and closes up each column, giving moved cells a fall offset in pixels.
// settling_tick waits for sink_fall_offsets to bring those to zero at 9 a tick, then looks again,
// looping to clearing while lines appear. A star instead marks its three cells and every cell of
// the colour it landed on.
constexpr int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

bool inside(int row, int column) {
  return row >= 0 && row < well_rows && column >= 0 && column < well_columns;
}

bool has_colour(int row, int column, int colour) {
  return inside(row, column) && game_state.playfield[row][column] == colour;
}

// A cell moved down n rows gets an offset of n * 46 pixels: two rows give 92.
void close_up_column(int column) {
  game_record &g = game_state;
  int dest = well_rows - 1;
  for (int src = well_rows - 1; src >= 0; src--) {
    int cell = g.playfield[src][column];
    if (cell == empty_cell) continue;
    g.playfield[src][column] = empty_cell;
    g.playfield[dest][column] = cell;
    g.fall_offset[dest][column] = static_cast<float>((dest - src) * cell_size);
    dest--;
  }
}

} // namespace

int find_matches() {
  game_record &g = game_state;
  for (int r = 0; r < well_rows; r++) {
    for (int c = 0; c < well_columns; c++) {
      int a = g.playfield[r][c];
      if (a < 0 || a > 5) continue;
      for (const auto &d : directions) {
        // Starts only at the first cell of a run, so each line is measured once per direction.
        if (has_colour(r - d[0], c - d[1], a)) continue;
        int length = 1;
        while (has_colour(r + length * d[0], c + length * d[1], a))
          length++;
        if (length < 3) continue;
        // The count includes marks already set, such as a star's.
        for (int i = 0; i < length; i++)
          g.marks[r + i * d[0]][c + i * d[1]] = 1;
      }
    }
  }
  int marked = 0;
  for (auto &row : g.marks)
    for (int m : row)
      if (m == 1) marked++;
  return marked;
}

void apply_star_rule(int x, int row) {
  game_record &g = game_state;
  // Colour below the star, -1 on the floor; landing on a star gives 6, which marks every star.
  int c = row <= 9 ? g.playfield[row + 3][x] : -1;
  for (int i = 0; i < 3; i++)
    g.marks[row + i][x] = 1;
  if (c >= 0) {
    for (int r = 0; r < well_rows; r++)
      for (int col = 0; col < well_columns; col++)
        if (g.playfield[r][col] == c) g.marks[r][col] = 1;
  }
  g.message_id = 30;
  g.message_ticks = 110;
  g.cheer_ticks = 90;
  play_effect(5);
  g.play_phase = phase_clearing;
  g.phase_ticks = 0;
}

void sink_fall_offsets() {
  for (auto &row : game_state.fall_offset) {
    for (float &f : row) {
      if (f > 0) {
        f -= 9.0f;
        if (f < 0) f = 0;
      }
    }
  }
}

void clearing_tick() {
  game_record &g = game_state;
  int before = g.phase_ticks;
  g.phase_ticks += 1;
  // Marks stay visible for 31 ticks; removal comes on the 32nd call.
  if (before < 31) return;
  int n = 0;
  bool star_removed = false;
  for (int r = 0; r < well_rows; r++) {
    for (int c = 0; c < well_columns; c++) {
      if (!g.marks[r][c]) continue;
      int colour = g.playfield[r][c];
      // Stars are removed but add nothing to score or goal.
      if (colour == star_colour)
        star_removed = true;
      else
        n++;
      spawn_particles(colour, 9, static_cast<float>(well_origin_x + cell_size * c),
                      static_cast<float>(well_origin_y + cell_size * r));
      g.playfield[r][c] = empty_cell;
      g.marks[r][c] = 0;
    }
  }
  g.chain += 1;
  // Ten per cell times chain step times door from 1: four cells in step 2 of door 2 give 4 * 2 * 3
  // * 10 = 240.
  g.score += n * g.chain * (g.door + 1) * 10;
  g.removed += n;
  if (g.chain >= 2) {
    g.message_id = 29;
    g.chain_shown = g.chain;
    g.message_ticks = 110;
    g.cheer_ticks = 80;
    play_effect(4);
  } else {
    play_effect(star_removed ? 5 : 3);
  }
  for (int c = 0; c < well_columns; c++)
    close_up_column(c);
  g.play_phase = phase_settling;
  g.phase_ticks = 0;
}

void settling_tick() {
  game_record &g = game_state;
  for (auto &row : g.fall_offset)
    for (float f : row)
      if (f > 0) return;
  int before = g.phase_ticks;
  g.phase_ticks += 1;
  if (before < 4) return;
  g.play_phase = find_matches() > 0 ? phase_clearing : phase_spawn_wait;
  g.phase_ticks = 0;
}
