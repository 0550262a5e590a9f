# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Text and languages: the SDL-free core, then drawing with the software renderer.
add_executable(text_test_languages ${CMAKE_CURRENT_LIST_DIR}/text_test_languages.cpp)
target_link_libraries(text_test_languages PRIVATE snovari_text_core GTest::gtest_main)
gtest_discover_tests(text_test_languages)

# Contact sheets of every string and glyph, for looking at; not a test.
add_executable(text_contact_sheets ${CMAKE_CURRENT_LIST_DIR}/text_contact_sheets.cpp)
target_link_libraries(text_contact_sheets PRIVATE snovari_text snovari_render)

# The committed fonts and glyph tables are what the generator makes.
add_test(NAME text_fonts_record
         COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/.. -DRECORD=${CMAKE_CURRENT_LIST_DIR}/../assets/fonts.record
                 -P ${CMAKE_CURRENT_LIST_DIR}/../tools/fonts/check_record.cmake)

add_executable(text_test_tables ${CMAKE_CURRENT_LIST_DIR}/text_test_tables.cpp)
target_link_libraries(text_test_tables PRIVATE snovari_text_core GTest::gtest_main)
gtest_discover_tests(text_test_tables)

add_executable(text_test_drawing ${CMAKE_CURRENT_LIST_DIR}/text_test_drawing.cpp)
target_link_libraries(text_test_drawing PRIVATE snovari_text snovari_render GTest::gtest_main)
gtest_discover_tests(text_test_drawing PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
