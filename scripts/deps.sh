#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages that building and playing need, plus those of the
# purposes named (test, bench, art; no argument: play and test), only when
# some are missing.  With apt (Debian, Ubuntu) it installs them as root or
# through sudo.  Elsewhere, or without the right to install, it prints the
# packages for Debian/Ubuntu, Fedora, Arch and openSUSE and exits with
# status 3; run it again once they are installed.
set -euo pipefail
here=$(dirname "$0")
. "$here/packages.sh"

wanted=(play)
[ $# -eq 0 ] && wanted+=(test)
for p in "$@"; do
  [[ " ${purposes[*]} " == *" $p "* ]] || { echo "deps.sh: unknown purpose '$p' (one of: ${purposes[*]})" >&2; exit 2; }
  [ "$p" = play ] || wanted+=("$p")
done

packages_of() { # distribution: the packages of every wanted purpose
  local p
  for p in "${wanted[@]}"; do
    local -n list="${1}_$p"
    printf '%s ' "${list[@]}"
  done
}

explain() { # why, then the packages per distribution
  {
    echo "$1"
    echo "Snovari needs these packages (${wanted[*]}):"
    echo "  Debian, Ubuntu:  apt-get install $(packages_of debian)"
    echo "  Fedora:          dnf install $(packages_of fedora)"
    echo "  Arch:            pacman -S --needed $(packages_of arch)"
    echo "  openSUSE:        zypper install $(packages_of opensuse)"
    echo "Install them as root (names can differ between releases), then run $0 again."
  } >&2
  exit 3
}

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  for p in "${wanted[@]}"; do
    "have_$p" >/dev/null 2>&1 || explain "This system has no apt, and what '$p' needs is not all there."
  done
  exit 0
fi

read -r -a all <<<"$(packages_of debian)"
missing=()
for p in "${all[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || explain "Missing: ${missing[*]}; installing needs root, and sudo is not installed."
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq || explain "Could not run apt-get ${sudo[*]:+through sudo }to install: ${missing[*]}."
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  explain "Could not install: ${missing[*]}."
