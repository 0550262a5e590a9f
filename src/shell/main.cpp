// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point: command line, start-up and the choice of the run mode.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "interactive.h"
#include "languages.h"
#include "recording.h"
#include "render.h"
#include "shell.h"
#include "sound_test.h"
#include "test_run.h"

static void load_data_files() {
  const char *home = getenv("HOME");
  if (!build_data_paths(home)) return;
  create_data_dir(home);
  load_high_scores();
}

static void choose_language() {
  char code[16];
  int remembered = load_settings(code, &music_on);
  if (remembered) snprintf(settings_language, sizeof settings_language, "%s", code);
  if (options.language)
    select_language(options.language);
  else if (remembered)
    select_language(code);
  else
    select_language(nullptr);
}

enum run_mode { test_run_mode, sound_test_mode, title_pictures_mode, interactive_mode };

// First match wins.
static run_mode chosen_mode() {
  if (options.test_ticks != 0) return test_run_mode;
  if (getenv("JULEN_LYDPROEVE")) return sound_test_mode;
  if (options.title_picture_path) return title_pictures_mode;
  return interactive_mode;
}

int main(int argc, char **argv) {
  reset_options();
  if (!parse_options(argc, argv)) {
    print_usage(argc > 0 && argv[0] ? argv[0] : "snovari");
    return 0;
  }
  run_mode mode = chosen_mode();
  // The headless picture modes start SDL without video, so SDL's own blocks
  // (the software textures) can come from the image allocator too; with a
  // window, SDL hands memory to and from the system libraries, which must
  // keep the C library's allocator.
  if (mode == test_run_mode || mode == title_pictures_mode) use_image_memory_for_sdl();
  // Every mode but the sound test shows pictures: their decoding overlaps
  // the rest of start-up.
  if (mode != sound_test_mode) begin_texture_decoding();
  srand((unsigned)time(nullptr));
  set_default_high_scores();
  load_data_files();
  choose_language();

  switch (mode) {
  case test_run_mode:
    return run_test(options.test_ticks);
  case sound_test_mode:
    return run_sound_test(getenv("JULEN_LYDPROEVE"));
  case title_pictures_mode:
    return run_title_pictures(options.title_picture_path);
  default:
    return run_interactive();
  }
}
