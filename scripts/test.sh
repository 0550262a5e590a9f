#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything (benchmarks included, so that
# they keep compiling) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DSNOVARI_BENCH=ON >/dev/null
cmake --build build
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
