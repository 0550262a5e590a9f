// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game record, the common first steps of every tick, particles.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game.h"
#include "game_internal.h"

namespace {
// Holds the single game_state and the per-tick entry point. game_tick advances the counters, moves
// live particles and counts down message and cheer timers, then hands the tick to the handler of
// the current state; game over has no handler, so only those shared steps run. Particles live in a
// fixed pool: spawn_particles reuses the first record whose life is spent, and particle_span
// bounds the part of the pool advance_particles scans.
constexpr game_record initial_game_state() {
  game_record g{};
  g.message_id = -1;
  return g;
}
} // namespace

game_record game_state = initial_game_state();

namespace {

// Records at this index and above are known to be dead, so the per-tick
// scan can stop early; spawn_particles raises it, the scan lowers it.
int particle_span = max_particles;

void advance_particles() {
  // Ends one past the last record alive at the start of this pass, shortening the next scan.
  int span = 0;
  for (int i = 0; i < particle_span; i++) {
    particle &p = game_state.particles[i];
    if (p.life <= 0) continue;
    span = i + 1;
    p.life -= 1;
    p.x += p.vx;
    p.y += p.vy;
    p.vx = p.vx * 0.98f;
    // Horizontal speed decays 2% a tick; gravity is 0.08 for sparkles, 0.28 for shards.
    p.vy = p.vy + (p.sparkle ? 0.08f : 0.28f);
    p.angle += p.spin;
  }
  particle_span = span;
}

} // namespace

void reset_particle_span() { particle_span = max_particles; }

float random_unit() { return static_cast<float>(rand()) * 0x1p-31f; }

void reset_game_state() {
  game_state = initial_game_state();
  // The pool was wiped, so the span goes back to the whole pool.
  reset_particle_span();
}

void spawn_particles(int colour, int n, float x, float y) {
  for (int i = 0; i < n; i++) {
    particle *p = nullptr;
    // Each particle searches from the start; with no free record it is skipped.
    for (int k = 0; k < max_particles; k++) {
      if (game_state.particles[k].life <= 0) {
        p = &game_state.particles[k];
        // Keeps the new record inside the span so the next scan moves it.
        if (k >= particle_span) particle_span = k + 1;
        break;
      }
    }
    if (!p) continue;
    float a = random_unit() * 6.283f;
    float s = random_unit() * 5.0f + 1.5f;
    p->x = x;
    p->y = y;
    p->vx = std::cos(a) * s;
    // Random direction at speed 1.5 to 6.5 plus an upward kick of 2.5, since y grows downward.
    p->vy = std::sin(a) * s - 2.5f;
    p->angle = random_unit() * 360.0f;
    p->spin = random_unit() * 28.0f - 14.0f;
    // Lives 40 to 69 ticks; one in three is a sparkle.
    p->life = rand() % 30 + 40;
    p->sparkle = rand() % 3 == 0 ? 1 : 0;
    p->colour = colour;
  }
}

int count_baubles() {
  int n = 0;
  for (auto &row : game_state.playfield)
    for (int cell : row)
      if (cell != empty_cell) n++;
  return n;
}

void game_tick(const input_frame &input) {
  game_state.state_ticks += 1;
  game_state.ticks += 1;
  advance_particles();
  if (game_state.message_ticks > 0) game_state.message_ticks -= 1;
  if (game_state.cheer_ticks > 0) game_state.cheer_ticks -= 1;
  switch (game_state.state) {
  case state_ready:
    ready_tick(input);
    break;
  case state_playing:
    playing_tick(input);
    break;
  case state_door_done:
    door_done_tick(input);
    break;
  case state_calendar_done:
    calendar_tick();
    break;
  default:
    break;
  }
}
