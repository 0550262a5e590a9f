// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End of a game: qualification for the high-score table and the name entry.

#include <stdio.h>

#include "audio.h"
#include "interactive.h"
#include "shell.h"

int entry_ticks;

int qualifying_place(int score) { return high_score_place(high_scores, score); }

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
  // Only an entry opened with a place has something to store.
  if (entry_rank >= 0 && entry_rank < high_score_count) {
    high_score_entry e{};
    snprintf(e.name, sizeof e.name, "%s", entry_name);
    e.score = game_state.score;
    e.door = game_state.door + 1;
    // Saving stores the name as the file reads it back (no leading blanks,
    // "Pondo" for none).
    save_high_score_entry(insert_high_score(high_scores, e));
  }
  screen = screen_title;
  screen_ticks = 420; // the title opens on its high-score page
  if (music_on) play_music(0);
}
