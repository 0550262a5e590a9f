// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window title: the current language's one-line summary, scrolled as a
// marquee when the window is too narrow, and written into the X11 UTF-8 name
// properties when libX11 can be loaded at run time.
#include <SDL.h>
#include <stdint.h>

extern char title_line[1400];
extern int title_char_count;
extern int marquee_offset;
extern int marquee_state; // -1 rebuilt, 0 whole line shown, 1 scrolling
extern uint32_t last_title_update;

// Bytes taken by the UTF-8 sequence starting at s (1 for a malformed one).
int utf8_sequence_length(const char *s);
// Estimated title-bar width in pixels of the character at s (of n bytes).
int estimated_char_width(const char *s, int n);
int estimated_text_width(const char *s);

void build_title_line();
// The marquee without the window: the title to show in a window w pixels
// wide, written to out (1400 bytes); returns 0 when nothing should change.
int marquee_step(int window_width, int force, char *out);
void update_window_title(SDL_Window *window, int force);
void set_window_title(SDL_Window *window, const char *title, const char *icon_name);
