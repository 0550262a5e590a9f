#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Black-box tests of the snovari executable: cli_test.sh EXECUTABLE CASE
set -uo pipefail
exe=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/snovari_cli.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_eq() { # what expected actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

file_size() { stat -c %s "$1" 2>/dev/null || echo missing; }

# Little-endian 32-bit integer at a byte offset of a file.
le32() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }

# Runs the program with a private HOME; its whole standard output (final
# newline included) in $out, status in $status.
run() {
  out=$(
    HOME=$home "$exe" "$@" 2>"$work/stderr"
    echo "status $?"
  )
  status=${out##*status }
  out=${out%status *}
}

home=$work/home
mkdir -p "$home"

usage_text() {
  printf 'Snovari\n\nBrug: %s [--bane N] [--fuldskaerm] [--skala N] [--sprog da|sv|nb|fi|is|en|de|nl|fr|it|es|pt|pt_BR|pl|cs|hu|ro|el|tr|uk|he|ar|fa|ur|hi|bn|th|vi|id|ko|ja|zh]\n' "$exe"
}

case_usage() {
  local expected
  expected=$(
    usage_text
    echo x
  )
  expected=${expected%x}
  for args in "--hjaelp" "--bane" "--test 5 --sprog" "--bot --ud" "-bot" "--test 1 extra"; do
    # shellcheck disable=SC2086
    run $args
    expect_eq "status of $args" 0 "$status"
    expect_eq "usage for $args" "$expected" "$out"
  done
  # The usage ends the program before any file is touched.
  [ -e "$home/.local" ] && fail "usage created $home/.local"
  [ -n "$(ls -A "$work" | grep -v '^home$\|^stderr$')" ] && fail "usage wrote files: $(ls "$work")"
}

case_home() {
  local data=$home/.local/share/snovari
  run --test 1 --sprog en
  expect_eq "status" 0 "$status"
  [ -d "$data" ] || fail "no data directory $data"
  expect_eq "data directory mode" 755 "$(stat -c %a "$data")"
  [ -e "$data/rekorder.txt" ] && fail "a test run wrote the high-score file"
  [ -e "$data/indstillinger.txt" ] && fail "a test run wrote the settings file"

  # The language comes from the last "sprog" line unless --sprog names one;
  # door 25 exists only in the 25-door languages (en, not de or da).
  printf 'sprog de\nsprog en\n' >"$data/indstillinger.txt"
  run --test 1 --bane 25
  expect_eq "door with settings en" "bane 25" "$(grep -o 'bane [0-9]*' <<<"$out")"
  run --test 1 --bane 25 --sprog da
  expect_eq "door with --sprog da" "bane 1" "$(grep -o 'bane [0-9]*' <<<"$out")"
  printf 'sprog en\nsprog da\n' >"$data/indstillinger.txt"
  run --test 1 --bane 25
  expect_eq "door with settings da" "bane 1" "$(grep -o 'bane [0-9]*' <<<"$out")"

  # The table read at start-up is the one the title screen shows: the
  # default table written out changes nothing, another name does.
  rm -f "$data/indstillinger.txt"
  run --titelbillede "$work/a.bmp" --sprog en
  printf '%s\n' "20000 13 Pondo" "18000 12 Julemanden" "16000 11 Rudolf" "14000 10 Nissemor" \
    "12000 9 Gårdnissen" "10000 8 Pebernød" "8000 7 Klejnen" "6000 6 Risalamande" "4000 5 Julestjernen" \
    "2000 4 Grankoglen" >"$data/rekorder.txt"
  run --titelbillede "$work/b.bmp" --sprog en
  cmp -s a.bmp.2.bmp b.bmp.2.bmp || fail "the default table from the file looks different"
  sed -i '1s/.*/99999 25 Tester/' "$data/rekorder.txt"
  run --titelbillede "$work/c.bmp" --sprog en
  [ -s c.bmp.2.bmp ] || fail "no high-score picture"
  cmp -s a.bmp.2.bmp c.bmp.2.bmp && fail "a changed high-score file is not shown"

  # Garbage, binary and overlong data files are tolerated.
  head -c 4000 /dev/urandom >"$data/rekorder.txt"
  { printf 'sprog '; head -c 3000 /dev/urandom; printf '\nsprog\n'; } >"$data/indstillinger.txt"
  local before
  before=$(md5sum "$data/rekorder.txt" "$data/indstillinger.txt")
  run --test 1
  expect_eq "status with garbage files" 0 "$status"
  expect_eq "summary with garbage files" 1 "$(printf '%s\n' "$out" | grep -c '^tilstand ')"
  expect_eq "files untouched" "$before" "$(md5sum "$data/rekorder.txt" "$data/indstillinger.txt")"

  # A HOME longer than the data directory's buffer: nothing is created
  # under it, not even at a path cut short.
  local long=$work/$(printf 'h%.0s' {1..200})/$(printf 'o%.0s' {1..200})/$(printf 'm%.0s' {1..200})/$(printf 'e%.0s' {1..200})/$(printf 'x%.0s' {1..100})
  mkdir -p "$long"
  out=$(HOME=$long "$exe" --test 1 2>/dev/null)
  status=$?
  expect_eq "status with a long HOME" 0 "$status"
  [ -e "$long/.local" ] && fail "created directories under an overlong HOME"

  # No HOME at all still runs.
  out=$(env -u HOME "$exe" --test 1 2>/dev/null)
  expect_eq "status without HOME" 0 "$?"

  # A relative HOME counts as none: nothing is made under the working
  # directory.
  mkdir "$work/cwd"
  out=$(cd "$work/cwd" && HOME=. "$exe" --test 1 --ud "$work" 2>/dev/null)
  expect_eq "status with a relative HOME" 0 "$?"
  expect_eq "files made under a relative HOME" "" "$(ls -A "$work/cwd")"

  # Data files and a script that never end (links to /dev/zero) are read
  # only so far, each with a word on stderr.
  rm -f "$data/rekorder.txt" "$data/indstillinger.txt"
  ln -s /dev/zero "$data/rekorder.txt"
  ln -s /dev/zero "$data/indstillinger.txt"
  out=$(HOME=$home timeout 30 "$exe" --test 5 --script /dev/zero 2>"$work/stderr")
  expect_eq "status with endless files" 0 "$?"
  expect_eq "summary with endless files" 1 "$(printf '%s\n' "$out" | grep -c '^tilstand ')"
  expect_eq "words about endless files" 3 "$(grep -c 'rekorder.txt$\|indstillinger.txt$\|linjer læses$' "$work/stderr")"
  rm -f "$data/rekorder.txt" "$data/indstillinger.txt"
}

case_summaries() {
  cp "$here/hold_down.txt" .
  local line args expected
  while IFS= read -r line; do
    case $line in '#'* | '') continue ;; esac
    args=${line%% => *}
    expected=${line#* => }
    # shellcheck disable=SC2086
    run $args
    expect_eq "status of $args" 0 "$status"
    expect_eq "summary of $args" "$expected"$'\n' "$out"
  done <"$here/summaries.txt"
}

case_modes() {
  # The test run comes first, then the sound test, then the title pictures.
  JULEN_LYDPROEVE=$work/lyd1.raw run --test 2 --titelbillede "$work/t1.bmp"
  expect_eq "status" 0 "$status"
  [ -e lyd1.raw ] && fail "sound test ran with --test"
  [ -e t1.bmp ] && fail "title pictures made with --test"
  expect_eq "test run summary" 1 "$(printf '%s\n' "$out" | grep -c '^tilstand ')"

  JULEN_LYDPROEVE=$work/lyd2.raw run --titelbillede "$work/t2.bmp"
  expect_eq "sound test status" 0 "$status"
  expect_eq "sound test size" 5760000 "$(file_size lyd2.raw)"
  [ -e t2.bmp ] && fail "title pictures made with JULEN_LYDPROEVE"

  run --titelbillede "$work/t3.bmp" --sprog en
  expect_eq "title pictures status" 0 "$status"
  for f in t3.bmp t3.bmp.2.bmp; do
    expect_eq "$f width" 1000 "$(le32 "$f" 18)"
    expect_eq "$f height" 736 "$(le32 "$f" 22)"
  done
}

case_no_display() {
  # SDL falls back to a driver that shows nothing; the game says so and ends
  # (the timeout keeps a regression from hanging here).
  local no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$home" SDL_AUDIODRIVER=dummy)
  "${no_display[@]}" timeout 20 "$exe" --sprog en 2>stderr
  expect_eq "status without a display" 1 "$?"
  grep -q "^Snovari: no display found" stderr || fail "message without a display: $(cat stderr)"

  # A driver the user asked for is theirs to choose: the game keeps running.
  "${no_display[@]}" SDL_VIDEODRIVER=offscreen timeout 2 "$exe" --sprog en 2>/dev/null
  expect_eq "status with a chosen driver (still running)" 124 "$?"

  # The headless modes need no display.
  "${no_display[@]}" "$exe" --titelbillede "$work/t.bmp" --sprog en >/dev/null 2>&1
  expect_eq "title pictures without a display" 0 "$?"
  expect_eq "title picture width" 1000 "$(le32 t.bmp 18)"
  out=$("${no_display[@]}" "$exe" --test 3 2>/dev/null)
  expect_eq "test run without a display" 1 "$(printf '%s\n' "$out" | grep -c '^tilstand ')"
}

case_recordings() {
  mkdir out
  printf '0 0 s\n3 1 x\n5 0\n7 0 s\n' >script.txt
  run --test 12 --script script.txt --ud out --sprog en
  expect_eq "status" 0 "$status"
  expect_eq "pictures" "f00000.bmp f00007.bmp f00011.bmp" "$(cd out && echo f*.bmp)"
  for f in out/f*.bmp; do
    expect_eq "$f width" 1000 "$(le32 "$f" 18)"
    expect_eq "$f height" 736 "$(le32 "$f" 22)"
  done
  expect_eq "sound of 12 ticks" $((12 * 800 * 2)) "$(file_size out/lyd.raw)"
  [ -e f00011.bmp ] && fail "pictures written outside --ud"

  # The sound recording stops at 120 seconds.
  run --test 7300 --ud out
  expect_eq "sound of a long run" 11520000 "$(file_size out/lyd.raw)"

  # A missing output directory: no files, yet a summary.
  run --test 3 --ud "$work/none"
  expect_eq "status without output directory" 0 "$status"
  expect_eq "summary without output directory" 1 "$(printf '%s\n' "$out" | grep -c '^tilstand ')"
}

"case_$case_name"
if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "ok"
