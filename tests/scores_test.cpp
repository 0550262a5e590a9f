// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table and the two data files.

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "data_dir_fixture.h"
#include "scores.h"

namespace {

TEST_F(data_files, paths_and_directories) {
  EXPECT_EQ(std::string(data_dir_path), std::string(home) + "/.local/share/snovari");
  EXPECT_EQ(std::string(high_score_path), std::string(data_dir_path) + "/rekorder.txt");
  EXPECT_EQ(std::string(settings_path), std::string(data_dir_path) + "/indstillinger.txt");
  struct stat st;
  ASSERT_EQ(stat(data_dir_path, &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0755u & ~mask);

  // No HOME, an empty one or a relative one: no paths at all, rather than
  // a directory under "/" or under the working directory.
  for (const char *unusable : {(const char *)nullptr, "", "relative/home", "./home"}) {
    ASSERT_TRUE(build_data_paths(home));
    EXPECT_FALSE(build_data_paths(unusable)) << (unusable ? unusable : "null");
    EXPECT_STREQ(data_dir_path, "");
    EXPECT_STREQ(high_score_path, "");
    EXPECT_STREQ(settings_path, "");
  }
  // A HOME that only fits cut short must not lead to a different path.
  std::string long_home = "/tmp/" + std::string(880, 'h');
  EXPECT_FALSE(build_data_paths(long_home.c_str()));
  EXPECT_STREQ(data_dir_path, "");
  EXPECT_STREQ(high_score_path, "");
  EXPECT_STREQ(settings_path, "");
  save_high_scores(); // without a path nothing happens
  write_settings_code("da");
  char code[16];
  EXPECT_FALSE(load_settings(code));
}

TEST_F(data_files, defaults_and_round_trip) {
  EXPECT_STREQ(high_scores[0].name, "Pondo");
  EXPECT_EQ(high_scores[0].score, 20000);
  EXPECT_EQ(high_scores[0].door, 13);
  EXPECT_STREQ(high_scores[4].name, "Gårdnissen");
  EXPECT_STREQ(high_scores[9].name, "Grankoglen");
  EXPECT_EQ(high_scores[9].score, 2000);
  EXPECT_EQ(high_scores[9].door, 4);

  snprintf(high_scores[2].name, 16, "%s", "Ann Sofie Ølby");
  high_scores[2].score = -5;
  save_high_scores();
  std::string text = read(high_score_path);
  EXPECT_EQ(text.rfind("20000 13 Pondo\n18000 12 Julemanden\n-5 11 Ann Sofie Ølby\n14000 10 Nissemor\n", 0),
            0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  set_default_high_scores();
  load_high_scores();
  EXPECT_STREQ(high_scores[2].name, "Ann Sofie Ølby");
  EXPECT_EQ(high_scores[2].score, -5);
  EXPECT_EQ(files_in_data_dir(), 1); // no temporary left behind
}

TEST_F(data_files, high_score_lines) {
  std::string twelve;
  for (int i = 0; i < 12; i++)
    twelve += std::to_string(100 - i) + " " + std::to_string(i + 1) + " P" + std::to_string(i) + "\n";
  write(high_score_path, twelve);
  load_high_scores();
  EXPECT_STREQ(high_scores[0].name, "P0");
  EXPECT_EQ(high_scores[9].score, 91);
  EXPECT_EQ(high_scores[9].door, 10);
  EXPECT_STREQ(high_scores[9].name, "P9");

  set_default_high_scores();
  write(high_score_path, "1 2 One\n3 4 Two\n5 6 Three");
  load_high_scores();
  EXPECT_STREQ(high_scores[2].name, "Three");
  EXPECT_EQ(high_scores[2].score, 5);
  for (int i = 3; i < 10; i++)
    expect_default(i);
}

TEST_F(data_files, malformed_high_score_lines_keep_their_places) {
  std::string long_line = "7 7 " + std::string(300, 'L');
  std::string overflow = "99999999999 -99999999999 Big";
  write(high_score_path, std::string("\n") +                         // 0: empty
                             "abc 1 x\n" +                           // 1: not a number
                             "10 2\n" +                              // 2: no name
                             "10 2    \n" +                          // 3: name only blanks
                             long_line + "\n" +                      // 4: longer than the line buffer
                             "11 3 Kept\n" +                         // 5
                             std::string("\0\x01\xff 9", 6) + "\n" + // 6: binary
                             overflow + "\n" +                       // 7
                             "12 5 A name much longer than fifteen bytes\n" + // 8
                             "- 5 x\n");                                      // 9
  load_high_scores();
  for (int i : {0, 1, 2, 3, 6, 9})
    expect_default(i);
  EXPECT_EQ(high_scores[4].score, 7);
  EXPECT_EQ(std::string(high_scores[4].name), std::string(15, 'L'));
  EXPECT_STREQ(high_scores[5].name, "Kept"); // the long line did not shift it
  EXPECT_EQ(high_scores[5].score, 11);
  EXPECT_EQ(high_scores[7].score, INT_MAX);
  EXPECT_EQ(high_scores[7].door, INT_MIN);
  EXPECT_STREQ(high_scores[8].name, "A name much lon");
}

TEST_F(data_files, settings_last_line_wins) {
  char code[16] = "";
  EXPECT_FALSE(load_settings(code)); // no file yet
  struct {
    const char *text;
    int found;
    const char *code;
  } cases[] = {
      {"sprog de\nsprog fr\n", 1, "fr"},
      {"sprog de\nsprog\nfoo bar\n", 1, "de"},
      {"  sprog de\n", 0, ""},
      {"sprog\tpt_BR trailing\n", 1, "pt_BR"},
      {"sprogda", 1, "da"},
      {"sprog abcdefghijklmnopqrstuvwxyz\n", 1, "abcdefghijklmno"},
  };
  for (auto &c : cases) {
    write(settings_path, c.text);
    snprintf(code, sizeof code, "%s", "");
    EXPECT_EQ(load_settings(code), c.found) << c.text;
    if (c.found) {
      EXPECT_STREQ(code, c.code) << c.text;
    }
  }
  // A long line is one line: its tail must not be read as a line of its own.
  write(settings_path, "sprog de\n# " + std::string(62, 'x') + "sprog fr\n");
  EXPECT_TRUE(load_settings(code));
  EXPECT_STREQ(code, "de");
  write(settings_path, std::string("\xff\xfe\0sprog fr\n", 12));
  EXPECT_FALSE(load_settings(code));
}

bool same_table(const high_score_entry *a, const high_score_entry *b) {
  for (int i = 0; i < high_score_count; i++)
    if (strcmp(a[i].name, b[i].name) || a[i].score != b[i].score || a[i].door != b[i].door) return false;
  return true;
}

// The name is stored the way the file's reader gives it back, so an entry
// is the same after a restart.
TEST_F(data_files, names_read_back_as_saved) {
  struct {
    const char *typed, *stored;
  } cases[] = {
      {"  Bo", "Bo"}, {"   ", "Pondo"}, {" A  B ", "A  B "}, {"\tTab", "Tab"}, {"Ølby", "Ølby"},
  };
  int32_t score = 90000;
  for (auto &c : cases) {
    high_score_entry e{};
    snprintf(e.name, sizeof e.name, "%s", c.typed);
    e.score = score++;
    e.door = 3;
    int place = insert_high_score(high_scores, e);
    ASSERT_EQ(place, 0);
    save_high_score_entry(place);
    EXPECT_STREQ(high_scores[0].name, c.stored) << "typed [" << c.typed << "]";
    high_score_entry in_memory[high_score_count];
    memcpy(in_memory, high_scores, sizeof in_memory);
    set_default_high_scores();
    load_high_scores();
    EXPECT_TRUE(same_table(in_memory, high_scores)) << "typed [" << c.typed << "]";
  }
}

// Adds an entry as the name entry does: into the table this game holds,
// then saved.
int add_entry(const char *name, int32_t score) {
  high_score_entry e{};
  snprintf(e.name, sizeof e.name, "%s", name);
  e.score = score;
  e.door = 1;
  int place = insert_high_score(high_scores, e);
  if (place >= 0) save_high_score_entry(place);
  return place;
}

bool table_holds(const char *name, int32_t score) {
  for (const high_score_entry &e : high_scores)
    if (!strcmp(e.name, name) && e.score == score) return true;
  return false;
}

// Two games started from the same file: the second save keeps the first
// game's entry, and the saving game's table follows the file.
TEST_F(data_files, a_save_merges_into_the_file_on_disk) {
  write(high_score_path, "50000 20 Earlier\n");
  load_high_scores(); // both games read this at their start
  high_score_entry second_game[high_score_count];
  memcpy(second_game, high_scores, sizeof second_game);

  ASSERT_EQ(add_entry("First", 30000), 1);
  memcpy(high_scores, second_game, sizeof second_game);
  ASSERT_EQ(add_entry("Second", 25000), 1);
  EXPECT_TRUE(table_holds("First", 30000));
  EXPECT_TRUE(table_holds("Second", 25000));

  high_score_entry saved[high_score_count];
  memcpy(saved, high_scores, sizeof saved);
  set_default_high_scores();
  load_high_scores();
  EXPECT_TRUE(same_table(saved, high_scores));
  EXPECT_STREQ(high_scores[0].name, "Earlier");
  EXPECT_STREQ(high_scores[1].name, "First");
  EXPECT_STREQ(high_scores[2].name, "Second");
  EXPECT_STREQ(high_scores[3].name, "Julemanden");

  // A score that the file no longer has room for is not written in.
  std::string full;
  for (int i = 0; i < 10; i++)
    full += "99999 25 Better\n";
  write(high_score_path, full);
  set_default_high_scores();
  EXPECT_EQ(add_entry("Late", 21000), 0);
  EXPECT_EQ(read(high_score_path), full);
  EXPECT_FALSE(table_holds("Late", 21000));
}

// Several games saving at the same moment lose none of their entries.
TEST_F(data_files, games_saving_at_once_keep_every_entry) {
  constexpr int games = 4, entries_each = 2;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t children[games];
  for (int g = 0; g < games; g++) {
    children[g] = fork();
    ASSERT_GE(children[g], 0);
    if (children[g] == 0) {
      close(start[1]);
      load_high_scores();
      char go;
      if (::read(start[0], &go, 1) != 0) _exit(2); // released when the parent closes the pipe
      for (int k = 0; k < entries_each; k++) {
        char name[16];
        snprintf(name, sizeof name, "G%dE%d", g, k);
        if (add_entry(name, 30000 + 100 * g + k) < 0) _exit(3);
      }
      _exit(0);
    }
  }
  close(start[0]);
  close(start[1]);
  for (pid_t child : children) {
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  set_default_high_scores();
  load_high_scores();
  for (int g = 0; g < games; g++)
    for (int k = 0; k < entries_each; k++) {
      char name[16];
      snprintf(name, sizeof name, "G%dE%d", g, k);
      EXPECT_TRUE(table_holds(name, 30000 + 100 * g + k)) << name << "\n" << read(high_score_path);
    }
  EXPECT_STREQ(high_scores[8].name, "Pondo");
  EXPECT_STREQ(high_scores[9].name, "Julemanden");
}

// A save that cannot be made says so once, naming the file and the reason,
// and leaves what was there.
TEST_F(data_files, failed_save_is_reported_once) {
  struct {
    const char *what;
    const char *setup; // shell commands run in the data directory
    const char *reason;
    bool needs_permissions;
  } cases[] = {
      {"missing data directory", "rm -rf \"$PWD\"", "No such file or directory", false},
      {"file is a directory", "mkdir rekorder.txt indstillinger.txt", "Is a directory", false},
      {"read-only directory", "echo '1 1 Old' >rekorder.txt; chmod 555 .", "Permission denied", true},
  };
  for (auto &c : cases) {
    if (c.needs_permissions && geteuid() == 0) continue; // root writes anyway
    std::string cmd = std::string("rm -rf ") + data_dir_path + " && mkdir -p " + data_dir_path + " && cd " +
                      data_dir_path + " && " + c.setup;
    ASSERT_EQ(system(cmd.c_str()), 0) << c.what;
    std::string before = read(high_score_path);
    set_default_high_scores();
    std::string said = stderr_of([] {
      add_entry("Lost", 99000);
      write_settings_file("de", 0);
    });
    std::string expected = std::string("Kunne ikke gemme ") + high_score_path + ": " + c.reason + "\n" +
                           "Kunne ikke gemme " + settings_path + ": " + c.reason + "\n";
    EXPECT_EQ(said, expected) << c.what;
    EXPECT_EQ(read(high_score_path), before) << c.what;
    EXPECT_TRUE(table_holds("Lost", 99000)) << c.what; // kept for this run
    chmod(data_dir_path, 0755);
  }
}

// A data file that never ends (a link to /dev/zero) is read only so far,
// with a word on stderr, and the start goes on.
TEST_F(data_files, endless_files_are_read_with_a_bound) {
  ASSERT_EQ(symlink("/dev/zero", high_score_path), 0);
  ASSERT_EQ(symlink("/dev/zero", settings_path), 0);
  alarm(20); // a hang fails the test instead of the suite
  char code[16];
  int found = 1;
  std::string said = stderr_of([&] {
    load_high_scores();
    found = load_settings(code);
  });
  alarm(0);
  EXPECT_FALSE(found);
  for (int i = 0; i < high_score_count; i++)
    expect_default(i);
  EXPECT_EQ(said, "Læser kun de første 65536 byte af " + std::string(high_score_path) + "\n" +
                      "Læser kun de første 65536 byte af " + settings_path + "\n");

  // A long but finite file within the bound is read without a word.
  unlink(settings_path);
  write(settings_path, std::string(60000, '#') + "\nsprog fr\n");
  said = stderr_of([&] { found = load_settings(code); });
  EXPECT_TRUE(found);
  EXPECT_STREQ(code, "fr");
  EXPECT_EQ(said, "");
}

// The music choice is one more line that readers of the language alone
// pass over; files without it leave the music on.
TEST_F(data_files, music_setting) {
  struct {
    const char *text;
    int found;
    const char *code;
    int music;
  } cases[] = {
      {"sprog de\nmusik 0\n", 1, "de", 0},
      {"musik 0\nsprog de\n", 1, "de", 0},
      {"sprog de\n", 1, "de", 1},             // written by an older version
      {"musik 0\n", 0, "", 0},                // music chosen, language never
      {"musik 0\nmusik 1\n", 0, "", 1},       // the last line wins
      {"musik 2\nmusik\nmusikx\n", 0, "", 1}, // not a choice
  };
  for (auto &c : cases) {
    write(settings_path, c.text);
    char code[16] = "";
    int music = 1;
    EXPECT_EQ(load_settings(code, &music), c.found) << c.text;
    EXPECT_EQ(music, c.music) << c.text;
    if (c.found) {
      EXPECT_STREQ(code, c.code) << c.text;
    }
  }
  write_settings_file("pt_BR", 0);
  EXPECT_EQ(read(settings_path), "sprog pt_BR\nmusik 0\n");
  char code[16];
  EXPECT_TRUE(load_settings(code)); // the language alone, as an older version reads it
  EXPECT_STREQ(code, "pt_BR");
  write_settings_file("", 1);
  EXPECT_EQ(read(settings_path), "musik 1\n");
}

// A write that fails half-way (here: the file-size limit) must leave the
// old files as they were.
TEST_F(data_files, failed_write_keeps_the_old_file) {
  write(high_score_path, "1 1 Old\n");
  write(settings_path, "sprog da\n");
  int said[2]; // the child's stderr: a file would meet the size limit too
  ASSERT_EQ(pipe(said), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(said[1], 2);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {5, 5};
    setrlimit(RLIMIT_FSIZE, &limit);
    save_high_scores();
    write_settings_code("fr");
    _exit(0);
  }
  close(said[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, n);
  close(said[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(read(high_score_path), "1 1 Old\n");
  EXPECT_EQ(read(settings_path), "sprog da\n");
  EXPECT_EQ(files_in_data_dir(), 2);
  EXPECT_EQ(message, std::string("Kunne ikke gemme ") + high_score_path + ": File too large\n" +
                         "Kunne ikke gemme " + settings_path + ": File too large\n");
}

} // namespace
