#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the store screenshots from the game's own recording modes (no
# window needed):  make_screenshots.sh SNOVARI OUTDIR
# title.png comes from --titelbillede, play.png from a bot game recorded
# with --test, celebration.png from the pictures FESTER_HVER saves after
# the last door.  data/screenshots/ holds the committed set; publish it in
# screenshots/ under the home page given to CMake as SNOVARI_HOMEPAGE.
set -euo pipefail
exe=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir home rec party
export HOME="$work/home"
"$exe" --sprog en --titelbillede title.bmp >/dev/null
# A bot game from the third door, pictured during a chain on the seventh.
printf '5000 0 s\n' >script.txt
"$exe" --sprog en --bane 3 --bot --test 5001 --script script.txt --ud rec >/dev/null
# The bot opens the last door; 2400 ticks into the celebration baubles rain.
HOME="$work/home" FESTER_HVER=4800 "$exe" --sprog en --bane 25 --bot --test 4801 --ud party >/dev/null
png() { # picture, name
  convert "$1" -strip "$out/$2.png"
  if command -v optipng >/dev/null; then optipng -quiet -o5 "$out/$2.png"; fi
}
png title.bmp title
png rec/f05000.bmp play
png party/f04800.bmp celebration
ls -l "$out"
