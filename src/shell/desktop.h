// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's seams with the desktop: refusing to run without a display,
// capping the desktop loop at the display's refresh rate, and pausing a game
// the player has stopped watching.

#include <SDL.h>

// --- display check ---

// SDL's stand-ins for a display: they show nothing and take no input.
int is_headless_video_driver(const char *driver);
// After SDL_Init: 1 when SDL fell back to a stand-in on its own, that is,
// the user did not ask for a video driver through SDL_VIDEODRIVER.
int no_display_found();

// --- frame cap (desktop loop only; the browser paces its own frames) ---

constexpr double default_refresh_hz = 60.0;
// A pass ending closer than this to the next display frame is presumably
// paced by vertical sync already and is not slept after.
constexpr double frame_cap_margin = 0.001;

// Seconds per frame of the display showing the window; 1/60 when unknown.
double frame_interval(SDL_Window *window);
// Called after a pass that began at counter frame_start: sleeps out the rest
// of the frame when the pass ended well before it.  Returns the counter at
// which the next frame begins.
Uint64 cap_frame(Uint64 frame_start, double interval);

// --- auto-pause ---

// A game in play (not over): the only time a pause protects the player.
int game_running();
// Pauses a running game; it stays paused until the player resumes it.
void auto_pause();
// Focus lost, minimised or hidden: the player is not watching.
void handle_window_event(const SDL_WindowEvent &event);
