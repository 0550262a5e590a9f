// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// L and M save the player's choices to the settings file.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "interactive.h"
#include "languages.h"
#include "shell.h"

namespace {

struct SettingsKeysTest : ::testing::Test {
  char home[64] = "/tmp/snovari-settings-XXXXXX";
  void SetUp() override {
    ASSERT_NE(mkdtemp(home), nullptr);
    build_data_paths(home);
    create_data_dir(home);
    loop = loop_record{};
    screen = screen_title;
    screen_ticks = 0;
    music_on = 1;
    settings_language[0] = 0;
    set_language(english_language);
  }
  void TearDown() override {
    finish_settings_writes();
    build_data_paths(nullptr);
    std::string cmd = std::string("rm -rf ") + home;
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
  void press(SDL_Keycode sym) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    handle_event(e);
  }
  std::string settings_file() {
    flush_settings();
    std::string s;
    FILE *f = fopen(settings_path, "rb");
    if (!f) return "<missing>";
    for (int c; (c = getc(f)) != EOF;)
      s += (char)c;
    fclose(f);
    return s;
  }
};

TEST_F(SettingsKeysTest, MusicChoiceKeepsTheRememberedLanguage) {
  // Started with a language from the command line: M must not make it the
  // remembered one.
  press(SDLK_m);
  EXPECT_EQ(settings_file(), "musik 0\n");
  press(SDLK_l);
  std::string code = language_code(current_language());
  EXPECT_EQ(settings_file(), "sprog " + code + "\nmusik 0\n");
  screen = screen_game;
  press(SDLK_m);
  EXPECT_EQ(settings_file(), "sprog " + code + "\nmusik 1\n");
  char read_back[16];
  int music = 0;
  ASSERT_TRUE(load_settings(read_back, &music));
  EXPECT_EQ(read_back, code);
  EXPECT_EQ(music, 1);
}

TEST_F(SettingsKeysTest, TheLatestOfManyPressesIsSaved) {
  for (int i = 0; i < 40; i++)
    press(SDLK_l);
  press(SDLK_m);
  std::string expected = std::string("sprog ") + language_code(current_language()) + "\nmusik 0\n";
  // Written by the time the writer ends, as at the game's exit.
  finish_settings_writes();
  EXPECT_EQ(settings_file(), expected);
  press(SDLK_l); // and a writer starts again afterwards
  EXPECT_EQ(settings_file(), std::string("sprog ") + language_code(current_language()) + "\nmusik 0\n");
}

} // namespace
