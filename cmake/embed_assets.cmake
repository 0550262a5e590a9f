# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# snovari_write_asset_assembler(OUTPUT file BASE dir POINTER_SIZE 4|8 FILES ...)
# writes an assembler file that includes every file (named relative to BASE)
# with .incbin, each followed by a NUL byte, plus the table that assets.h
# describes: pointer, pointer, 64-bit length per entry, then a null entry.
# Only directives GNU as takes on every ELF target are used: sized data
# (.4byte/.8byte rather than .quad or .long), .balign, and %progbits, since
# "@" starts a comment on ARM.  A pointer is 4 or 8 bytes; the length is 8
# bytes with 8-byte alignment, which is where both 32- and 64-bit ABIs put it.
#
# Also runs as a script:  cmake -DOUTPUT=... -DBASE=... -DPOINTER_SIZE=4
#   -DFILES=a;b -P embed_assets.cmake
function(snovari_write_asset_assembler)
  cmake_parse_arguments(ARG "" "OUTPUT;BASE;POINTER_SIZE" "FILES" ${ARGN})
  if(ARG_POINTER_SIZE EQUAL 4)
    set(ptr ".4byte")
  elseif(ARG_POINTER_SIZE EQUAL 8)
    set(ptr ".8byte")
  else()
    message(FATAL_ERROR "Asset table: unsupported pointer size '${ARG_POINTER_SIZE}'")
  endif()
  set(body "\t.section .rodata.snovari_assets,\"a\"\n")
  set(names "\t.section .rodata.snovari_asset_names,\"a\"\n")
  set(table "\t.section .data.rel.ro.snovari_asset_table,\"aw\"\n\t.balign 8\n\t.globl snovari_asset_table\nsnovari_asset_table:\n")
  set(i 0)
  foreach(f IN LISTS ARG_FILES)
    string(APPEND body "\t.balign 16\nsnovari_asset_${i}:\n\t.incbin \"${ARG_BASE}/${f}\"\nsnovari_asset_${i}_end:\n\t.byte 0\n")
    string(APPEND names "snovari_asset_name_${i}:\n\t.asciz \"${f}\"\n")
    string(APPEND table "\t${ptr} snovari_asset_name_${i}, snovari_asset_${i}\n"
                        "\t.balign 8\n\t.8byte snovari_asset_${i}_end - snovari_asset_${i}\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND table "\t${ptr} 0, 0\n\t.balign 8\n\t.8byte 0\n")
  set(content "${body}${names}${table}\t.section .note.GNU-stack,\"\",%progbits\n")
  # Unchanged content keeps the file's time stamp, so nothing reassembles.
  file(CONFIGURE OUTPUT "${ARG_OUTPUT}" CONTENT "${content}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  snovari_write_asset_assembler(OUTPUT "${OUTPUT}" BASE "${BASE}" POINTER_SIZE "${POINTER_SIZE}" FILES ${FILES})
endif()
