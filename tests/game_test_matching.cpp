// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of three, the star rule, clearing, scoring, gravity and chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "game_test_support.h"

namespace {

// Rows from `from` to the bottom as text, x for each marked cell, to compare with a case's marks.
std::vector<std::string> marked_rows(int from) {
  std::vector<std::string> out;
  for (int r = from; r < well_rows; r++) {
    std::string row;
    for (int c = 0; c < well_columns; c++)
      row += game_state.marks[r][c] ? 'x' : '.';
    out.push_back(row);
  }
  return out;
}

// The well as text in set_well's form: a dot for an empty (negative) cell, else the colour digit.
std::vector<std::string> well_rows_text(int from) {
  std::vector<std::string> out;
  for (int r = from; r < well_rows; r++) {
    std::string row;
    for (int c = 0; c < well_columns; c++) {
      int v = game_state.playfield[r][c];
      row += v < 0 ? '.' : static_cast<char>('0' + v);
    }
    out.push_back(row);
  }
  return out;
}

struct match_case {
  const char *name;
  // set_well aligns these to the bottom, so they are rows 10 to 12.
  std::initializer_list<const char *> well; // bottom three rows
  std::vector<std::string> marks;
  // How many cells find_matches should report as marked.
  int count;
};

TEST(FindMatches, MarksEachCellOfEveryLineOnce) {
  const match_case cases[] = {
      {"five across", {"......", "......", "11111."}, {"......", "......", "xxxxx."}, 5},
      {"plus shape", {".2....", "222...", ".2...."}, {".x....", "xxx...", ".x...."}, 5},
      {"diagonal down right", {"3.....", ".3....", "..3..."}, {"x.....", ".x....", "..x..."}, 3},
      {"diagonal down left", {"....3.", "...3..", "..3..."}, {"....x.", "...x..", "..x..."}, 3},
      {"one colour column", {"4.....", "4.....", "4....."}, {"x.....", "x.....", "x....."}, 3},
      {"two in a line", {"......", "5.....", "55...."}, {"......", "......", "......"}, 0},
      {"broken by another colour", {"......", "......", "1121.."}, {"......", "......", "......"}, 0},
      {"stars start and join no line", {"......", "......", "666.1."}, {"......", "......", "......"}, 0},
      {"star inside a run", {"......", "......", "161..."}, {"......", "......", "......"}, 0},
  };
  // find_matches marks each cell in a run of three or more of one colour, across, down or on
  // either diagonal, and returns the number of marked cells: the plus shape has two lines of three
  // sharing the centre, so 5, not 6. Colour 6, the star, makes no line of its own and breaks a run
  // it stands in.
  for (const match_case &m : cases) {
    fresh_game(0);
    set_well(m.well);
    EXPECT_EQ(find_matches(), m.count) << m.name;
    EXPECT_EQ(marked_rows(10), m.marks) << m.name;
  }
}

// Plays on until the next column spawns.
void settle() {
  // Stops when a new column falls or play ends; 2000 ticks bound the loop.
  for (int i = 0; i < 2000 && game_state.play_phase != phase_falling && game_state.state == state_playing;
       i++)
    game_tick({});
}

TEST(Clearing, FirstClearingFlashesThenScoresTenPerBauble) {
  fresh_game(0);
  // Three 1s stacked on the floor at x 0 make one line as soon as they lock.
  place_column(0, 10, 1, 1, 1);
  lock_column();
  ASSERT_EQ(game_state.play_phase, phase_clearing);
  // The clearing phase flashes for 32 ticks before the baubles go.
  run_ticks(31);
  EXPECT_EQ(count_baubles(), 3) << "still flashing after 31 ticks";
  clear_effects();
  run_ticks(1);
  EXPECT_EQ(count_baubles(), 0);
  // 30 = 3 baubles × chain 1 × (door 0 + 1) × 10, the same product the chain test below checks.
  EXPECT_EQ(game_state.score, 30);
  EXPECT_EQ(game_state.removed, 3);
  EXPECT_EQ(game_state.chain, 1);
  EXPECT_EQ(effects_played(3), 1);
  EXPECT_EQ(game_state.play_phase, phase_settling);
  // 5 ticks at rest, then 8 ticks of spawn_wait before the next column.
  run_ticks(4);
  EXPECT_EQ(game_state.play_phase, phase_settling);
  run_ticks(1);
  EXPECT_EQ(game_state.play_phase, phase_spawn_wait);
  run_ticks(7);
  EXPECT_EQ(game_state.column_x, -1);
  run_ticks(1);
  EXPECT_EQ(game_state.play_phase, phase_falling);
  EXPECT_EQ(game_state.column_x, 2);
  EXPECT_EQ(game_state.column_row, -3);
}

TEST(Clearing, ChainStepsMultiplyAndGoOnPastTheGoal) {
  fresh_game(4);
  game_state.goal = 5;
  // Two lines of 0 vanish; the two 1s above them drop beside the 1s on the
  // floor and make four across: a chain step of 4.
  set_well({"1..1..", "0..0..", "0..0..", "0110.."});
  // place_column only puts the game into play; column_x -1 takes the column away again so that
  // only the well's cells match.
  place_column(5, -3, 2, 3, 2);
  game_state.column_x = -1;
  // The 0s in columns 0 and 3, rows 10 to 12, are two lines of three.
  ASSERT_EQ(find_matches(), 6);
  game_state.play_phase = phase_clearing;
  game_state.phase_ticks = 0;
  clear_effects();
  run_ticks(32);
  // 6 baubles × chain 1 × (door 4 + 1) × 10.
  EXPECT_EQ(game_state.score, 6 * 1 * 5 * 10);
  // Drop of 3 rows: 16 ticks of sinking, 5 at rest, then the next clearing.
  for (int i = 0; i < 200 && game_state.chain < 2; i++)
    game_tick({});
  // The second step, 4 baubles at chain 2, adds 400; removed reaches 10, twice the goal, without
  // ending the cascade.
  EXPECT_EQ(game_state.score, 300 + 4 * 2 * 5 * 10);
  EXPECT_EQ(game_state.removed, 10);
  EXPECT_EQ(game_state.message_id, 29);
  EXPECT_EQ(game_state.chain_shown, 2);
  // A chain step of 2 shows message 29 for 110 ticks with 80 ticks of cheering.
  EXPECT_EQ(game_state.message_ticks, 110);
  EXPECT_EQ(game_state.cheer_ticks, 80);
  EXPECT_EQ(effects_played(4), 1);
  for (int i = 0; i < 200 && game_state.state == state_playing; i++)
    game_tick({});
  EXPECT_EQ(game_state.state, state_door_done);
  // Only when the cascade ends does the met goal finish the door, with a bonus of 2500 at door 4.
  EXPECT_EQ(game_state.bonus, 2500);
}

TEST(Clearing, GravityDropsBaublesFromWhereTheyWere) {
  fresh_game(0);
  set_well({"1.....", "2.....", "1.....", "2.....", "3....."});
  game_state.state = state_playing;
  game_state.column_x = -1;
  // Only the colour 3 on the floor is marked, and phase_ticks 31 makes the next tick the one that
  // clears it.
  game_state.marks[12][0] = 1;
  game_state.play_phase = phase_clearing;
  game_state.phase_ticks = 31;
  run_ticks(1);
  // The four baubles above each drop one row at once in the playfield; the sinking is carried by
  // fall_offset.
  EXPECT_EQ(well_rows_text(8), (std::vector<std::string>{"......", "1.....", "2.....", "1.....", "2....."}));
  for (int r = 9; r <= 12; r++)
    EXPECT_EQ(game_state.fall_offset[r][0], 46.0f);
  // fall_offset starts at 46 for a drop of one row and loses 9 per tick: 37, 28, 19, 10, 1, then 0
  // rather than -8; at 0 the phase moves to settling.
  const float expected[] = {37, 28, 19, 10, 1, 0};
  for (float e : expected) {
    run_ticks(1);
    EXPECT_EQ(game_state.fall_offset[12][0], e);
  }
  EXPECT_EQ(game_state.play_phase, phase_settling);
}

struct star_case {
  const char *name;
  std::initializer_list<const char *> well;
  int x;
  std::vector<std::string> after; // bottom five rows once settled
  int removed;
};

TEST(StarRule, RemovesEveryBaubleOfTheColourItLandsOn) {
  const star_case cases[] = {
      {"on the floor", {"......"}, 0, {"......", "......", "......", "......", "......"}, 0},
      {"on colour 2 anywhere in the well",
       {"......", "2..3..", "1.2.2.", "32.1.2"},
       1,
       {"......", "......", "......", "1..3..", "3..1.."},
       5},
      {"on the only bauble of its colour",
       {"3.....", "1....."},
       0,
       {"......", "......", "......", "......", "1....."},
       1},
  };
  for (const star_case &s : cases) {
    fresh_game(2);
    set_well(s.well);
    // land is the top row of a column whose bottom bauble fills the lowest empty cell of column x:
    // in the second case row 12 of column 1 holds a 2, so land is 9.
    int land = 10;
    while (land >= 0 && game_state.playfield[land + 2][s.x] != empty_cell)
      land--;
    // Colours 0, 1, 0 with the star flag set.
    place_column(s.x, land, 0, 1, 0, 1);
    clear_effects();
    lock_column();
    EXPECT_EQ(game_state.message_id, 30) << s.name;
    EXPECT_EQ(game_state.message_ticks, 110) << s.name;
    EXPECT_EQ(game_state.cheer_ticks, 90) << s.name;
    settle();
    // The star column leaves nothing behind; in the second case all five 2s go and the other
    // baubles drop into the gaps.
    EXPECT_EQ(well_rows_text(8), s.after) << s.name;
    EXPECT_EQ(game_state.removed, s.removed) << s.name;
    // removed counts only the well's baubles of the colour landed on, not the column's own, at 30
    // each: 10 × (door 2 + 1).
    EXPECT_EQ(game_state.score, s.removed * 30) << s.name;
    // Once on landing and once on removal.
    EXPECT_EQ(effects_played(5), 2) << s.name;
  }
}

} // namespace
