# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Art: the embedded pictures decode to the sizes the game draws them at, the
# sprite atlas keeps to its table, and the committed outputs match the
# generator sources recorded in assets/art.record.
add_executable(art_test art_test.cpp)
target_compile_definitions(art_test PRIVATE SNOVARI_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(art_test PRIVATE snovari_assets GTest::gtest_main)
gtest_discover_tests(art_test)
