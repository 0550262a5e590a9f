// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"
#include "text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

// Built once and kept for the whole run, so every benchmark draws into the same 1000 by 736
// surface with its textures already created.
SDL_Renderer *software_renderer() {
  static SDL_Renderer *renderer = nullptr;
  if (!renderer) {
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    create_textures(renderer);
  }
  return renderer;
}

// Starts from English and moves only to a strictly larger atlas, so on a tie the earlier index is
// kept.
int language_with_largest_atlas() {
  int best = english_language;
  for (int i = 0; i < language_count; ++i)
    if (language_row(i).atlas_image_size > language_row(best).atlas_image_size) best = i;
  return best;
}

// The first draw after a language change decodes that language's atlas.
void language_change(benchmark::State &state) {
  software_renderer();
  int largest = language_with_largest_atlas();
  // Any language other than the largest will do; index 0 is used unless the largest is 0.
  int other = largest == 0 ? 1 : 0;
  for (auto _ : state) {
    // The switch away and the draw in that language are untimed, so each timed draw is the first
    // one after changing to the largest language.
    state.PauseTiming();
    set_language(other);
    draw_string(21, 100, 100, 0, 0, 0xFFFFFFFF);
    set_language(largest);
    state.ResumeTiming();
    draw_string(21, 100, 100, 0, 0, 0xFFFFFFFF);
  }
  state.SetLabel(std::string(language_code(largest)) + ", " +
                 std::to_string(language_row(largest).atlas_image_size / 1024) + " KiB");
}
BENCHMARK(language_change)->Unit(benchmark::kMillisecond);

void draw_door_counter(benchmark::State &state) {
  software_renderer();
  set_language(english_language);
  for (auto _ : state)
    benchmark::DoNotOptimize(draw_string(22, 100, 100, 0, 0, 0xFFFFFFFF, "7", "25"));
}
BENCHMARK(draw_door_counter)->Unit(benchmark::kMicrosecond);

void measure_number(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(text_width(number_text(123456), 1));
}
BENCHMARK(measure_number);

} // namespace
