#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need, builds Snovari and starts it;
# options pass through.  The tests are built only if build/ was set up
# for them already (by scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
testing=()
[ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" >/dev/null
cmake --build build --target snovari >&2
exec build/src/shell/snovari "$@"
