// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private HOME with the data directory made, for the data-file tests.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scores.h"

// A fresh HOME per test with the data directory made.
class data_files : public ::testing::Test {
protected:
  // Holds the mkdtemp template, which is rewritten in place and must therefore be writable.
  char home[64];
  void SetUp() override {
    snprintf(home, sizeof home, "/tmp/snovari_shell_test_XXXXXX");
    ASSERT_NE(mkdtemp(home), nullptr);
    // A fatal failure here skips the test body.
    ASSERT_TRUE(build_data_paths(home));
    create_data_dir(home);
    // The high-score table is global, so it is reset to defaults to keep earlier tests from
    // leaking into this one.
    set_default_high_scores();
  }
  void TearDown() override {
    // Removes the whole temporary home, data directory included.
    std::string cmd = std::string("rm -rf ") + home;
    EXPECT_EQ(system(cmd.c_str()), 0);
  }
  void write(const char *path, const std::string &bytes) {
    FILE *f = fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  std::string read(const char *path) {
    std::string s;
    FILE *f = fopen(path, "rb");
    // A missing file reads as the marker "<missing>", so tests can tell it apart from an empty
    // file.
    if (!f) return "<missing>";
    for (int c; (c = getc(f)) != EOF;)
      s += (char)c;
    fclose(f);
    return s;
  }
  int files_in_data_dir() {
    // ls -A lists hidden entries but leaves out . and .., and wc -l counts them.
    std::string cmd = std::string("ls -A ") + data_dir_path + " | wc -l";
    FILE *p = popen(cmd.c_str(), "r");
    int n = -1;
    // Gives −1 when the pipe cannot be opened or its output cannot be parsed.
    if (p && fscanf(p, "%d", &n) != 1) n = -1;
    if (p) pclose(p);
    return n;
  }
  // What f writes to stderr.
  template <class F> std::string stderr_of(F f) {
    std::string path = std::string(home) + "/stderr";
    // The flush keeps earlier buffered output out of the capture.
    fflush(stderr);
    int saved = dup(2);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    close(fd);
    f();
    // This flush makes f's buffered output reach the file before descriptor 2 is restored.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text = read(path.c_str());
    unlink(path.c_str());
    return text;
  }
  void expect_default(int i) {
    high_score_entry saved[high_score_count];
    // Takes the default entry at place i by resetting the table, then puts the saved table back
    // before comparing.
    memcpy(saved, high_scores, sizeof saved);
    set_default_high_scores();
    high_score_entry d = high_scores[i];
    memcpy(high_scores, saved, sizeof saved);
    EXPECT_STREQ(high_scores[i].name, d.name) << "place " << i;
    EXPECT_EQ(high_scores[i].score, d.score) << "place " << i;
    EXPECT_EQ(high_scores[i].door, d.door) << "place " << i;
  }
};
