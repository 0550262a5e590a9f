// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parsed command line and the settings of the user's data directory;
// the state shared with the screens and the high-score table come from
// scores.h.

#include <cstdint>

#include "scores.h"

// --- Command line -------------------------------------------------------

struct start_options {
  int start_door;                 // --bane N: door index N - 1, 0-24
  int ignored_number;             // --by N, kept and otherwise unused
  int bot_enabled;                // --bot: the bot plays the test run
  int full_screen;                // --fuldskaerm
  int scale;                      // --skala N, 0 = automatic
  int test_ticks;                 // --test N, 0 = no test run
  const char *script_path;        // --script FILE, null when absent
  const char *output_dir;         // --ud DIR, "." by default
  const char *title_picture_path; // --titelbillede FILE, null when absent
  const char *language;           // --sprog CODE, null when absent
};

extern start_options options;

// Puts the defaults back into options.
void reset_options();

// Reads argv[1..argc-1] into options.  Returns 0 when an argument matches no
// option (or an option lacks its value): the caller prints the usage text.
int parse_options(int argc, char **argv);

void print_usage(const char *program);

// Decimal integer with optional sign after optional white space, as atoi
// reads it; no digits read as 0, values beyond int are clamped.
int parse_number(const char *text);

// --- Settings file ---------------------------------------------------

// The language code the settings file names, "" when none: read at the
// start, replaced when the player changes the language.
extern char settings_language[16];

// Saving happens on a writer thread, so a key press never waits for the
// disk; the latest choice wins.  save_settings (L) makes the current
// language the remembered one; save_music_setting (M) keeps it.
void save_settings();
void save_music_setting();
// Waits until every choice asked for is on disk.
void flush_settings();
// Writes what is pending and ends the writer; also run at exit.
void finish_settings_writes();
