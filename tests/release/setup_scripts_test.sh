#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh on systems it cannot install on: it names the packages
# for every distribution and exits with status 3, and goes on when what it
# needs is already there.   setup_scripts_test.sh SOURCE_DIR WORK_DIR
set -uo pipefail
src=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0

# A PATH with only the named programs (and what the script itself uses).
fake_path() { # dir, programs...
  local dir=$1
  shift
  mkdir -p "$dir"
  for p in bash dirname id grep "$@"; do ln -sf "$(command -v "$p")" "$dir/$p"; done
}
check() { # name, expected status, expected text ('' for none), PATH, deps.sh arguments...
  local name=$1 want=$2 text=$3 path=$4
  shift 4
  out=$(PATH=$path bash "$src/scripts/deps.sh" "$@" 2>&1)
  status=$?
  if [ $status != "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; } ||
    grep -q "command not found" <<<"$out"; then
    echo "FAIL $name: status $status, expected $want; output:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# No apt and nothing installed: every distribution's names.
fake_path "$work/bare"
check "no apt, nothing there" 3 "dnf install gcc-c++ cmake ninja-build pkgconf-pkg-config SDL2-devel" "$work/bare" play
check "no apt, test names" 3 "pacman -S --needed gcc cmake ninja pkgconf sdl2 stb gtest" "$work/bare" test
check "no apt, openSUSE names" 3 "zypper install gcc-c++ cmake ninja" "$work/bare" play

# No apt, but the build tools are there: nothing to do.
if command -v cmake >/dev/null && command -v ninja >/dev/null && command -v c++ >/dev/null &&
  pkg-config --exists sdl2 2>/dev/null; then
  fake_path "$work/tools" cmake ninja c++ pkg-config
  check "no apt, all there" 0 "" "$work/tools" play
fi

# apt, a package missing, not root and no sudo.
fake_path "$work/user" cat
# New files only: writing into a link would change the real program.
fake() { # name, shell commands
  rm -f "$work/user/$1"
  printf '#!/bin/sh\n%s\n' "$2" >"$work/user/$1"
  chmod +x "$work/user/$1"
}
fake dpkg-query 'exit 1'
fake apt-get 'echo "apt-get must not run" >&2; exit 1'
fake id 'echo 1000'
check "apt without sudo" 3 "Missing: g++ cmake" "$work/user" play

check "unknown purpose" 2 "unknown purpose" "$PATH" fly
exit $((failures > 0))
