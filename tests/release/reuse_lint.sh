#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reuse lint of the source tree.   reuse_lint.sh SOURCE_DIR BUILD_DIR
# reuse leaves out what git ignores; outside a git checkout it would lint a
# build folder inside the sources too, so that case is skipped (exit 77).
src=$1 build=$2
if ! command -v reuse >/dev/null; then
  echo "SKIPPED: reuse is not installed (Debian package reuse)"
  exit 77
fi
if [ ! -e "$src/.git" ] && [[ $(realpath "$build")/ == $(realpath "$src")/* ]]; then
  echo "SKIPPED: not a git checkout, and the build folder lies inside the sources"
  exit 77
fi
exec reuse --root "$src" lint
