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

static fs::path fresh_dir(const char *name) {
  fs::path dir = fs::temp_directory_path() / ("snovari_recording_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

static bool is_canvas_bmp(const fs::path &path) {
  SDL_Surface *s = SDL_LoadBMP(path.c_str());
  bool ok = s && s->w == 1000 && s->h == 736;
  if (s) SDL_FreeSurface(s);
  return ok;
}

static std::string dir_text;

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
  EXPECT_EQ(fs::file_size(dir / "lyd.raw"), 5u * 800 * 2);
  fs::remove_all(dir);
}

TEST(Recording, IntervalPicturesOnlyWhileADoorFinishesOrTheCalendarEnds) {
  fs::path dir = fresh_dir("interval");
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
  start(dir / "absent", 7300);
  for (int i = 0; i < 7300; i++)
    record_tick(i);
  EXPECT_EQ(recorded_count, 5760000);
  write_sound();
  EXPECT_FALSE(fs::exists(dir / "absent"));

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
  EXPECT_EQ(game_state.ticks, ticks + 240);
  EXPECT_TRUE(is_canvas_bmp(file));
  EXPECT_TRUE(is_canvas_bmp(file + ".2.bmp"));
  fs::remove_all(dir);
}
