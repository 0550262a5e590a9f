# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Command line and data files, built from their sources so they can be
# tested without SDL or the other subsystems.
add_executable(shell_test shell_test.cpp ${PROJECT_SOURCE_DIR}/src/shell/options.cpp
                          ${PROJECT_SOURCE_DIR}/src/shell/settings.cpp)
target_include_directories(shell_test PRIVATE ${PROJECT_SOURCE_DIR}/src/shell)
target_link_libraries(shell_test PRIVATE snovari_platform snovari_scores snovari_text_core GTest::gtest_main)
gtest_discover_tests(shell_test)

# Black-box tests of the executable itself.
if(TARGET snovari)
  foreach(c usage home summaries modes recordings no_display long_paths)
    add_test(NAME cli_${c} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_test.sh $<TARGET_FILE:snovari> ${c})
  endforeach()
endif()
