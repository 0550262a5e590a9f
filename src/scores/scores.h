// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shell and the screens share: the screen state, the high-score
// table with the name being entered, and the two files of the user's data
// directory that keep the table and the settings.  Standard library and
// POSIX only, so the screens and the file tests need no shell.

#include <atomic>
#include <cstdint>

// --- Screen state -------------------------------------------------------

enum { screen_title = 0, screen_game = 1, screen_name_entry = 2 };

extern int screen;       // 0 title, 1 game, 2 name entry
extern int screen_ticks; // the screen clock, +1 every main-loop tick
extern int paused;       // only the game screen uses it
extern int music_on;

// --- High-score table ---------------------------------------------------

constexpr int high_score_count = 10;

struct high_score_entry {
  char name[16]; // NUL-terminated UTF-8, at most 15 bytes
  int32_t score;
  int32_t door; // 1-based number of the door reached
};

extern high_score_entry high_scores[high_score_count];

extern int entry_rank;      // place 0-9 the new entry takes, -1 when none
extern char entry_name[16]; // the name being typed
// Character of entry_name the controller's letter picker is on (the count
// of characters: the empty slot after them); -1 until the picker is used.
extern int entry_cursor;

void set_default_high_scores();
void default_high_score_table(high_score_entry *table);

// First place of table whose score is strictly lower than score, or -1.
int high_score_place(const high_score_entry *table, int32_t score);

// Puts entry into table at the place its score earns, moving the entries
// below it down (the last drops out).  Returns the place, or -1 when the
// score earns none.
int insert_high_score(high_score_entry *table, const high_score_entry &entry);

// The name as the file's reader gives it back: without leading blanks;
// a name of blanks alone becomes "Pondo", as an empty one does.
void normalize_high_score_name(high_score_entry *entry);

// --- Data files ---------------------------------------------------------

constexpr int data_dir_size = 900;
constexpr int data_file_path_size = 1024;

// Bytes read from one data file at most; the files hold a few hundred.
constexpr int data_file_read_limit = 65536;

// Empty when HOME is not usable (unset, empty, relative or too long to
// hold the paths whole).
extern char data_dir_path[data_dir_size];
extern char high_score_path[data_file_path_size];
extern char settings_path[data_file_path_size];
// Files replaced so far (the settings from their writer thread), for a
// platform whose storage must be told.
extern std::atomic<int> data_file_saves;

// Builds the three paths from home (null, empty or relative: all empty).
// Returns 1 when the paths were set.
int build_data_paths(const char *home);

// Creates ~/.local, ~/.local/share and the data directory (mode 0755),
// ignoring errors; nothing without the paths.
void create_data_dir(const char *home);

// Fills table from the high-score file at path; missing or unreadable
// lines keep their entries.  Returns 0 when the file does not open.
int read_high_score_file(const char *path, high_score_entry *table);

// The high-score file into the shared table.
void load_high_scores();

// The code of the last "sprog" line of the settings file into code (16
// bytes), and when music is given the last "musik" line's 0 or 1 into it.
// Returns 1 when a code was found.
int load_settings(char *code, int *music = nullptr);

// Both write a temporary file beside the real one and rename it over, so a
// failed write leaves the old file; nothing is written without a path.  A
// failure is reported on stderr with the file's name.  They return 0 when
// something should have been written and was not.
int save_high_scores();
// code "" writes no "sprog" line.
int write_settings_file(const char *code, int music);
// The settings with the current music choice.
int write_settings_code(const char *code);

// Saves the new entry high_scores[place] (already in the table) into the
// file as it is now on disk, under a lock shared by every running game, so
// an entry saved meanwhile by another game is kept.  The table then holds
// what was saved.  Returns 0 when the file was not written.
int save_high_score_entry(int place);
