// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The falling column: moving, cycling, falling, locking, spawning, game over.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio.h"
#include "game.h"
#include "game_test_support.h"

namespace {

// Frames held over many ticks: drop is the fast-fall button, and hold_both presses left and right
// together, which the tests expect to cancel out.
constexpr input_frame hold_right{.right = 1};
constexpr input_frame hold_left{.left = 1};
constexpr input_frame hold_both{.left = 1, .right = 1};
constexpr input_frame hold_down{.drop = 1};

// A fresh door with its first column just spawned.
void first_column(int door) {
  fresh_game(door);
  // The ready state runs 200 ticks without input; the 201st starts play and spawns the first
  // column, which the asserts expect at x 2.
  run_ticks(201);
  ASSERT_EQ(game_state.state, state_playing);
  ASSERT_EQ(game_state.column_x, 2);
}

TEST(Column, HeldDirectionMovesAtOnceThenAfterTwelveThenEveryFour) {
  first_column(0);
  int x_after[30];
  for (int &x : x_after) {
    game_tick(hold_right);
    x = game_state.column_x;
  }
  // x_after[i] is the position after tick i + 1: the press moves at once (x 3), the repeat fires
  // on the thirteenth tick (index 12, x 4) and then every four ticks (index 16, x 5); x 5 is the
  // last column, since can_place below rejects x 6.
  EXPECT_EQ(x_after[0], 3);
  EXPECT_EQ(x_after[11], 3);
  EXPECT_EQ(x_after[12], 4);
  EXPECT_EQ(x_after[15], 4);
  EXPECT_EQ(x_after[16], 5);
  EXPECT_EQ(x_after[29], 5) << "never leaves the well";
}

TEST(Column, BothDirectionsTogetherStandStillAndResetTheRepeat) {
  first_column(0);
  game_tick(hold_left);
  EXPECT_EQ(game_state.column_x, 1);
  // Holding both cancels the move and sets move_dir to 0, so the next left press counts as new
  // instead of waiting out a repeat delay.
  run_ticks(5, hold_both);
  EXPECT_EQ(game_state.column_x, 1);
  EXPECT_EQ(game_state.move_dir, 0);
  game_tick(hold_left);
  EXPECT_EQ(game_state.column_x, 0) << "a fresh press moves at once";
}

TEST(Column, CyclingRotatesTheBaubles) {
  // From colours 5, 6, 7 at indexes 0 to 2 (top to bottom): cycle_down moves each colour one index
  // down with the bottom one wrapping to the top, cycle_up does the reverse, and both buttons
  // together act as cycle_down.
  struct {
    input_frame input;
    int expected[3];
  } cases[] = {
      {{.cycle_down = 1}, {7, 5, 6}},
      {{.cycle_up = 1}, {6, 7, 5}},
      {{.cycle_down = 1, .cycle_up = 1}, {7, 5, 6}},
  };
  for (auto &c : cases) {
    fresh_game(0);
    place_column(2, 0, 5, 6, 7);
    clear_effects();
    game_tick(c.input);
    EXPECT_EQ(game_state.column_colour[0], c.expected[0]);
    EXPECT_EQ(game_state.column_colour[1], c.expected[1]);
    EXPECT_EQ(game_state.column_colour[2], c.expected[2]);
    // Each cycle requests effect 1 exactly once.
    EXPECT_EQ(effects_played(1), 1);
  }
}

TEST(Column, LocksAfterTwentyTicksOrThreeWhileDown) {
  struct {
    input_frame input;
    int lock_tick;
  } cases[] = {{{}, 20}, {hold_down, 3}};
  for (auto &c : cases) {
    fresh_game(0);
    // Row 10 puts the baubles in rows 10 to 12 of the empty well, already on the floor, so the
    // lock count runs from the first tick; after lock_tick - 1 ticks the column is still there and
    // the next tick locks it.
    place_column(0, 10, 0, 1, 2);
    run_ticks(c.lock_tick - 1, c.input);
    EXPECT_EQ(game_state.column_x, 0);
    clear_effects();
    game_tick(c.input);
    EXPECT_EQ(game_state.column_x, -1);
    // The bottom colour c2 lands in row 12; column_x -1 means no column falls until the spawn wait
    // ends.
    EXPECT_EQ(game_state.playfield[12][0], 2);
    EXPECT_EQ(effects_played(2), 1);
    EXPECT_EQ(game_state.play_phase, phase_spawn_wait);
  }
}

TEST(Column, FastDropScoresOnePointPerRow) {
  first_column(0);
  game_state.column_colour[0] = 0;
  game_state.column_colour[1] = 1;
  game_state.column_colour[2] = 2;
  // Drop until the column locks and column_x becomes -1; the cap of 100 ticks only bounds the
  // loop.
  for (int i = 0; i < 100 && game_state.column_x >= 0; i++)
    game_tick(hold_down);
  // The column spawns with its top at row -3 and locks with its top in row 10, 13 rows lower, so
  // one point per row gives 13; colour 0 is its top bauble.
  EXPECT_EQ(game_state.score, 13);
  EXPECT_EQ(game_state.playfield[10][2], 0);
}

TEST(Column, MovingOverAGapResetsTheLockDelay) {
  fresh_game(0);
  set_well({".0....", "11...."});
  // The column fills rows 8 to 10 at x 1 and rests on the 0 in row 11, so its lock count rises; at
  // x 2 the cell in row 11 is empty, the column falls again and lock_ticks starts over.
  place_column(1, 8, 2, 3, 2);
  run_ticks(10);
  EXPECT_EQ(game_state.lock_ticks, 10);
  game_tick(hold_right);
  EXPECT_EQ(game_state.column_x, 2);
  EXPECT_EQ(game_state.lock_ticks, 0);
}

struct place_case {
  int x, row;
  float progress;
  bool fits;
};

TEST(Column, CanPlaceChecksTheWellAndTheRowBelowOnceFalling) {
  fresh_game(0);
  set_well({"...1..", "...1..", "...1..", "...1..", "...1..", "...1..", "...1..", "...1..", "...1..",
            "...1..", "...1..", "...1..", "...1.."});
  // Column 3 is full from row 0 to 12. x must be 0 to 5 and rows row to row + 2 must be free or
  // above the well, so row 10 fits at x 0 but 11 does not. Progress up to 0.05 checks only those
  // rows; 0.06 also needs row + 3, so row 10 fails at 0.06 while row 9 fits, and over column 3 row
  // -3 fits until progress 0.06 needs the filled row 0.
  const place_case cases[] = {
      {-1, 5, 0, false},   {6, 5, 0, false},  {0, 13, 0, false},     {0, 10, 0, true},
      {0, 11, 0, false},   {0, 12, 0, false}, {0, 10, 0.06f, false}, {0, 9, 0.06f, true},
      {0, 9, 0.05f, true}, {3, -3, 0, true},  {3, -3, 0.05f, true},  {3, -3, 0.06f, false},
      {3, -2, 0, false},   {3, -1, 0, false}, {2, -3, 0.5f, true},
  };
  for (const place_case &c : cases)
    EXPECT_EQ(can_place(c.x, c.row, c.progress), c.fits) << c.x << "," << c.row << " progress " << c.progress;
}

TEST(Column, LockingAboveTheWellEndsTheGame) {
  struct {
    int row;
    const char *top_rows; // rows 0 and 1 of column 3 after the lock
  } cases[] = {{-3, ".."}, {-2, "5."}, {-1, "45"}};
  for (auto &c : cases) {
    fresh_game(2);
    set_well({"...0..", "...1..", "...0..", "...1..", "...0..", "...1..", "...0..", "...1..", "...0..",
              "...1..", "...0.."});
    // Fill column 3 up to just under the placed column so it rests where placed: for row -3 rows 0
    // and 1 are filled, for row -2 only row 1, for row -1 none.
    for (int r = c.row + 3; r < 2; r++)
      game_state.playfield[r][3] = r % 2;
    place_column(3, c.row, 3, 4, 5);
    clear_effects();
    // Twenty ticks at rest are the lock delay, so the column locks partly or wholly above the
    // well.
    run_ticks(20);
    EXPECT_EQ(game_state.state, state_game_over) << c.row;
    EXPECT_EQ(game_state.column_x, -1);
    EXPECT_EQ(current_tune, -1);
    EXPECT_EQ(effects_played(12), 1);
    for (int r = 0; r < 2; r++) {
      // A digit in top_rows is the colour the lock wrote there; a dot means the cell keeps what
      // the loop above set. For row -1 the column covers rows -1 to 1, so rows 0 and 1 take
      // colours 4 and 5 and colour 3 is lost above the well.
      int expected = c.top_rows[r] == '.' ? (r >= c.row + 3 ? r % 2 : empty_cell) : c.top_rows[r] - '0';
      EXPECT_EQ(game_state.playfield[r][3], expected) << c.row << " row " << r;
    }
  }
}

TEST(Column, NewColumnOverAFullColumnCanSlideThenLocksAboveTheWell) {
  first_column(0);
  for (int r = 0; r < well_rows; r++)
    game_state.playfield[r][3] = r % 2;
  // The column spawned at row -3, so all three baubles are above the well and the full column 3
  // does not block the move; it then rests at once on the filled row 0, and the ticks that follow
  // lock it entirely above the well.
  game_tick(hold_right);
  EXPECT_EQ(game_state.column_x, 3) << "wholly above the well, nothing blocks";
  run_ticks(19);
  EXPECT_EQ(game_state.state, state_game_over);
  EXPECT_EQ(game_state.playfield[0][3], 0) << "nothing written";
}

TEST(Column, SpawnIntoAFilledEntryCellEndsTheGame) {
  fresh_game(0);
  set_well({"..0...", "..1...", "..0...", "..1...", "..0...", "..1...", "..0...", "..1...", "..0...",
            "..1...", "..0...", "..1...", "..0..."});
  // spawn_column is called directly in play state; with column 2 filled up to row 0 the new column
  // cannot enter.
  game_state.state = state_playing;
  spawn_column();
  EXPECT_EQ(game_state.state, state_game_over);
  EXPECT_EQ(game_state.column_x, -1);
}

// Number of rand() calls spawn_column makes, found by replaying the sequence.
int draws_of_spawn() {
  srand(7);
  spawn_column();
  // The first draw after spawn_column; with the generator reseeded, the index where that value
  // reappears is how many draws spawn_column took, assuming the first ten values differ. The
  // function returns -1 if the value is not found.
  int next = rand();
  srand(7);
  for (int n = 0; n < 10; n++)
    if (rand() == next) return n;
  return -1;
}

TEST(Column, StarRollOnlyFromTheThirdDoorOnceThirtyOneColumnsPassed) {
  struct {
    int door, star_wait, draws;
  } cases[] = {{0, 500, 3}, {1, 500, 3}, {2, 30, 3}, {2, 31, 4}, {20, 31, 4}};
  // Doors 0 and 1 never roll for a star, and door 2 rolls only once star_wait has reached 31; the
  // roll adds a fourth draw to the three a spawn otherwise takes.
  for (auto &c : cases) {
    fresh_game(c.door);
    game_state.state = state_playing;
    game_state.star_wait = c.star_wait;
    EXPECT_EQ(draws_of_spawn(), c.draws) << "door " << c.door << " star_wait " << c.star_wait;
    if (c.draws == 3) {
      EXPECT_EQ(game_state.next_star, 0);
      // Without a roll next_star stays 0 and star_wait still counts the spawn.
      EXPECT_EQ(game_state.star_wait, c.star_wait + 1);
    }
  }
}

TEST(Column, StarRollSucceedsBelowSixInAHundred) {
  int seen[100] = {};
  for (unsigned seed = 1; seed <= 3000; seed++) {
    fresh_game(2);
    game_state.state = state_playing;
    game_state.star_wait = 31;
    srand(seed);
    // The roll is the first draw spawn_column takes, so reseeding gives the same number here:
    // below 6 a star is made and star_wait restarts at 0, otherwise it goes from 31 to 32.
    int r = rand() % 100;
    seen[r] = 1;
    srand(seed);
    spawn_column();
    ASSERT_EQ(game_state.next_star, r < 6 ? 1 : 0) << "roll " << r;
    ASSERT_EQ(game_state.star_wait, r < 6 ? 0 : 32) << "roll " << r;
  }
  // Seeds 1 to 3000 must include rolls of 5 and 6, the two sides of the limit.
  EXPECT_TRUE(seen[5] && seen[6]);

  fresh_game(1);
  game_state.state = state_playing;
  for (int i = 0; i < 1000; i++) {
    // star_wait grows past 31 during these spawns, yet door 1 never rolls.
    spawn_column();
    ASSERT_EQ(game_state.next_star, 0) << "never at the second door";
  }
}

TEST(Column, FallSpeedFollowsTheDoor) {
  struct {
    int door, n;
  } cases[] = {{0, 38}, {1, 37}, {5, 31}, {10, 24}, {13, 20}, {19, 12}, {23, 6}, {24, 6}};
  for (auto &c : cases) {
    fresh_game(c.door);
    place_column(0, 0, 0, 1, 2);
    game_tick({});
    // column_progress grows by 1/n each tick, n falling with the door from 38 at door 0 to 6 from
    // door 23 on; the expected value is computed the same way, so the float comparison is exact.
    EXPECT_EQ(game_state.column_progress, 1.0f / static_cast<float>(c.n)) << "door " << c.door;
    game_tick(hold_down);
    // A tick holding drop advances by 0.5 instead of 1/n, so door 0 gives 1/38 + 0.5 after two
    // ticks.
    EXPECT_EQ(game_state.column_progress, 1.0f / static_cast<float>(c.n) + 0.5f) << "door " << c.door;
  }
}

TEST(Column, DangerWarningWhileBaublesReachTheTopFourRows) {
  fresh_game(0);
  // Column 0 is filled from row 4 down to the floor, one row below the four danger rows 0 to 3.
  set_well({"1.....", "2.....", "1.....", "2.....", "1.....", "2.....", "1.....", "2.....", "1....."});
  place_column(5, -3, 0, 1, 2);
  game_state.column_x = -1;
  game_state.play_phase = phase_spawn_wait;
  game_state.goal = 1000;
  game_state.phase_ticks = -1000;
  run_ticks(5);
  EXPECT_EQ(game_state.danger_ticks, 0) << "row 4 is no danger";
  game_state.playfield[3][0] = 1;
  clear_effects();
  run_ticks(90);
  EXPECT_EQ(game_state.danger_ticks, 90);
  EXPECT_EQ(effects_played(6), 1);
  run_ticks(1);
  // Effect 6 was requested once within the first 90 danger ticks and again on the 91st.
  EXPECT_EQ(effects_played(6), 2);
  game_state.playfield[3][0] = empty_cell;
  run_ticks(1);
  // Emptying row 3 resets the count on the next tick.
  EXPECT_EQ(game_state.danger_ticks, 0);
}

} // namespace
