// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Command line and the settings the game saves.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data_dir_fixture.h"
#include "languages.h"
#include "shell.h"

namespace {

// Builds a fresh argv with "snovari" as the program name ahead of the given arguments, ends it
// with a null pointer as main would receive it, and returns what parse_options returns. The
// strings live in static vectors, so pointers that parsing leaves in options, such as script_path
// and output_dir, which the tests read afterwards, stay valid until the next call.
int parse(std::initializer_list<const char *> args) {
  static std::vector<std::string> storage;
  static std::vector<char *> argv;
  storage.assign(1, "snovari");
  storage.insert(storage.end(), args.begin(), args.end());
  // argv is filled only after storage is complete, because inserting into storage may move its
  // strings and change their data pointers.
  argv.clear();
  for (std::string &a : storage)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  // Options are reset first so that values from an earlier parse cannot leak into this one.
  reset_options();
  return parse_options((int)storage.size(), argv.data());
}

// Leading spaces and one sign are accepted, and reading stops at the first non-digit. Text with no
// digits gives 0. Values past the int range clamp instead of wrapping: "2147483648", one past
// INT_MAX, still gives INT_MAX.
TEST(parse_number, reads_like_atoi_and_clamps) {
  struct {
    const char *text;
    int value;
  } cases[] = {
      {"42", 42},
      {"  -7", -7},
      {"+3x", 3},
      {"x3", 0},
      {"", 0},
      {"-", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999", INT_MIN},
      {"99999999999999999999999", INT_MAX},
  };
  for (auto &c : cases)
    EXPECT_EQ(parse_number(c.text), c.value) << c.text;
}

TEST(parse_options, defaults) {
  ASSERT_TRUE(parse({}));
  EXPECT_EQ(options.start_door, 0);
  EXPECT_EQ(options.ignored_number, -1);
  EXPECT_EQ(options.bot_enabled, 0);
  EXPECT_EQ(options.full_screen, 0);
  EXPECT_EQ(options.scale, 0);
  EXPECT_EQ(options.test_ticks, 0);
  EXPECT_EQ(options.script_path, nullptr);
  EXPECT_STREQ(options.output_dir, ".");
  EXPECT_EQ(options.title_picture_path, nullptr);
  EXPECT_EQ(options.language, nullptr);
}

// "--bane 3" becomes start_door 2. The door is counted from 1 on the command line and from 0 in
// options.
TEST(parse_options, every_option_and_its_value) {
  ASSERT_TRUE(parse({"--bane", "3", "--by", "-12", "--bot", "--fuldskaerm", "--skala", "2", "--test", "500",
                     "--script", "s.txt", "--ud", "out", "--titelbillede", "t.bmp", "--sprog", "fr"}));
  EXPECT_EQ(options.start_door, 2);
  EXPECT_EQ(options.ignored_number, -12);
  EXPECT_EQ(options.bot_enabled, 1);
  EXPECT_EQ(options.full_screen, 1);
  EXPECT_EQ(options.scale, 2);
  EXPECT_EQ(options.test_ticks, 500);
  EXPECT_STREQ(options.script_path, "s.txt");
  EXPECT_STREQ(options.output_dir, "out");
  EXPECT_STREQ(options.title_picture_path, "t.bmp");
  EXPECT_STREQ(options.language, "fr");
}

// Only doors 1 to 25 are taken. Anything else, including non-numbers and the clamped extremes,
// leaves the index at 0: "25" gives 24, while "26" gives 0.
TEST(parse_options, start_door_range) {
  struct {
    const char *value;
    int index;
  } cases[] = {{"1", 0},  {"3", 2},  {"25", 24}, {"26", 0},          {"0", 0},
               {"99", 0}, {"-5", 0}, {"abc", 0}, {"-2147483648", 0}, {"2147483647", 0}};
  for (auto &c : cases) {
    ASSERT_TRUE(parse({"--bane", c.value}));
    EXPECT_EQ(options.start_door, c.index) << c.value;
  }
}

TEST(parse_options, later_option_overrides_and_values_may_look_like_options) {
  // The second --bane wins, so 6 gives 5. The word after --script is its value even when it starts
  // with "--", so --bot is not set.
  ASSERT_TRUE(parse({"--bane", "4", "--bane", "6", "--script", "--bot"}));
  EXPECT_EQ(options.start_door, 5);
  EXPECT_STREQ(options.script_path, "--bot");
  EXPECT_EQ(options.bot_enabled, 0);
}

TEST(parse_options, unknown_or_incomplete_arguments_fail) {
  // Unknown names fail, and names are matched with their case. A word that no option takes as its
  // value fails. Each option that needs a value fails when it is the last argument.
  EXPECT_FALSE(parse({"--help"}));
  EXPECT_FALSE(parse({"--bot", "extra"}));
  EXPECT_FALSE(parse({"--BANE", "2"}));
  for (const char *opt :
       {"--bane", "--by", "--skala", "--test", "--script", "--ud", "--titelbillede", "--sprog"})
    EXPECT_FALSE(parse({"--bot", opt})) << opt;
}

// Saving writes the whole file anew: the old language line and the unknown line are gone, and
// language 8 is stored by its code "fr" followed by "musik 1". The second save reads back through
// load_settings as "pt_BR", and only one file is left in the data directory.
TEST_F(data_files, save_settings_writes_the_current_code) {
  write(settings_path, "sprog de\nsomething else\n");
  set_language(8);
  save_settings();
  flush_settings();
  EXPECT_EQ(read(settings_path), "sprog fr\nmusik 1\n");
  set_language(12);
  save_settings();
  flush_settings();
  char code[16];
  ASSERT_TRUE(load_settings(code));
  EXPECT_STREQ(code, "pt_BR");
  EXPECT_EQ(files_in_data_dir(), 1);
}

} // namespace
