// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser platform: one thread, the main loop driven by animation
// frames, and the data directory kept in IndexedDB (mounted and loaded by
// the page before main runs).
#include "platform.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "interactive.h"
#include "shell.h"

// The rules draw from rand(), and recorded games, summaries and pictures are
// those of the desktop's C library generator: an additive feedback generator
// over 31 words, r[i] = r[i-31] + r[i-3], each output r[i] >> 1.  The web's
// C library has a different rand(), so the platform brings the desktop's.
namespace {
constexpr int rand_words = 31, rand_gap = 3, rand_warm_up = 310;
uint32_t rand_ring[rand_words];
int rand_front = rand_gap, rand_rear = 0;
bool rand_seeded;

uint32_t next_rand() {
  rand_ring[rand_front] += rand_ring[rand_rear];
  uint32_t result = rand_ring[rand_front] >> 1;
  rand_front = (rand_front + 1) % rand_words;
  rand_rear = (rand_rear + 1) % rand_words;
  return result;
}
} // namespace

extern "C" void srand(unsigned seed) {
  int32_t word = seed ? (int32_t)seed : 1;
  rand_ring[0] = (uint32_t)word;
  // 16807 * word mod (2^31 - 1) without overflow (Schrage's method).
  for (int i = 1; i < rand_words; i++) {
    int32_t hi = word / 127773, lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    rand_ring[i] = (uint32_t)word;
  }
  rand_front = rand_gap;
  rand_rear = 0;
  rand_seeded = true;
  for (int i = 0; i < rand_warm_up; i++)
    next_rand();
}

extern "C" int rand() {
  // Without srand the sequence is that of seed 1, as the C standard says.
  if (!rand_seeded) srand(1);
  return (int)next_rand();
}

static int synced_saves;
static int passes;

static void web_pass() {
  run_pass();
  // IndexedDB only learns of a file when told: every save goes out at once.
  if (data_file_saves != synced_saves) {
    synced_saves = data_file_saves;
    EM_ASM(FS.syncfs(
        false, function(error) {
          if (error) console.warn('snovari: could not store the data files', error);
        }););
  }
  if (passes++ == 0) EM_ASM(if (Module['onFirstFrame']) Module['onFirstFrame'](););
}

void drive_main_loop() {
  loop.last_counter = SDL_GetPerformanceCounter();
  // Frame rate 0: the browser's animation frames.  Like the desktop loop the
  // call does not return; the page keeps running the passes.
  emscripten_set_main_loop(web_pass, 0, 1);
}
