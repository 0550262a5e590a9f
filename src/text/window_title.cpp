// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_title.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "languages.h"

// Xlib is reached only through dlopen and our own prototypes, so neither the
// build nor the program needs X11.  SDL_syswm.h would pull in the X11 headers
// when SDL was built with X11; without them the X11 member of its union is
// read through our own layout below (display pointer, then window id).
#undef SDL_VIDEO_DRIVER_X11
#undef SDL_VIDEO_DRIVER_DIRECTFB
#include <SDL_syswm.h>

// Holds the whole summary built by build_title_line; its 1400 bytes match the size of the out
// buffer that marquee_step copies into.
char title_line[1400];
int title_char_count;
int marquee_offset;
// Starting at -1 means the first unforced marquee_step still writes the full line, because it
// skips only when the state is 0.
int marquee_state = -1;
uint32_t last_title_update;

static void *x11_library;

// Matches the start of the X11 member of SDL's window-manager union: the display pointer, then the
// window id. set_window_title reads it with a byte copy.
struct x11_window_info {
  void *display;
  unsigned long window;
};
typedef unsigned long (*x_intern_atom_fn)(void *, const char *, int);
typedef int (*x_change_property_fn)(void *, unsigned long, unsigned long, unsigned long, int, int,
                                    const unsigned char *, int);
typedef int (*x_flush_fn)(void *);
static const int prop_mode_replace = 0;

static const int marquee_pace_ms = 170;
// Pixels of window width that are not counted as room for the title text.
static const int title_bar_margin = 170;

static const char *text_of(int id) { return current_text(id); }

// A continuation byte is only checked for being nonzero, so a sequence cut off by the terminator
// counts as 1 and the scan never steps past the end. For example, C3 A9 gives 2. A stray byte such
// as 80 or F8 gives 1.
int utf8_sequence_length(const char *s) {
  unsigned char b = (unsigned char)s[0];
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0 && s[1]) return 2;
  if ((b & 0xF0) == 0xE0 && s[1] && s[2]) return 3;
  if ((b & 0xF8) == 0xF0 && s[1] && s[2] && s[3]) return 4;
  return 1;
}

int estimated_char_width(const char *s, int n) {
  unsigned char lead = (unsigned char)s[0];
  if (n == 1) return 8;
  if (n == 2) return lead == 0xC0 || lead == 0xC1 ? 8 : 9;
  if (n == 3) {
    // Rebuilds the code point without its last 6 bits. For E4 B8 80, (E4<<12)&FFFF = 4000 and
    // (B8&3F)<<6 = E00, so v = 4E00. That is at least 2E80, so the width is 16.
    unsigned v = ((lead << 12) & 0xFFFF) | (((unsigned char)s[1] & 0x3F) << 6);
    if (v <= 0x7F) return 8;
    return v < 0x2E80 ? 9 : 16; // wide East Asian scripts from U+2E80 on
  }
  return 16;
}

int estimated_text_width(const char *s) {
  int width = 0;
  while (*s) {
    int n = utf8_sequence_length(s);
    width += estimated_char_width(s, n);
    s += n;
  }
  return width;
}

void build_title_line() {
  char hint[200];
  const char *pattern = text_of(8);
  const char *mark = strstr(pattern, "{1}");
  if (mark)
    snprintf(hint, sizeof hint, "%.*s%s%s", (int)(mark - pattern), pattern, text_of(2), mark + 3);
  else
    snprintf(hint, sizeof hint, "%s", pattern);
  snprintf(title_line, sizeof title_line, "%s   \u2022   %s   \u2022   %s   \u2022   %s", text_of(0),
           text_of(5), text_of(7), hint);
  title_char_count = 0;
  for (const char *p = title_line; *p; p += utf8_sequence_length(p))
    title_char_count++;
  marquee_offset = 0;
  last_title_update = 0;
  marquee_state = -1;
}

// When the text is too wide, draws a window onto two copies of the line joined by ten spaces. It
// skips marquee_offset characters, then copies whole characters until the estimated width would
// pass room. The cap of 1394 leaves space for one more 4-byte sequence and the terminator.
int marquee_step(int window_width, int force, char *out) {
  int room = window_width - title_bar_margin;
  if (estimated_text_width(title_line) > room) {
    static char doubled[2900];
    snprintf(doubled, sizeof doubled, "%s          %s", title_line, title_line);
    const char *p = doubled;
    for (int i = 0; i < marquee_offset && *p; i++)
      p += utf8_sequence_length(p);
    int width = 0, length = 0;
    while (*p && length <= 1394) {
      int n = utf8_sequence_length(p);
      int w = estimated_char_width(p, n);
      if (width + w > room) break;
      memcpy(out + length, p, n);
      length += n;
      width += w;
      p += n;
    }
    out[length] = 0;
    marquee_state = 1;
    // For a 100-character line, offsets run from 0 to 109 and then return to 0. Offset 110 would
    // start the second copy and look the same as 0.
    marquee_offset = marquee_offset < title_char_count + 9 ? marquee_offset + 1 : 0;
    return 1;
  }
  // The line fits. Unless forced, nothing is rewritten while the whole line is already shown.
  if (!force && marquee_state == 0) return 0;
  marquee_state = 0;
  marquee_offset = 0;
  snprintf(out, 1400, "%s", title_line);
  return 1;
}

void update_window_title(SDL_Window *window, int force) {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return;
  uint32_t now = SDL_GetTicks();
  // The unsigned subtraction stays correct when the tick counter wraps.
  if (!force && (uint32_t)(now - last_title_update) < (uint32_t)marquee_pace_ms) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  static char shown[1400];
  if (!marquee_step(w, force, shown)) return;
  // Only a written title restarts the pace, so calls that change nothing do not delay the next
  // step.
  last_title_update = now;
  set_window_title(window, shown, text_of(0));
}

// Always sets the title through SDL. It then also writes the UTF-8 name properties when the window
// is on X11 and libX11 and its three functions can be found; otherwise it returns early. A libX11
// handle that loads is kept for later calls, and a failed load is tried again next time.
void set_window_title(SDL_Window *window, const char *title, const char *icon_name) {
  SDL_SetWindowTitle(window, title);
  SDL_SysWMinfo info;
  memset(&info, 0, sizeof info);
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x11_window_info x11;
  memcpy(&x11, &info.info, sizeof x11);
  if (!x11.display) return;
  if (!x11_library) x11_library = dlopen("libX11.so.6", RTLD_LAZY);
  if (!x11_library) return;
  x_intern_atom_fn intern_atom = (x_intern_atom_fn)dlsym(x11_library, "XInternAtom");
  x_change_property_fn change_property = (x_change_property_fn)dlsym(x11_library, "XChangeProperty");
  x_flush_fn flush = (x_flush_fn)dlsym(x11_library, "XFlush");
  if (!intern_atom || !change_property || !flush) return;
  void *d = x11.display;
  unsigned long w = x11.window;
  const unsigned char *t = (const unsigned char *)title;
  // A null icon_name falls back to the title.
  const char *icon = icon_name ? icon_name : title;
  const unsigned char *i = (const unsigned char *)icon;
  unsigned long utf8 = intern_atom(d, "UTF8_STRING", 0);
  change_property(d, w, intern_atom(d, "_NET_WM_NAME", 0), utf8, 8, prop_mode_replace, t, (int)strlen(title));
  change_property(d, w, intern_atom(d, "_NET_WM_ICON_NAME", 0), utf8, 8, prop_mode_replace, i,
                  (int)strlen(icon));
  change_property(d, w, intern_atom(d, "WM_NAME", 0), utf8, 8, prop_mode_replace, t, (int)strlen(title));
  change_property(d, w, intern_atom(d, "WM_ICON_NAME", 0), utf8, 8, prop_mode_replace, i, (int)strlen(icon));
  flush(d);
}
