# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Main-loop pacing: a measurement program (needs a display or Xvfb).
add_executable(interactive_pacing ${CMAKE_CURRENT_LIST_DIR}/interactive_pacing.cpp)
target_link_libraries(interactive_pacing PRIVATE snovari_shell)
