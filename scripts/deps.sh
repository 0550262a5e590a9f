#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, playing and testing need,
# only when some are missing.  Pass "art" to add the asset-generator tools.
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config libsdl2-dev libstb-dev libgtest-dev libbenchmark-dev
      python3 xvfb xdotool x11-utils x11-apps imagemagick sox desktop-file-utils appstream)
pkgs+=(clang libclang-rt-14-dev) # the fuzz harnesses
if [ "${1:-}" = art ]; then
  pkgs+=(python3-gi gir1.2-pango-1.0 python3-gi-cairo python3-cairo gir1.2-rsvg-2.0 librsvg2-bin
         python3-pil python3-numpy python3-fonttools fonts-noto-core fonts-noto-extra fonts-noto-cjk
         fonts-dejavu-core fontconfig optipng)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
