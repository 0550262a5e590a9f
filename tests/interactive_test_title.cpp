// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window-title line, its width estimate and the marquee, without a window.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "languages.h"
#include "window_title.h"

namespace {

std::string step(int width, int force) {
  char out[1400];
  if (!marquee_step(width, force, out)) return "(unchanged)";
  return out;
}

TEST(WindowTitle, EnglishLineJoinsTitleKeysAndLanguageHint) {
  set_language(english_language);
  build_title_line();
  std::string want =
      std::string(current_text(0)) + "   \u2022   " +
      "Left and right: move the column   Up or space: swap the baubles   Down: drop faster" +
      "   \u2022   P: pause   F11: full screen   M: music   \u2022   L: language \u2013 English";
  EXPECT_EQ(title_line, want);
  // 166 ASCII characters at 8 pixels, three bullets and a dash at 9.
  EXPECT_EQ(estimated_text_width(title_line), 166 * 8 + 4 * 9);
  EXPECT_EQ(title_char_count, 170);
  EXPECT_EQ(marquee_state, -1);
}

TEST(WindowTitle, WidthEstimateByCharacterClass) {
  struct {
    const char *text;
    int width;
  } cases[] = {
      {"A", 8},
      {"\xc3\xb8", 9},          // ø
      {"\xc1\x81", 8},          // overlong two-byte lead
      {"\xe2\x80\xa2", 9},      // bullet, below U+2E80
      {"\xe2\xba\x80", 16},     // U+2E80, first wide character
      {"\xe4\xb8\xad", 16},     // 中
      {"\xf0\x9f\x8e\x84", 16}, // a four-byte character
      {"\xe4\xb8", 16},         // cut sequence: each byte alone
      {"\x80", 8},
  };
  for (auto &c : cases)
    EXPECT_EQ(estimated_text_width(c.text), c.width) << c.text;
}

TEST(WindowTitle, MarqueeScrollsInNarrowWindowsAndWraps) {
  set_language(english_language);
  build_title_line();
  // 2000 pixels: the whole line once, then nothing until forced.
  EXPECT_EQ(step(2000, 1), title_line);
  EXPECT_EQ(step(2000, 0), "(unchanged)");
  EXPECT_EQ(marquee_state, 0);

  // 1000 pixels: 830 pixels of room, starting with the first character.
  std::string first = step(1000, 0);
  EXPECT_EQ(marquee_state, 1);
  EXPECT_EQ(first, std::string(title_line).substr(0, first.size()));
  EXPECT_LE(estimated_text_width(first.c_str()), 830);
  EXPECT_GT(estimated_text_width(first.c_str()) + 8, 830);
  std::string second = step(1000, 0);
  EXPECT_EQ(second.substr(0, 10), std::string(title_line).substr(1, 10));

  // After title_char_count + 10 steps the scroll starts over.
  for (int i = 2; i < title_char_count + 10; i++)
    step(1000, 0);
  EXPECT_EQ(marquee_offset, 0);
  EXPECT_EQ(step(1000, 0), first);

  // Widening restores the whole line at once and resets the offset.
  EXPECT_EQ(step(2000, 0), title_line);
  EXPECT_EQ(marquee_offset, 0);

  // Narrower than the margin: an empty title.
  EXPECT_EQ(step(160, 0), "");
}

TEST(WindowTitle, EveryLanguageScrollsInTheDefaultWindow) {
  for (int i = 0; i < language_count; i++) {
    set_language(i);
    build_title_line();
    EXPECT_GT(estimated_text_width(title_line), 830) << language_code(i);
    EXPECT_GT(title_char_count, 0);
  }
  set_language(english_language);
}

// Without X11 (here SDL's dummy video driver) only the SDL title is set.
TEST(WindowTitle, AppliedThroughSdlWithoutX11) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  SDL_Window *window = SDL_CreateWindow("x", 0, 0, 2000, 700, 0);
  ASSERT_NE(window, nullptr);
  set_language(english_language);
  build_title_line();
  update_window_title(window, 1);
  EXPECT_STREQ(SDL_GetWindowTitle(window), title_line);
  SDL_SetWindowSize(window, 900, 700);
  update_window_title(window, 0); // within 170 ms of the last update: no step
  EXPECT_STREQ(SDL_GetWindowTitle(window), title_line);
  last_title_update -= 170;
  update_window_title(window, 0);
  std::string shown = SDL_GetWindowTitle(window);
  EXPECT_LT(shown.size(), strlen(title_line));
  EXPECT_EQ(shown, std::string(title_line).substr(0, shown.size()));
  SDL_DestroyWindow(window);
  SDL_VideoQuit();
}
} // namespace
