// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing of the real main-loop pass: ticks per wall-clock second over
// a run, and the ticks run in the pass after a stall.  A measurement printed
// for a person to read, not a pass/fail check.
//
//   interactive_pacing [seconds] [stall_ms]      (defaults 10 and 2000)
//
// Needs a display (run it under Xvfb, or with SDL_VIDEODRIVER=dummy).
#include <stdio.h>
#include <stdlib.h>

#include "audio.h"
#include "interactive.h"
#include "languages.h"
#include "render.h"
#include "shell.h"
#include "window_title.h"

int main(int argc, char **argv) {
  double seconds = argc > 1 ? atof(argv[1]) : 10.0;
  int stall_ms = argc > 2 ? atoi(argv[2]) : 2000;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  set_language(english_language);
  main_window = SDL_CreateWindow("pacing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 736, 0);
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
  build_title_line();
  screen = screen_title;

  loop = loop_record{};
  loop.last_counter = SDL_GetPerformanceCounter();
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 start = loop.last_counter;
  int ticks_at_start = screen_ticks, passes = 0;
  while ((double)(SDL_GetPerformanceCounter() - start) / (double)frequency < seconds) {
    run_pass();
    passes++;
  }
  double elapsed = (double)(SDL_GetPerformanceCounter() - start) / (double)frequency;
  int ticks = screen_ticks - ticks_at_start;
  printf("renderer %s: %d passes, %d ticks in %.3f s = %.2f ticks/s (%+.2f %% from 60)\n", info.name, passes,
         ticks, elapsed, ticks / elapsed, (ticks / elapsed / 60.0 - 1.0) * 100.0);

  SDL_Delay((Uint32)stall_ms);
  int before = screen_ticks;
  run_pass();
  printf("after a %d ms stall the next pass ran %d ticks\n", stall_ms, screen_ticks - before);
  SDL_Quit();
  return 0;
}
