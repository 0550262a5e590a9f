// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <cstring>

namespace {

bool is_delimiter(char c) { return c == '-' || c == '.' || c == '@' || c == '_'; }

} // namespace

int match_language(const char *name) {
  if (!name || !name[0]) return -1;
  char key[8] = {};
  int length = 0;
  while (length < 3 && name[length] && !is_delimiter(name[length])) {
    key[length] = static_cast<char>(name[length] | 0x20);
    ++length;
  }
  if (length == 2) {
    // name[2] is not NUL here only if the key stopped at a delimiter, so the
    // fourth and fifth bytes are read only while the name lasts.
    if (std::strcmp(key, "pt") == 0 && (name[2] == '_' || name[2] == '-') &&
        (name[3] == 'B' || name[3] == 'b') && (name[4] == 'R' || name[4] == 'r'))
      std::strcpy(key, "pt_BR");
    if (std::strcmp(key, "no") == 0 || std::strcmp(key, "nn") == 0) std::strcpy(key, "nb");
    if (std::strcmp(key, "kl") == 0 || std::strcmp(key, "fo") == 0) std::strcpy(key, "da");
    if (std::strcmp(key, "ru") == 0) {
      std::strcpy(key, "uk");
      set_russian_locale_detected(1);
    }
    if (std::strcmp(key, "iw") == 0) std::strcpy(key, "he");
    if (std::strcmp(key, "in") == 0) std::strcpy(key, "id");
  }
  for (int i = 0; i < language_count; ++i)
    if (std::strcmp(key, language_code(i)) == 0) return i;
  return -1;
}
