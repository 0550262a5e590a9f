// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arcade-style letter picker of the name entry, for players with only a
// game controller: up and down turn the letter under the cursor, left and
// right move the cursor, and the name keeps the 11-byte limit throughout.

#include <string.h>

#include "interactive.h"
#include "languages.h"
#include "scores.h"
#include "text.h"

picker_record picker;

static int32_t picker_letters[max_picker_letters];
static int picker_letter_count;
static int picker_language = -1;

// Upper- or lower-case partner of a letter in the scripts the fonts cover,
// or 0 when it has none.
static int32_t case_partner(int32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  // Latin Extended-A and Additional pair upper and lower on even and odd,
  // except for the dotless i and the few letters that run odd-even.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
      (c >= 0x1E00 && c <= 0x1EFF))
    return c ^ 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c - 1;
  static const int32_t greek_accented[7][2] = {{0x386, 0x3AC}, {0x388, 0x3AD}, {0x389, 0x3AE}, {0x38A, 0x3AF},
                                               {0x38C, 0x3CC}, {0x38E, 0x3CD}, {0x38F, 0x3CE}};
  for (auto &pair : greek_accented) {
    if (c == pair[0]) return pair[1];
    if (c == pair[1]) return pair[0];
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0x490 && c <= 0x4FF) return c ^ 1;
  return 0;
}

// In every range above the capital has the lower code point.
static int is_upper(int32_t c) {
  int32_t p = case_partner(c);
  return p != 0 && c < p;
}

static int has_glyph(int32_t c) { return find_glyph(c) != question_mark_glyph; }

static int is_letter(int32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x386 && c <= 0x3CE && c != 0x387) ||
         (c >= 0x400 && c <= 0x481) || (c >= 0x48A && c <= 0x4FF) || (c >= 0x1E00 && c <= 0x1EFF);
}

static void add_letter(int32_t c) {
  if (!has_glyph(c) || picker_letter_count >= max_picker_letters) return;
  for (int i = 0; i < picker_letter_count; i++)
    if (picker_letters[i] == c) return;
  picker_letters[picker_letter_count++] = c;
}

// Order within the list: capitals, then small letters, each by code point;
// the digits and the space follow the letters.
static int letter_rank(int32_t c) { return is_upper(c) ? 0 : 1; }

static void sort_letters(int from, int to) {
  for (int i = from + 1; i < to; i++) {
    int32_t c = picker_letters[i];
    int j = i;
    while (j > from &&
           (letter_rank(picker_letters[j - 1]) > letter_rank(c) ||
            (letter_rank(picker_letters[j - 1]) == letter_rank(c) && picker_letters[j - 1] > c))) {
      picker_letters[j] = picker_letters[j - 1];
      j--;
    }
    picker_letters[j] = c;
  }
}

// The Latin letters every keyboard has, and the letters the current
// language writes (with their other case) where the fonts can show them.
static void build_picker_letters(int language) {
  picker_letter_count = 0;
  for (int32_t c = 'A'; c <= 'Z'; c++)
    add_letter(c);
  for (int32_t c = 'a'; c <= 'z'; c++)
    add_letter(c);
  for (int id = 0; id < string_count; id++) {
    if (id == 1) continue; // the salute banner is Ukrainian in every language
    const char *s = language_text(language, id);
    while (*s) {
      int32_t c = next_code_point(&s);
      if (!is_letter(c) || !has_glyph(c)) continue;
      add_letter(c);
      if (case_partner(c)) add_letter(case_partner(c));
    }
  }
  sort_letters(0, picker_letter_count);
  for (int32_t c = '0'; c <= '9'; c++)
    add_letter(c);
  add_letter(' ');
  picker_language = language;
}

int picker_letter_list(const int32_t **letters) {
  if (picker_language != current_language()) build_picker_letters(current_language());
  if (letters) *letters = picker_letters;
  return picker_letter_count;
}

static int encode_utf8(int32_t c, char *out) {
  if (c < 0x80) {
    out[0] = (char)c;
    return 1;
  }
  if (c < 0x800) {
    out[0] = (char)(0xC0 | (c >> 6));
    out[1] = (char)(0x80 | (c & 0x3F));
    return 2;
  }
  out[0] = (char)(0xE0 | (c >> 12));
  out[1] = (char)(0x80 | ((c >> 6) & 0x3F));
  out[2] = (char)(0x80 | (c & 0x3F));
  return 3;
}

int name_char_count() { return utf8_char_count(entry_name); }

static int char_offset(int i) { return utf8_char_offset(entry_name, i); }

void picker_reset() {
  entry_cursor = -1;
  picker.previous = ~0; // whatever is held now is not a press
  picker.repeat = 0;
  picker.repeat_ticks = 0;
}

void picker_follow_typing() {
  if (entry_cursor >= 0) entry_cursor = name_char_count();
}

// The first use of the picker puts its cursor after what was typed, or on
// the last letter when no other fits.
static void start_picking() {
  if (entry_cursor >= 0) return;
  entry_cursor = name_char_count();
  if ((int)strlen(entry_name) >= entry_name_limit && entry_cursor > 0) entry_cursor--;
}

void picker_turn(int step) {
  const int32_t *letters;
  int count = picker_letter_list(&letters);
  start_picking();
  int chars = name_char_count();
  if (entry_cursor > chars) entry_cursor = chars;
  int from = char_offset(entry_cursor);
  int to = entry_cursor < chars ? char_offset(entry_cursor + 1) : from;
  // Where the current letter stands in the list; a slot still empty (or a
  // letter typed that the list lacks) starts just outside it.
  int at = step > 0 ? -1 : count;
  if (from < to) {
    const char *p = entry_name + from;
    int32_t c = next_code_point(&p);
    for (int i = 0; i < count; i++)
      if (letters[i] == c) at = i;
  }
  int rest = (int)strlen(entry_name) - (to - from);
  for (int tries = 0; tries < count; tries++) {
    at = ((at + step) % count + count) % count;
    char bytes[4];
    int n = encode_utf8(letters[at], bytes);
    if (rest + n > entry_name_limit) continue; // skip letters too long to fit
    memmove(entry_name + from + n, entry_name + to, strlen(entry_name + to) + 1);
    memcpy(entry_name + from, bytes, n);
    return;
  }
}

void picker_move(int step) {
  start_picking();
  int chars = name_char_count();
  // The slot after the last letter exists only while a letter still fits.
  int last = (int)strlen(entry_name) < entry_name_limit ? chars : chars - 1;
  int c = entry_cursor + step;
  if (c > last) c = last;
  if (c < 0) c = 0;
  entry_cursor = c;
}

void picker_erase() {
  start_picking();
  int chars = name_char_count();
  if (chars == 0) return;
  int i = entry_cursor < chars ? entry_cursor : chars - 1;
  int from = char_offset(i), to = char_offset(i + 1);
  memmove(entry_name + from, entry_name + to, strlen(entry_name + to) + 1);
  if (entry_cursor > name_char_count()) entry_cursor = name_char_count();
}

int picker_tick(int buttons) {
  const int directions = bit_up | bit_down | bit_left | bit_right;
  int held = buttons & directions;
  int fresh = buttons & ~picker.previous;
  picker.previous = buttons;
  // A direction pressed here repeats while held, so a long list is quick to
  // run through; one held since before the name entry does nothing.
  if (fresh & directions) {
    picker.repeat = held;
    picker.repeat_ticks = 0;
  } else if (picker.repeat && held == picker.repeat) {
    if (++picker.repeat_ticks >= picker_repeat_delay) {
      picker.repeat_ticks -= picker_repeat_interval;
      fresh |= held;
    }
  } else {
    picker.repeat = 0;
  }
  if (fresh & bit_up) picker_turn(1);
  if (fresh & bit_down) picker_turn(-1);
  if (fresh & bit_right) picker_move(1);
  if (fresh & bit_left) picker_move(-1);
  if (fresh & bit_cycle) picker_erase();
  return fresh;
}
