// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless test run: script reading, the tick loop and the summary line.
#include "test_run.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "bot.h"
#include "game.h"
#include "shell.h"

#if __has_include("recording.h") && !defined(SNOVARI_NO_RECORDING)
#include "recording.h"
#define HAVE_RECORDING 1
#endif

int32_t script_buttons[script_ticks];
uint8_t script_present[script_ticks];
uint8_t script_snapshot[script_ticks];
int test_run_ticks;

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads a decimal int the way scanf's %d does (white space, optional sign,
// at least one digit), clamping values beyond int instead of overflowing.
bool scan_int(const char *&p, int &value) {
  const char *s = p;
  while (is_space(*s))
    s++;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  if (*s < '0' || *s > '9') return false;
  long long v = 0;
  for (; *s >= '0' && *s <= '9'; s++)
    if (v <= INT_MAX) v = v * 10 + (*s - '0');
  if (negative) v = -v;
  value = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
  p = s;
  return true;
}

} // namespace

void clear_script() {
  std::memset(script_buttons, 0, sizeof script_buttons);
  std::memset(script_present, 0, sizeof script_present);
  std::memset(script_snapshot, 0, sizeof script_snapshot);
}

int apply_script_line(const char *line) {
  const char *p = line;
  int tick = 0, buttons = 0;
  if (!scan_int(p, tick) || !scan_int(p, buttons)) return 0;
  if (tick < 0 || tick >= script_ticks) return 0;
  while (is_space(*p))
    p++;
  script_buttons[tick] = buttons;
  script_present[tick] = 1;
  script_snapshot[tick] = *p == 's' ? 1 : 0;
  return 1;
}

void read_script_stream(FILE *file) {
  char line[128];
  // A script names each of its ticks at most once, in a short line; far
  // past that it is not a script (say, a link to /dev/zero).
  for (int pieces = 0; std::fgets(line, sizeof line, file); pieces++) {
    if (pieces == script_line_limit) {
      std::fprintf(stderr, "Scriptet er for langt: kun de første %d linjer læses\n", script_line_limit);
      return;
    }
    apply_script_line(line);
  }
}

int read_script(const char *path) {
  FILE *file = std::fopen(path, "r");
  if (!file) return 0;
  read_script_stream(file);
  std::fclose(file);
  return 1;
}

input_frame test_input_frame(int cur, int prev) {
  input_frame f{};
  f.left = cur & button_left;
  f.right = cur & button_right;
  f.up = cur & button_up;
  f.drop = cur & button_down;
  int pressed = cur & ~prev;
  f.confirm = pressed != 0 ? 1 : 0;
  f.cycle_down = pressed & (button_up | button_action) ? 1 : 0;
  f.cycle_up = pressed & button_cycle ? 1 : 0;
  return f;
}

void format_summary(char *out, int size) {
  const game_record &g = game_state;
  std::snprintf(out, size, "tilstand %d, bane %d (%d farver), point %d, kugler i brønden %d, fjernet %d/%d",
                g.state, g.door + 1, g.colours, g.score, count_baubles(), g.removed, g.goal);
}

int run_test(int ticks) {
  srand(1);
  test_run_ticks = ticks;
  clear_script();
  if (options.script_path) read_script(options.script_path);
#ifdef HAVE_RECORDING
  prepare_recording();
#endif
  reset_game_state();
  bot_reset();
  start_door(options.start_door);
  int cur = 0, prev = 0;
  for (int i = 0; i < ticks; i++) {
    if (i < script_ticks && script_present[i]) cur = script_buttons[i];
    input_frame input = test_input_frame(cur, prev);
    if (options.bot_enabled) bot_update(input);
    game_tick(input);
#ifdef HAVE_RECORDING
    record_tick(i);
#endif
    prev = cur;
  }
#ifdef HAVE_RECORDING
  write_sound();
#endif
  char summary[256];
  format_summary(summary, sizeof summary);
  std::printf("%s\n", summary);
  return 0;
}
