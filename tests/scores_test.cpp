// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table and the two data files.

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

  EXPECT_FALSE(build_data_paths(nullptr));
  EXPECT_STREQ(high_score_path, "");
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

// A write that fails half-way (here: the file-size limit) must leave the
// old files as they were.
TEST_F(data_files, failed_write_keeps_the_old_file) {
  write(high_score_path, "1 1 Old\n");
  write(settings_path, "sprog da\n");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {5, 5};
    setrlimit(RLIMIT_FSIZE, &limit);
    save_high_scores();
    write_settings_code("fr");
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(read(high_score_path), "1 1 Old\n");
  EXPECT_EQ(read(settings_path), "sprog da\n");
  EXPECT_EQ(files_in_data_dir(), 2);
}

} // namespace
