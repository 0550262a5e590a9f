# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Language atlases, tables and logos: committed outputs match their inputs.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
  # Run as a script (cmake -DROOT=... -P): every file named in
  # assets/lang.record must still have the recorded sha256, and every file of
  # the language assets and their generator must be named there, so a text
  # edited without regenerating the atlases fails.
  file(STRINGS "${ROOT}/assets/lang.record" entries)
  set(problems "")
  set(recorded "")
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([0-9a-f]+) (.+)$")
      string(APPEND problems "\n  malformed record line: ${entry}")
      continue()
    endif()
    set(want "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    list(APPEND recorded "${path}")
    if(NOT EXISTS "${ROOT}/${path}")
      string(APPEND problems "\n  missing: ${path}")
      continue()
    endif()
    file(SHA256 "${ROOT}/${path}" have)
    if(NOT have STREQUAL want)
      string(APPEND problems "\n  changed since the atlases were made: ${path}")
    endif()
  endforeach()
  file(GLOB present RELATIVE "${ROOT}" "${ROOT}/assets/lang/*" "${ROOT}/tools/lang/*.py")
  foreach(path IN LISTS present)
    if(NOT path IN_LIST recorded)
      string(APPEND problems "\n  not in the record: ${path}")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Language assets are stale; run /usr/bin/python3 tools/lang/make_lang.py:${problems}")
  endif()
  return()
endif()

add_test(NAME lang_assets_record
         COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/.. -P ${CMAKE_CURRENT_LIST_FILE})

add_executable(lang_assets_test ${CMAKE_CURRENT_LIST_DIR}/lang_assets_test.cpp)
target_link_libraries(lang_assets_test PRIVATE snovari_assets GTest::gtest_main)
gtest_discover_tests(lang_assets_test)
