#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One short fuzzing run for the suite: run_fuzz.sh HARNESS CORPUS SECONDS [WHY-SKIPPED]
# The committed corpus is copied, so new inputs never land in the source
# tree; an input that fails is kept beside the harness as crash-*.
# Exit status 77 means skipped.
set -uo pipefail
harness=$1
corpus=$2
seconds=$3
why_skipped=${4:-}
if [ -n "$why_skipped" ]; then
  echo "SKIPPED: $why_skipped"
  exit 77
fi
if [ ! -x "$harness" ]; then
  echo "SKIPPED: $harness was not built (clang cannot link libFuzzer: install libclang-rt-14-dev)"
  exit 77
fi
work=$(mktemp -d /tmp/snovari_fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$corpus/." "$work/"
"$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$(dirname "$harness")/$(basename "$harness")-" "$work"
