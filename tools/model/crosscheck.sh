#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the same test runs through the game and through the second model in
# this folder and compares the summary lines (and, with "sound", lyd.raw).
#   tools/model/crosscheck.sh build/src/shell/snovari [sound]
# LANGS="en da" picks the languages (25 and 24 doors).
bin=$(realpath "$1"); sound=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
w=$(mktemp -d)
m=$w/rules_model
gcc -O2 -ffp-contract=off -w -o "$m" "$here/rules_model.c" -lm || exit 1
printf '0 32\n' > $w/s1.txt
awk 'BEGIN{srand(7); for(i=0;i<4000;i+=int(rand()*9)+1) print i, int(rand()*64)}' > $w/s2.txt
awk 'BEGIN{srand(11); for(i=0;i<30000;i+=int(rand()*40)+3) print i, int(rand()*64)}' > $w/s3.txt
cp "$here/../../tests/cli/hold_down.txt" $w/s4.txt
pass=0; fail=0
run() { # ticks bot bane lang script
  local N=$1 bot=$2 bane=$3 lang=$4 scr=$5 dc=25
  [ $lang = da ] && dc=24
  args="--test $N --sprog $lang"; [ $bot = 1 ] && args="$args --bot"; [ $bane != 0 ] && args="$args --bane $bane"
  [ -n "$scr" ] && args="$args --script $scr"
  mkdir -p $w/o; rm -f $w/o/*
  a=$(cd $w && $bin $args --ud $w/o 2>/dev/null)
  b=$(MODEL_RAW=$w/m.raw $m $N $bot $bane $dc $scr)
  ok=1
  [ "$a" == "$b" ] || ok=0
  if [ -n "$sound" ] && [ $ok = 1 ]; then cmp -s $w/o/lyd.raw $w/m.raw || { ok=0; echo "SOUND DIFF: $args"; }; fi
  if [ $ok = 1 ]; then pass=$((pass+1)); else fail=$((fail+1)); echo "DIFF: $args"; echo "  game : $a"; echo "  model: $b"; fi
}
for lang in ${LANGS:-en da}; do
  for N in 1 300 3000 20000; do run $N 0 0 $lang ""; run $N 1 0 $lang ""; done
  for bane in 3 7 12 15 23 24 25 26 -1; do run 6000 1 $bane $lang ""; done
  for s in s1 s2 s3 s4; do run 8000 0 0 $lang $w/$s.txt; run 8000 0 5 $lang $w/$s.txt; done
  run 60000 1 0 $lang ""; run 200000 1 1 $lang ""; run 100000 1 20 $lang ""
done
echo "$pass passed, $fail failed"
rm -rf $w
[ $fail = 0 ]
