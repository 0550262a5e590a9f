// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures and sound written to files by the test run, and the title-picture
// mode.  Pictures come from a software renderer drawing into an off-screen
// 1000 x 736 surface; sound is rendered by calling the synthesizer directly.

#include <cstdint>

struct SDL_Surface;

constexpr int picture_width = 1000;
constexpr int picture_height = 736;
// File header, the largest info header SDL writes, and the 32-bit pixels.
constexpr int bmp_capacity = 14 + 124 + picture_width * picture_height * 4;

constexpr int recording_capacity = 5760000; // 120 s at 48 000 samples per second
constexpr int samples_per_tick = 800;
extern int16_t recorded_sound[recording_capacity];
extern int recorded_count;

// Before the run: SDL without subsystems, the surface, its renderer and the
// textures.  The recording starts empty.
void prepare_recording();
// After game_tick of tick i: one tick of sound, and the picture
// "<--ud>/f%05d.bmp" when the script marked i (script_snapshot), i is the
// last tick (test_run_ticks - 1), or FESTER_HVER asks for it.
void record_tick(int i);
// "<--ud>/lyd.raw"; skipped when the file cannot be created.  A file whose
// path is too long to name is skipped with one message on stderr per run.
void write_sound();

// --titelbillede FILE: the instructions page to FILE and the high-score page
// mid cross-fade to "FILE.2.bmp".  Returns the exit status 0, or 1 without
// writing anything when "FILE.2.bmp" is too long to name.
int run_title_pictures(const char *path);

// Writes picture (at most picture_width x picture_height, 32 bits) as SDL
// would save it, built in memory and written with one call.  Returns 0 when
// the file was written, -1 otherwise.
int save_bmp(SDL_Surface *picture, const char *path);
