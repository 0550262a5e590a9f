// Entry point: command line, start-up and the choice of the run mode.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "languages.h"
#include "shell.h"

#if __has_include("test_run.h")
#include "test_run.h"
#define HAVE_TEST_RUN 1
#endif
#if __has_include("sound_test.h")
#include "sound_test.h"
#define HAVE_SOUND_TEST 1
#endif
#if __has_include("recording.h")
#include "recording.h"
#define HAVE_TITLE_PICTURES 1
#endif
#if __has_include("interactive.h")
// Its header and test_run.h both name the button bits, so only the entry is
// declared here.
int run_interactive();
#define HAVE_INTERACTIVE 1
#endif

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
  srand((unsigned)time(nullptr));
  set_default_high_scores();
  load_data_files();
  choose_language();

#ifdef HAVE_TEST_RUN
  if (options.test_ticks != 0) return run_test(options.test_ticks);
#endif
#ifdef HAVE_SOUND_TEST
  if (const char *path = getenv("JULEN_LYDPROEVE")) return run_sound_test(path);
#endif
#ifdef HAVE_TITLE_PICTURES
  if (options.title_picture_path) return run_title_pictures(options.title_picture_path);
#endif
#ifdef HAVE_INTERACTIVE
  return run_interactive();
#else
  print_usage(argv[0]);
  return 0;
#endif
}
