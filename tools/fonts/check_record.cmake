# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DROOT=<source dir> -DRECORD=<record file> -P check_record.cmake
# Fails when a file listed in the record ("sha256  path") no longer has the
# recorded hash, i.e. the committed outputs and their generator disagree.
# Lines starting with '#' (the system font the generator read) are notes.
file(STRINGS "${RECORD}" lines)
set(checked 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
    message(FATAL_ERROR "unreadable record line: ${line}")
  endif()
  set(want "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  if(NOT EXISTS "${ROOT}/${path}")
    message(FATAL_ERROR "missing: ${path}")
  endif()
  file(SHA256 "${ROOT}/${path}" have)
  if(NOT have STREQUAL want)
    message(FATAL_ERROR "${path} differs from the record; rerun its generator")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no files in ${RECORD}")
endif()
message(STATUS "${checked} files match ${RECORD}")
