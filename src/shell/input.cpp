// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and controller input: the six button bits, the input frame of a
// tick, the event table and the global key commands.

#include <string.h>

#include "audio.h"
#include "desktop.h"
#include "interactive.h"
#include "languages.h"
#include "shell.h"
#include "window_title.h"

// Turns keys and the single open controller into the six button bits and runs the global commands:
// escape, pause, music, full screen and language. handle_event updates loop.keyboard_held and
// loop.pressed from key events and keeps key_tracking of physical keys. read_controller, run after
// each pass's events, merges the keyboard bits with the controller's into loop.held and passes
// Back and the shoulder buttons to pad_commands, which acts only on new presses. The name entry
// relies on key_tracking: note_keys_held_from_play marks the keys down when it opens so that their
// auto-repeat text is ignored.
loop_record loop;
pad_record pad_input;
key_tracking_record key_tracking;

// Several keys share a bit and the bits are not counted per key, so the release of any key mapped
// to a bit clears that bit in handle_event.
int key_button(SDL_Keycode key) {
  switch (key) {
  case SDLK_d:
  case SDLK_RIGHT:
    return bit_right;
  case SDLK_a:
  case SDLK_LEFT:
    return bit_left;
  case SDLK_w:
  case SDLK_UP:
    return bit_up;
  case SDLK_s:
  case SDLK_DOWN:
    return bit_down;
  case SDLK_k:
  case SDLK_z:
  case SDLK_LSHIFT:
    return bit_cycle;
  case SDLK_j:
  case SDLK_x:
  case SDLK_SPACE:
  case SDLK_LCTRL:
    return bit_action;
  default:
    return 0;
  }
}

// A stick past stick_dead_zone counts like the d-pad. For example, x = 20000 sets bit_right, while
// x = -10000 sets nothing.
int controller_buttons(SDL_GameController *c) {
  int bits = 0;
  Sint16 x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  Sint16 y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > stick_dead_zone)
    bits |= bit_right;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -stick_dead_zone)
    bits |= bit_left;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -stick_dead_zone) bits |= bit_up;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > stick_dead_zone)
    bits |= bit_down;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B) ||
      SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_Y))
    bits |= bit_cycle;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A) ||
      SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_X))
    bits |= bit_action;
  return bits;
}

// Movement follows the held bits, but confirm and both cycles need a bit absent from prev. For
// example, prev = bit_up and cur = bit_up | bit_action gives fresh = bit_action, so confirm = 1,
// cycle_down = 1, cycle_up = 0 and up = 1.
input_frame build_input_frame(int cur, int prev, int confirm) {
  int fresh = cur & ~prev;
  input_frame f;
  f.left = cur & bit_left;
  f.right = cur & bit_right;
  f.up = cur & bit_up;
  f.drop = cur & bit_down;
  f.confirm = (fresh & (bit_cycle | bit_action)) || confirm ? 1 : 0;
  f.cycle_down = fresh & (bit_up | bit_action) ? 1 : 0;
  f.cycle_up = fresh & bit_cycle ? 1 : 0;
  return f;
}

void read_controller() {
  int buttons = loop.keyboard_held;
  if (loop.controller) {
    int pad_buttons = controller_buttons(loop.controller);
    buttons |= pad_buttons;
    int start = SDL_GameControllerGetButton(loop.controller, SDL_CONTROLLER_BUTTON_START) ? 1 : 0;
    // Start is taken on its down edge only, so holding it raises confirm_request once; the request
    // then waits for a tick to consume it.
    if (start && !loop.start_was_down) loop.confirm_request = 1;
    loop.start_was_down = start;
    int commands = 0;
    if (SDL_GameControllerGetButton(loop.controller, SDL_CONTROLLER_BUTTON_BACK)) commands |= pad_back;
    if (SDL_GameControllerGetButton(loop.controller, SDL_CONTROLLER_BUTTON_LEFTSHOULDER))
      commands |= pad_pause;
    if (SDL_GameControllerGetButton(loop.controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER))
      commands |= pad_music;
    pad_commands(commands, pad_buttons);
  }
  loop.held = buttons;
}

static void leave_game_for_title() {
  screen = screen_title;
  screen_ticks = 0;
  if (music_on) play_music(0);
  paused = 0;
}

static void change_language(int step_back) {
  // Adding 31 before the modulo steps back without going negative, so 0 goes back to 31 and 31
  // goes forward to 0.
  int next = step_back ? (current_language() + 31) % 32 : (current_language() + 1) % 32;
  set_language(next);
  save_settings();
  play_effect(8);
  screen_ticks -= screen_ticks % 480; // restart the current picture page
  build_title_line();
  if (main_window) update_window_title(main_window, 1);
}

void apply_music_volume() { set_volumes(music_on ? 80 : 0, 100); }

static void toggle_music() {
  music_on = !music_on;
  apply_music_volume();
  save_music_setting();
}

// In the name entry Escape only accepts, and only after the guard ticks; otherwise it does nothing
// there.
static void escape_command() {
  if (screen == screen_game)
    leave_game_for_title();
  else if (screen == screen_name_entry) {
    if (name_entry_ready()) accept_name();
  } else
    loop.quit_request = 1;
}

void pad_commands(int commands, int buttons) {
  // The previous state is stored before acting, so a button held across passes fires once.
  int fresh = commands & ~pad_input.commands_was_down;
  int fresh_buttons = buttons & ~pad_input.buttons;
  pad_input.commands_was_down = commands;
  pad_input.buttons = buttons;
  // A fresh Back in the same pass suppresses the title's language step, whatever the d-pad does.
  if (fresh & pad_back) escape_command();
  if ((fresh & pad_pause) && screen == screen_game) paused = !paused;
  if ((fresh & pad_music) && screen != screen_name_entry) toggle_music();
  // The title has no use for left and right otherwise; the keyboard keeps L.
  if (screen == screen_title && (fresh_buttons & (bit_left | bit_right)) && !(fresh & pad_back))
    change_language(fresh_buttons & bit_left);
}

void handle_key_command(const SDL_KeyboardEvent &key) {
  SDL_Keycode k = key.keysym.sym;
  Uint16 mod = key.keysym.mod;
  if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
    // Alt+Enter switches full screen instead of confirming.
    if (mod & (KMOD_LALT | KMOD_RALT))
      toggle_full_screen();
    else
      loop.confirm_request = 1;
  } else if (k == SDLK_F11) {
    toggle_full_screen();
  } else if (k == SDLK_BACKSPACE && screen == screen_name_entry) {
    erase_name_char();
    picker_follow_typing();
  } else if (k == SDLK_p && screen == screen_game) {
    paused = !paused;
  } else if (k == SDLK_m && screen != screen_name_entry) {
    toggle_music();
  } else if (k == SDLK_l && screen == screen_title) {
    change_language(mod & (KMOD_LSHIFT | KMOD_RSHIFT));
  } else if (k == SDLK_ESCAPE) {
    escape_command();
  }
}

static SDL_JoystickID open_controller_id() {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(loop.controller));
}

void start_input() {
  // SDL starts with text input on; an input method would then take the
  // letter keys of play.  Only the name entry turns it on.
  SDL_StopTextInput();
  // Only the first game controller is opened here; later ones are picked up by handle_event only
  // while none is open.
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    if (SDL_IsGameController(i)) {
      loop.controller = SDL_GameControllerOpen(i);
      break;
    }
  }
}

void note_keys_held_from_play() {
  // The whole down array is copied, and text_blocked is cleared so that the next key to go down
  // decides.
  memcpy(key_tracking.held_from_play, key_tracking.down, sizeof key_tracking.down);
  key_tracking.text_blocked = 0;
}

// Text arrives right after the key-down that made it, so the last key to go
// down decides whether the text is the auto-repeat of a key held from play.
static void track_key(const SDL_KeyboardEvent &key) {
  int code = key.keysym.scancode;
  // This keeps the scancode inside both arrays and ignores scancode 0.
  if (code <= 0 || code >= SDL_NUM_SCANCODES) return;
  if (key.type == SDL_KEYUP) {
    // Releasing a key held from play lets text through again, even before another key goes down.
    if (key_tracking.held_from_play[code]) key_tracking.text_blocked = 0;
    key_tracking.down[code] = 0;
    key_tracking.held_from_play[code] = 0;
  } else {
    key_tracking.down[code] = 1;
    key_tracking.text_blocked = key_tracking.held_from_play[code];
  }
}

void handle_event(const SDL_Event &e) {
  switch (e.type) {
  case SDL_QUIT:
    loop.quit_request = 1;
    break;
  case SDL_CONTROLLERDEVICEADDED:
    // Additions are ignored while a controller is open, which keeps at most one.
    if (!loop.controller) loop.controller = SDL_GameControllerOpen(e.cdevice.which);
    break;
  case SDL_CONTROLLERDEVICEREMOVED:
    // Closing the unplugged controller frees the slot for the next one.
    if (loop.controller && e.cdevice.which == open_controller_id()) {
      SDL_GameControllerClose(loop.controller);
      loop.controller = nullptr;
      loop.start_was_down = 0;
      // Clearing pad_input makes buttons already held on the next controller count as new presses.
      pad_input = pad_record{};
      // Unplugging the controller pauses a running game, as losing focus does.
      auto_pause();
    }
    break;
  case SDL_WINDOWEVENT:
    handle_window_event(e.window);
    break;
  case SDL_TEXTINPUT:
    if (screen == screen_name_entry && !key_tracking.text_blocked) {
      type_name_text(e.text.text);
      picker_follow_typing();
    }
    break;
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    track_key(e.key);
    int bit = key_button(e.key.keysym.sym);
    // A release always counts: a key let go during the name entry must not
    // stay held into the next game.
    if (bit && e.type == SDL_KEYUP) {
      loop.keyboard_held &= ~bit;
    } else if (bit && screen != screen_name_entry) {
      loop.keyboard_held |= bit;
      // Auto-repeat keeps the bit held but never adds it to pressed, and pressed keeps a tap
      // shorter than a tick so that the next tick still sees it. In the name entry, presses add no
      // play bits.
      if (!e.key.repeat) loop.pressed |= bit;
    }
    // Commands react to the first key-down only, never to auto-repeat.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) handle_key_command(e.key);
    break;
  }
  default:
    break;
  }
}
