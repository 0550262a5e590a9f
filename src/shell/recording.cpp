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
constexpr int output_path_size = 1100;

static const char *output_dir() { return options.output_dir ? options.output_dir : "."; }
static bool told_path_too_long = false;

// The test run's output file path in out; false, and one message per run,
// when it would not fit: a cut path could name some other file.
static bool output_path(char *out, int size, const char *name) {
  int length = snprintf(out, size, "%s/%s", output_dir(), name);
  if (length >= 0 && length < size) return true;
  if (!told_path_too_long)
    fprintf(stderr,
            "Stien er for lang, springer %s/%s over (og alle andre filer i --ud med for lange stier)\n",
            output_dir(), name);
  told_path_too_long = true;
  return false;
}

// Made once per process; a second recording draws into the same surface.
static void make_offscreen_renderer() {
  if (renderer) return;
  SDL_Init(0);
  surface = SDL_CreateRGBSurfaceWithFormat(0, picture_width, picture_height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer = SDL_CreateSoftwareRenderer(surface);
  create_textures(renderer);
}

// SDL's BMP writer sends a picture row by row, some 740 writes to a file;
// into memory they are copies, and the file gets the picture in one write.
static uint8_t bmp_buffer[bmp_capacity];
static SDL_RWops *bmp_stream = nullptr;

int save_bmp(SDL_Surface *picture, const char *path) {
  if (!bmp_stream) bmp_stream = SDL_RWFromMem(bmp_buffer, sizeof bmp_buffer);
  if (!picture || !bmp_stream) return -1;
  SDL_RWseek(bmp_stream, 0, RW_SEEK_SET);
  if (SDL_SaveBMP_RW(picture, bmp_stream, 0) != 0) return -1;
  Sint64 size = SDL_RWtell(bmp_stream);
  // Fails for a missing directory: the picture is skipped.
  SDL_RWops *file = SDL_RWFromFile(path, "wb");
  if (!file) return -1;
  bool written = size > 0 && SDL_RWwrite(file, bmp_buffer, (size_t)size, 1) == 1;
  return SDL_RWclose(file) == 0 && written ? 0 : -1;
}

static void save_surface(const char *path) { save_bmp(surface, path); }

void prepare_recording() {
  make_offscreen_renderer();
  recorded_count = 0;
  told_path_too_long = false;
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
  char name[32], path[output_path_size];
  snprintf(name, sizeof name, "f%05d.bmp", i);
  if (output_path(path, sizeof path, name)) save_surface(path);
}

void write_sound() {
  char path[output_path_size];
  if (!output_path(path, sizeof path, "lyd.raw")) return;
  FILE *file = fopen(path, "wb");
  if (!file) return;
  // Samples are written as the machine holds them: little-endian on every
  // platform the game ships for.
  fwrite(recorded_sound, sizeof(int16_t), recorded_count, file);
  fclose(file);
}

int run_title_pictures(const char *path) {
  char second[output_path_size];
  int length = snprintf(second, sizeof second, "%s.2.bmp", path);
  if (length < 0 || length >= (int)sizeof second) {
    // Cut short, the second name could be the first one.
    fprintf(stderr, "Stien til --titelbillede er for lang: %s\n", path);
    return 1;
  }
  make_offscreen_renderer();
  srand(3);
  game_state.ticks += 240;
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
