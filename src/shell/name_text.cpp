// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the typed high-score name, byte-safe for UTF-8: kept apart from the
// rest of the name entry so it can be exercised without a window or input.

#include <string.h>

#include "interactive.h"
#include "shell.h"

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
