// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End of a game: qualification for the high-score table and the name entry.

#include <stdio.h>
#include <string.h>

#include "audio.h"
#include "interactive.h"
#include "shell.h"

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
    SDL_StartTextInput();
  } else {
    screen = screen_title;
    screen_ticks = 0;
    if (music_on) play_music(0);
  }
}

void type_name_text(const char *text) {
  // Control characters (a pasted newline or tab) would break the line-based
  // high-score file, so only the printable part of the text is typed.
  char clean[SDL_TEXTINPUTEVENT_TEXT_SIZE];
  size_t n = 0;
  for (const char *p = text; *p && n + 1 < sizeof clean; p++) {
    unsigned char c = (unsigned char)*p;
    if (c >= 0x20 && c != 0x7F) clean[n++] = *p;
  }
  clean[n] = 0;
  if (n == 0) return;
  size_t have = strlen(entry_name);
  if (have + n > (size_t)entry_name_limit) return; // never split a character
  memcpy(entry_name + have, clean, n + 1);
}

void erase_name_char() {
  int n = (int)strlen(entry_name);
  for (int i = n - 1; i >= 0; i--) {
    unsigned char c = (unsigned char)entry_name[i];
    if (c < 0x80 || c > 0xBF) {
      entry_name[i] = 0;
      return;
    }
  }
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
