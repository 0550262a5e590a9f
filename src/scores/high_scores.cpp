// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen state, the high-score table and the name being entered.

#include <cstring>

#include "scores.h"

int screen = screen_title;
int screen_ticks = 0;
int paused = 0;
int music_on = 1;

high_score_entry high_scores[high_score_count];

// -1 means the entry screen has no place to fill.
int entry_rank = -1;
char entry_name[16];

// Sorted from highest score down; high_score_place relies on that order.
static const high_score_entry default_high_scores[high_score_count] = {
    {"Pondo", 20000, 13},      {"Julemanden", 18000, 12}, {"Rudolf", 16000, 11}, {"Nissemor", 14000, 10},
    {"Gårdnissen", 12000, 9},  {"Pebernød", 10000, 8},    {"Klejnen", 8000, 7},  {"Risalamande", 6000, 6},
    {"Julestjernen", 4000, 5}, {"Grankoglen", 2000, 4},
};

void default_high_score_table(high_score_entry *table) {
  memcpy(table, default_high_scores, sizeof default_high_scores);
}

void set_default_high_scores() { default_high_score_table(high_scores); }

// Strictly lower, so a tie goes below the score already there: against the default table, 14000
// gets place 4, under "Nissemor".
int high_score_place(const high_score_entry *table, int32_t score) {
  for (int i = 0; i < high_score_count; i++)
    if (table[i].score < score) return i;
  return -1;
}

int insert_high_score(high_score_entry *table, const high_score_entry &entry) {
  int place = high_score_place(table, entry.score);
  if (place < 0) return -1;
  // Moves entries down from the bottom, so the last one drops out and nothing is overwritten
  // before it is copied.
  for (int i = high_score_count - 1; i > place; i--)
    table[i] = table[i - 1];
  table[place] = entry;
  return place;
}

static int is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void normalize_high_score_name(high_score_entry *entry) {
  // Forces a terminator in case the name fills all 16 bytes.
  entry->name[sizeof entry->name - 1] = 0;
  size_t skip = 0;
  while (is_blank(entry->name[skip]))
    skip++;
  // memmove, because source and destination overlap; the +1 carries the terminator along.
  memmove(entry->name, entry->name + skip, strlen(entry->name + skip) + 1);
  // A name of blanks alone would not read back at all.
  if (!entry->name[0]) memcpy(entry->name, "Pondo", 6);
}
