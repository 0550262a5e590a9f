// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each case pairs an input name with the language code it should resolve to; a null code means
// match_language must return -1.
struct match_case {
  const char *name;
  const char *code; // null: no match
};

TEST(match_language, names_and_locales) {
  // The table expects matching to ignore letter case. "pt-br" and "pt_BRA" reach the Brazilian
  // entry, while "pt_B" and "pt_PT" fall back to plain "pt". Norwegian nn/no resolve to "nb",
  // Faroese and Greenlandic to "da", and the old codes iw/in to "he"/"id". POSIX, C, the empty
  // string and three-letter codes resolve to nothing.
  const match_case cases[] = {
      {"da", "da"},          {"en_GB.UTF-8", "en"}, {"pt-br", "pt_BR"}, {"PT_BR", "pt_BR"},
      {"pt_BRA", "pt_BR"},   {"pt_PT", "pt"},       {"pt", "pt"},       {"pt_B", "pt"},
      {"nn_NO", "nb"},       {"no_NO", "nb"},       {"fo_FO", "da"},    {"kl_GL", "da"},
      {"iw_IL", "he"},       {"in_ID", "id"},       {"DE", "de"},       {"zh_CN.GB2312", "zh"},
      {"sr@latin", nullptr}, {"POSIX", nullptr},    {"C", nullptr},     {"", nullptr},
      {"_da", nullptr},      {"deu", nullptr},      {"eo", nullptr},    {"pt_BR", "pt_BR"},
  };
  // When a code is expected but nothing matched, "(none)" is compared instead of calling
  // language_code(-1), so the failure names the missing match.
  for (const match_case &c : cases) {
    int i = match_language(c.name);
    if (c.code)
      EXPECT_STREQ(i >= 0 ? language_code(i) : "(none)", c.code) << c.name;
    else
      EXPECT_EQ(i, -1) << c.name;
  }
  // A null name is treated like an unknown one and yields -1.
  EXPECT_EQ(match_language(nullptr), -1);
}

TEST(match_language, russian_becomes_ukrainian_and_sets_the_flag) {
  // The Russian flag is global and outlives a test, so it is cleared first and again at the end,
  // so that test order cannot change the result.
  set_russian_locale_detected(0);
  // Index 6 is the Deutsch row of the names table in the test below, and a non-Russian match must
  // leave the flag at 0.
  EXPECT_EQ(match_language("de_DE"), 6);
  EXPECT_EQ(russian_locale_detected(), 0);
  // A Russian locale resolves to the Ukrainian entry, and the match itself raises the flag.
  EXPECT_STREQ(language_code(match_language("ru_RU.UTF-8")), "uk");
  EXPECT_EQ(russian_locale_detected(), 1);
  set_russian_locale_detected(0);
}

TEST(set_language, ignores_out_of_range_and_cycles) {
  // Index 32 and -1 are both outside the 32 languages, so they are ignored and 3 stays current.
  set_language(3);
  set_language(32);
  set_language(-1);
  EXPECT_EQ(current_language(), 3);
  // Thirty-two single steps of (current + 1) % 32 wrap all the way round back to 3.
  for (int n = 0; n < 32; ++n)
    set_language((current_language() + 1) % 32);
  EXPECT_EQ(current_language(), 3);
  set_language(0);
  // Stepping back from 0 with +31 mod 32 lands on index 31, the last row, which is "zh".
  set_language((current_language() + 31) % 32);
  EXPECT_STREQ(language_code(current_language()), "zh");
  // The current language is global and font_safe_string reads it, so English is restored for the
  // tests that follow.
  set_language(english_language);
}

// Counts occurrences of mark by restarting the search one byte after each hit. For example, "DOOR
// {1} OF {2}" with "{1}" gives 1.
int placeholder_count(const char *text, const char *mark) {
  int n = 0;
  for (const char *p = std::strstr(text, mark); p; p = std::strstr(p + 1, mark))
    ++n;
  return n;
}

TEST(language_texts, every_language_is_complete_and_consistent_with_danish) {
  // The names are in language-index order, and each must equal that row's string 2.
  const char *names[language_count] = {"Dansk",
                                       "Svenska",
                                       "Norsk",
                                       "Suomi",
                                       "Íslenska",
                                       "English",
                                       "Deutsch",
                                       "Nederlands",
                                       "Français",
                                       "Italiano",
                                       "Español",
                                       "Português",
                                       "Português (Brasil)",
                                       "Polski",
                                       "Čeština",
                                       "Magyar",
                                       "Română",
                                       "Ελληνικά",
                                       "Türkçe",
                                       "Українська",
                                       "עברית",
                                       "العربية",
                                       "فارسی",
                                       "اردو",
                                       "हिन्दी",
                                       "বাংলা",
                                       "ไทย",
                                       "Tiếng Việt",
                                       "Bahasa Indonesia",
                                       "한국어",
                                       "日本語",
                                       "中文"};
  for (int i = 0; i < language_count; ++i) {
    const language_record &row = language_row(i);
    EXPECT_STREQ(row.code, language_code(i));
    // Only indices 20 to 23 (עברית, العربية, فارسی, اردو) are right to left.
    EXPECT_EQ(row.right_to_left, i >= 20 && i <= 23) << row.code;
    // Each strings array holds string_count texts followed by a null terminator.
    EXPECT_EQ(row.strings[string_count], nullptr);
    EXPECT_STREQ(row.strings[2], names[i]) << row.code;
    EXPECT_STREQ(row.strings[1], "Слава Україні!") << row.code;
    std::string doors = row.strings[3];
    // String 3 holds the door count: "25" for index 5, 7 to 10 and 16 upward, and "24" for every
    // other language.
    EXPECT_EQ(doors, (i == 5 || (i >= 7 && i <= 10) || i >= 16) ? "25" : "24") << row.code;
    for (int id = 0; id < string_count; ++id) {
      EXPECT_GT(std::strlen(row.strings[id]), 0u) << row.code << " " << id;
      // Every text must carry exactly as many {1} and {2} marks as the Danish text with the same
      // id, so substitution finds each slot in every language.
      for (const char *mark : {"{1}", "{2}"})
        EXPECT_EQ(placeholder_count(row.strings[id], mark), placeholder_count(language_text(0, id), mark))
            << row.code << " " << id;
    }
  }
  // Index 5 is English, and string 22 is the door caption with both placeholders.
  EXPECT_STREQ(language_text(5, 22), "DOOR {1} OF {2}");
  EXPECT_STREQ(language_text(0, 5),
               "Venstre og højre: flyt søjlen   Op eller mellemrum: byt om på kuglerne   "
               "Ned: hurtigere ned");
  // An id or language past the tables yields an empty string rather than null. Index 32 is one
  // past the last language.
  EXPECT_STREQ(language_text(0, 31), "");
  EXPECT_STREQ(language_text(32, 0), "");
}

// font_safe_string returns the current language's text only where the fonts can draw it, and
// otherwise the English (index 5) text with the same id.
TEST(font_safe_string, keeps_texts_the_fonts_can_show_and_falls_back_to_english) {
  const struct {
    const char *code;
    int id;
    bool own;
  } cases[] = {
      {"da", 4, true},  {"el", 4, true},  {"uk", 4, true}, {"vi", 4, true},   {"cs", 2, true},
      {"he", 4, false}, {"zh", 2, false}, {"hi", 3, true}, {"ar", 30, false}, {"ja", 4, false},
  };
  for (const auto &c : cases) {
    // Codes go through match_language, so the cases stay independent of the index order.
    int i = match_language(c.code);
    set_language(i);
    EXPECT_STREQ(font_safe_string(c.id), c.own ? language_text(i, c.id) : language_text(5, c.id))
        << c.code << " " << c.id;
  }
  // The door count every language's rules read.
  for (int i = 0; i < language_count; ++i) {
    set_language(i);
    // String 3 is never replaced by English, in any language.
    EXPECT_STREQ(font_safe_string(3), language_text(i, 3));
  }
  set_language(english_language);
}

} // namespace
