// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test-run scripts of any content: reading never fails, and whatever is
// read keeps the tables consistent (a snapshot only on a named tick).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "test_run.h"

// Run for all 200 000 ticks on every input: kept out of the coverage and
// comparison tracing, which would otherwise cost most of the time.
__attribute__((no_sanitize("coverage", "address"))) static bool tables_consistent() {
  for (int t = 0; t < script_ticks; t++)
    if (script_snapshot[t] > script_present[t] || script_present[t] > 1 ||
        (!script_present[t] && script_buttons[t]))
      return false;
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clear_script();
  FILE *file = fmemopen(const_cast<uint8_t *>(data), size, "r");
  if (size == 0 || !file) return 0;
  read_script_stream(file);
  std::fclose(file);
  if (!tables_consistent()) std::abort();
  return 0;
}
