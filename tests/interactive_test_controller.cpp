// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game-controller input through SDL's virtual joysticks: the button bits,
// the strict stick dead zone, Start as confirm, and hot-plugging.
#include <gtest/gtest.h>

#include <string.h>

#include "interactive.h"
#include "shell.h"

namespace {

int attach_pad() {
  SDL_VirtualJoystickDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

void pump() {
  SDL_Event e;
  SDL_PumpEvents();
  while (SDL_PollEvent(&e))
    handle_event(e);
}

SDL_Joystick *pad() { return SDL_GameControllerGetJoystick(loop.controller); }

void set_axis(int axis, int value) {
  SDL_JoystickSetVirtualAxis(pad(), axis, (Sint16)value);
  pump();
}

void set_button(int button, int down) {
  SDL_JoystickSetVirtualButton(pad(), button, (Uint8)down);
  pump();
}

struct ControllerTest : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    loop = loop_record{};
    pad_input = pad_record{};
    key_tracking = key_tracking_record{};
    reset_game_state();
    screen = screen_title;
    screen_ticks = 0;
  }
  void TearDown() override {
    if (loop.controller) SDL_GameControllerClose(loop.controller);
    loop.controller = nullptr;
    while (SDL_NumJoysticks() > 0)
      SDL_JoystickDetachVirtual(0);
    SDL_Quit();
  }
};

TEST_F(ControllerTest, ButtonsAndStickMapToBits) {
  ASSERT_GE(attach_pad(), 0) << SDL_GetError();
  pump();
  ASSERT_NE(loop.controller, nullptr);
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
  advance_clock(tick_seconds * 1.5);
  EXPECT_EQ(screen, screen_game);
  read_controller(); // still down: no new confirm
  EXPECT_EQ(loop.confirm_request, 0);
}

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
} // namespace
