// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Main-loop input logic, key commands and name entry, without a display.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "interactive.h"
#include "languages.h"
#include "shell.h"

namespace {

SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, int repeat = 0) {
  SDL_Event e;
  // Zeroed so that every field the helper does not set reads as 0.
  memset(&e, 0, sizeof e);
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = (Uint8)repeat;
  e.key.keysym.sym = sym;
  // The scancode is looked up through the key's name, so it matches the keycode.
  e.key.keysym.scancode = SDL_GetScancodeFromName(SDL_GetKeyName(sym));
  e.key.keysym.mod = mod;
  return e;
}

void press(SDL_Keycode sym, Uint16 mod = 0) { handle_event(key_event(SDL_KEYDOWN, sym, mod)); }
void release(SDL_Keycode sym) { handle_event(key_event(SDL_KEYUP, sym)); }

// One main-loop pass without drawing.
int pass(double seconds) {
  gather_input();
  // Returns how many game ticks advance_clock ran for the elapsed time.
  return advance_clock(seconds);
}

struct InteractiveTest : ::testing::Test {
  void SetUp() override {
    // Every test starts on the title screen in English, with the loop, pad, key tracking and game
    // records reset, default high scores and data paths built from a null argument.
    loop = loop_record{};
    pad_input = pad_record{};
    key_tracking = key_tracking_record{};
    reset_game_state();
    set_default_high_scores();
    build_data_paths(nullptr);
    screen = screen_title;
    screen_ticks = 0;
    paused = 0;
    music_on = 1;
    entry_rank = -1;
    entry_name[0] = 0;
    options.start_door = 0;
    set_language(english_language);
  }
};

TEST(InputFrame, BuiltFromCurrentAndPreviousButtons) {
  struct {
    int cur, prev, confirm;
    input_frame want; // left right up drop confirm cycle_down cycle_up
  } cases[] = {
      {0, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
      {bit_left | bit_down, bit_left | bit_down, 0, {bit_left, 0, 0, bit_down, 0, 0, 0}},
      {bit_right, 0, 0, {0, bit_right, 0, 0, 0, 0, 0}},
      {bit_up, 0, 0, {0, 0, bit_up, 0, 0, 1, 0}},       // up cycles down when new
      {bit_up, bit_up, 0, {0, 0, bit_up, 0, 0, 0, 0}},  // ...but not while held
      {bit_action, 0, 0, {0, 0, 0, 0, 1, 1, 0}},        // action confirms and cycles down
      {bit_cycle, 0, 0, {0, 0, 0, 0, 1, 0, 1}},         // cycle key confirms and cycles up
      {bit_cycle, bit_cycle, 1, {0, 0, 0, 0, 1, 0, 0}}, // Enter confirms alone
  };
  // Direction fields carry the bit values themselves, while confirm, cycle_down and cycle_up are 0
  // or 1; the confirm argument confirms without cycling, even with the cycle key held.
  for (auto &c : cases) {
    input_frame f = build_input_frame(c.cur, c.prev, c.confirm);
    SCOPED_TRACE(testing::Message() << "cur " << c.cur << " prev " << c.prev << " confirm " << c.confirm);
    EXPECT_EQ(f.left, c.want.left);
    EXPECT_EQ(f.right, c.want.right);
    EXPECT_EQ(f.up, c.want.up);
    EXPECT_EQ(f.drop, c.want.drop);
    EXPECT_EQ(f.confirm, c.want.confirm);
    EXPECT_EQ(f.cycle_down, c.want.cycle_down);
    EXPECT_EQ(f.cycle_up, c.want.cycle_up);
  }
}

TEST(KeyButton, GameKeysMapToTheirBits) {
  struct {
    SDL_Keycode key;
    int bit;
  } cases[] = {{SDLK_d, 1},       {SDLK_RIGHT, 1}, {SDLK_a, 2},      {SDLK_LEFT, 2},   {SDLK_w, 4},
               {SDLK_UP, 4},      {SDLK_s, 8},     {SDLK_DOWN, 8},   {SDLK_k, 16},     {SDLK_z, 16},
               {SDLK_LSHIFT, 16}, {SDLK_j, 32},    {SDLK_x, 32},     {SDLK_SPACE, 32}, {SDLK_LCTRL, 32},
               {SDLK_RSHIFT, 0},  {SDLK_RCTRL, 0}, {SDLK_RETURN, 0}, {SDLK_p, 0},      {SDLK_b, 0}};
  // Right Shift, Right Ctrl, Return, P and B give no button bit.
  for (auto &c : cases)
    EXPECT_EQ(key_button(c.key), c.bit) << SDL_GetKeyName(c.key);
}

TEST_F(InteractiveTest, KeyTappedBetweenTicksReachesTheNextTickAsNew) {
  screen = screen_game;
  start_door(0);
  press(SDLK_x);
  // Press and release arrive before any tick: held is clear again, but the press stays recorded in
  // loop.pressed.
  release(SDLK_x);
  EXPECT_EQ(loop.keyboard_held, 0);
  EXPECT_EQ(loop.pressed, bit_action);
  EXPECT_EQ(pass(0.005), 0); // too short for a tick: the press waits
  EXPECT_EQ(loop.pressed, bit_action);
  // 0.025 s in all is more than one tick, so one tick runs, sees the action bit and consumes the
  // press.
  EXPECT_EQ(pass(0.02), 1);
  EXPECT_EQ(loop.previous_buttons, bit_action);
  EXPECT_EQ(loop.pressed, 0);
  // With nothing held the following tick records no buttons.
  EXPECT_EQ(pass(0.0167), 1);
  EXPECT_EQ(loop.previous_buttons, 0);
}

TEST_F(InteractiveTest, KeyRepeatIsHeldButNotNewlyPressed) {
  screen = screen_game;
  handle_event(key_event(SDL_KEYDOWN, SDLK_LEFT, 0, 1));
  // A repeat event still marks the key held but is no new press.
  EXPECT_EQ(loop.keyboard_held, bit_left);
  EXPECT_EQ(loop.pressed, 0);
}

TEST_F(InteractiveTest, SpaceStartsAGameOnlyWhenNewlyPressed) {
  // Held from before: the previous tick already had the action bit.
  loop.keyboard_held = bit_action;
  loop.previous_buttons = bit_action;
  // Two ticks run with the action bit held in both, so neither sees it as new and the title stays.
  pass(1.0 / 30);
  EXPECT_EQ(screen, screen_title);
  release(SDLK_SPACE);
  // The 1e-9 margin makes each pass reach a whole tick despite rounding.
  pass(1.0 / 60 + 1e-9);
  press(SDLK_SPACE);
  // After a tick with the key released, the fresh press starts door 0.
  pass(1.0 / 60 + 1e-9);
  EXPECT_EQ(screen, screen_game);
  EXPECT_EQ(game_state.state, state_ready);
  EXPECT_EQ(game_state.door, 0);
}

TEST_F(InteractiveTest, EnterInAPassWithoutATickIsKept) {
  press(SDLK_RETURN);
  // 0.004 s and then 0.008 s run no tick and confirm_request waits; at 0.018 s one tick runs and
  // takes it.
  EXPECT_EQ(pass(0.004), 0);
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(pass(0.004), 0);
  EXPECT_EQ(pass(0.01), 1);
  EXPECT_EQ(screen, screen_game);
  EXPECT_EQ(loop.confirm_request, 0);
  // Seen once only: back on the title, the next ticks start nothing.
  press(SDLK_ESCAPE);
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(screen_ticks, 0);
  pass(0.1);
  EXPECT_EQ(screen, screen_title);
}

TEST_F(InteractiveTest, StallRunsAtMostFifteenTicks) {
  // Two seconds would be about 120 ticks; one pass runs at most 15 and drops the rest of the time,
  // leaving less than one tick in the accumulator.
  int ticks = pass(2.0);
  EXPECT_GE(ticks, 14);
  EXPECT_LE(ticks, 15);
  EXPECT_EQ(screen_ticks, ticks);
  EXPECT_EQ(game_state.ticks, ticks); // the title's snow clock
  EXPECT_LT(loop.accumulator, tick_seconds);
}

TEST_F(InteractiveTest, OnlyTheFirstTickOfAPassSeesPressesAndConfirm) {
  screen = screen_game;
  start_door(0);
  press(SDLK_UP);
  release(SDLK_UP);
  handle_event(key_event(SDL_KEYDOWN, SDLK_RETURN));
  EXPECT_EQ(pass(3.0 / 60 + 1e-9), 3);
  // The second and third tick saw no buttons; ready ignores confirm before tick 41.
  EXPECT_EQ(loop.previous_buttons, 0);
  // state_ticks 3 shows the game stayed in ready through all three ticks.
  EXPECT_EQ(game_state.state_ticks, 3);
}

TEST_F(InteractiveTest, KeyCommandsApplyOnlyOnTheirScreens) {
  // P outside the game and L outside the title do nothing.
  press(SDLK_p);
  EXPECT_EQ(paused, 0);
  screen = screen_game;
  int language = current_language();
  press(SDLK_l);
  EXPECT_EQ(current_language(), language);
  press(SDLK_p);
  // P toggles pause only on the game screen, and only on a first press.
  EXPECT_EQ(paused, 1);
  handle_event(key_event(SDL_KEYDOWN, SDLK_p, 0, 1)); // a repeat is no command
  EXPECT_EQ(paused, 1);
  // M toggles music on the game and title screens but not in name entry.
  press(SDLK_m);
  EXPECT_EQ(music_on, 0);
  screen = screen_name_entry;
  press(SDLK_m);
  EXPECT_EQ(music_on, 0);
  screen = screen_title;
  press(SDLK_m);
  EXPECT_EQ(music_on, 1);
}

TEST_F(InteractiveTest, AltEnterTogglesFullScreenWithoutConfirming) {
  // Either Alt with Return or keypad Enter toggles full screen and does not confirm; F11 toggles
  // it too, and plain keypad Enter confirms.
  press(SDLK_RETURN, KMOD_LALT);
  EXPECT_EQ(loop.full_screen, 1);
  EXPECT_EQ(loop.confirm_request, 0);
  press(SDLK_KP_ENTER, KMOD_RALT);
  EXPECT_EQ(loop.full_screen, 0);
  press(SDLK_F11);
  EXPECT_EQ(loop.full_screen, 1);
  press(SDLK_KP_ENTER);
  EXPECT_EQ(loop.confirm_request, 1);
}

TEST_F(InteractiveTest, LanguageKeyStepsBothWaysAndRestartsThePicturePage) {
  set_language(31);
  screen_ticks = 1000;
  // L from the last language, 31, wraps to 0, and with either Shift it steps back, from 0 to 31;
  // screen_ticks moves from 1000 to 960.
  press(SDLK_l);
  EXPECT_EQ(current_language(), 0);
  EXPECT_EQ(screen_ticks, 960);
  press(SDLK_l, KMOD_RSHIFT);
  EXPECT_EQ(current_language(), 31);
  press(SDLK_l, KMOD_LSHIFT);
  EXPECT_EQ(current_language(), 30);
}

TEST_F(InteractiveTest, EscapeLeavesTheGameOrQuitsFromTheTitle) {
  screen = screen_game;
  paused = 1;
  screen_ticks = 77;
  // In the game Escape returns to the title, unpausing and restarting screen_ticks; on the title
  // it asks to quit.
  press(SDLK_ESCAPE);
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(screen_ticks, 0);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(loop.quit_request, 0);
  press(SDLK_ESCAPE);
  EXPECT_EQ(loop.quit_request, 1);
}

TEST_F(InteractiveTest, NameEntryTakesTextNotButtonsButReleasesHeldKeys) {
  press(SDLK_s); // held from play
  EXPECT_EQ(loop.keyboard_held, bit_down);
  screen = screen_name_entry;
  // In name entry a key press sets no button bit: held stays at the down bit from S, and pressed
  // keeps the down bit from that earlier press.
  press(SDLK_a);
  EXPECT_EQ(loop.keyboard_held, bit_down);
  EXPECT_EQ(loop.pressed, bit_down);
  loop.pressed = 0;
  // Letting go in the name entry must not leave drop held for the next game.
  release(SDLK_s);
  release(SDLK_a);
  EXPECT_EQ(loop.keyboard_held, 0);
  SDL_Event t;
  memset(&t, 0, sizeof t);
  t.type = SDL_TEXTINPUT;
  strcpy(t.text.text, "a");
  // Text input appends to entry_name only on the name entry screen.
  handle_event(t);
  EXPECT_STREQ(entry_name, "a");
  screen = screen_title;
  handle_event(t); // text outside the name entry is dropped
  EXPECT_STREQ(entry_name, "a");
  pass(0.1);
  // Nothing is held after the releases, so the next tick records no buttons.
  EXPECT_EQ(loop.previous_buttons, 0);
}

TEST(WindowSize, FromScaleOptionOrDesktopHeight) {
  // A scale of 1 or more gives 1000 × scale by 736 × scale, capped at scale 1000. A scale of 0 or
  // less picks from the desktop height: 1592 or more gives scale 2, 1151 to 1591 gives 1400 ×
  // 1030, and 1150 or less, or a height of 0, gives 1000 × 736.
  struct {
    int scale, desktop_height, width, height;
  } cases[] = {
      {2, 700, 2000, 1472},
      {1, 2160, 1000, 736},
      {3, 0, 3000, 2208},
      {0, 1440, 1400, 1030},
      {0, 1592, 2000, 1472},
      {0, 1591, 1400, 1030},
      {0, 1151, 1400, 1030},
      {0, 1150, 1000, 736},
      {0, 0, 1000, 736},
      {-2, 2160, 2000, 1472},           // a negative scale is automatic
      {2147483647, 0, 1000000, 736000}, // capped, so the size stays an int
  };
  for (auto &c : cases) {
    int w = 0, h = 0;
    window_size_for(c.scale, c.desktop_height, &w, &h);
    EXPECT_EQ(w, c.width) << c.scale << " " << c.desktop_height;
    EXPECT_EQ(h, c.height) << c.scale << " " << c.desktop_height;
  }
}
} // namespace
