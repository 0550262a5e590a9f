# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules, the bot and the test run.  All of them build with the standard
# library and the SDL-free audio and text cores only.
add_executable(game_test game_test_matching.cpp game_test_column.cpp game_test_doors.cpp game_test_state.cpp
                         game_test_support.cpp)
target_link_libraries(game_test PRIVATE snovari_game GTest::gtest_main)
gtest_discover_tests(game_test)

add_executable(bot_test bot_test.cpp game_test_support.cpp)
target_link_libraries(bot_test PRIVATE snovari_bot GTest::gtest_main)
gtest_discover_tests(bot_test)

# The test run without its recordings, so whole games run in-process.
add_executable(test_run_test test_run_test.cpp ${PROJECT_SOURCE_DIR}/src/shell/test_run.cpp
                             ${PROJECT_SOURCE_DIR}/src/shell/options.cpp)
target_compile_definitions(test_run_test PRIVATE SNOVARI_NO_RECORDING
                                                 TEST_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/test_run_test.txt")
target_include_directories(test_run_test PRIVATE ${PROJECT_SOURCE_DIR}/src/shell)
target_link_libraries(test_run_test PRIVATE snovari_bot snovari_scores GTest::gtest_main)
gtest_discover_tests(test_run_test)
