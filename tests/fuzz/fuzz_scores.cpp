// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// High-score files of any content.  Whatever table is read from one is
// saved and read back unchanged; so is the table after a new entry (its
// score and name from the input) is merged into the file under the lock.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data_dir.h"
#include "scores.h"

namespace {

bool same_table(const high_score_entry *a, const high_score_entry *b) {
  for (int i = 0; i < high_score_count; i++)
    if (a[i].score != b[i].score || a[i].door != b[i].door || std::strcmp(a[i].name, b[i].name) != 0)
      return false;
  return true;
}

void read_back(high_score_entry *table) {
  default_high_score_table(table);
  if (!read_high_score_file(high_score_path, table)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  make_fuzz_home();
  write_input(high_score_path, data, size);
  set_default_high_scores();
  load_high_scores();

  high_score_entry again[high_score_count];
  if (!save_high_scores()) std::abort();
  read_back(again);
  if (!same_table(high_scores, again)) std::abort();

  // A new entry: the first bytes as its score, the next ones as its name.
  high_score_entry entry{};
  if (size >= 4) std::memcpy(&entry.score, data, 4);
  size_t name_length = size > 4 ? size - 4 : 0;
  if (name_length > sizeof entry.name - 1) name_length = sizeof entry.name - 1;
  std::memcpy(entry.name, data + (size >= 4 ? 4 : size), name_length);
  for (char &c : entry.name)
    if (c == '\n') c = ' '; // typed names hold no control characters
  entry.door = 1;
  int place = high_score_place(high_scores, entry.score);
  if (place < 0) return 0;
  insert_high_score(high_scores, entry);
  if (!save_high_score_entry(place)) std::abort();
  read_back(again);
  if (!same_table(high_scores, again)) std::abort();
  return 0;
}
