// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language choice from any requested code, locale list and locale
// variables.  The input is NUL-separated fields: the requested code (empty
// for none), LANGUAGE, LC_ALL, LC_MESSAGES and LANG (empty: unset), then
// language and country pairs of the preferred-locale list.  Every string
// is a heap block of its exact size, so any read past its end is caught.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "languages.h"
#include "text.h"

namespace {

constexpr int max_fields = 5 + 2 * 8;
const char *const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
char environment[4][512];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  char *fields[max_fields] = {};
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= size && count < max_fields; i++) {
    if (i < size && data[i] != 0) continue;
    fields[count] = static_cast<char *>(std::malloc(i - start + 1));
    std::memcpy(fields[count], data + start, i - start);
    fields[count][i - start] = 0;
    count++;
    start = i + 1;
  }

  // putenv with buffers of our own: setenv keeps every value it was ever
  // given, which over millions of inputs looks like a leak.
  for (int v = 0; v < 4; v++) {
    const char *value = 1 + v < count ? fields[1 + v] : nullptr;
    unsetenv(variables[v]);
    if (value && value[0]) {
      snprintf(environment[v], sizeof environment[v], "%s=%s", variables[v], value);
      putenv(environment[v]);
    }
  }
  SDL_Locale locales[9] = {};
  int locale_count = 0;
  for (int f = 5; f < count && locale_count < 8; f += 2, locale_count++) {
    locales[locale_count].language = fields[f];
    locales[locale_count].country = f + 1 < count ? fields[f + 1] : nullptr;
  }
  // An empty list ends at once, like SDL's own list with no entries.
  const char *requested = count > 0 && fields[0][0] ? fields[0] : nullptr;

  for (int f = 0; f < count; f++)
    match_language(fields[f]);
  select_language_from(requested, locale_count ? locales : nullptr);
  int chosen = current_language();
  if (chosen < 0 || chosen >= language_count) std::abort();
  int explicit_choice = match_language(requested);
  if (explicit_choice >= 0 && chosen != explicit_choice) std::abort();
  // The choice depends on nothing but its inputs.
  select_language_from(requested, locale_count ? locales : nullptr);
  if (current_language() != chosen) std::abort();

  for (int f = 0; f < count; f++)
    std::free(fields[f]);
  return 0;
}
