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
  if (options.language)
    select_language(options.language);
  else if (load_settings(code))
    select_language(code);
  else
    select_language(nullptr);
}

int main(int argc, char **argv) {
  reset_options();
  if (!parse_options(argc, argv)) {
    print_usage(argc > 0 && argv[0] ? argv[0] : "snovari");
    return 0;
  }
  // Every mode but the sound test shows pictures: their decoding overlaps
  // the rest of start-up.
  if (options.test_ticks != 0 || !getenv("JULEN_LYDPROEVE")) begin_texture_decoding();
  srand((unsigned)time(nullptr));
  set_default_high_scores();
  load_data_files();
  choose_language();

  if (options.test_ticks != 0) return run_test(options.test_ticks);
  if (const char *path = getenv("JULEN_LYDPROEVE")) return run_sound_test(path);
  if (options.title_picture_path) return run_title_pictures(options.title_picture_path);
  return run_interactive();
}
