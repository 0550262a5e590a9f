# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Interactive game: input logic and name entry without a display, then the
# real executable under Xvfb driven by xdotool, and the desktop files.
if(TARGET snovari_shell)
  add_executable(interactive_test interactive_test.cpp interactive_test_names.cpp interactive_test_controller.cpp
                                  interactive_test_title.cpp interactive_test_settings.cpp
                                  interactive_test_picker.cpp dummy_drivers.cpp)
  target_link_libraries(interactive_test PRIVATE snovari_shell GTest::gtest_main)
  gtest_discover_tests(interactive_test)
  # Its own process: it makes the textures and draws every screen.
  add_executable(interactive_journey_test interactive_test_journey.cpp dummy_drivers.cpp)
  target_link_libraries(interactive_journey_test PRIVATE snovari_shell GTest::gtest_main)
  gtest_discover_tests(interactive_journey_test)
  # Auto-pause and the frame cap.
  add_executable(desktop_test interactive_test_desktop.cpp dummy_drivers.cpp)
  target_link_libraries(desktop_test PRIVATE snovari_shell GTest::gtest_main)
  gtest_discover_tests(desktop_test)
endif()

if(TARGET snovari)
  # Each starts its own Xvfb; pictures and logs stay in the build tree.
  add_test(NAME interactive_xvfb_play
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/play_test.py $<TARGET_FILE:snovari>
                   ${CMAKE_CURRENT_BINARY_DIR}/xvfb-play)
  add_test(NAME interactive_xvfb_monkey
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/monkey_test.py $<TARGET_FILE:snovari>
                   ${CMAKE_CURRENT_BINARY_DIR}/xvfb-monkey 300)
  add_test(NAME interactive_xvfb_name_entry
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/name_entry_test.py $<TARGET_FILE:snovari>
                   ${CMAKE_CURRENT_BINARY_DIR}/xvfb-name-entry)
  set_tests_properties(interactive_xvfb_play interactive_xvfb_monkey interactive_xvfb_name_entry PROPERTIES TIMEOUT 300)
  set_tests_properties(interactive_xvfb_play interactive_xvfb_monkey PROPERTIES TIMEOUT 300)
  add_test(NAME interactive_xvfb_auto_pause
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/auto_pause_test.py $<TARGET_FILE:snovari>
                   ${CMAKE_CURRENT_BINARY_DIR}/xvfb-auto-pause)
  set_tests_properties(interactive_xvfb_auto_pause PROPERTIES TIMEOUT 120)
endif()

set(if_installed ${CMAKE_CURRENT_SOURCE_DIR}/release/if_installed.sh)
add_test(NAME desktop_entry_valid
         COMMAND ${if_installed} desktop-file-validate desktop-file-utils desktop-file-validate
                 ${PROJECT_BINARY_DIR}/data/org.snovari.Snovari.desktop)
add_test(NAME metainfo_valid
         COMMAND ${if_installed} appstreamcli appstream appstreamcli validate --pedantic --no-net
                 ${PROJECT_BINARY_DIR}/data/org.snovari.Snovari.metainfo.xml)
set_tests_properties(desktop_entry_valid metainfo_valid PROPERTIES SKIP_RETURN_CODE 77)
