// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bot: evaluation of placements, planning, and the buttons it presses.
#include <gtest/gtest.h>

#include "bot.h"
#include "game.h"
#include "game_test_support.h"

namespace {

void bot_column(int x, int row, int c0, int c1, int c2, int star = 0) {
  bot_reset();
  place_column(x, row, c0, c1, c2, star);
  game_state.state_ticks = 1;
}

TEST(BotEvaluate, EmptyWellScoresHeightAndPrefersTheEntryColumn) {
  fresh_game(0);
  bot_column(2, -3, 0, 1, 2);
  for (int order = 0; order < 3; order++)
    for (int column = 0; column < well_columns; column++)
      EXPECT_EQ(bot_evaluate(column, order), -9 - (column != 2 ? 1 : 0)) << column << " " << order;
}

TEST(BotEvaluate, ChainStepsWeighMoreAndHeightAndPairsCountAfterTheClearing) {
  struct {
    const char *name;
    std::initializer_list<const char *> well;
    int column, order;
    int c0, c1, c2;
    int expected;
  } cases[] = {
      // Three 1s down vanish: the well is empty again.
      {"one colour column", {"......"}, 0, 0, 1, 1, 1, 100 * 3 - 1},
      // The bottom 2 completes a line across; the 3 and 1 above settle.
      {"line across", {"22...."}, 2, 0, 3, 1, 2, 100 * 3 - 3 * 2},
      // Order 1 of (3, 1, 2) is (2, 3, 1): its 1 lands on two 1s.
      {"cycled order", {"1.....", "1....."}, 0, 1, 3, 1, 2, 100 * 3 - 3 * 2 - 1},
      // First the 0s down, then the 1 that dropped makes 1s across; the 5 stays.
      {"chain of two", {"0.....", "011..."}, 0, 0, 5, 1, 0, 100 * 3 + 200 * 3 - 3 * 1 - 1},
      // Stars neither form runs nor vanish; they still make pairs.
      {"stars stay", {"666..."}, 3, 0, 0, 1, 2, 4 * 2 - 3 * 6 - 1},
      {"blocked column",
       {"1.....", "2.....", "1.....", "2.....", "1.....", "2.....", "1.....", "2.....", "1.....", "2.....",
        "1.....", "2.....", "3....."},
       0,
       0,
       0,
       0,
       0,
       -100000},
  };
  for (auto &c : cases) {
    fresh_game(0);
    set_well(c.well);
    bot_column(2, -3, c.c0, c.c1, c.c2);
    EXPECT_EQ(bot_evaluate(c.column, c.order), c.expected) << c.name;
  }
}

TEST(BotUpdate, ConfirmEveryTwentyTicksAndNothingElseWithoutAColumn) {
  fresh_game(0);
  input_frame in{.left = 1, .right = 1, .up = 1, .drop = 1, .confirm = 1, .cycle_down = 1, .cycle_up = 1};
  for (int t : {0, 19, 20, 40, 41}) {
    game_state.state_ticks = t;
    bot_update(in);
    EXPECT_EQ(in.confirm, t % 20 == 0 ? 1 : 0) << t;
    EXPECT_EQ(in.left + in.right + in.up + in.drop + in.cycle_down + in.cycle_up, 0);
  }
  bot_column(2, -3, 0, 1, 2);
  game_state.state_ticks = 20;
  bot_update(in);
  EXPECT_EQ(in.confirm, 1) << "even while it moves a column";
  EXPECT_EQ(in.drop, 1);
}

TEST(BotUpdate, EmptyWellDropsAtOnceInColumnTwo) {
  fresh_game(0);
  bot_column(2, -3, 0, 1, 2);
  input_frame in{};
  bot_update(in);
  EXPECT_EQ(bot_target_column, 2);
  EXPECT_EQ(game_state.bot_cycles_wanted, 0);
  EXPECT_EQ(in.drop, 1);
  EXPECT_EQ(in.cycle_down, 0);

  // For a star column every score (-9 or -10) divided by -50 is 0: the first
  // placement wins.
  bot_column(2, -3, 0, 1, 2, 1);
  bot_update(in);
  EXPECT_EQ(bot_target_column, 0);
  EXPECT_EQ(game_state.bot_cycles_wanted, 0);
  EXPECT_EQ(in.left, 1);
}

TEST(BotUpdate, CyclesOnTicksDivisibleByFourThenWalksEveryOtherTick) {
  fresh_game(0);
  // Order 1 of (2, 1, 3) is (3, 2, 1): its 1 lands on the two 1s of column 0.
  set_well({"1.....", "1....."});
  bot_column(2, -3, 2, 1, 3);
  input_frame in{};
  int presses = 0, first_move_tick = -1;
  for (int t = 1; t < 20; t++) {
    game_state.state_ticks = t;
    bot_update(in);
    if (in.cycle_down) {
      EXPECT_EQ(t, 4);
      presses++;
      game_tick(in);
    }
    if (in.left && first_move_tick < 0) first_move_tick = t;
    EXPECT_EQ(in.right, 0);
  }
  EXPECT_EQ(bot_target_column, 0);
  EXPECT_EQ(game_state.bot_cycles_wanted, 1);
  EXPECT_EQ(presses, 1) << "its own cycle starts no new plan";
  EXPECT_EQ(game_state.column_colour[2], 1);
  EXPECT_EQ(first_move_tick, 5) << "left is pressed on odd ticks";
}

TEST(BotUpdate, TwoCyclesOnTheFirstTwoTicksDivisibleByFour) {
  fresh_game(0);
  // Order 2 of (3, 1, 2) is (1, 2, 3): the 1 on top completes a line across.
  set_well({"11....", "22....", "33...."});
  bot_column(2, -3, 3, 1, 2);
  input_frame in{};
  int cycle_ticks[3] = {-1, -1, -1}, n = 0;
  for (int t = 1; t < 16 && n < 3; t++) {
    game_state.state_ticks = t;
    bot_update(in);
    if (in.cycle_down) {
      cycle_ticks[n++] = t;
      game_tick(in);
    }
  }
  EXPECT_EQ(game_state.bot_cycles_wanted, 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(cycle_ticks[0], 4);
  EXPECT_EQ(cycle_ticks[1], 8);
  EXPECT_EQ(bot_target_column, 2);
}

TEST(BotUpdate, BlockedWellsAndStarColumns) {
  const char *blocked = "1.2.1.";
  fresh_game(0);
  set_well({blocked, "2.1.2.", "1.2.1.", "2.1.2.", "1.2.1.", "2.1.2.", "1.2.1.", "2.1.2.", "1.2.1.", "2.1.2.",
            "1.2.1.", "2.1.2.", "3.3.3."});
  for (int c = 1; c < 6; c += 2)
    game_state.playfield[0][c] = 3 + c / 2;
  for (int star : {0, 1}) {
    bot_column(2, -3, 0, 1, 2, star);
    input_frame in{};
    bot_update(in);
    EXPECT_EQ(bot_target_column, 0) << "star " << star;
    EXPECT_EQ(game_state.bot_cycles_wanted, 0);
  }

  // A star column goes where its colours would score worst, never to the
  // one blocked column.
  for (int blocked_column = 0; blocked_column < 6; blocked_column++) {
    fresh_game(2);
    set_well({"1.....", "1.....", "2.....", "3....."});
    for (int r = 0; r < well_rows; r++)
      game_state.playfield[r][blocked_column] = r % 2 ? 4 : 5;
    bot_column(2, -3, 1, 1, 1, 1);
    input_frame in{};
    bot_update(in);
    EXPECT_NE(bot_target_column, blocked_column);
    EXPECT_NE(bot_target_column, -1);
  }
}

TEST(BotUpdate, PlanIsDroppedWithoutAControllableColumn) {
  fresh_game(0);
  bot_column(2, -3, 0, 1, 2);
  input_frame in{};
  bot_update(in);
  ASSERT_EQ(bot_target_column, 2);
  game_state.play_phase = phase_clearing;
  bot_update(in);
  EXPECT_EQ(bot_target_column, -1);
}

} // namespace
