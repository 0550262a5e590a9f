// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include "assets.h"

#include <cstdio>
#include <cstring>

namespace {

struct language_info {
  const char *code;
  int right_to_left;
};

// The index is the language's number everywhere; the settings file stores the code.
const language_info language_info_table[language_count] = {
    {"da", 0}, {"sv", 0}, {"nb", 0}, {"fi", 0}, {"is", 0},    {"en", 0}, {"de", 0}, {"nl", 0},
    {"fr", 0}, {"it", 0}, {"es", 0}, {"pt", 0}, {"pt_BR", 0}, {"pl", 0}, {"cs", 0}, {"hu", 0},
    {"ro", 0}, {"el", 0}, {"tr", 0}, {"uk", 0}, {"he", 1},    {"ar", 1}, {"fa", 1}, {"ur", 1},
    {"hi", 0}, {"bn", 0}, {"th", 0}, {"vi", 0}, {"id", 0},    {"ko", 0}, {"ja", 0}, {"zh", 0},
};

language_record language_table[language_count];
// One pointer per string_id plus a terminating null, filled by split_texts.
const char *language_strings[language_count][string_count + 1];
// The embedded texts are read-only, so each is split into lines here.
char text_pool[1 << 17];
// A bump allocator into text_pool that is never rewound. This only works because
// fill_language_table runs once, guarded by table_ready.
int text_pool_used = 0;
bool table_ready = false;

int current_language_index = english_language;
int russian_locale_flag = 0;

const unsigned char *lang_asset(const char *code, const char *suffix, int *length) {
  char name[64];
  // The asset name is "lang/<code>.<suffix>". snprintf truncates anything past 63 bytes.
  std::snprintf(name, sizeof name, "lang/%s.%s", code, suffix);
  return asset_bytes(name, length);
}

// One line per string_id; a missing file or line leaves "".
void split_texts(const char *text, int length, const char **out) {
  // Every entry is set to "" first, so a missing file, a short file or a full pool leaves the
  // remaining ids empty rather than unset.
  for (int id = 0; id < string_count; ++id)
    out[id] = "";
  out[string_count] = nullptr;
  if (!text) return;
  int pos = 0;
  // Lines are split on '\n' and one trailing '\r' is dropped, so "A\r\nB" yields "A" and "B".
  // Lines beyond string_count are ignored.
  for (int id = 0; id < string_count && pos < length; ++id) {
    int end = pos;
    while (end < length && text[end] != '\n')
      ++end;
    int line_length = end - pos;
    if (line_length > 0 && text[end - 1] == '\r') --line_length;
    // Once the pool cannot hold this line and its NUL, splitting stops and the remaining ids keep
    // "".
    if (text_pool_used + line_length + 1 > static_cast<int>(sizeof text_pool)) return;
    char *line = text_pool + text_pool_used;
    std::memcpy(line, text + pos, line_length);
    line[line_length] = '\0';
    text_pool_used += line_length + 1;
    out[id] = line;
    pos = end + 1;
  }
}

void fill_language_table() {
  for (int i = 0; i < language_count; ++i) {
    language_record &row = language_table[i];
    const char *code = language_info_table[i].code;
    row.code = code;
    row.right_to_left = language_info_table[i].right_to_left;
    // length is reused: each lang_asset call overwrites it with that asset's size.
    int length = 0;
    row.atlas_image = lang_asset(code, "atlas.png", &length);
    row.atlas_image_size = length;
    row.logo_image = lang_asset(code, "logo.png", &length);
    row.logo_image_size = length;
    // Every embedded file starts 16-byte aligned, so the tables can be read in place.
    row.piece_sequences = reinterpret_cast<const int16_t *>(lang_asset(code, "sequences.bin", &length));
    row.string_forms = reinterpret_cast<const uint16_t *>(lang_asset(code, "forms.bin", &length));
    // Fewer than 128 bytes cannot hold 32 pairs of 16-bit forms. A null table makes the string
    // atlas treat every string as having no sequence.
    if (length < 128) row.string_forms = nullptr;
    row.piece_table = reinterpret_cast<const int16_t *>(lang_asset(code, "pieces.bin", &length));
    const char *text = reinterpret_cast<const char *>(lang_asset(code, "txt", &length));
    split_texts(text, length, language_strings[i]);
    row.strings = language_strings[i];
  }
  table_ready = true;
}

} // namespace

// i is not range-checked here; language_text checks it before calling. The first call fills all
// rows at once.
const language_record &language_row(int i) {
  if (!table_ready) fill_language_table();
  return language_table[i];
}

int current_language() { return current_language_index; }

void set_language(int i) {
  // The unsigned cast also rejects negatives, since -1 becomes a huge value. An out-of-range i
  // leaves the current language unchanged.
  if (static_cast<unsigned>(i) < language_count) current_language_index = i;
}

// Unchecked: i must be 0-31.
const char *language_code(int i) { return language_info_table[i].code; }

const char *language_text(int i, int id) {
  if (static_cast<unsigned>(i) >= language_count || static_cast<unsigned>(id) >= string_count) return "";
  return language_row(i).strings[id];
}

const char *current_text(int id) { return language_text(current_language_index, id); }

// The title is string_id 0.
const char *title_text() { return current_text(0); }

int russian_locale_detected() { return russian_locale_flag; }
void set_russian_locale_detected(int flag) { russian_locale_flag = flag; }

namespace {

bool font_safe_code_point(int c) {
  // The accepted set is everything below U+0250, Greek U+0370-U+03FF, Cyrillic U+0400-U+045F,
  // U+0490 and U+0491, U+1EA0-U+1EF9, the en dash and the right single quotation mark.
  return c < 0x250 || (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x45F) || c == 0x490 || c == 0x491 ||
         (c >= 0x1EA0 && c <= 0x1EF9) || c == 0x2013 || c == 0x2019;
}

// This decodes like next_code_point, but a malformed byte rejects the whole text instead of
// reading as '?'.
bool font_safe(const char *text) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  while (*s) {
    int c;
    if (s[0] < 0x80) {
      c = s[0];
      s += 1;
    } else if ((s[0] & 0xE0) == 0xC0 && s[1]) {
      c = (s[0] & 0x1F) << 6 | (s[1] & 0x3F);
      s += 2;
    } else if ((s[0] & 0xF0) == 0xE0 && s[1] && s[2]) {
      c = ((s[0] << 12) & 0xFFFF) | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
      s += 3;
    } else {
      return false;
    }
    if (!font_safe_code_point(c)) return false;
  }
  return true;
}

} // namespace

// The English fallback is returned without being checked itself.
const char *font_safe_string(int id) {
  const char *text = current_text(id);
  if (font_safe(text)) return text;
  return language_text(match_language("en"), id);
}
