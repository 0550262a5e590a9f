// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless test run: a game played from a script of button presses or
// by the bot, ending with a one-line summary on standard output.
#pragma once

#include <cstdint>
#include <cstdio>

#include "game.h"

constexpr int script_ticks = 200000;

// Button sets as scripts name them.
constexpr int button_right = 1;
constexpr int button_left = 2;
constexpr int button_up = 4;
constexpr int button_down = 8;
constexpr int button_cycle = 16;
constexpr int button_action = 32;

// One entry per tick 0-199 999.
extern int32_t script_buttons[script_ticks];
extern uint8_t script_present[script_ticks];
extern uint8_t script_snapshot[script_ticks];

// Number of ticks of the run in progress (the recordings picture the last).
extern int test_run_ticks;

void clear_script();
// Reads script lines into the tables; returns 0 when the file cannot be opened.
int read_script(const char *path);
void read_script_stream(FILE *file);
// Lines (pieces of at most 127 bytes) read from a script at most; the rest
// is left unread, with a message.
constexpr int script_line_limit = 5 * script_ticks;
// One line (without the limits of the line buffer): 1 when it was used.
int apply_script_line(const char *line);

// The test run's input for held buttons cur after prev.
input_frame test_input_frame(int cur, int prev);

// Plays `ticks` ticks with the parsed options; returns the exit status 0.
int run_test(int ticks);
// The summary line of the current game, without its newline's output.
void format_summary(char *out, int size);
