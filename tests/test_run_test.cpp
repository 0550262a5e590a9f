// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The test run: script reading, its input rule and whole reproducible games.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "languages.h"
#include "shell.h"
#include "test_run.h"

namespace {

// A line counts only when its first number is a tick from 0 to 199999 and a second number follows.
// The buttons clamp like parse_number, so a huge value stores INT_MAX. A tick that clamps or falls
// outside the range drops the line. An "s" right after the buttons, with or without a space, marks
// a snapshot; any other trailing text is ignored.
TEST(ScriptLine, UsesLinesWithATickInRangeAndTwoNumbers) {
  struct {
    const char *line;
    int used, tick, buttons, snapshot;
  } cases[] = {
      {"0 32\n", 1, 0, 32, 0},
      {"199999 8 s\n", 1, 199999, 8, 1},
      {"  12\t9   s", 1, 12, 9, 1},
      {"13 9s\n", 1, 13, 9, 1},
      {"14 9 x\n", 1, 14, 9, 0},
      {"15 -1\n", 1, 15, -1, 0},
      {"16 +4\n", 1, 16, 4, 0},
      {"17 99999999999999999999\n", 1, 17, 2147483647, 0},
      {"18 -99999999999999999999\n", 1, 18, -2147483647 - 1, 0},
      {"200000 8\n", 0, 0, 0, 0},
      {"250000 8\n", 0, 0, 0, 0},
      {"-1 8\n", 0, 0, 0, 0},
      {"99999999999999999999 8\n", 0, 0, 0, 0},
      {"-99999999999999999999 8\n", 0, 0, 0, 0},
      {"20\n", 0, 0, 0, 0},
      {"x 20 8\n", 0, 0, 0, 0},
      {"21 y\n", 0, 0, 0, 0},
      {"- 22 8\n", 0, 0, 0, 0},
      {"\n", 0, 0, 0, 0},
  };
  for (auto &c : cases) {
    // Clearing before each case means the arrays hold only what this one line set.
    clear_script();
    EXPECT_EQ(apply_script_line(c.line), c.used) << c.line;
    if (!c.used) continue;
    EXPECT_EQ(script_present[c.tick], 1) << c.line;
    EXPECT_EQ(script_buttons[c.tick], c.buttons) << c.line;
    EXPECT_EQ(script_snapshot[c.tick], c.snapshot) << c.line;
  }
}

TEST(ScriptFile, LaterLinesWinAndLongLinesSplitAtTheBuffer) {
  // 127 characters fill the line buffer; the rest of that line is read as a
  // line of its own.
  std::string long_line = "5 1" + std::string(124, ' ') + "7 9 s\n";
  // Tick 3 appears twice, and the second line replaces both its buttons and its snapshot mark. The
  // long line yields tick 5 from its start and tick 7 from its tail. The garbage, the empty line
  // and tick 250000 are dropped, which leaves three ticks present.
  std::string text = "3 8 s\n3 16\n" + long_line + "garbage\n\n250000 1\n";
  clear_script();
  // fmemopen serves the string as a read-only FILE, so read_script_stream parses it as it would a
  // script file.
  FILE *file = fmemopen(text.data(), text.size(), "r");
  ASSERT_NE(file, nullptr);
  read_script_stream(file);
  std::fclose(file);
  EXPECT_EQ(script_buttons[3], 16);
  EXPECT_EQ(script_snapshot[3], 0) << "the later line replaces the snapshot mark too";
  EXPECT_EQ(script_buttons[5], 1);
  EXPECT_EQ(script_present[7], 1);
  EXPECT_EQ(script_buttons[7], 9);
  EXPECT_EQ(script_snapshot[7], 1);
  int present = 0;
  for (int i = 0; i < script_ticks; i++)
    present += script_present[i];
  EXPECT_EQ(present, 3);
  // A script that cannot be opened makes read_script return 0.
  EXPECT_EQ(read_script("/nonexistent/script.txt"), 0);
}

// The cases show the bit layout: 1 right, 2 left, 4 up and 8 drop are reported with their bit
// value on every tick they are held. Confirm and the cycle moves come only on the tick a bit turns
// on. Any new press confirms, a new 4 or 32 also cycles down, and a new 16 cycles up. Releasing
// every button, 0 after 63, reports nothing.
TEST(TestInput, HeldButtonsAndNewPresses) {
  struct {
    int cur, prev;
    input_frame expected;
  } cases[] = {
      {32, 0, {.confirm = 1, .cycle_down = 1}},
      {32, 32, {}},
      {4, 0, {.up = 4, .confirm = 1, .cycle_down = 1}},
      {16, 0, {.confirm = 1, .cycle_up = 1}},
      {1 | 8, 8, {.right = 1, .drop = 8, .confirm = 1}},
      {2 | 8, 2 | 8, {.left = 2, .drop = 8}},
      {0, 63, {}},
  };
  for (auto &c : cases) {
    input_frame f = test_input_frame(c.cur, c.prev);
    EXPECT_EQ(std::memcmp(&f, &c.expected, sizeof f), 0) << c.cur << " after " << c.prev;
  }
}

// Plays run_test for the given number of ticks with fresh options plus the bot flag, script, start
// door and language. It returns everything run_test printed, and run_test must return 0.
std::string run_summary(int ticks, int bot, const char *script, int start_door = 0,
                        const char *language = "en") {
  reset_options();
  options.bot_enabled = bot;
  options.script_path = script;
  options.start_door = start_door;
  set_language(match_language(language));
  testing::internal::CaptureStdout();
  EXPECT_EQ(run_test(ticks), 0);
  return testing::internal::GetCapturedStdout();
}

// Each expected line is a full summary after 300 to 20000 ticks, with and without the bot and with
// TEST_SCRIPT. They match only if every run plays out exactly the same way. The summary is in
// Danish although run_summary selects English.
TEST(TestRun, ReproducesTheReferenceGames) {
  struct {
    int ticks, bot;
    const char *script;
    const char *line;
  } cases[] = {
      {300, 0, nullptr, "tilstand 1, bane 1 (4 farver), point 0, kugler i brønden 0, fjernet 0/24\n"},
      {3000, 1, nullptr, "tilstand 2, bane 3 (4 farver), point 4320, kugler i brønden 0, fjernet 33/28\n"},
      {20000, 1, nullptr,
       "tilstand 1, bane 15 (6 farver), point 113497, kugler i brønden 18, fjernet 36/52\n"},
      {5000, 0, TEST_SCRIPT,
       "tilstand 3, bane 1 (4 farver), point 405, kugler i brønden 38, fjernet 18/24\n"},
  };
  for (auto &c : cases)
    EXPECT_EQ(run_summary(c.ticks, c.bot, c.script), c.line) << c.ticks;
}

TEST(TestRun, SameSettingsSameGameAndAMissingScriptPlaysWithoutButtons) {
  // The same settings run twice must print the same summary. A script that cannot be opened plays
  // like no script. One tick leaves state 0, and a negative tick count with the out-of-range start
  // door 30 also gives the opening summary on door 1.
  std::string first = run_summary(12000, 1, nullptr, 9, "da");
  EXPECT_EQ(run_summary(12000, 1, nullptr, 9, "da"), first);
  EXPECT_EQ(run_summary(300, 0, "/nonexistent/script.txt"), run_summary(300, 0, nullptr));
  EXPECT_EQ(run_summary(1, 0, nullptr),
            "tilstand 0, bane 1 (4 farver), point 0, kugler i brønden 0, fjernet 0/24\n");
  EXPECT_EQ(run_summary(-5, 0, nullptr, 30),
            "tilstand 0, bane 1 (4 farver), point 0, kugler i brønden 0, fjernet 0/24\n");
}

} // namespace
