#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNOVARI_SANITIZE=ON -DSNOVARI_BENCH=OFF -DSNOVARI_FUZZ=OFF >/dev/null
cmake --build build-asan
cd build-asan
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 900 -E '_xvfb_' || status=1
# Under a real X server the system's X11, D-Bus and GL driver libraries keep
# allocations until exit (some from drivers already unloaded, so they cannot
# be suppressed by name): those runs check memory errors but not leaks.  One
# at a time, since a slowed-down game window must still appear in time.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} ctest --output-on-failure --timeout 900 -R '_xvfb_' ||
  status=1
exit $status
