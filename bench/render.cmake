# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rendering: frames of the game and title screens with the software renderer,
# start-up to textures ready, and the cost of one test-run snapshot.
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE snovari_render snovari_shell benchmark::benchmark)
