// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shell state, the high-score table and the two files of the data
// directory: "rekorder.txt" and "indstillinger.txt".

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "languages.h"
#include "shell.h"

int screen = screen_title;
int screen_ticks = 0;
int paused = 0;
int music_on = 1;

high_score_entry high_scores[high_score_count];

char data_dir_path[data_dir_size];
char high_score_path[data_file_path_size];
char settings_path[data_file_path_size];
int data_file_saves;

static const high_score_entry default_high_scores[high_score_count] = {
    {"Pondo", 20000, 13},      {"Julemanden", 18000, 12}, {"Rudolf", 16000, 11}, {"Nissemor", 14000, 10},
    {"Gårdnissen", 12000, 9},  {"Pebernød", 10000, 8},    {"Klejnen", 8000, 7},  {"Risalamande", 6000, 6},
    {"Julestjernen", 4000, 5}, {"Grankoglen", 2000, 4},
};

constexpr int high_score_line_size = 128;
constexpr int settings_line_size = 64;

void set_default_high_scores() { memcpy(high_scores, default_high_scores, sizeof high_scores); }

// A path that does not fit its buffer is left empty rather than cut: a cut
// path would name some other file.
static int format_path(char *out, int size, const char *format, const char *base) {
  int n = snprintf(out, size, format, base);
  if (n < 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int build_data_paths(const char *home) {
  data_dir_path[0] = high_score_path[0] = settings_path[0] = 0;
  if (!home) return 0;
  if (format_path(data_dir_path, data_dir_size, "%s/.local/share/snovari", home) &&
      format_path(high_score_path, data_file_path_size, "%s/rekorder.txt", data_dir_path) &&
      format_path(settings_path, data_file_path_size, "%s/indstillinger.txt", data_dir_path))
    return 1;
  data_dir_path[0] = high_score_path[0] = settings_path[0] = 0;
  return 0;
}

void create_data_dir(const char *home) {
  if (!home || !data_dir_path[0]) return;
  char path[data_dir_size];
  if (format_path(path, sizeof path, "%s/.local", home)) mkdir(path, 0755);
  if (format_path(path, sizeof path, "%s/.local/share", home)) mkdir(path, 0755);
  mkdir(data_dir_path, 0755);
}

// One line of at most size - 1 bytes, without its newline.  The rest of a
// longer line is skipped, so it still counts as one line.  Returns 0 at the
// end of the file.
static int read_line(FILE *f, char *line, int size) {
  int c = getc(f);
  if (c == EOF) return 0;
  int n = 0;
  for (; c != EOF && c != '\n'; c = getc(f))
    if (n < size - 1) line[n++] = (char)c;
  line[n] = 0;
  return 1;
}

static int is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "%d" of scanf: white space, optional sign, at least one digit.  Values
// beyond int are clamped.
static const char *scan_int(const char *p, int32_t *value) {
  while (is_space(*p))
    p++;
  const char *digits = p + (*p == '+' || *p == '-');
  if (*digits < '0' || *digits > '9') return nullptr;
  *value = parse_number(p);
  while (*digits >= '0' && *digits <= '9')
    digits++;
  return digits;
}

// "%d %d %15[^\n]": score, door and the rest of the line as the name.
static int scan_high_score_line(const char *line, high_score_entry *entry) {
  int32_t score, door;
  const char *p = scan_int(line, &score);
  if (p) p = scan_int(p, &door);
  if (!p) return 0;
  while (is_space(*p))
    p++;
  if (!*p) return 0;
  entry->score = score;
  entry->door = door;
  size_t n = strnlen(p, sizeof entry->name - 1);
  memcpy(entry->name, p, n);
  entry->name[n] = 0;
  return 1;
}

void load_high_scores() {
  if (!high_score_path[0]) return;
  FILE *f = fopen(high_score_path, "r");
  if (!f) return;
  char line[high_score_line_size];
  for (int i = 0; i < high_score_count && read_line(f, line, sizeof line); i++)
    scan_high_score_line(line, &high_scores[i]);
  fclose(f);
}

// "sprog %15s" of scanf.
static int scan_settings_line(const char *line, char *code) {
  if (strncmp(line, "sprog", 5)) return 0;
  const char *p = line + 5;
  while (is_space(*p))
    p++;
  int n = 0;
  while (n < 15 && p[n] && !is_space(p[n]))
    n++;
  if (!n) return 0;
  memcpy(code, p, n);
  code[n] = 0;
  return 1;
}

int load_settings(char *code) {
  if (!settings_path[0]) return 0;
  FILE *f = fopen(settings_path, "r");
  if (!f) return 0;
  int found = 0;
  char line[settings_line_size];
  while (read_line(f, line, sizeof line))
    if (scan_settings_line(line, code)) found = 1;
  fclose(f);
  return found;
}

static void write_high_scores(FILE *f, const void *) {
  for (const high_score_entry &e : high_scores)
    fprintf(f, "%d %d %s\n", e.score, e.door, e.name);
}

static void write_settings(FILE *f, const void *code) { fprintf(f, "sprog %s\n", (const char *)code); }

// Writes through a temporary file in the same directory and renames it over
// path, so a full disk or a crash never leaves a half-written file behind.
static void replace_file(const char *path, void (*write)(FILE *, const void *), const void *data) {
  if (!path[0]) return;
  char temporary[data_file_path_size + 32];
  if (snprintf(temporary, sizeof temporary, "%s.%ld.tmp", path, (long)getpid()) >= (int)sizeof temporary)
    return;
  FILE *f = fopen(temporary, "w");
  if (!f) return;
  write(f, data);
  int failed = fflush(f) != 0 || ferror(f) || fsync(fileno(f)) != 0;
  failed |= fclose(f) != 0;
  if (failed || rename(temporary, path) != 0)
    unlink(temporary);
  else
    data_file_saves++;
}

void save_high_scores() { replace_file(high_score_path, write_high_scores, nullptr); }

void write_settings_code(const char *code) { replace_file(settings_path, write_settings, code); }

void save_settings() { write_settings_code(language_code(current_language())); }
