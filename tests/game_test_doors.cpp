// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game, door openings, finished doors, the calendar's end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio.h"
#include "game.h"
#include "game_test_support.h"
#include "languages.h"

namespace {

// A frame with only confirm pressed.
constexpr input_frame confirm{.confirm = 1};

TEST(StartDoor, SetsColoursGoalAndLimitsTheIndex) {
  struct {
    const char *language;
    int index, door, door_count, colours, goal, tune;
  } cases[] = {
      {"en", 0, 0, 25, 4, 24, 1},   {"en", 5, 5, 25, 4, 34, 3},   {"en", 6, 6, 25, 5, 36, 1},
      {"en", 13, 13, 25, 5, 50, 2}, {"en", 14, 14, 25, 6, 52, 3}, {"en", 24, 24, 25, 6, 72, 1},
      {"en", 25, 0, 25, 4, 24, 1},  {"en", -1, 0, 25, 4, 24, 1},  {"da", 23, 23, 24, 6, 70, 3},
      {"da", 24, 0, 24, 4, 24, 1},
  };
  // The cases follow colours 4 for doors 0 to 5, 5 for 6 to 13 and 6 from 14; goal 24 + 2 × door
  // (door 5: 34); tune door % 3 + 1 (door 13: 2). An index outside the language's door count, such
  // as 25 in English, 24 in Danish or -1, starts door 0.
  for (auto &c : cases) {
    reset_game_state();
    set_language(match_language(c.language));
    game_state.score = 999;
    // Score 999 and tune 0 are set so the test sees start_door replace them.
    play_music(0);
    start_door(c.index);
    const game_record &g = game_state;
    EXPECT_EQ(g.door, c.door) << c.language << " " << c.index;
    EXPECT_EQ(g.door_count, c.door_count) << c.language << " " << c.index;
    EXPECT_EQ(g.colours, c.colours) << c.index;
    EXPECT_EQ(g.goal, c.goal) << c.index;
    EXPECT_EQ(current_tune, c.tune) << c.index;
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.state, state_ready);
    EXPECT_EQ(g.column_x, -1);
    EXPECT_EQ(count_baubles(), 0);
    for (int colour : g.next_colour) {
      EXPECT_GE(colour, 0);
      EXPECT_LT(colour, g.colours);
    }
  }
}

TEST(StartDoor, DrawsThePreviewInOrderTopFirst) {
  reset_game_state();
  set_language(match_language("en"));
  srand(1);
  int expected[3];
  // start_door's first three draws fill next_colour in order, index 0 first.
  for (int &e : expected)
    e = rand() % 4;
  srand(1);
  start_door(0);
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(game_state.next_colour[i], expected[i]);
}

TEST(Ready, ConfirmCountsFromTick41AndPlayStartsAloneAfter200) {
  fresh_game(0);
  run_ticks(19);
  clear_effects();
  run_ticks(1);
  EXPECT_EQ(effects_played(7), 1) << "opening cue at tick 20";
  // Ticks 21 to 39, so the next confirm falls on tick 40 and the one after on tick 41.
  run_ticks(19);
  game_tick(confirm);
  EXPECT_EQ(game_state.state, state_ready) << "confirm at tick 40 is ignored";
  game_tick(confirm);
  EXPECT_EQ(game_state.state, state_playing);
  EXPECT_EQ(game_state.column_x, 2);

  fresh_game(0);
  // Without input the ready state lasts 200 ticks and play starts on tick 201.
  run_ticks(200);
  EXPECT_EQ(game_state.state, state_ready);
  run_ticks(1);
  EXPECT_EQ(game_state.state, state_playing);
}

// Plays the end of a cascade that met the goal: spawn_wait enters door_done.
void finish_door(int door) {
  fresh_game(door);
  game_state.state = state_playing;
  game_state.play_phase = phase_spawn_wait;
  // With removed equal to goal, the spawn_wait tick ends the door instead of spawning a column.
  game_state.removed = game_state.goal;
  game_state.score = 1000;
  // Nine baubles: three in row 11 and six in row 12.
  set_well({"0.1.2.", "123012"});
  clear_effects();
  game_tick({});
  ASSERT_EQ(game_state.state, state_door_done);
}

TEST(DoorDone, SweepsRowsAndCountsTheBonusFromTick121) {
  finish_door(3);
  // The bonus is 2000 at door 3; door 1 below gives 1000, 500 per door number counted from one.
  EXPECT_EQ(game_state.bonus, 2000);
  EXPECT_EQ(current_tune, -1);
  EXPECT_EQ(effects_played(11), 1);
  run_ticks(63);
  EXPECT_EQ(count_baubles(), 9) << "row 11 is swept at tick 64";
  run_ticks(1);
  EXPECT_EQ(count_baubles(), 6);
  run_ticks(3);
  EXPECT_EQ(count_baubles(), 6);
  // Row 12 goes four ticks after row 11, on tick 68.
  run_ticks(1);
  EXPECT_EQ(count_baubles(), 0);
  run_ticks(120 - 68);
  EXPECT_EQ(game_state.score, 1000);
  clear_effects();
  // From tick 121 the bonus moves into the score at 100 per tick, so 2000 takes ticks 121 to 140,
  // with effect 9 on every fourth tick.
  for (int t = 121; t <= 140; t++) {
    game_tick({});
    EXPECT_EQ(game_state.score, 1000 + 100 * (t - 120));
  }
  EXPECT_EQ(game_state.bonus, 0);
  EXPECT_EQ(effects_played(9), 5) << "ticks 124, 128, ..., 140";
  // Without confirm the door_done state lasts 480 ticks and tick 481 opens the next door in the
  // ready state.
  run_ticks(480 - 140);
  EXPECT_EQ(game_state.state, state_door_done);
  run_ticks(1);
  EXPECT_EQ(game_state.state, state_ready);
}

TEST(DoorDone, ConfirmFromTick151AddsTheRestAndOpensTheNextDoor) {
  finish_door(1);
  // These 150 confirms fall on ticks 1 to 150 of door_done.
  run_ticks(150, confirm);
  EXPECT_EQ(game_state.state, state_door_done) << "confirm before tick 151 is ignored";
  game_tick(confirm);
  EXPECT_EQ(game_state.state, state_ready);
  EXPECT_EQ(game_state.door, 2);
  // Door 1's bonus of 1000 is all in the score; door 2 then gets goal 28, 4 colours and tune 3,
  // with the removed count reset.
  EXPECT_EQ(game_state.score, 1000 + 1000);
  EXPECT_EQ(game_state.goal, 28);
  EXPECT_EQ(game_state.removed, 0);
  EXPECT_EQ(game_state.colours, 4);
  EXPECT_EQ(count_baubles(), 0);
  EXPECT_EQ(current_tune, 3);
}

TEST(DoorDone, LastDoorEntersTheCelebration) {
  struct {
    const char *language;
    int last;
  } cases[] = {{"en", 24}, {"da", 23}};
  for (auto &c : cases) {
    reset_game_state();
    set_language(match_language(c.language));
    start_door(c.last);
    game_state.state = state_playing;
    game_state.play_phase = phase_spawn_wait;
    game_state.removed = game_state.goal;
    game_state.score = 0;
    game_tick({});
    run_ticks(150);
    // The last door's bonus is 500 × 25 = 12500 in English, which at 100 per tick from tick 121 is
    // not yet counted out by tick 151.
    EXPECT_GT(game_state.bonus, 0) << "still counting at tick 151";
    game_tick(confirm);
    EXPECT_EQ(game_state.state, state_calendar_done) << c.language;
    // Confirm adds what remains of the bonus at once, so the score from 0 is the whole bonus.
    EXPECT_EQ(game_state.score, 500 * (c.last + 1));
    EXPECT_EQ(current_tune, 4);
  }
}

TEST(Celebration, BaublesFallFromTheTopAndLeaveBelowTheCanvas) {
  fresh_game(24);
  game_state.state = state_calendar_done;
  game_state.state_ticks = 0;
  // state_ticks starts at 0; the first bauble starts on the eighth tick.
  run_ticks(7);
  EXPECT_EQ(game_state.celebration[0].active, 0);
  run_ticks(1);
  const celebration_bauble &b = game_state.celebration[0];
  ASSERT_EQ(b.active, 1);
  EXPECT_GE(b.x, 50);
  EXPECT_LT(b.x, 950);
  EXPECT_EQ(b.y, 20 + b.speed) << "moves in the tick it starts";
  EXPECT_GE(b.speed, 1.5f);
  EXPECT_LE(b.speed, 3.0f);
  float sway = b.sway;
  run_ticks(1);
  // Each tick adds 0.05 to sway.
  EXPECT_EQ(b.sway, sway + 0.05f);

  celebration_bauble slow{};
  slow.y = 20;
  slow.speed = 1.5f;
  slow.active = 1;
  game_state.celebration[0] = slow;
  // Moving 1.5 per tick from y 20, the bauble is still active at y 740 after 480 ticks and
  // inactive after the 481st, at y 741.5.
  for (int i = 0; i < 481; i++) {
    EXPECT_EQ(game_state.celebration[0].active, 1) << "tick " << i;
    game_state.state_ticks = 1000 * 56 + 1; // no new bauble or firework
    game_tick({});
  }
  EXPECT_EQ(game_state.celebration[0].active, 0) << "leaves after 481 ticks";
}

TEST(Celebration, AtMost46BaublesAndNoDrawWhenAllAreActive) {
  fresh_game(24);
  game_state.state = state_calendar_done;
  for (celebration_bauble &b : game_state.celebration) {
    b = celebration_bauble{};
    b.active = 1;
  }
  game_state.state_ticks = 15; // tick 16: a bauble would start, no firework
  srand(5);
  // With every record active, an unchanged next draw after srand(5) shows the tick drew no random
  // number for a new bauble.
  int expected = rand();
  srand(5);
  game_tick({});
  EXPECT_EQ(rand(), expected);
}

} // namespace
