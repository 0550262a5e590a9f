// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End of a game: qualification for the high-score table and the name entry.

#include <stdio.h>
#include <string.h>

#include "audio.h"
#include "interactive.h"
#include "shell.h"

int entry_ticks;

static const char *const default_name = "Pondo";

int qualifying_place(int score) {
  for (int i = 0; i < high_score_count; i++)
    if (high_scores[i].score < score) return i;
  return -1;
}

void check_game_end(int confirm) {
  int state = game_state.state, t = game_state.state_ticks;
  bool over = (state == state_game_over && t >= 201) || (state == state_calendar_done && t >= 1201);
  bool skipped =
      confirm && ((state == state_game_over && t >= 31) || (state == state_calendar_done && t >= 121));
  if (!over && !skipped) return;
  entry_rank = qualifying_place(game_state.score);
  if (entry_rank >= 0) {
    screen = screen_name_entry;
    entry_name[0] = 0;
    entry_ticks = 0;
    picker_reset();
    note_keys_held_from_play();
    SDL_StartTextInput();
  } else {
    screen = screen_title;
    screen_ticks = 0;
    if (music_on) play_music(0);
  }
}

int name_entry_ready() { return entry_ticks >= entry_guard_ticks; }

void name_entry_tick(int pad_buttons, int confirm) {
  if (entry_ticks < entry_guard_ticks) entry_ticks++;
  int fresh = picker_tick(pad_buttons);
  if (name_entry_ready() && (confirm || (fresh & bit_action))) accept_name();
}

void accept_name() {
  SDL_StopTextInput();
  if (entry_rank < 0 || entry_rank >= high_score_count) {
    // Only reachable if the screen was entered without a place; nothing to store.
    screen = screen_title;
    screen_ticks = 420;
    if (music_on) play_music(0);
    return;
  }
  for (int i = high_score_count - 1; i > entry_rank; i--)
    high_scores[i] = high_scores[i - 1];
  high_score_entry &e = high_scores[entry_rank];
  // A name of spaces alone would be written but never read back (the file's
  // reader skips blanks before the name), losing the entry at the next
  // start: it counts as empty.
  snprintf(e.name, sizeof e.name, "%s", entry_name[strspn(entry_name, " ")] ? entry_name : default_name);
  e.score = game_state.score;
  e.door = game_state.door + 1;
  save_high_score_entry(entry_rank);
  screen = screen_title;
  screen_ticks = 420; // the title opens on its high-score page
  if (music_on) play_music(0);
}
