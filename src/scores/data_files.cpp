// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two files of the data directory: "rekorder.txt" and
// "indstillinger.txt".

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scores.h"

char data_dir_path[data_dir_size];
char high_score_path[data_file_path_size];
char settings_path[data_file_path_size];
std::atomic<int> data_file_saves;

constexpr int high_score_line_size = 128;
constexpr int settings_line_size = 64;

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
  // An empty HOME would put the directory under "/", a relative one under
  // wherever the game was started: neither is the user's home.
  if (!home || home[0] != '/') return 0;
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

namespace {

// A data file being read, with a bound on the bytes taken from it: a file
// that is a link to an endless device must not hang the start.
struct bounded_file {
  FILE *file;
  const char *path;
  int taken;
};

int take_byte(bounded_file &in) {
  if (in.taken >= data_file_read_limit) {
    if (in.taken++ == data_file_read_limit)
      fprintf(stderr, "Læser kun de første %d byte af %s\n", data_file_read_limit, in.path);
    return EOF;
  }
  int c = getc(in.file);
  if (c != EOF) in.taken++;
  return c;
}

// One line of at most size - 1 bytes, without its newline.  The rest of a
// longer line is skipped, so it still counts as one line.  Returns 0 at the
// end of the file (or of what may be read from it).
int read_line(bounded_file &in, char *line, int size) {
  int c = take_byte(in);
  if (c == EOF) return 0;
  int n = 0;
  for (; c != EOF && c != '\n'; c = take_byte(in))
    if (n < size - 1) line[n++] = (char)c;
  line[n] = 0;
  return 1;
}

int is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "%d" of scanf: white space, optional sign, at least one digit.  Values
// beyond int are clamped.
const char *scan_int(const char *p, int32_t *value) {
  while (is_space(*p))
    p++;
  int negative = *p == '-';
  if (*p == '+' || *p == '-') p++;
  if (*p < '0' || *p > '9') return nullptr;
  // Accumulated with the sign applied so INT_MIN itself reads exactly.
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; p++) {
    int digit = *p - '0';
    if (v <= INT_MAX && v >= INT_MIN) v = v * 10 + (negative ? -digit : digit);
  }
  *value = (int32_t)(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : v);
  return p;
}

// "%d %d %15[^\n]": score, door and the rest of the line as the name.
int scan_high_score_line(const char *line, high_score_entry *entry) {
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

// "sprog %15s" of scanf.
int scan_settings_line(const char *line, char *code) {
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

// "musik %d" with 0 or 1; anything else is not a music line.
int scan_music_line(const char *line, int *music) {
  if (strncmp(line, "musik", 5)) return 0;
  int32_t value;
  if (!scan_int(line + 5, &value) || (value != 0 && value != 1)) return 0;
  *music = value;
  return 1;
}

} // namespace

int read_high_score_file(const char *path, high_score_entry *table) {
  if (!path[0]) return 0;
  FILE *f = fopen(path, "r");
  if (!f) return 0;
  bounded_file in{f, path, 0};
  char line[high_score_line_size];
  for (int i = 0; i < high_score_count && read_line(in, line, sizeof line); i++)
    scan_high_score_line(line, &table[i]);
  fclose(f);
  return 1;
}

void load_high_scores() { read_high_score_file(high_score_path, high_scores); }

int load_settings(char *code, int *music) {
  if (!settings_path[0]) return 0;
  FILE *f = fopen(settings_path, "r");
  if (!f) return 0;
  bounded_file in{f, settings_path, 0};
  int found = 0;
  char line[settings_line_size];
  while (read_line(in, line, sizeof line)) {
    if (scan_settings_line(line, code)) found = 1;
    if (music) scan_music_line(line, music);
  }
  fclose(f);
  return found;
}

namespace {

void write_high_score_table(FILE *f, const void *table) {
  const high_score_entry *entries = (const high_score_entry *)table;
  for (int i = 0; i < high_score_count; i++)
    fprintf(f, "%d %d %s\n", entries[i].score, entries[i].door, entries[i].name);
}

struct settings_record {
  const char *code;
  int music;
};

// Older versions read the "sprog" line and pass over the "musik" line.
// Without a language chosen there is no "sprog" line.
void write_settings(FILE *f, const void *data) {
  const settings_record *s = (const settings_record *)data;
  if (s->code[0]) fprintf(f, "sprog %s\n", s->code);
  fprintf(f, "musik %d\n", s->music ? 1 : 0);
}

void report_failed_save(const char *path, int error) {
  fprintf(stderr, "Kunne ikke gemme %s: %s\n", path, strerror(error));
}

// Writes through a temporary file in the same directory and renames it over
// path, so a full disk or a crash never leaves a half-written file behind.
int replace_file(const char *path, void (*write)(FILE *, const void *), const void *data) {
  if (!path[0]) return 1;
  char temporary[data_file_path_size + 32];
  snprintf(temporary, sizeof temporary, "%s.%ld.tmp", path, (long)getpid());
  FILE *f = fopen(temporary, "w");
  if (!f) {
    report_failed_save(path, errno);
    return 0;
  }
  write(f, data);
  int error = 0;
  if (fflush(f) != 0 || ferror(f)) error = errno ? errno : EIO;
  if (!error && fsync(fileno(f)) != 0) error = errno;
  if (fclose(f) != 0 && !error) error = errno;
  if (!error && rename(temporary, path) != 0) error = errno;
  if (error) {
    unlink(temporary);
    report_failed_save(path, error);
    return 0;
  }
  data_file_saves++;
  return 1;
}

// An exclusive advisory lock on "rekorder.lock" beside the table, held
// while one game reads the file, adds its entry and replaces it.  Returns
// the descriptor, or -1 when no lock could be had (the save then goes on
// unlocked and reports its own failure if the directory is unusable).
int lock_high_score_file() {
  char path[data_file_path_size];
  if (!format_path(path, sizeof path, "%s/rekorder.lock", data_dir_path)) return -1;
  int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return -1;
    }
  }
  return fd;
}

void unlock_high_score_file(int fd) {
  if (fd < 0) return;
  flock(fd, LOCK_UN);
  close(fd);
}

} // namespace

int save_high_scores() { return replace_file(high_score_path, write_high_score_table, high_scores); }

int save_high_score_entry(int place) {
  if (place < 0 || place >= high_score_count) return 1;
  high_score_entry entry = high_scores[place];
  normalize_high_score_name(&entry);
  high_scores[place] = entry;
  if (!high_score_path[0]) return 1;
  int lock = lock_high_score_file();
  high_score_entry on_disk[high_score_count];
  default_high_score_table(on_disk);
  read_high_score_file(high_score_path, on_disk);
  // Games saved meanwhile may have pushed the score out: the file stays.
  int saved = 1;
  if (insert_high_score(on_disk, entry) >= 0)
    saved = replace_file(high_score_path, write_high_score_table, on_disk);
  unlock_high_score_file(lock);
  memcpy(high_scores, on_disk, sizeof on_disk);
  return saved;
}

int write_settings_file(const char *code, int music) {
  settings_record s{code, music};
  return replace_file(settings_path, write_settings, &s);
}

int write_settings_code(const char *code) { return write_settings_file(code, music_on); }
