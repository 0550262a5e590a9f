// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The common steps of every tick: particles, timers, counting baubles.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game.h"
#include "game_test_support.h"

namespace {

TEST(Particles, SixDrawsEachAndNoneWhenAllRecordsAreAlive) {
  fresh_game(0);
  srand(9);
  int values[13];
  for (int &v : values)
    v = rand();
  srand(9);
  spawn_particles(3, 2, 100, 200);
  // Each particle takes six draws, so after two the next value is the thirteenth.
  EXPECT_EQ(rand(), values[12]) << "two particles draw twelve numbers";
  const particle &p = game_state.particles[1];
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 200);
  EXPECT_EQ(p.colour, 3);
  // Particle 1 uses draws 6 to 11: values[9] gives its spin scaled to -14 to 14, values[10] a life
  // of 40 to 69, and values[11] makes it a sparkle one time in three.
  EXPECT_EQ(p.life, values[10] % 30 + 40);
  EXPECT_EQ(p.sparkle, values[11] % 3 == 0 ? 1 : 0);
  EXPECT_EQ(p.spin, static_cast<float>(values[9]) * 0x1p-31f * 28.0f - 14.0f);

  for (particle &q : game_state.particles)
    q.life = 1;
  // Only record 7 has life 0 and so is free; of the three particles asked for, just one is made,
  // taking six draws.
  game_state.particles[7].life = 0;
  srand(9);
  spawn_particles(0, 3, 0, 0);
  EXPECT_EQ(rand(), values[6]) << "only the one free record takes a particle";
  EXPECT_GE(game_state.particles[7].life, 40);
}

TEST(Particles, AdvanceWhileLifeLastsWithGravityByKind) {
  fresh_game(0);
  // Particles still move in game over.
  game_state.state = state_game_over;
  particle shard{};
  shard.vx = 2;
  shard.spin = 3;
  shard.life = 40;
  game_state.particles[0] = shard;
  particle sparkle = shard;
  sparkle.sparkle = 1;
  game_state.particles[1] = sparkle;
  game_tick({});
  // x moves by vx before vx is damped by 0.98; a shard gains 0.28 of fall speed per tick, a
  // sparkle 0.08, and the angle turns by spin.
  EXPECT_EQ(game_state.particles[0].x, 2);
  EXPECT_EQ(game_state.particles[0].vx, 2 * 0.98f);
  EXPECT_EQ(game_state.particles[0].vy, 0.28f);
  EXPECT_EQ(game_state.particles[1].vy, 0.08f);
  EXPECT_EQ(game_state.particles[0].angle, 3);
  run_ticks(39);
  EXPECT_EQ(game_state.particles[0].life, 0);
  // 40 ticks of life give 40 turns of 3; at life 0 the particle no longer moves.
  EXPECT_EQ(game_state.particles[0].angle, 120) << "advanced 40 times";
  run_ticks(1);
  EXPECT_EQ(game_state.particles[0].angle, 120);
}

TEST(GameTick, TimersRunDownInEveryStateAndStopAtZero) {
  fresh_game(0);
  // The timers also count down in game over.
  game_state.state = state_game_over;
  game_state.message_ticks = 2;
  game_state.cheer_ticks = 1;
  int ticks = game_state.ticks;
  run_ticks(3);
  EXPECT_EQ(game_state.message_ticks, 0);
  EXPECT_EQ(game_state.cheer_ticks, 0);
  EXPECT_EQ(game_state.state_ticks, 3);
  // message_ticks and cheer_ticks stop at 0 instead of going negative, while state_ticks and ticks
  // keep counting.
  EXPECT_EQ(game_state.ticks, ticks + 3);
}

TEST(GameState, ProgramStartAndFreshDoor) {
  reset_game_state();
  EXPECT_EQ(game_state.message_id, -1);
  EXPECT_EQ(game_state.state, state_ready);
  fresh_game(0);
  EXPECT_EQ(count_baubles(), 0);
  game_state.playfield[4][4] = 6;
  game_state.playfield[12][0] = 0;
  // count_baubles counts every non-empty cell, colours 0 and 6 included.
  EXPECT_EQ(count_baubles(), 2);
}

} // namespace
