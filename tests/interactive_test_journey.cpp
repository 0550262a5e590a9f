// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session played with a game controller alone, through the real
// main-loop passes (events, controller, ticks, drawing) on SDL's virtual
// joystick: language, music, start, pause, leaving, a game to its end, the
// name picked letter by letter, and quitting.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "interactive.h"
#include "languages.h"
#include "render.h"
#include "shell.h"
#include "text.h"
#include "virtual_pad.h"

namespace {

SDL_Joystick *joystick() { return SDL_GameControllerGetJoystick(loop.controller); }

// One pass as the main loop makes it, with exactly one tick of time.
void pass() {
  gather_input();
  advance_clock(tick_seconds);
  draw_screen();
  SDL_RenderPresent(main_renderer);
}

void passes(int n) {
  for (int i = 0; i < n; i++)
    pass();
}

void hold(int button, int down) {
  SDL_JoystickSetVirtualButton(joystick(), button, (Uint8)down);
  pass();
}

void tap(int button) {
  hold(button, 1);
  hold(button, 0);
}

template <class Done> bool pass_until(Done done, int limit) {
  for (int i = 0; i < limit && !done(); i++)
    pass();
  return done();
}

struct JourneyTest : ::testing::Test {
  char home[64] = "/tmp/snovari-journey-XXXXXX";
  void SetUp() override {
    ASSERT_NE(mkdtemp(home), nullptr);
    // The hidden test window never has focus, which would hide the pad.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    main_window = SDL_CreateWindow("journey", 0, 0, 1000, 736, SDL_WINDOW_HIDDEN);
    ASSERT_NE(main_window, nullptr) << SDL_GetError();
    main_renderer = SDL_CreateRenderer(main_window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(main_renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(main_renderer, 1000, 736);
    create_textures(main_renderer);
    // SDL turns text input on with the video system; the game's start-up
    // must turn it off, or an input method would take the keys of play.
    ASSERT_TRUE(SDL_IsTextInputActive());
    start_input();
    EXPECT_FALSE(SDL_IsTextInputActive());
    build_data_paths(home);
    create_data_dir(home);
    set_default_high_scores();
    for (auto &e : high_scores)
      e.score = -1; // any ended game earns first place
    save_high_scores();
    reset_game_state();
    loop = loop_record{};
    pad_input = pad_record{};
    key_tracking = key_tracking_record{};
    options.start_door = 24; // the fastest door: the game ends soon
    screen = screen_title;
    screen_ticks = 0;
    music_on = 1;
    set_language(english_language);
  }
  void TearDown() override {
    if (loop.controller) SDL_GameControllerClose(loop.controller);
    loop.controller = nullptr;
    SDL_Quit();
    std::string cmd = std::string("rm -rf ") + home;
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
};

TEST_F(JourneyTest, ControllerAloneFromStartToQuit) {
  ASSERT_GE(attach_virtual_pad("journey pad"), 0) << SDL_GetError();
  pass();
  ASSERT_NE(loop.controller, nullptr);

  // Title: the d-pad and the stick choose the language, the right shoulder the music.
  tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(current_language(), english_language + 1);
  SDL_JoystickSetVirtualAxis(joystick(), SDL_CONTROLLER_AXIS_LEFTX, -32768);
  passes(5); // held: one step only
  SDL_JoystickSetVirtualAxis(joystick(), SDL_CONTROLLER_AXIS_LEFTX, 0);
  pass();
  EXPECT_EQ(current_language(), english_language);
  tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(music_on, 0);
  tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(music_on, 1);
  EXPECT_EQ(screen, screen_title);

  // Start a game, pause and resume it with the left shoulder, leave it with Back.
  tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_EQ(screen, screen_game);
  tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(paused, 1);
  int frozen = game_state.state_ticks;
  passes(30);
  EXPECT_EQ(game_state.state_ticks, frozen);
  tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(paused, 0);
  passes(3);
  EXPECT_GT(game_state.state_ticks, frozen);
  hold(SDL_CONTROLLER_BUTTON_BACK, 1);
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(loop.quit_request, 0);
  hold(SDL_CONTROLLER_BUTTON_BACK, 0);

  // A new game, dropped to its end; Start skips the game-over pause.
  tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(screen, screen_game);
  hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  ASSERT_TRUE(pass_until([] { return game_state.state == state_game_over; }, 20000));
  hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  passes(40);
  tap(SDL_CONTROLLER_BUTTON_START);
  ASSERT_EQ(screen, screen_name_entry);
  ASSERT_EQ(entry_rank, 0);
  EXPECT_TRUE(SDL_IsTextInputActive());

  // The name "B9" picked letter by letter; A at once is too soon to accept.
  tap(SDL_CONTROLLER_BUTTON_A);
  tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // the space ends the list
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_STREQ(entry_name, "B9");
  EXPECT_EQ(screen, screen_name_entry);
  passes(entry_guard_ticks);
  tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(screen, screen_title);
  const high_score_entry *mine = nullptr;
  for (auto &e : high_scores)
    if (!strcmp(e.name, "B9")) mine = &e;
  ASSERT_NE(mine, nullptr);
  EXPECT_GT(mine->score, 0); // the drop points
  EXPECT_FALSE(SDL_IsTextInputActive());

  // Back on the title quits (the loop ends before the next pass).
  hold(SDL_CONTROLLER_BUTTON_BACK, 1);
  EXPECT_EQ(loop.quit_request, 1);
}

// Right-most column where the high-score page drawn with name in place 1
// differs from the page with that name empty; -1 when nothing differs.
int name_right_edge(const char *name) {
  static Uint32 plain[736][1000], named[736][1000];
  screen = screen_title;
  screen_ticks = 420; // the high-score page
  for (int pass = 0; pass < 2; pass++) {
    snprintf(high_scores[0].name, sizeof high_scores[0].name, "%s", pass ? name : "");
    draw_screen();
    SDL_RenderReadPixels(main_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pass ? named : plain, 4000);
  }
  int right = -1;
  for (int y = 340; y < 380; y++)
    for (int x = 0; x < 1000; x++)
      if (plain[y][x] != named[y][x] && x > right) right = x;
  return right;
}

TEST_F(JourneyTest, LongNamesEndShortOfTheScore) {
  high_scores[0].score = 9999999;
  int score_left = 575 - text_width("9999999", 0);
  struct {
    const char *name;
  } cases[] = {
      {"WWWWWWWWWWWWWWW"},                                          // 15 wide letters from the file
      {"MMMMMMMMMMM"},                                              // 11 typed
      {"\xc3\x86\xc3\x86\xc3\x86\xc3\x86\xc3\x86\xc3\x86\xc3\x86"}, // ÆÆÆÆÆÆÆ
  };
  for (auto &c : cases) {
    int right = name_right_edge(c.name);
    EXPECT_GT(right, 400) << c.name; // drawn, and not shrunk to nothing
    EXPECT_LT(right, score_left - 4) << c.name;
  }
  // A name that fits keeps its natural size.
  int natural = name_right_edge("Bo");
  EXPECT_NEAR(natural, 305 + text_width("Bo", 0), 6);
}
} // namespace
