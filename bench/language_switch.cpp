// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame times of the real main-loop pass while the player presses L again
// and again on the title screen: the worst pass with a press, the worst
// without, and the median.  A measurement printed for a person to read.
//
//   language_switch [presses] [passes_between] [sync]   (defaults 64 and 6)
//
// Needs a display (run it under Xvfb, or with SDL_VIDEODRIVER=dummy).  The
// settings are saved under a temporary HOME, as a player's would be.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interactive.h"
#include "languages.h"
#include "render.h"
#include "shell.h"
#include "text.h"
#include "window_title.h"

static void press_l() {
  SDL_Event e{};
  e.type = e.key.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_l;
  SDL_PushEvent(&e);
}

int main(int argc, char **argv) {
  int presses = argc > 1 ? atoi(argv[1]) : 64;
  int between = argc > 2 ? atoi(argv[2]) : 6;
  // "sync": the language's pictures decoded when first drawn, as the
  // headless modes do.
  bool background = !(argc > 3 && !strcmp(argv[3], "sync"));
  char home[] = "/tmp/snovari-lang-bench-XXXXXX";
  if (!mkdtemp(home) || !build_data_paths(home)) return 1;
  create_data_dir(home);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  set_language(english_language);
  main_window = SDL_CreateWindow("language", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 736, 0);
  main_renderer = SDL_CreateRenderer(main_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!main_renderer) main_renderer = SDL_CreateRenderer(main_window, -1, 0);
  if (!main_window || !main_renderer) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(main_renderer, &info);
  SDL_RenderSetLogicalSize(main_renderer, 1000, 736);
  create_textures(main_renderer);
  decode_language_images_in_background(background);
  build_title_line();
  screen = screen_title;
  loop = loop_record{};
  loop.last_counter = SDL_GetPerformanceCounter();
  double frequency = (double)SDL_GetPerformanceFrequency();

  // Warm up: the first passes make the first atlas and logo.
  for (int i = 0; i < 30; i++)
    run_pass();
  std::vector<double> with_press, without_press, all;
  for (int p = 0; p < presses; p++) {
    for (int i = 0; i < between; i++) {
      if (i == 0) press_l();
      Uint64 start = SDL_GetPerformanceCounter();
      run_pass();
      double ms = (double)(SDL_GetPerformanceCounter() - start) / frequency * 1000.0;
      (i == 0 ? with_press : without_press).push_back(ms);
      all.push_back(ms);
    }
  }
  finish_settings_writes();
  std::sort(all.begin(), all.end());
  auto worst = [](const std::vector<double> &v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
  };
  printf("renderer %s: %d presses of L, %d passes each\n", info.name, presses, between);
  printf("worst pass with a press %.2f ms, worst pass after one %.2f ms, median %.2f ms, 99th percentile "
         "%.2f ms\n",
         worst(with_press), worst(without_press), all[all.size() / 2], all[all.size() * 99 / 100]);
  int over = (int)std::count_if(all.begin(), all.end(), [](double ms) { return ms > 20.0; });
  printf("passes over 20 ms: %d of %zu\n", over, all.size());
  SDL_Quit();
  std::string cmd = std::string("rm -rf ") + home;
  return system(cmd.c_str()) == 0 ? 0 : 1;
}
