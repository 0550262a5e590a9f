// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a high-score name: the input is a sequence of text events (a
// length byte, then up to 31 bytes, as SDL sends them) and Backspaces
// (length byte 0xFF).  The name never outgrows its limit, never holds a
// control character, and stays valid UTF-8 when the typed text was; a
// Backspace removes exactly one character from the end.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "interactive.h"
#include "scores.h"

namespace {

// Length of the UTF-8 sequence starting at s, or 0 when it is malformed.
int sequence_length(const unsigned char *s) {
  int n = s[0] < 0x80                   ? 1
          : s[0] >= 0xC2 && s[0] < 0xE0 ? 2
          : s[0] >= 0xE0 && s[0] < 0xF0 ? 3
          : s[0] >= 0xF0 && s[0] < 0xF5 ? 4
                                        : 0;
  for (int i = 1; i < n; i++)
    if ((s[i] & 0xC0) != 0x80) return 0;
  return n;
}

bool valid_utf8(const char *text) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  while (*s) {
    int n = sequence_length(s);
    if (n == 0) return false;
    s += n;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  entry_name[0] = 0;
  bool all_valid = true;
  size_t i = 0;
  while (i < size) {
    uint8_t op = data[i++];
    char before[sizeof entry_name];
    std::memcpy(before, entry_name, sizeof before);
    if (op == 0xFF) {
      erase_name_char();
      size_t was = std::strlen(before), now = std::strlen(entry_name);
      if (std::memcmp(before, entry_name, now) != 0) std::abort(); // not a prefix
      if (was > 0 && all_valid &&
          (now >= was || sequence_length((const unsigned char *)before + now) != (int)(was - now)))
        std::abort();
    } else {
      char text[32] = {};
      size_t n = op % sizeof text;
      if (n > size - i) n = size - i;
      std::memcpy(text, data + i, n);
      i += n;
      all_valid = all_valid && valid_utf8(text);
      type_name_text(text);
    }
    size_t length = std::strlen(entry_name);
    if (length > (size_t)entry_name_limit) std::abort();
    for (size_t k = 0; k < length; k++)
      if ((unsigned char)entry_name[k] < 0x20 || entry_name[k] == 0x7F) std::abort();
    if (all_valid && !valid_utf8(entry_name)) std::abort();
  }
  return 0;
}
