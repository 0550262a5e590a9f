# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Rules and bot: ticks per second of a bot game, and the cost of one plan.
add_executable(game_bench game_bench.cpp)
target_link_libraries(game_bench PRIVATE snovari_bot benchmark::benchmark_main)
