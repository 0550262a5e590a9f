# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# snovari_library(name SOURCES ... LINKS ...): a subsystem library.  A folder
# whose sources are not written yet yields an interface library so the rest
# of the tree still configures.
function(snovari_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  set(existing "")
  foreach(s IN LISTS ARG_SOURCES)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${s}")
      list(APPEND existing "${s}")
    endif()
  endforeach()
  if(existing)
    add_library(${name} STATIC ${existing})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
