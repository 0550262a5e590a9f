#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web version into build-web/: the page (index.html with its
# script and wasm) and snovari.js, the same game for node with the host's
# files, for the headless modes.  Installs what is missing from Debian and
# npm first; SDL2 is built once from Debian's source package and cached.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
jobs=${SNOVARI_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# --- packages ---------------------------------------------------------------
pkgs=(emscripten chromium dpkg-dev patch cmake ninja-build libstb-dev python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Any node and npm will do (the machine may bring its own); otherwise Debian's.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

# Debian's emscripten finds its JavaScript modules (acorn, …) only there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$out"

# --- SDL2 from Debian's source package, built once --------------------------
sdl_src=$out/sdl2-source
sdl_build=$out/sdl2
patch_sum=$(sha256sum scripts/web-sdl2.patch | cut -d' ' -f1)
if [ ! -f "$sdl_build/libSDL2.a" ] || [ "$(cat "$sdl_build/patch.sha256" 2>/dev/null)" != "$patch_sum" ]; then
  rm -rf "$sdl_build" "$sdl_src"/libsdl2-*/
  mkdir -p "$sdl_src"
  if ! ls "$sdl_src"/libsdl2_*.dsc >/dev/null 2>&1; then
    if ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
      # apt-get source needs a deb-src entry of the same suite as the system.
      suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
      $sudo tee /etc/apt/sources.list.d/snovari-deb-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
      $sudo apt-get update -qq
    fi
    (cd "$sdl_src" && apt-get source --download-only -qq libsdl2 2>&1 | grep -v -i 'unsandboxed' || true)
  fi
  # apt checked the files against the signed archive; the .dsc's own
  # signature needs the uploader's key, which the machine need not have.
  (cd "$sdl_src" && dpkg-source -x libsdl2_*.dsc >/dev/null 2>"$out/sdl2-extract.log") ||
    { cat "$out/sdl2-extract.log"; exit 1; }
  src_dir=$(ls -d "$sdl_src"/libsdl2-*/ | head -1)
  # Pictures must come out as on the desktop, whose SDL scales with SSE2 and
  # blends with MMX: WebAssembly SIMD runs the same SSE2 code, and the patch
  # lets SDL see it and blend with the MMX arithmetic.
  patch -d "$src_dir" -p1 --forward -s <"$root/scripts/web-sdl2.patch"
  # No threads: the game's audio renders from SDL's Web Audio callback and
  # images decode on the main thread.  Subsystems the game never uses are off.
  emcmake cmake -S "$src_dir" -B "$sdl_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="-msimd128 -msse2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_HAPTIC=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF >"$out/sdl2-configure.log" 2>&1 ||
    { tail -30 "$out/sdl2-configure.log"; exit 1; }
  cmake --build "$sdl_build" -j"$jobs" >"$out/sdl2-build.log" 2>&1 || { tail -30 "$out/sdl2-build.log"; exit 1; }
  echo "$patch_sum" >"$sdl_build/patch.sha256"
fi

# --- npm packages of the browser test (the browser is Debian's chromium) ----
if [ ! -f tests/web/node_modules/.package-lock.json ] ||
  [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
    npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

# --- the game -----------------------------------------------------------------
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSNOVARI_WEB_SDL2="$sdl_build" -DSNOVARI_WEB_OUTPUT="$out" >"$out/game-configure.log" 2>&1 ||
  { tail -30 "$out/game-configure.log"; exit 1; }
cmake --build "$out/game" -j"$jobs"
echo "web build: $out/index.html (serve with: python3 -m http.server -d build-web --bind 127.0.0.1) and $out/snovari.js"
