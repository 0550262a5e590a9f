#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The asset table on other architectures than the build's own.
#   asset_table_abi.sh i386 SOURCE_DIR LIST_FILE WORK_DIR
#     builds the table and the asset lookup with g++ -m32, runs it and checks
#     that every file reads back byte for byte;
#   asset_table_abi.sh arm SOURCE_DIR LIST_FILE WORK_DIR
#     assembles it with the armhf and arm64 cross assemblers and checks the
#     size of the table.
# LIST_FILE holds the embedded file names, one a line.  Exit 77: skipped.
set -euo pipefail
mode=$1 src=$2 list=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
mapfile -t files <"$list"
n=${#files[@]}
generate() { # pointer size, output
  cmake -DOUTPUT="$2" -DBASE="$src/assets" -DPOINTER_SIZE="$1" "-DFILES=$(IFS=';'; echo "${files[*]}")" \
    -P "$src/cmake/embed_assets.cmake"
}

case $mode in
i386)
  echo 'int main() { return sizeof(void *) == 4 ? 0 : 1; }' >"$work/probe.cpp"
  if ! g++ -m32 "$work/probe.cpp" -o "$work/probe" 2>/dev/null || ! "$work/probe"; then
    echo "SKIPPED: g++ -m32 cannot build and run i386 programs here (install g++-multilib)"
    exit 77
  fi
  generate 4 "$work/table.S"
  g++ -m32 -std=c++20 -Wall -Wextra -I"$src/assets" "$src/assets/assets.cpp" \
    "$src/tests/release/asset_table_reader.cpp" "$work/table.S" -o "$work/reader"
  "$work/reader" "$src/assets" "$n"
  ;;
arm)
  status=0 ran=0
  for target in "arm-linux-gnueabihf 4 16" "aarch64-linux-gnu 8 24"; do
    read -r triple pointer entry <<<"$target"
    if ! command -v "$triple-as" >/dev/null; then
      echo "no $triple-as (Debian package binutils-$triple)"
      continue
    fi
    ran=$((ran + 1))
    generate "$pointer" "$work/$triple.S"
    "$triple-as" "$work/$triple.S" -o "$work/$triple.o"
    hex=$("$triple-readelf" -S -W "$work/$triple.o" |
      awk '{ for (i = 1; i < NF; i++) if ($i == ".data.rel.ro.snovari_asset_table") print $(i + 4) }')
    size=$((16#${hex:-0}))
    relocs=$("$triple-readelf" -r -W "$work/$triple.o" | grep -c ' \.rodata\.snovari_asset' || true)
    echo "$triple: table of $size bytes for $n files, $relocs relocations"
    if [ "$size" != $(((n + 1) * entry)) ] || [ "$relocs" != $((2 * n)) ]; then
      echo "$triple: expected $(((n + 1) * entry)) bytes and $((2 * n)) relocations"
      status=1
    fi
  done
  if [ $ran = 0 ]; then
    echo "SKIPPED: no ARM cross assembler installed"
    exit 77
  fi
  exit $status
  ;;
esac
