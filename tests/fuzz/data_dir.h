// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private data directory for the file harnesses, in memory where the
// system has a RAM disk (saving syncs every file), removed at exit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "scores.h"

inline char fuzz_home[256];

inline void remove_fuzz_home() {
  char command[300];
  snprintf(command, sizeof command, "rm -rf '%s'", fuzz_home);
  if (system(command) != 0) fprintf(stderr, "could not remove %s\n", fuzz_home);
}

// Makes HOME/.local/share/snovari and the data paths once per process.
inline void make_fuzz_home() {
  if (fuzz_home[0]) return;
  const char *base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  snprintf(fuzz_home, sizeof fuzz_home, "%s/snovari_fuzz.XXXXXX", base);
  if (!mkdtemp(fuzz_home) || !build_data_paths(fuzz_home)) abort();
  create_data_dir(fuzz_home);
  atexit(remove_fuzz_home);
}

// The input as the whole content of path.
inline void write_input(const char *path, const uint8_t *data, size_t size) {
  FILE *f = fopen(path, "wb");
  if (!f || fwrite(data, 1, size, f) != size || fclose(f) != 0) abort();
}
