# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The high-score table and the data files on their own.
add_executable(scores_test scores_test.cpp)
target_link_libraries(scores_test PRIVATE snovari_scores GTest::gtest_main)
gtest_discover_tests(scores_test)
