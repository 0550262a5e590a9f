// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// This function is null-tolerant and matches lowercase "ru" only.
bool begins_with_ru(const char *s) { return s && s[0] == 'r' && s[1] == 'u'; }

// First matching ':'-separated part of an environment variable, or -1.
int match_environment(const char *variable) {
  // The value is copied, truncated to 127 bytes, and split at ':' in place. Empty parts are
  // skipped. "xx:nn_NO" gives the row of "nb".
  const char *value = std::getenv(variable);
  if (!value) return -1;
  char copy[128];
  std::strncpy(copy, value, sizeof copy - 1);
  copy[sizeof copy - 1] = '\0';
  char *part = copy;
  while (part) {
    char *colon = std::strchr(part, ':');
    if (colon) *colon = '\0';
    if (*part) {
      int i = match_language(part);
      if (i >= 0) return i;
    }
    part = colon ? colon + 1 : nullptr;
  }
  return -1;
}

} // namespace

void select_language_from(const char *requested, const SDL_Locale *locales) {
  // Priority order: an explicit request, then the platform locales in order, then LANGUAGE,
  // LC_ALL, LC_MESSAGES and LANG, then English. Matching "ru" sets the flag, so it is cleared
  // after that first match.
  int explicit_choice = match_language(requested);
  // A requested "ru" only says which language to show, not where the player lives.
  set_russian_locale_detected(0);
  if (explicit_choice >= 0) {
    // With an explicit choice, the flag comes only from LANG, LANGUAGE or any preferred locale
    // starting with "ru".
    int russian = begins_with_ru(std::getenv("LANG")) || begins_with_ru(std::getenv("LANGUAGE"));
    for (const SDL_Locale *l = locales; l && l->language; ++l)
      if (begins_with_ru(l->language)) russian = 1;
    set_russian_locale_detected(russian);
    set_language(explicit_choice);
    return;
  }
  if (locales) {
    // The list ends at an entry whose language is null.
    for (const SDL_Locale *l = locales; l->language; ++l) {
      int i = match_language(l->language);
      if (i >= 0) {
        set_language(i);
        return;
      }
    }
  }
  for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    int i = match_environment(variable);
    if (i >= 0) {
      set_language(i);
      return;
    }
  }
  set_language(match_language("en"));
}

void select_language(const char *requested) {
  SDL_Locale *locales = SDL_GetPreferredLocales();
  select_language_from(requested, locales);
  // The list from SDL is freed after the choice; select_language_from keeps no pointer into it.
  SDL_free(locales);
}
