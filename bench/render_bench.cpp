// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame costs with the software renderer on one core.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game.h"
#include "languages.h"
#include "recording.h"
#include "render.h"
#include "shell.h"

static SDL_Surface *surface = nullptr;

static void free_textures() {
  for (SDL_Texture *t :
       {render_context.sprite_atlas, render_context.glow_atlas, render_context.title_logo_full,
        render_context.penguin_picture, render_context.small_font_atlas, render_context.large_font_atlas,
        render_context.white_texture})
    if (t) SDL_DestroyTexture(t);
}

static void ensure_renderer() {
  if (surface) return;
  SDL_Init(0);
  select_language("da");
  surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
  create_textures(SDL_CreateSoftwareRenderer(surface));
}

// A full well mid-clearing, a falling column, 400 live particles, a chain
// message and a danger flash: every layer of the game screen at once.
static void busy_game_state() {
  reset_game_state();
  start_door(4);
  game_record &g = game_state;
  g.state = state_playing;
  g.state_ticks = 500;
  g.danger_ticks = 25;
  for (int r = 0; r < well_rows; r++)
    for (int c = 0; c < well_columns; c++) {
      g.playfield[r][c] = (r * 7 + c * 3) % 7;
      g.marks[r][c] = (r + c) % 3 == 0;
    }
  g.play_phase = phase_clearing;
  g.phase_ticks = 5;
  g.message_ticks = 60;
  g.message_id = 29;
  g.chain_shown = 3;
  for (int i = 0; i < max_particles; i++)
    g.particles[i] = particle{100.0f + (i * 37) % 800,
                              80.0f + (i * 53) % 600,
                              0,
                              0,
                              (float)(i * 11),
                              0,
                              10 + i % 50,
                              i % 3 == 0,
                              i % 7};
}

static void clear() {
  SDL_SetRenderDrawColor(render_context.renderer, 0, 0, 0, 255);
  SDL_RenderClear(render_context.renderer);
}

static void BM_game_screen_frame(benchmark::State &state) {
  ensure_renderer();
  busy_game_state();
  for (auto _ : state) {
    clear();
    draw_game_screen();
    SDL_RenderPresent(render_context.renderer);
  }
}
BENCHMARK(BM_game_screen_frame)->Unit(benchmark::kMillisecond);

static void BM_title_screen_frame(benchmark::State &state) {
  ensure_renderer();
  screen_ticks = 450; // high-score page while the next picture fades in
  day_picture(0), day_picture(1);
  for (auto _ : state) {
    clear();
    draw_title_screen();
    SDL_RenderPresent(render_context.renderer);
  }
}
BENCHMARK(BM_title_screen_frame)->Unit(benchmark::kMillisecond);

static void BM_textures_ready(benchmark::State &state) {
  ensure_renderer();
  for (auto _ : state) {
    free_textures();
    create_textures(render_context.renderer);
  }
}
BENCHMARK(BM_textures_ready)->Unit(benchmark::kMillisecond)->Iterations(10);

// A fresh process from its start to the textures being ready: the first
// decode of each image also pays for fresh memory pages.
static int textures_ready_child() {
  // As the program's headless start does it.
  use_image_memory_for_sdl();
  begin_texture_decoding();
  SDL_Init(0);
  SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
  create_textures(SDL_CreateSoftwareRenderer(s));
  return render_context.sprite_atlas && render_context.large_font_atlas ? 0 : 1;
}

extern char **environ;

static void BM_process_start_to_textures(benchmark::State &state) {
  char self[] = "/proc/self/exe", flag[] = "--textures-ready-child";
  char *args[] = {self, flag, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("child failed");
      break;
    }
  }
}
BENCHMARK(BM_process_start_to_textures)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Argument 0: SDL's writer straight to the file, a write per row, as the
// snapshots were saved before; 1: built in memory and written at once, as
// the game saves them now.  Real time, since the writes are the cost.
static void save_snapshot(const benchmark::State &state, const char *path) {
  if (state.range(0) == 0)
    SDL_SaveBMP_RW(surface, SDL_RWFromFile(path, "wb"), 1);
  else
    save_bmp(surface, path);
}

// A whole test-run snapshot: draw, present and save.
static void BM_snapshot(benchmark::State &state) {
  ensure_renderer();
  busy_game_state();
  char path[64];
  snprintf(path, sizeof path, "/tmp/snovari_bench_%d.bmp", (int)getpid());
  for (auto _ : state) {
    clear();
    draw_game_screen();
    SDL_RenderPresent(render_context.renderer);
    save_snapshot(state, path);
  }
  remove(path);
}
BENCHMARK(BM_snapshot)->ArgName("from_memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Saving alone.
static void BM_snapshot_save(benchmark::State &state) {
  ensure_renderer();
  busy_game_state();
  clear();
  draw_game_screen();
  SDL_RenderPresent(render_context.renderer);
  char path[64];
  snprintf(path, sizeof path, "/tmp/snovari_bench_%d.bmp", (int)getpid());
  for (auto _ : state)
    save_snapshot(state, path);
  remove(path);
}
BENCHMARK(BM_snapshot_save)
    ->ArgName("from_memory")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

static void BM_day_picture_miss(benchmark::State &state) {
  ensure_renderer();
  int i = 0;
  for (auto _ : state)
    day_picture(i++); // three slots: every lookup of a new index decodes
}
BENCHMARK(BM_day_picture_miss)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  if (argc > 1 && strcmp(argv[1], "--textures-ready-child") == 0) return textures_ready_child();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
