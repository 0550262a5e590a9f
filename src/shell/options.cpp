// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: options, their values and the usage text.

#include <climits>
#include <cstdio>
#include <cstring>

#include "shell.h"

// Fills the global options record from the command line: reset_options sets the defaults,
// parse_options walks argv and overwrites only the fields whose option appears, and parse_number
// turns numeric values into clamped ints. Fields parse_options never reaches keep whatever
// reset_options left.
start_options options;

void reset_options() {
  options.start_door = 0;
  options.ignored_number = -1;
  options.bot_enabled = 0;
  options.full_screen = 0;
  options.scale = 0;
  options.test_ticks = 0;
  options.script_path = nullptr;
  options.output_dir = ".";
  options.title_picture_path = nullptr;
  options.language = nullptr;
}

int parse_number(const char *text) {
  const char *p = text;
  // Space plus tab through carriage return, the same set isspace uses in the C locale.
  while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
    p++;
  int negative = 0;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Accumulate with the sign applied so INT_MIN itself reads exactly.
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; p++) {
    int digit = *p - '0';
    value = value * 10 + (negative ? -digit : digit);
    // Stopping at the first value past int keeps long digit strings from overflowing value;
    // "99999999999" returns INT_MAX.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
  }
  return (int)value;
}

static int door_index_from(const char *text) {
  // The long long keeps INT_MIN - 1 from overflowing. "--bane 25" gives index 24; "0", "26" or
  // text without digits falls back to 0.
  long long index = (long long)parse_number(text) - 1;
  return index < 0 || index > 24 ? 0 : (int)index;
}

int parse_options(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *arg = argv[i];
    // Any next argument counts as the value, so "--bane --bot" reads "--bot" as the number 0,
    // which falls back to the first door.
    const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value && !strcmp(arg, "--bane")) {
      options.start_door = door_index_from(value);
      i++;
    } else if (value && !strcmp(arg, "--by")) {
      options.ignored_number = parse_number(value);
      i++;
    } else if (!strcmp(arg, "--bot")) {
      options.bot_enabled = 1;
    } else if (!strcmp(arg, "--fuldskaerm")) {
      options.full_screen = 1;
    } else if (value && !strcmp(arg, "--skala")) {
      options.scale = parse_number(value);
      i++;
    } else if (value && !strcmp(arg, "--test")) {
      options.test_ticks = parse_number(value);
      i++;
    } else if (value && !strcmp(arg, "--script")) {
      options.script_path = value;
      i++;
    } else if (value && !strcmp(arg, "--ud")) {
      options.output_dir = value;
      i++;
    } else if (value && !strcmp(arg, "--titelbillede")) {
      options.title_picture_path = value;
      i++;
    } else if (value && !strcmp(arg, "--sprog")) {
      options.language = value;
      i++;
    } else {
      // An unknown argument, or an option that needs a value but comes last, stops parsing; fields
      // set before it keep their new values.
      return 0;
    }
  }
  return 1;
}

void print_usage(const char *program) {
  printf("Snovari\n\nBrug: %s [--bane N] [--fuldskaerm] [--skala N] "
         "[--sprog da|sv|nb|fi|is|en|de|nl|fr|it|es|pt|pt_BR|pl|cs|hu|ro|el|tr|uk|he|ar|fa|ur|hi|bn|th|vi|id|"
         "ko|ja|zh]\n",
         program);
}
