#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# if_installed.sh PROGRAM PACKAGE COMMAND...: runs COMMAND, or reports the
# test skipped (exit 77) when PROGRAM is not installed.
program=$1 package=$2
shift 2
if ! command -v "$program" >/dev/null; then
  echo "SKIPPED: $program is not installed (Debian package $package)"
  exit 77
fi
exec "$@"
