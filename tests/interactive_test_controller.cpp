// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game-controller input through SDL's virtual joysticks: the button bits,
// the strict stick dead zone, Start as confirm, and hot-plugging.
#include <gtest/gtest.h>

#include <string.h>

#include "interactive.h"
#include "languages.h"
#include "shell.h"
#include "virtual_pad.h"

namespace {

// Returns what attach_virtual_pad gives back; each test asserts it is not negative before relying
// on the pad.
int attach_pad() { return attach_virtual_pad("test pad"); }

void pump() { pump_events(); }

// The joystick behind the controller the game has chosen, so the setters below act on that pad and
// no other.
SDL_Joystick *pad() { return SDL_GameControllerGetJoystick(loop.controller); }

// Pumps events right after the change so the new axis value has arrived before the next
// read_controller.
void set_axis(int axis, int value) {
  SDL_JoystickSetVirtualAxis(pad(), axis, (Sint16)value);
  pump();
}

void set_button(int button, int down) {
  SDL_JoystickSetVirtualButton(pad(), button, (Uint8)down);
  pump();
}

struct ControllerTest : ::testing::Test {
  // Every shared record and the game state are reset, so each test starts on the title with no
  // controller chosen and no held or pressed state left from the previous test.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    loop = loop_record{};
    pad_input = pad_record{};
    key_tracking = key_tracking_record{};
    reset_game_state();
    screen = screen_title;
    screen_ticks = 0;
  }
  void TearDown() override { close_pads_and_quit(); }
};

TEST_F(ControllerTest, ButtonsAndStickMapToBits) {
  ASSERT_GE(attach_pad(), 0) << SDL_GetError();
  pump();
  ASSERT_NE(loop.controller, nullptr);
  // The dead zone is strict: a magnitude of 16000 gives no bit in either direction, and 16001
  // does. Negative Y is up, and the right stick never moves the player.
  struct {
    int axis, value, bits;
  } sticks[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 16000, 0},       {SDL_CONTROLLER_AXIS_LEFTX, 16001, bit_right},
      {SDL_CONTROLLER_AXIS_LEFTX, -16000, 0},      {SDL_CONTROLLER_AXIS_LEFTX, -16001, bit_left},
      {SDL_CONTROLLER_AXIS_LEFTY, -16001, bit_up}, {SDL_CONTROLLER_AXIS_LEFTY, 32767, bit_down},
      {SDL_CONTROLLER_AXIS_LEFTY, -16000, 0},      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
  };
  for (auto &s : sticks) {
    set_axis(s.axis, s.value);
    read_controller();
    EXPECT_EQ(loop.held, s.bits) << "axis " << s.axis << " at " << s.value;
    // Recentring after each row keeps one row's axis from adding bits to the next row's result.
    set_axis(s.axis, 0);
  }
  struct {
    int button, bits;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, bit_right},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, bit_left},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, bit_up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, bit_down},
      {SDL_CONTROLLER_BUTTON_B, bit_cycle},
      {SDL_CONTROLLER_BUTTON_Y, bit_cycle},
      {SDL_CONTROLLER_BUTTON_A, bit_action},
      {SDL_CONTROLLER_BUTTON_X, bit_action},
      {SDL_CONTROLLER_BUTTON_BACK, 0},
      {SDL_CONTROLLER_BUTTON_START, 0},
  };
  for (auto &b : buttons) {
    set_button(b.button, 1);
    // Keyboard bits are set before each read and expected in the result, so read_controller ORs
    // the pad's bits into loop.held rather than replacing them. Back and Start add no bits here.
    loop.keyboard_held = bit_down;
    read_controller();
    EXPECT_EQ(loop.held, b.bits | bit_down) << "button " << b.button;
    set_button(b.button, 0);
  }
}

TEST_F(ControllerTest, StartConfirmsOncePerPress) {
  ASSERT_GE(attach_pad(), 0);
  pump();
  ASSERT_NE(loop.controller, nullptr);
  set_button(SDL_CONTROLLER_BUTTON_START, 1);
  read_controller();
  EXPECT_EQ(loop.confirm_request, 1);
  // One and a half ticks runs at least one tick, which takes the pending confirm and leaves the
  // title for the game.
  advance_clock(tick_seconds * 1.5);
  EXPECT_EQ(screen, screen_game);
  // The confirm is edge-triggered: with Start still down, the read clears confirm_request instead
  // of raising it again.
  read_controller(); // still down: no new confirm
  EXPECT_EQ(loop.confirm_request, 0);
}

// Only the first controller is adopted. Detaching a pad the game ignores changes nothing, losing
// the adopted one clears loop.controller, and the next pad attached takes its place.
TEST_F(ControllerTest, UnpluggedControllerIsReplacedByTheNextOne) {
  ASSERT_GE(attach_pad(), 0);
  pump();
  SDL_GameController *first = loop.controller;
  ASSERT_NE(first, nullptr);
  ASSERT_GE(attach_pad(), 0); // a second one is ignored
  pump();
  EXPECT_EQ(loop.controller, first);

  SDL_JoystickDetachVirtual(1);
  pump();
  EXPECT_EQ(loop.controller, first); // not ours
  SDL_JoystickDetachVirtual(0);
  pump();
  EXPECT_EQ(loop.controller, nullptr);

  ASSERT_GE(attach_pad(), 0);
  pump();
  ASSERT_NE(loop.controller, nullptr);
  set_button(SDL_CONTROLLER_BUTTON_A, 1);
  read_controller();
  EXPECT_EQ(loop.held, bit_action);
}

TEST_F(ControllerTest, CommandButtonsActOnNewPressesOnTheirScreens) {
  build_data_paths(nullptr); // the language steps save nothing
  set_language(english_language);
  music_on = 1;
  struct {
    int screen, commands, buttons;
    int paused, music_on, language_step, quit, screen_after;
  } cases[] = {
      {screen_title, pad_pause, 0, 0, 1, 0, 0, screen_title}, // no pause outside a game
      {screen_title, pad_music, 0, 0, 0, 0, 0, screen_title},
      {screen_title, 0, bit_right, 0, 1, 1, 0, screen_title},
      {screen_title, 0, bit_left, 0, 1, -1, 0, screen_title},
      {screen_title, 0, bit_up | bit_action, 0, 1, 0, 0, screen_title},
      {screen_title, pad_back, 0, 0, 1, 0, 1, screen_title},
      {screen_game, pad_pause, 0, 1, 1, 0, 0, screen_game},
      {screen_game, pad_music, bit_right, 0, 0, 0, 0, screen_game}, // no language in a game
      {screen_game, pad_back, 0, 0, 1, 0, 0, screen_title},
      {screen_name_entry, pad_music | pad_pause, bit_left, 0, 1, 0, 0, screen_name_entry},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen << " commands " << c.commands << " buttons "
                                    << c.buttons);
    screen = c.screen;
    paused = 0;
    music_on = 1;
    loop.quit_request = 0;
    pad_input = pad_record{};
    int language = current_language();
    // The table shows where each command acts: pause only in a game, music anywhere but name
    // entry, left and right change the language only on the title, and Back quits from the title
    // but returns to it from a game.
    pad_commands(c.commands, c.buttons);
    EXPECT_EQ(paused, c.paused);
    EXPECT_EQ(music_on, c.music_on);
    // The expected index wraps modulo 32, so a step left from index 0 lands on 31.
    EXPECT_EQ(current_language(), (language + c.language_step + 32) % 32);
    EXPECT_EQ(loop.quit_request, c.quit);
    EXPECT_EQ(screen, c.screen_after);
    // Still held in the next pass: nothing more happens.
    screen = c.screen;
    int was_paused = paused, was_music = music_on;
    pad_commands(c.commands, c.buttons);
    EXPECT_EQ(paused, was_paused);
    EXPECT_EQ(music_on, was_music);
    EXPECT_EQ(current_language(), (language + c.language_step + 32) % 32);
    // Returning to English lets every case measure its language step from the same start.
    set_language(english_language);
  }
}
} // namespace
