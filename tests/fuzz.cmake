# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz harnesses of tests/fuzz, built with clang into fuzz/ whatever
# compiler the main build uses, and a few seconds of fuzzing each in the
# suite.  Without clang they are reported as skipped.
set(fuzz_harnesses fuzz_notes fuzz_script fuzz_language fuzz_name_typing fuzz_scores fuzz_settings)
option(SNOVARI_FUZZ "Build the fuzz harnesses with clang and run them briefly in the suite" ON)
find_program(SNOVARI_CLANG clang)
find_program(SNOVARI_CLANGXX clang++)
set(fuzz_dir ${PROJECT_BINARY_DIR}/fuzz)
set(fuzz_skip "")
if(NOT SNOVARI_FUZZ)
  set(fuzz_skip "fuzzing switched off (SNOVARI_FUZZ)")
elseif(NOT SNOVARI_CLANG OR NOT SNOVARI_CLANGXX)
  set(fuzz_skip "clang not found (Debian package clang)")
else()
  include(ExternalProject)
  ExternalProject_Add(fuzz_harnesses
                      SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz
                      BINARY_DIR ${fuzz_dir}
                      CMAKE_ARGS -DCMAKE_C_COMPILER=${SNOVARI_CLANG} -DCMAKE_CXX_COMPILER=${SNOVARI_CLANGXX}
                                 -DCMAKE_ASM_COMPILER=${SNOVARI_CLANG} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                      INSTALL_COMMAND ""
                      BUILD_ALWAYS ON)
endif()
foreach(h IN LISTS fuzz_harnesses)
  add_test(NAME ${h} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run_fuzz.sh ${fuzz_dir}/${h}
                             ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${h} 3 "${fuzz_skip}")
  set_tests_properties(${h} PROPERTIES SKIP_RETURN_CODE 77 LABELS fuzz)
endforeach()
