# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rendering: pixel probes on the software renderer with a flat-coloured
# fixture atlas, the day-picture cache, and the recordings of the test run.
add_executable(render_test render_test_support.cpp render_test_primitives.cpp render_test_view.cpp
                           render_test_pictures.cpp)
target_link_libraries(render_test PRIVATE snovari_render GTest::gtest_main)
gtest_discover_tests(render_test PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")

add_executable(recording_test recording_test.cpp)
target_link_libraries(recording_test PRIVATE snovari_shell GTest::gtest_main)
gtest_discover_tests(recording_test PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
