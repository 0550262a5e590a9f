#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the store screenshots named in the metainfo from the game's own
# recording modes (no window needed):  make_screenshots.sh SNOVARI OUTDIR
# title.png and scores.png come from --titelbillede, game.png from a bot
# game recorded with --test.  Publish them in screenshots/ under the home
# page given to CMake as SNOVARI_HOMEPAGE.
set -euo pipefail
exe=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir home rec
export HOME="$work/home"
"$exe" --sprog en --titelbillede title.bmp >/dev/null
# A bot game on the fifth door, pictured a little over a minute in.
printf '4000 0 s\n' >script.txt
"$exe" --sprog en --bane 5 --bot --test 4001 --script script.txt --ud rec >/dev/null
convert title.bmp -strip -define png:compression-level=9 "$out/title.png"
convert title.bmp.2.bmp -strip -define png:compression-level=9 "$out/scores.png"
convert rec/f04000.bmp -strip -define png:compression-level=9 "$out/game.png"
ls -l "$out"
