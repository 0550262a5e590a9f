// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Auto-pause on window events and on unplugging the controller in play, and
// the frame cap's sleep.
#include <gtest/gtest.h>

#include <string.h>

#include "desktop.h"
#include "interactive.h"
#include "shell.h"
#include "virtual_pad.h"

namespace {

// Builds a zeroed window event with only its subtype set, fed straight to handle_event.
SDL_Event window_event(Uint8 what) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// P toggles the pause, so the test uses it as the player's own resume.
void press_p() {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_p;
  handle_event(e);
}

// A fresh game on its first door, unpaused. Each table case calls it so an earlier case's pause
// cannot carry over.
void start_game() {
  reset_game_state();
  start_door(0);
  screen = screen_game;
  paused = 0;
}

struct AutoPauseTest : ::testing::Test {
  void SetUp() override {
    loop = loop_record{};
    screen_ticks = 0;
    start_game();
  }
};

// Losing focus, minimizing or hiding pauses a game that is ready, playing or between doors. Focus
// gained, exposed and resize do nothing, and neither does any event during game over, after the
// calendar, or on other screens.
TEST_F(AutoPauseTest, WindowEventsPauseOnlyARunningGame) {
  struct {
    int screen, state;
    Uint8 event;
    int paused;
  } cases[] = {
      {screen_game, state_playing, SDL_WINDOWEVENT_FOCUS_LOST, 1},
      {screen_game, state_playing, SDL_WINDOWEVENT_MINIMIZED, 1},
      {screen_game, state_playing, SDL_WINDOWEVENT_HIDDEN, 1},
      {screen_game, state_ready, SDL_WINDOWEVENT_FOCUS_LOST, 1},
      {screen_game, state_door_done, SDL_WINDOWEVENT_FOCUS_LOST, 1},
      {screen_game, state_playing, SDL_WINDOWEVENT_FOCUS_GAINED, 0},
      {screen_game, state_playing, SDL_WINDOWEVENT_EXPOSED, 0},
      {screen_game, state_playing, SDL_WINDOWEVENT_SIZE_CHANGED, 0},
      // a finished game runs out its own pause into the name entry
      {screen_game, state_game_over, SDL_WINDOWEVENT_FOCUS_LOST, 0},
      {screen_game, state_calendar_done, SDL_WINDOWEVENT_MINIMIZED, 0},
      {screen_title, state_playing, SDL_WINDOWEVENT_FOCUS_LOST, 0},
      {screen_name_entry, state_game_over, SDL_WINDOWEVENT_FOCUS_LOST, 0},
  };
  for (auto &c : cases) {
    start_game();
    screen = c.screen;
    game_state.state = c.state;
    handle_event(window_event(c.event));
    EXPECT_EQ(paused, c.paused) << "screen " << c.screen << " state " << c.state << " event " << (int)c.event;
  }
}

TEST_F(AutoPauseTest, StaysPausedUntilThePlayerResumes) {
  // One tick first gives a baseline for game_state.ticks, so a frozen clock can be seen as an
  // unchanged count.
  advance_clock(tick_seconds);
  int ticks = game_state.ticks;
  handle_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
  handle_event(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
  // Regaining focus or restoring the window must not resume; only the player does that.
  handle_event(window_event(SDL_WINDOWEVENT_RESTORED));
  advance_clock(tick_seconds * 5);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(game_state.ticks, ticks);
  // A second focus loss leaves the game paused instead of toggling it back.
  handle_event(window_event(SDL_WINDOWEVENT_FOCUS_LOST)); // pausing again does not resume
  EXPECT_EQ(paused, 1);
  press_p();
  EXPECT_EQ(paused, 0);
  advance_clock(tick_seconds);
  // After resuming, exactly one tick of time advances the game by exactly one tick.
  EXPECT_EQ(game_state.ticks, ticks + 1);
}

int attach_pad() { return attach_virtual_pad("test pad"); }

void pump() { pump_events(); }

struct UnplugTest : AutoPauseTest {
  void SetUp() override {
    // The controller subsystem comes up before the parent's SetUp, and TearDown closes the pads
    // and quits SDL.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    AutoPauseTest::SetUp();
  }
  void TearDown() override { close_pads_and_quit(); }
};

TEST_F(UnplugTest, UnpluggingThePlayingControllerPauses) {
  ASSERT_GE(attach_pad(), 0) << SDL_GetError();
  pump();
  ASSERT_NE(loop.controller, nullptr);
  ASSERT_GE(attach_pad(), 0); // a second one, ignored by the game
  pump();
  // Index 1 is the pad the game ignored, so removing it must not pause the game.
  SDL_JoystickDetachVirtual(1);
  pump();
  EXPECT_EQ(paused, 0) << "the ignored controller was not playing";
  SDL_JoystickDetachVirtual(0);
  pump();
  EXPECT_EQ(loop.controller, nullptr);
  EXPECT_EQ(paused, 1);

  // Plugging it back in resumes nothing.
  ASSERT_GE(attach_pad(), 0);
  pump();
  ASSERT_NE(loop.controller, nullptr);
  EXPECT_EQ(paused, 1);
}

TEST_F(UnplugTest, UnpluggingOnTheTitleChangesNothing) {
  screen = screen_title;
  ASSERT_GE(attach_pad(), 0);
  pump();
  SDL_JoystickDetachVirtual(0);
  pump();
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(screen, screen_title);
}

TEST(FrameCap, SleepsOutTheFrameOnlyWhenThePassWasShort) {
  double frequency = (double)SDL_GetPerformanceFrequency();
  const double interval = 0.02;
  Uint64 start = SDL_GetPerformanceCounter();
  // When the pass ended early, cap_frame sleeps until start plus the interval and returns that
  // deadline. At 0.02 s that is start + 0.02 × frequency, so frames stay evenly spaced from the
  // deadline.
  Uint64 next = cap_frame(start, interval);
  Uint64 after = SDL_GetPerformanceCounter();
  EXPECT_GE((double)(after - start) / frequency, interval) << "a pass ending at once sleeps the whole frame";
  EXPECT_EQ(next, start + (Uint64)(interval * frequency)) << "the next frame is timed from the deadline";

  // A pass that took the whole frame (or ended within the margin) goes on at
  // once: the next frame starts now, not at a deadline slept to.
  for (double taken : {interval, interval - frame_cap_margin / 2, interval * 3}) {
    Uint64 now = SDL_GetPerformanceCounter();
    // The start is moved back by the time taken, so the pass looks as if it has already run that
    // long. This covers a full frame, a pass ending within half the margin of the frame, and three
    // frames.
    Uint64 began = now - (Uint64)(taken * frequency);
    next = cap_frame(began, interval);
    EXPECT_GE(next, now) << "pass of " << taken << " s";
    EXPECT_NE(next, began + (Uint64)(interval * frequency)) << "pass of " << taken << " s";
  }
}

} // namespace
