// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_test_support.h"

#include <cstdlib>
#include <cstring>

#include "audio.h"
#include "languages.h"

void fresh_game(int door) {
  reset_game_state();
  // The language comes before start_door, which limits the door index by that language's door
  // count.
  set_language(match_language("en"));
  // Seeding first makes start_door's colour draws the same in every test.
  srand(1);
  start_door(door);
  // start_door's own effects are cleared so a test counts only the effects it triggers.
  clear_effects();
}

void set_well(std::initializer_list<const char *> rows) {
  game_record &g = game_state;
  // Text rows are bottom aligned: three rows fill rows well_rows - 3 to the bottom.
  int first = well_rows - static_cast<int>(rows.size());
  for (int r = 0; r < well_rows; r++)
    for (int c = 0; c < well_columns; c++)
      g.playfield[r][c] = empty_cell;
  int r = first;
  for (const char *text : rows) {
    // A short string stops at its terminator, leaving the rest of the row empty.
    for (int c = 0; c < well_columns && text[c]; c++)
      g.playfield[r][c] = text[c] == '.' ? empty_cell : text[c] - '0';
    r++;
  }
}

void place_column(int x, int row, int c0, int c1, int c2, int star) {
  game_record &g = game_state;
  g.state = state_playing;
  g.play_phase = phase_falling;
  g.column_x = x;
  g.column_row = row;
  g.column_progress = 0;
  g.column_colour[0] = c0;
  g.column_colour[1] = c1;
  g.column_colour[2] = c2;
  g.column_star = star;
  // The well is left as it is; progress and lock_ticks at 0 start the column fresh.
  g.lock_ticks = 0;
}

void run_ticks(int n, const input_frame &input) {
  for (int i = 0; i < n; i++)
    game_tick(input);
}

void clear_effects() {
  for (effect_voice &v : effect_voices)
    v = effect_voice{};
}

int effects_played(int id) {
  int n = 0;
  // Slots are matched by the address of the effects entry.
  for (const effect_voice &v : effect_voices)
    if (v.effect == &effects[id]) n++;
  return n;
}
