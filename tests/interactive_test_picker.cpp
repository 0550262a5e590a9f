// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's letter picker: the letters offered per language and the
// editing of the name under the 11-byte limit.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "interactive.h"
#include "languages.h"
#include "scores.h"
#include "text.h"

namespace {

std::string utf8(int32_t c) {
  char b[4] = {0};
  if (c < 0x80) {
    b[0] = (char)c;
  } else if (c < 0x800) {
    b[0] = (char)(0xC0 | c >> 6), b[1] = (char)(0x80 | (c & 0x3F));
  } else {
    b[0] = (char)(0xE0 | c >> 12), b[1] = (char)(0x80 | (c >> 6 & 0x3F)), b[2] = (char)(0x80 | (c & 0x3F));
  }
  return b;
}

std::string letters_of(const char *code) {
  set_language(match_language(code));
  const int32_t *letters;
  int n = picker_letter_list(&letters);
  std::string all;
  for (int i = 0; i < n; i++)
    all += utf8(letters[i]);
  return all;
}

TEST(PickerLetters, LatinDigitsAndSpacePlusTheLanguagesOwnLetters) {
  struct {
    const char *code, *must_have, *must_lack;
  } cases[] = {
      {"en", "AZaz09", "\xc3\xb8"},                                           // no ø
      {"da", "\xc3\x86\xc3\x98\xc3\x85\xc3\xa6\xc3\xb8\xc3\xa5", "\xd0\xaf"}, // ÆØÅæøå, no Я
      {"tr", "\xc4\x9e\xc4\x9f\xc4\xb0\xc4\xb1", ""},                         // Ğğİı
      {"el", "\xce\xa9\xcf\x89\xce\x86\xce\xac", ""},                         // Ωω Άά
      {"uk", "\xd0\xaf\xd1\x8f\xd0\x84\xd1\x94", ""},                         // Яя Єє
  };
  for (auto &c : cases) {
    std::string all = letters_of(c.code);
    const char *p = c.must_have;
    while (*p) {
      const char *start = p;
      next_code_point(&p);
      std::string one(start, p);
      EXPECT_NE(all.find(one), std::string::npos) << c.code << " lacks " << one;
    }
    if (*c.must_lack) {
      EXPECT_EQ(all.find(c.must_lack), std::string::npos) << c.code;
    }
    EXPECT_EQ(all.substr(0, 1), "A") << c.code;
    EXPECT_EQ(all.substr(all.size() - 11), "0123456789 ") << c.code;
  }
  // Scripts the fonts cannot show add nothing; the Ukrainian banner that
  // every language carries adds no Cyrillic either.
  EXPECT_EQ(letters_of("ja"), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ");
  // Every letter offered can be drawn, and none twice.
  for (int lang = 0; lang < language_count; lang++) {
    set_language(lang);
    const int32_t *letters;
    int n = picker_letter_list(&letters);
    for (int i = 0; i < n; i++) {
      EXPECT_NE(find_glyph(letters[i]), question_mark_glyph) << language_code(lang) << " " << letters[i];
      for (int j = 0; j < i; j++)
        EXPECT_NE(letters[i], letters[j]) << language_code(lang);
    }
  }
}

struct PickerTest : ::testing::Test {
  void SetUp() override {
    set_language(match_language("da"));
    picker_reset();
    entry_name[0] = 0;
  }
};

TEST_F(PickerTest, EditsTheLetterUnderTheCursor) {
  // u/d turn the letter, l/r move the cursor, e erases.
  struct {
    const char *before;
    int cursor;
    const char *keys, *after;
    int cursor_after;
  } cases[] = {
      {"", 0, "u", "A", 0},
      {"", 0, "uu", "B", 0},
      {"", 0, "d", " ", 0}, // down from an empty slot: the end of the list
      {"", 0, "dd", "9", 0},
      {"AB", 2, "u", "ABA", 2},
      {"AB", 0, "d", " B", 0},                        // wraps round
      {"AB", 0, "rrr", "AB", 2},                      // up to the empty slot, no further
      {"AB", 1, "lll", "AB", 0},                      //
      {"AB", 0, "e", "B", 0},                         // erases the letter under the cursor
      {"AB", 2, "e", "A", 1},                         // or, on the empty slot, the last one
      {"", 0, "e", "", 0},                            //
      {"abcdefghijk", 9, "rr", "abcdefghijk", 10},    // full: no empty slot
      {"abcdefghiZ", 9, "u", "abcdefghi\xc3\x85", 9}, // Z then Å (two bytes fit)
      {"abcdefghijZ", 10, "u", "abcdefghija", 10},    // no room: two-byte capitals are skipped
      {"abcdefghij", 10, "d", "abcdefghij ", 10},
      {"abcdefghijk", -1, "u", "abcdefghijl", 10}, // typed full: the picker starts on the last letter
      {"Bo", -1, "u", "BoA", 2},                   // else after what was typed
      {"\xc3\xb8l", 1, "lu", "0l", 0},             // ø is the last Danish letter: the digits follow
  };
  for (auto &c : cases) {
    strcpy(entry_name, c.before);
    entry_cursor = c.cursor;
    for (const char *k = c.keys; *k; k++) {
      if (*k == 'u') picker_turn(1);
      if (*k == 'd') picker_turn(-1);
      if (*k == 'r') picker_move(1);
      if (*k == 'l') picker_move(-1);
      if (*k == 'e') picker_erase();
    }
    EXPECT_STREQ(entry_name, c.after) << c.before << " " << c.keys;
    EXPECT_EQ(entry_cursor, c.cursor_after) << c.before << " " << c.keys;
    EXPECT_LE(strlen(entry_name), (size_t)entry_name_limit);
  }
}

TEST_F(PickerTest, PressedDirectionRepeatsAfterADelay) {
  picker_tick(0);
  picker_tick(bit_up);
  EXPECT_STREQ(entry_name, "A");
  for (int t = 1; t <= picker_repeat_delay + 2 * picker_repeat_interval; t++) {
    picker_tick(bit_up);
    if (t == picker_repeat_delay - 1) {
      EXPECT_STREQ(entry_name, "A");
    }
  }
  EXPECT_STREQ(entry_name, "D"); // repeated at the delay, then twice at the interval
  picker_tick(0);
  picker_tick(bit_right);
  EXPECT_EQ(entry_cursor, 1);
  picker_tick(bit_cycle); // B or Y erases
  EXPECT_STREQ(entry_name, "");
  EXPECT_EQ(entry_cursor, 0);
}

TEST_F(PickerTest, DirectionHeldWhenTheEntryOpenedDoesNothing) {
  for (int t = 0; t < 5 * picker_repeat_delay; t++)
    EXPECT_EQ(picker_tick(bit_down | bit_action), 0);
  EXPECT_STREQ(entry_name, "");
  EXPECT_EQ(picker_tick(bit_down), 0);        // the action button let go
  EXPECT_EQ(picker_tick(0), 0);               // and down
  EXPECT_EQ(picker_tick(bit_down), bit_down); // pressed again, it counts
  EXPECT_STREQ(entry_name, " ");
}

} // namespace
