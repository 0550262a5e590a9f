// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing of the real main-loop pass with vertical sync off: passes
// (frames drawn) and ticks per wall-clock second and the process's CPU time
// per second, first with passes back to back, then with the desktop loop's
// frame cap; last, the ticks run in the pass after a stall.  A measurement
// printed for a person to read, not a pass/fail check.
//
//   interactive_pacing [seconds] [stall_ms]      (defaults 10 and 2000)
//
// Needs a display (run it under Xvfb, or with SDL_VIDEODRIVER=dummy).
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "audio.h"
#include "desktop.h"
#include "interactive.h"
#include "languages.h"
#include "render.h"
#include "shell.h"
#include "window_title.h"

static double cpu_seconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

struct pacing {
  int passes, ticks;
  double elapsed, cpu;
};

static double since(Uint64 start) {
  return (double)(SDL_GetPerformanceCounter() - start) / (double)SDL_GetPerformanceFrequency();
}

// The main loop for a while, with or without the desktop driver's frame cap.
static pacing measure(double seconds, int capped) {
  loop = loop_record{};
  loop.last_counter = SDL_GetPerformanceCounter();
  Uint64 start = loop.last_counter, frame_start = start;
  double cpu_start = cpu_seconds();
  int ticks_at_start = screen_ticks, passes = 0;
  while (since(start) < seconds) {
    run_pass();
    if (capped) frame_start = cap_frame(frame_start, frame_interval(main_window));
    passes++;
  }
  // Up to the clock reading the last ticks came from.
  double elapsed = (double)(loop.last_counter - start) / (double)SDL_GetPerformanceFrequency();
  return {passes, screen_ticks - ticks_at_start, elapsed, cpu_seconds() - cpu_start};
}

static void report(const char *what, const pacing &p) {
  printf("%-9s %8.1f frames/s  %6.2f ticks/s (%+.2f %% from 60)  CPU %4.0f ms per s\n", what,
         p.passes / p.elapsed, p.ticks / p.elapsed, (p.ticks / p.elapsed / 60.0 - 1.0) * 100.0,
         p.cpu / p.elapsed * 1000.0);
}

int main(int argc, char **argv) {
  double seconds = argc > 1 ? atof(argv[1]) : 10.0;
  int stall_ms = argc > 2 ? atoi(argv[2]) : 2000;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  set_language(english_language);
  main_window = SDL_CreateWindow("pacing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 736, 0);
  main_renderer = main_window ? SDL_CreateRenderer(main_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!main_renderer) main_renderer = SDL_CreateRenderer(main_window, -1, 0);
  if (!main_window || !main_renderer) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetVSync(main_renderer, 0);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(main_renderer, &info);
  SDL_RenderSetLogicalSize(main_renderer, 1000, 736);
  create_textures(main_renderer);
  build_title_line();
  screen = screen_title;

  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(main_window), &mode);
  printf("video %s, renderer %s, vsync %s, display refresh %d Hz (frame cap at %.2f frames/s), %.0f s each\n",
         SDL_GetCurrentVideoDriver(), info.name, info.flags & SDL_RENDERER_PRESENTVSYNC ? "on" : "off",
         mode.refresh_rate, 1.0 / frame_interval(main_window), seconds);
  pacing uncapped = measure(seconds, 0);
  report("uncapped", uncapped);
  pacing capped = measure(seconds, 1);
  report("capped", capped);
  printf("the cap saves %.0f ms of CPU time per second (%.0f %%)\n",
         (uncapped.cpu / uncapped.elapsed - capped.cpu / capped.elapsed) * 1000.0,
         (1.0 - (capped.cpu / capped.elapsed) / (uncapped.cpu / uncapped.elapsed)) * 100.0);

  SDL_Delay((Uint32)stall_ms);
  int before = screen_ticks;
  run_pass();
  printf("after a %d ms stall the next pass ran %d ticks\n", stall_ms, screen_ticks - before);
  SDL_Quit();
  return 0;
}
