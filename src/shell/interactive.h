// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interactive game: start-up, the main loop with its input mapping, the
// end-of-game check and the name entry for the high-score table.

#include <SDL.h>

#include "game.h"

// Button bits shared by the keyboard, the controller and test-run scripts.
enum { bit_right = 1, bit_left = 2, bit_up = 4, bit_down = 8, bit_cycle = 16, bit_action = 32 };

constexpr int stick_dead_zone = 16000;
constexpr double tick_seconds = 1.0 / 60.0;
constexpr double accumulator_cap = 0.25;

struct loop_record {
  int full_screen;
  SDL_GameController *controller; // at most one, null when none
  int start_was_down;
  int keyboard_held;
  int pressed;          // went down since the last tick that ran
  int held;             // keyboard and controller bits of this pass
  int previous_buttons; // buttons of the previous tick
  double accumulator;
  Uint64 last_counter;
  int confirm_request; // kept until a tick has seen it
  int quit_request;
};

extern loop_record loop;
extern SDL_Window *main_window;
extern SDL_Renderer *main_renderer;

// --- start-up and main loop ---

int run_interactive();
void run_main_loop();
// Window size for a --skala value (0 or negative: chosen from the desktop
// height, itself 0 when unknown).
void window_size_for(int scale_option, int desktop_height, int *width, int *height);
// One pass after the quit check: events, controller, ticks, drawing.
void run_pass();
// The input half of a pass: pending events and the controller.
void gather_input();
// Turns elapsed seconds into ticks; returns how many ran.
int advance_clock(double seconds);
void run_tick(int cur, int confirm);
void draw_screen();
void toggle_full_screen();

// --- input ---

int key_button(SDL_Keycode key);
int controller_buttons(SDL_GameController *controller);
input_frame build_input_frame(int cur, int prev, int confirm);
// The music's volume as music_on says: off is silent, the effects stay.
void apply_music_volume();
// Text input off, the first controller open: before the first pass.
void start_input();
void handle_event(const SDL_Event &event);
void handle_key_command(const SDL_KeyboardEvent &key);
void read_controller();

// Controller buttons beyond play, read as new presses once per pass.
enum { pad_back = 1, pad_pause = 2, pad_music = 4 };
struct pad_record {
  int commands_was_down; // pad_back, pad_pause, pad_music of the previous pass
  int buttons;           // play bits of the controller in the latest pass
};
extern pad_record pad_input;
// The commands of newly pressed Back and shoulder buttons, and the title's
// language choice on the d-pad or stick.
void pad_commands(int commands, int buttons);

// Keys physically down, from the key events, so that the name entry can
// tell keys held from play from keys pressed for it.
struct key_tracking_record {
  Uint8 down[SDL_NUM_SCANCODES];
  Uint8 held_from_play[SDL_NUM_SCANCODES]; // down when the name entry opened
  int text_blocked;                        // text now comes from such a key
};
extern key_tracking_record key_tracking;
void note_keys_held_from_play();

// --- high scores and name entry ---

extern int entry_rank;      // place 0-9 the new entry takes, -1 when none
extern char entry_name[16]; // at most 11 bytes while typing
constexpr int entry_name_limit = 11;

// First place whose score is strictly lower than score, or -1.
int qualifying_place(int score);
void check_game_end(int confirm);
void type_name_text(const char *text);
void erase_name_char();
void accept_name();

// Enter, Escape, Start and A accept only once the prompt has shown for a
// moment: a press meant to skip the end of the game must not store a name.
constexpr int entry_guard_ticks = 30;
extern int entry_ticks; // ticks since the name entry opened
int name_entry_ready();
// One tick of the name entry: the letter picker on the controller's
// buttons (never the keyboard's: those are text here) and accepting.
void name_entry_tick(int pad_buttons, int confirm);

// --- letter picker for controllers ---

constexpr int max_picker_letters = 192;
constexpr int picker_repeat_delay = 20;   // ticks before a held direction repeats
constexpr int picker_repeat_interval = 6; // ticks between repeats
struct picker_record {
  int previous; // controller buttons of the previous tick
  int repeat;   // direction pressed in the name entry and still held
  int repeat_ticks;
};
extern picker_record picker;

// The letters to choose from for the current language: capitals, small
// letters, digits, then the space.  Returns the count.
int picker_letter_list(const int32_t **letters);
int name_char_count();
void picker_reset();
void picker_follow_typing();
void picker_turn(int step);
void picker_move(int step);
void picker_erase();
// One tick with the controller's buttons; returns those newly pressed.
int picker_tick(int buttons);
