// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bot: one plan per falling column, then cycle, walk and drop.
#include "bot.h"

#include <cstring>

// Chooses where and in which cycle order to drop each falling column, then turns that choice into
// presses. bot_update replans when the signature of the colours, star flag and removed count
// changes; plan scores every column in each of three orders with evaluate, which simulates the
// drop and its cascade on a copy of the playfield, and records in game_state how many cycles it
// needs. Later ticks press cycle_down until those cycles are done, then step sideways and drop.
// bot_target_column holds the plan, -1 meaning none.
int32_t bot_target_column = -1;

namespace {

using well = int32_t[well_rows][well_columns];

// Returned when any of the column's top three rows is occupied, so the new column could not enter.
constexpr int blocked_score = -100000;
// Right, down, down-right and down-left; scanned forward from every cell they reach every line.
constexpr int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

// Packs star, removed count and colours into one int for change detection; colours 1, 2, 3 with no
// star and nothing removed give 123.
int signature(int c0, int c1, int c2) {
  return game_state.column_star * 1000 + game_state.removed * 4096 + c0 * 100 + c1 * 10 + c2;
}

// Marks every run of three or more; returns the number of marked cells.
int mark_runs(const well &w, bool (&marked)[well_rows][well_columns]) {
  // Counting only cells not yet marked makes crossing runs, and runs seen again from a later start
  // cell, count each cell once. Only colours 0 to 5 match, never empty cells or stars.
  std::memset(marked, 0, sizeof marked);
  int count = 0;
  for (int r = 0; r < well_rows; r++) {
    for (int c = 0; c < well_columns; c++) {
      int g = w[r][c];
      if (g < 0 || g > 5) continue;
      for (const auto &d : directions) {
        int length = 1;
        for (;;) {
          int rr = r + length * d[0], cc = c + length * d[1];
          if (rr >= well_rows || cc < 0 || cc >= well_columns || w[rr][cc] != g) break;
          length++;
        }
        if (length < 3) continue;
        for (int i = 0; i < length; i++) {
          bool &m = marked[r + i * d[0]][c + i * d[1]];
          if (!m) count++;
          m = true;
        }
      }
    }
  }
  return count;
}

void remove_and_drop(well &w, const bool (&marked)[well_rows][well_columns]) {
  for (int c = 0; c < well_columns; c++) {
    // dest never goes above r, so a write never lands on a cell not yet read; marked cells vanish
    // and the rest fall together.
    int dest = well_rows - 1;
    for (int r = well_rows - 1; r >= 0; r--) {
      int cell = marked[r][c] ? empty_cell : w[r][c];
      w[r][c] = empty_cell;
      if (cell == empty_cell) continue;
      w[dest--][c] = cell;
    }
  }
}

// Sum over columns of the height of each column's highest bauble; an empty column adds 0.
int stack_height(const well &w) {
  int h = 0;
  for (int c = 0; c < well_columns; c++) {
    for (int r = 0; r < well_rows; r++) {
      if (w[r][c] != empty_cell) {
        h += well_rows - r;
        break;
      }
    }
  }
  return h;
}

// Horizontally adjacent equal cells, stars included.
int same_pairs(const well &w) {
  int p = 0;
  for (int r = 0; r < well_rows; r++)
    for (int c = 0; c + 1 < well_columns; c++)
      if (w[r][c] != empty_cell && w[r][c] == w[r][c + 1]) p++;
  return p;
}

// True when a line of three or more runs through cell (r, c).
bool in_line(const well &w, int r, int c) {
  int g = w[r][c];
  if (g < 0 || g > 5) return false;
  for (const auto &d : directions) {
    int length = 1;
    for (int sign = -1; sign <= 1; sign += 2) {
      int rr = r + sign * d[0], cc = c + sign * d[1];
      while (rr >= 0 && rr < well_rows && cc >= 0 && cc < well_columns && w[rr][cc] == g) {
        length++;
        rr += sign * d[0];
        cc += sign * d[1];
      }
    }
    if (length >= 3) return true;
  }
  return false;
}

// stable: the playfield alone holds no line, so only lines through the
// three new baubles can start a cascade.
int evaluate(int column, int order, bool stable) {
  const game_record &g = game_state;
  well w;
  // A copy, so the real playfield is never changed.
  std::memcpy(w, g.playfield, sizeof w);
  for (int r = 0; r < 3; r++)
    if (w[r][column] != empty_cell) return blocked_score;

  const int *c = g.column_colour;
  int top = c[0], middle = c[1], bottom = c[2];
  // Order k is the colours after k cycle_down presses: one press gives (c2, c0, c1), two give (c1,
  // c2, c0).
  if (order == 1) {
    top = c[2], middle = c[0], bottom = c[1];
  } else if (order == 2) {
    top = c[1], middle = c[2], bottom = c[0];
  }
  // land is the first occupied row from row 3 down, or well_rows on an empty column; the three
  // baubles sit just above it.
  int land = well_rows;
  for (int r = 3; r < well_rows; r++) {
    if (w[r][column] != empty_cell) {
      land = r;
      break;
    }
  }
  w[land - 3][column] = top;
  w[land - 2][column] = middle;
  w[land - 1][column] = bottom;

  int total = 0;
  bool cascade =
      !stable || in_line(w, land - 3, column) || in_line(w, land - 2, column) || in_line(w, land - 1, column);
  bool marked[well_rows][well_columns];
  // Up to six rounds; round n counts its cells n times. Three cells then four give 3 + 8 = 11, so
  // 1100 points.
  for (int step = 0; cascade && step < 6; step++) {
    int k = mark_runs(w, marked);
    if (k == 0) break;
    remove_and_drop(w, marked);
    total += k * (step + 1);
  }
  // Past clears, the score favours equal neighbours, a low stack and, by one point, column 2 where
  // columns spawn.
  return 100 * total + 4 * same_pairs(w) - 3 * stack_height(w) - (column != 2 ? 1 : 0);
}

bool playfield_stable() {
  bool marked[well_rows][well_columns];
  return mark_runs(game_state.playfield, marked) == 0;
}

void plan(int sig) {
  game_record &g = game_state;
  g.bot_signature = sig;
  g.bot_cycles_done = 0;
  int best = -1000000;
  bool stable = playfield_stable();
  for (int k = 0; k < 3; k++) {
    for (int column = 0; column < well_columns; column++) {
      int s = evaluate(column, k, stable);
      // Division by -50 reverses the ranking of playable placements, so the lowest simulated score
      // wins; scores under 50 apart can tie.
      if (g.column_star == 1 && s != blocked_score) s = s / -50;
      // Strict > keeps the first of equal scores: order 0 before 1 and 2, then left to right.
      if (s > best) {
        bot_target_column = column;
        g.bot_cycles_wanted = k;
        best = s;
      }
    }
  }
}

} // namespace

void bot_reset() {
  bot_target_column = -1;
  game_state.bot_signature = 0;
  game_state.bot_cycles_done = 0;
  game_state.bot_cycles_wanted = 0;
}

int bot_evaluate(int column, int order) { return evaluate(column, order, playfield_stable()); }

void bot_update(input_frame &input) {
  game_record &g = game_state;
  input = input_frame{};
  // A confirm every 20th tick moves through the screens outside play.
  input.confirm = g.state_ticks % 20 == 0 ? 1 : 0;
  if (g.state != state_playing || g.column_x == -1 || g.play_phase != phase_falling) {
    bot_target_column = -1;
    return;
  }
  const int *c = g.column_colour;
  int sig = signature(c[0], c[1], c[2]);
  if (bot_target_column == -1 || sig != g.bot_signature) plan(sig);

  if (g.bot_cycles_done < g.bot_cycles_wanted) {
    if (g.state_ticks % 4 == 0) {
      input.cycle_down = 1;
      g.bot_cycles_done += 1;
      // Stores the signature of the colours as this press leaves them, so the next tick matches
      // and keeps the plan.
      g.bot_signature = signature(c[2], c[0], c[1]);
    }
    return;
  }
  // Alternating held and released makes move_column see a new direction each time and step at
  // once, a column every two ticks with no repeat delay.
  if (g.column_x < bot_target_column)
    input.right = g.state_ticks % 2;
  else if (g.column_x > bot_target_column)
    input.left = g.state_ticks % 2;
  else
    input.drop = 1;
}
