# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(audio_bench audio_bench.cpp)
target_link_libraries(audio_bench PRIVATE snovari_audio_core benchmark::benchmark)
