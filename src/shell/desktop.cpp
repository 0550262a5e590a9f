// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Display check, frame cap and auto-pause of the interactive game.

#include "desktop.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "game.h"
#include "shell.h"

int is_headless_video_driver(const char *driver) {
  static const char *const stand_ins[] = {"offscreen", "dummy", "evdev"};
  if (!driver) return 1;
  for (const char *name : stand_ins)
    if (strcmp(driver, name) == 0) return 1;
  return 0;
}

int no_display_found() {
  const char *chosen = getenv("SDL_VIDEODRIVER");
  if (chosen && chosen[0]) return 0;
  return is_headless_video_driver(SDL_GetCurrentVideoDriver());
}

double frame_interval(SDL_Window *window) {
  SDL_DisplayMode mode;
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
    return 1.0 / default_refresh_hz;
  return 1.0 / mode.refresh_rate;
}

static void sleep_seconds(double seconds) {
  timespec left;
  left.tv_sec = (time_t)seconds;
  left.tv_nsec = (long)((seconds - (double)left.tv_sec) * 1e9);
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

Uint64 cap_frame(Uint64 frame_start, double interval) {
  double frequency = (double)SDL_GetPerformanceFrequency();
  Uint64 now = SDL_GetPerformanceCounter();
  double rest = interval - (double)(now - frame_start) / frequency;
  if (rest <= frame_cap_margin) return now;
  sleep_seconds(rest);
  // The next frame is timed from where this one should have ended, so the
  // sleep's own lateness does not pile up into fewer frames than the display
  // shows.
  return frame_start + (Uint64)(interval * frequency);
}

int game_running() {
  return screen == screen_game && game_state.state != state_game_over &&
         game_state.state != state_calendar_done;
}

void auto_pause() {
  if (game_running()) paused = 1;
}

void handle_window_event(const SDL_WindowEvent &event) {
  switch (event.event) {
  case SDL_WINDOWEVENT_FOCUS_LOST:
  case SDL_WINDOWEVENT_MINIMIZED:
  case SDL_WINDOWEVENT_HIDDEN:
    auto_pause();
    break;
  default:
    break;
  }
}
