# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The embedded files for WebAssembly: the same .incbin assembler file as on
# the desktop, in the wasm object format's dialect.  Every data symbol there
# needs its size written out and pointers are 32 bits, so the lengths come
# from CMake instead of label arithmetic.  Included from assets/ with
# snovari_asset_files set.
set(asm "${CMAKE_CURRENT_BINARY_DIR}/embedded_assets_wasm.S")
set(body "")
set(names "")
set(table "\t.section .data.snovari_asset_table,\"\",@\n\t.p2align 3\n\t.globl snovari_asset_table\nsnovari_asset_table:\n")
set(deps "")
set(i 0)
foreach(f IN LISTS snovari_asset_files)
  file(SIZE "${CMAKE_CURRENT_SOURCE_DIR}/${f}" size)
  math(EXPR padded "${size} + 1")
  string(LENGTH "${f}" name_length)
  math(EXPR name_size "${name_length} + 1")
  string(APPEND body "\t.section .rodata.snovari_asset_${i},\"\",@\n\t.p2align 4\nsnovari_asset_${i}:\n"
                     "\t.incbin \"${CMAKE_CURRENT_SOURCE_DIR}/${f}\"\n\t.byte 0\n\t.size snovari_asset_${i}, ${padded}\n")
  string(APPEND names "\t.section .rodata.snovari_asset_name_${i},\"\",@\nsnovari_asset_name_${i}:\n"
                      "\t.asciz \"${f}\"\n\t.size snovari_asset_name_${i}, ${name_size}\n")
  string(APPEND table "\t.int32 snovari_asset_name_${i}\n\t.int32 snovari_asset_${i}\n\t.int64 ${size}\n")
  list(APPEND deps "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
  math(EXPR i "${i} + 1")
endforeach()
math(EXPR table_size "(${i} + 1) * 16")
string(APPEND table "\t.int32 0\n\t.int32 0\n\t.int64 0\n\t.size snovari_asset_table, ${table_size}\n")
file(CONFIGURE OUTPUT "${asm}" CONTENT "${body}${names}${table}" @ONLY)
set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${deps}")

add_library(snovari_assets STATIC "${asm}" assets.cpp)
target_include_directories(snovari_assets PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
