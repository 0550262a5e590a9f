// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings of the test run and the title-picture mode.
#include "recording.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

#include "audio.h"
#include "game.h"
#include "render.h"
#include "shell.h"
#include "test_run.h"

int16_t recorded_sound[recording_capacity];
int recorded_count = 0;

static SDL_Surface *surface = nullptr;
static SDL_Renderer *renderer = nullptr;
static int snapshot_interval = 0;

// Made once per process; a second recording draws into the same surface.
static void make_offscreen_renderer() {
  if (renderer) return;
  SDL_Init(0);
  surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer = SDL_CreateSoftwareRenderer(surface);
  create_textures(renderer);
}

static void save_surface(const char *path) {
  if (!surface) return;
  // SDL_RWFromFile fails for a missing directory; SDL_SaveBMP_RW then skips.
  SDL_SaveBMP_RW(surface, SDL_RWFromFile(path, "wb"), 1);
}

static const char *output_dir() { return options.output_dir ? options.output_dir : "."; }

void prepare_recording() {
  make_offscreen_renderer();
  recorded_count = 0;
}

static bool snapshot_wanted(int i) {
  if (i >= 0 && i < script_ticks && script_snapshot[i]) return true;
  if (i == test_run_ticks - 1) return true;
  return snapshot_interval != 0 && i % snapshot_interval == 0 &&
         (game_state.state == state_door_done || game_state.state == state_calendar_done);
}

void record_tick(int i) {
  if (recorded_count < recording_capacity) {
    audio_render(recorded_sound + recorded_count, samples_per_tick);
    recorded_count += samples_per_tick;
  }
  if (i == 0) {
    const char *every = getenv("FESTER_HVER");
    snapshot_interval = every ? atoi(every) : 0;
  }
  if (!renderer || !snapshot_wanted(i)) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  draw_game_screen();
  SDL_RenderPresent(renderer);
  char path[1100];
  snprintf(path, sizeof path, "%s/f%05d.bmp", output_dir(), i);
  save_surface(path);
}

void write_sound() {
  char path[1100];
  snprintf(path, sizeof path, "%s/lyd.raw", output_dir());
  FILE *file = fopen(path, "wb");
  if (!file) return;
  // Samples are written as the machine holds them: little-endian on every
  // platform the game ships for.
  fwrite(recorded_sound, sizeof(int16_t), recorded_count, file);
  fclose(file);
}

int run_title_pictures(const char *path) {
  make_offscreen_renderer();
  srand(3);
  game_state.ticks += 240;
  char second[1100];
  snprintf(second, sizeof second, "%s.2.bmp", path);
  screen_ticks = 31;
  draw_title_screen();
  SDL_RenderPresent(renderer);
  save_surface(path);
  screen_ticks = 451;
  draw_title_screen();
  SDL_RenderPresent(renderer);
  save_surface(second);
  return 0;
}
