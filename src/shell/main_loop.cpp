// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the interactive game and its main loop: fixed 60 ticks per
// second from an accumulator of real time, one picture per pass.

#include <stdio.h>
#include <stdlib.h>

#include "audio.h"
#include "desktop.h"
#include "interactive.h"
#include "languages.h"
#include "platform.h"
#include "render.h"
#include "shell.h"
#include "text.h"
#include "window_title.h"

SDL_Window *main_window;
SDL_Renderer *main_renderer;

// Name of the installed .desktop entry; window managers match the window
// class (X11) or app id (Wayland) against it for the icon and task bar.
static const char *const app_id = "org.snovari.Snovari";

static const int max_window_scale = 1000;

void window_size_for(int scale_option, int desktop_height, int *width, int *height) {
  float s = 1.0f;
  // Far past any screen either way; the cap keeps the size within int, and
  // SDL then refuses the window with its own message.
  if (scale_option > 0)
    s = (float)(scale_option < max_window_scale ? scale_option : max_window_scale);
  else if (desktop_height >= 1592)
    s = 2.0f;
  else if (desktop_height >= 1151)
    s = 1.4f;
  *width = (int)(1000.0f * s);
  *height = (int)(736.0f * s);
}

static int fail_start(const char *what) {
  fprintf(stderr, "SDL: %s: %s\n", what, SDL_GetError());
  if (main_window) SDL_DestroyWindow(main_window);
  main_window = nullptr;
  SDL_Quit();
  return 1;
}

int run_interactive() {
  setenv("SDL_VIDEO_X11_WMCLASS", app_id, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", app_id, 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) != 0) {
    fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  // Without X11 or Wayland SDL settles for a driver that shows nothing: the
  // game would run unseen, with no way to quit it.
  if (no_display_found()) {
    fprintf(stderr, "Snovari: no display found (the game needs X11 or Wayland)\n");
    SDL_Quit();
    return 1;
  }
  int desktop_height = 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) desktop_height = mode.h;
  int width, height;
  window_size_for(options.scale, desktop_height, &width, &height);

  loop = loop_record{};
  loop.full_screen = options.full_screen ? 1 : 0;
  Uint32 flags = SDL_WINDOW_RESIZABLE | (loop.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  main_window =
      SDL_CreateWindow(title_text(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!main_window) return fail_start("window");
  set_window_icon(main_window);
  main_renderer = SDL_CreateRenderer(main_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!main_renderer) main_renderer = SDL_CreateRenderer(main_window, -1, 0);
  if (!main_renderer) return fail_start("renderer");

  build_title_line();
  update_window_title(main_window, 1);
  SDL_RenderSetLogicalSize(main_renderer, 1000, 736);
  create_textures(main_renderer);
  decode_language_images_in_background(1);
  audio_open();
  apply_music_volume(); // music_on is remembered from the last run
  play_music(0);
  start_input();

  screen = screen_title;
  drive_main_loop();

  if (loop.controller) SDL_GameControllerClose(loop.controller);
  finish_settings_writes();
  SDL_Quit();
  return 0;
}

void toggle_full_screen() {
  loop.full_screen = !loop.full_screen;
  if (main_window) SDL_SetWindowFullscreen(main_window, loop.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void run_tick(int cur, int confirm) {
  screen_ticks += 1;
  switch (screen) {
  case screen_title:
    game_state.ticks += 1; // the title's snow moves with it
    if (confirm || ((cur & bit_action) && !(loop.previous_buttons & bit_action))) {
      play_effect(8);
      start_door(options.start_door);
      screen = screen_game;
      paused = 0;
    }
    break;
  case screen_game:
    if (!paused) {
      game_tick(build_input_frame(cur, loop.previous_buttons, confirm));
      check_game_end(confirm);
    }
    break;
  case screen_name_entry:
    name_entry_tick(pad_input.buttons, confirm);
    break;
  }
  loop.previous_buttons = cur;
}

int advance_clock(double seconds) {
  loop.accumulator += seconds;
  if (loop.accumulator > accumulator_cap) loop.accumulator = accumulator_cap;
  int ticks = 0;
  while (loop.accumulator >= tick_seconds) {
    if (ticks == 0)
      run_tick(loop.held | loop.pressed, loop.confirm_request);
    else
      run_tick(loop.held, 0);
    loop.accumulator -= tick_seconds;
    ticks++;
  }
  // A press or an Enter in a pass too short for a tick waits for the next
  // tick instead of being dropped.
  if (ticks > 0) {
    loop.pressed = 0;
    loop.confirm_request = 0;
  }
  return ticks;
}

void draw_screen() {
  SDL_SetRenderDrawColor(main_renderer, 0, 0, 0, 255);
  SDL_RenderClear(main_renderer);
  if (screen == screen_title)
    draw_title_screen();
  else if (screen == screen_game)
    draw_game_screen();
  else
    draw_name_entry_screen();
}

void gather_input() {
  loop.quit_request = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    handle_event(event);
  read_controller();
}

void run_pass() {
  gather_input();
  Uint64 now = SDL_GetPerformanceCounter();
  advance_clock((double)(now - loop.last_counter) / (double)SDL_GetPerformanceFrequency());
  loop.last_counter = now;
  prepare_language_images();
  draw_screen();
  SDL_RenderPresent(main_renderer);
  update_window_title(main_window, 0);
  if (!(SDL_GetWindowFlags(main_window) & SDL_WINDOW_SHOWN)) SDL_Delay(10);
}

// The desktop driver of the loop: where vertical sync is not honoured,
// passes would follow each other as fast as presents return.
void run_main_loop() {
  loop.last_counter = SDL_GetPerformanceCounter();
  Uint64 frame_start = loop.last_counter;
  while (!loop.quit_request) {
    run_pass();
    frame_start = cap_frame(frame_start, frame_interval(main_window));
  }
}
