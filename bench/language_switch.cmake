# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Frame times while the language key is pressed again and again (needs a
# display or Xvfb).
add_executable(language_switch ${CMAKE_CURRENT_LIST_DIR}/language_switch.cpp)
target_link_libraries(language_switch PRIVATE snovari_shell)
