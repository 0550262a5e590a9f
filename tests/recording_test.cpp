// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings of the test run and the title-picture mode, written into a
// temporary directory and read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game.h"
#include "recording.h"
#include "shell.h"
#include "test_run.h"

namespace fs = std::filesystem;

// Each test gets its own directory under the system temporary folder, named by process id and test
// name, and any earlier copy is removed first so files left from an earlier run cannot satisfy the
// fs::exists checks.
static fs::path fresh_dir(const char *name) {
  fs::path dir = fs::temp_directory_path() / ("snovari_recording_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// True only when the file loads as a BMP of exactly 1000 × 736; a missing or unreadable file gives
// false, and the surface is freed before returning.
static bool is_canvas_bmp(const fs::path &path) {
  SDL_Surface *s = SDL_LoadBMP(path.c_str());
  bool ok = s && s->w == 1000 && s->h == 736;
  if (s) SDL_FreeSurface(s);
  return ok;
}

// options.output_dir holds only the c_str pointer, so the string it points into must outlive start
// and any later write_sound; a static keeps it alive.
static std::string dir_text;

// Options and tick count are set before the script, game state and door are reset, and
// prepare_recording comes last, so the recording is prepared with the directory and tick count
// already in place.
static void start(const fs::path &dir, int ticks) {
  reset_options();
  dir_text = dir.string();
  options.output_dir = dir_text.c_str();
  test_run_ticks = ticks;
  clear_script();
  reset_game_state();
  start_door(0);
  prepare_recording();
}

TEST(Recording, SnapshotsOnMarkedTicksAndTheLastOne) {
  fs::path dir = fresh_dir("marks");
  // With the variable unset, pictures appear only on ticks marked in script_snapshot (tick 1) and
  // on the last of the 5 ticks (tick 4).
  unsetenv("FESTER_HVER");
  start(dir, 5);
  script_snapshot[1] = 1;
  for (int i = 0; i < 5; i++)
    record_tick(i);
  EXPECT_FALSE(fs::exists(dir / "f00000.bmp"));
  EXPECT_TRUE(is_canvas_bmp(dir / "f00001.bmp"));
  EXPECT_FALSE(fs::exists(dir / "f00002.bmp"));
  EXPECT_TRUE(is_canvas_bmp(dir / "f00004.bmp"));
  write_sound();
  // Five ticks of 800 values at 2 bytes each: 5 × 800 × 2 = 8000 bytes.
  EXPECT_EQ(fs::file_size(dir / "lyd.raw"), 5u * 800 * 2);
  fs::remove_all(dir);
}

TEST(Recording, IntervalPicturesOnlyWhileADoorFinishesOrTheCalendarEnds) {
  fs::path dir = fresh_dir("interval");
  // With 60, ticks 0, 120 and 240 give pictures in qualifying states; 121 is off the step even in
  // state_door_done, and 60, 180 and 300 are on it but in states that give none.
  setenv("FESTER_HVER", "60", 1);
  start(dir, 1000);
  struct {
    int tick, state;
    bool wanted;
  } cases[] = {{0, state_door_done, true},    {60, state_playing, false},    {120, state_door_done, true},
               {121, state_door_done, false}, {180, state_game_over, false}, {240, state_calendar_done, true},
               {300, state_ready, false}};
  for (auto c : cases) {
    game_state.state = c.state;
    record_tick(c.tick);
    char name[16];
    snprintf(name, sizeof name, "f%05d.bmp", c.tick);
    EXPECT_EQ(fs::exists(dir / name), c.wanted) << c.tick;
  }
  unsetenv("FESTER_HVER");
  fs::remove_all(dir);
}

TEST(Recording, SoundStopsAfter7200TicksAndAMissingDirectoryWritesNothing) {
  fs::path dir = fresh_dir("long");
  // The output directory does not exist, so write_sound must neither create it nor write lyd.raw.
  start(dir / "absent", 7300);
  for (int i = 0; i < 7300; i++)
    record_tick(i);
  // 7200 ticks × 800 = 5,760,000; the last 100 of the 7300 ticks add nothing.
  EXPECT_EQ(recorded_count, 5760000);
  write_sound();
  EXPECT_FALSE(fs::exists(dir / "absent"));

  // Pointing output_dir at the existing directory writes the samples already kept: 5,760,000 × 2
  // bytes.
  dir_text = dir.string();
  options.output_dir = dir_text.c_str();
  write_sound();
  EXPECT_EQ(fs::file_size(dir / "lyd.raw"), 5760000u * 2);
  fs::remove_all(dir);
}

TEST(Recording, TitlePicturesWriteBothPagesAndMoveTheSnowOn) {
  fs::path dir = fresh_dir("title");
  std::string file = (dir / "titel.bmp").string();
  int ticks = game_state.ticks;
  EXPECT_EQ(run_title_pictures(file.c_str()), 0);
  // One call advances the game by 240 ticks and writes two canvas-sized files, the name given and
  // that name with .2.bmp appended.
  EXPECT_EQ(game_state.ticks, ticks + 240);
  EXPECT_TRUE(is_canvas_bmp(file));
  EXPECT_TRUE(is_canvas_bmp(file + ".2.bmp"));
  fs::remove_all(dir);
}

// Reads the whole file in 64 KiB chunks; a file that cannot be opened gives an empty string.
static std::string file_bytes(const fs::path &path) {
  std::string bytes;
  if (FILE *f = fopen(path.c_str(), "rb")) {
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
      bytes.append(chunk, n);
    fclose(f);
  }
  return bytes;
}

// Built in memory, the file is byte for byte what SDL's writer makes straight
// to a file, repeatedly (the stream is reused) and for a smaller picture too.
TEST(Recording, PicturesSavedFromMemoryMatchSdlsOwnFiles) {
  fs::path dir = fresh_dir("bmp");
  for (int size : {1000, 37}) {
    // Height is size × 736 / 1000 in integer arithmetic: 1000 gives 736, 37 gives 27.
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, size, size * 736 / 1000, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 2; round++) {
      auto *pixels = static_cast<uint32_t *>(s->pixels);
      for (int i = 0; i < s->w * s->h; i++)
        pixels[i] = (uint32_t)(i * 2654435761u + round);
      std::string ours = (dir / "ours.bmp").string(), sdl = (dir / "sdl.bmp").string();
      ASSERT_EQ(save_bmp(s, ours.c_str()), 0);
      ASSERT_EQ(SDL_SaveBMP(s, sdl.c_str()), 0);
      std::string expected = file_bytes(sdl);
      EXPECT_GT(expected.size(), 1000u);
      EXPECT_TRUE(file_bytes(ours) == expected) << size << " round " << round;
    }
    SDL_FreeSurface(s);
  }
  // A null surface and a path inside a missing directory both return -1.
  EXPECT_EQ(save_bmp(nullptr, (dir / "none.bmp").c_str()), -1);
  SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_EQ(save_bmp(s, (dir / "absent" / "x.bmp").c_str()), -1);
  SDL_FreeSurface(s);
  fs::remove_all(dir);
}
