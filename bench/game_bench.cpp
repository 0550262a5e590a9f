// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the rules with the bot playing, and of one bot plan.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bot.h"
#include "game.h"
#include "languages.h"

namespace {

void new_bot_game() {
  reset_game_state();
  bot_reset();
  start_door(0);
}

// Whole bot games from the first door, begun again whenever one ends.
void bot_game_ticks(benchmark::State &state) {
  set_language(match_language("en"));
  srand(1);
  new_bot_game();
  for (auto _ : state) {
    input_frame input{};
    bot_update(input);
    game_tick(input);
    if (game_state.state == state_game_over || game_state.state == state_calendar_done) new_bot_game();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bot_game_ticks);

// A half-full well of a later door, as the bot meets it: no lines yet.
void bot_plan(benchmark::State &state) {
  set_language(match_language("en"));
  srand(3);
  reset_game_state();
  start_door(14);
  for (int r = 6; r < well_rows; r++)
    for (int c = 0; c < well_columns; c++)
      game_state.playfield[r][c] = (r * 2 + c) % 5; // no lines
  game_state.state = state_playing;
  game_state.play_phase = phase_falling;
  game_state.column_x = 2;
  game_state.column_row = -3;
  game_state.column_colour[0] = 1;
  game_state.column_colour[1] = 2;
  game_state.column_colour[2] = 1;
  for (auto _ : state) {
    bot_target_column = -1;
    input_frame input{};
    bot_update(input);
    benchmark::DoNotOptimize(input);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bot_plan);

} // namespace
