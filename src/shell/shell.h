// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shell state shared by the screens, the parsed command line, the
// high-score table and the two data files of the user's data directory.

#include <cstdint>

// --- Shell state --------------------------------------------------------

enum { screen_title = 0, screen_game = 1, screen_name_entry = 2 };

extern int screen;       // 0 title, 1 game, 2 name entry
extern int screen_ticks; // the screen clock, +1 every main-loop tick
extern int paused;       // only the game screen uses it
extern int music_on;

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

// --- High-score table ---------------------------------------------------

constexpr int high_score_count = 10;

struct high_score_entry {
  char name[16]; // NUL-terminated UTF-8, at most 15 bytes
  int32_t score;
  int32_t door; // 1-based number of the door reached
};

extern high_score_entry high_scores[high_score_count];

void set_default_high_scores();

// --- Data files ---------------------------------------------------------

constexpr int data_dir_size = 900;
constexpr int data_file_path_size = 1024;

// Empty when HOME is not set (or too long to hold the paths whole).
extern char data_dir_path[data_dir_size];
extern char high_score_path[data_file_path_size];
extern char settings_path[data_file_path_size];
// Files replaced so far, for a platform whose storage must be told.
extern int data_file_saves;

// Builds the three paths from home (null: all empty).  Returns 1 when the
// paths were set.
int build_data_paths(const char *home);

// Creates ~/.local, ~/.local/share and the data directory (mode 0755),
// ignoring errors.
void create_data_dir(const char *home);

// Fills the table from the high-score file; missing or unreadable lines keep
// their entries.
void load_high_scores();

// The code of the last "sprog" line of the settings file into code (16
// bytes).  Returns 1 when one was found.
int load_settings(char *code);

// Both write a temporary file beside the real one and rename it over, so a
// failed write leaves the old file; nothing is written without a path.
void save_high_scores();
void save_settings();
void write_settings_code(const char *code);
