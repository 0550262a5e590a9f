// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files of any content.  The language code and music choice read
// from one are saved and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data_dir.h"
#include "scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  make_fuzz_home();
  write_input(settings_path, data, size);
  char code[16] = {};
  int music = 1;
  if (!load_settings(code, &music)) return 0;
  if (std::strlen(code) > 15 || (music != 0 && music != 1)) std::abort();

  if (!write_settings_file(code, music)) std::abort();
  char code_again[16] = {};
  int music_again = -1;
  if (!load_settings(code_again, &music_again)) std::abort();
  if (std::strcmp(code, code_again) != 0 || music != music_again) std::abort();
  return 0;
}
