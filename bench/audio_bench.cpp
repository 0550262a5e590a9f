// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesizer speed with every voice busy: four music voices of tune 1 and
// six effects, refilled whenever one ends.
#include <benchmark/benchmark.h>

#include "audio.h"

static void keep_effects_busy() {
  for (const effect_voice &slot : effect_voices) {
    if (slot.effect == nullptr) play_effect(12); // the longest effect
  }
}

static void bm_audio_render_all_voices(benchmark::State &state) {
  const int block = (int)state.range(0);
  static int16_t out[4096];
  play_music(1);
  keep_effects_busy();
  for (auto _ : state) {
    keep_effects_busy();
    audio_render(out, block);
    benchmark::DoNotOptimize(out[block - 1]);
  }
  // How many seconds of sound one second of one core renders.
  state.counters["realtime_x"] =
      benchmark::Counter((double)state.iterations() * block / sample_rate, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(bm_audio_render_all_voices)->Arg(1024)->Arg(800);

BENCHMARK_MAIN();
