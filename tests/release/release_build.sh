#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A distribution's build in WORK_DIR, outside the developer's build tree:
#   release_build.sh build SOURCE_DIR WORK_DIR SNOVARI
#     configures with the test stack switched off and hidden, builds, installs
#     into a DESTDIR and checks that the installed game plays like SNOVARI;
#   release_build.sh deb SOURCE_DIR WORK_DIR     cpack -G DEB, Depends, lintian;
#   release_build.sh source SOURCE_DIR WORK_DIR  the source tarball's contents.
# Exit 77: skipped for want of a tool.
set -euo pipefail
mode=$1 src=$2 work=$3
build=$work/build root=$work/root
skip() {
  echo "SKIPPED: $*"
  exit 77
}

case $mode in
build)
  exe=$4
  rm -rf "$work" && mkdir -p "$work"
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DSNOVARI_HOMEPAGE=https://example.org/snovari \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE \
    -DCMAKE_DISABLE_FIND_PACKAGE_Python3=TRUE
  cmake --build "$build" -j2
  built=$(cd "$build" && find . -path ./_CPack_Packages -prune -o -type f -perm -u+x \( -name '*_test' -o -name '*_bench' \) -print)
  [ -z "$built" ] || { echo "tests or benchmarks were built: $built"; exit 1; }
  DESTDIR=$root cmake --install "$build"
  for f in usr/games/snovari usr/share/man/man6/snovari.6 usr/share/applications/org.snovari.Snovari.desktop \
    usr/share/metainfo/org.snovari.Snovari.metainfo.xml usr/share/icons/hicolor/64x64/apps/org.snovari.Snovari.png \
    usr/share/doc/snovari/CREDITS usr/share/doc/snovari/NEWS usr/share/doc/snovari/LICENSES/GPL-3.0-or-later.txt \
    usr/share/doc/snovari/LICENSES/Bitstream-Vera.txt; do
    [ -f "$root/$f" ] || { echo "not installed: $f"; exit 1; }
  done
  if [ -f "$src/assets/icons/snovari.svg" ]; then
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/org.snovari.Snovari.svg" ] || { echo "no scalable icon"; exit 1; }
  fi
  # Same game as the developer's build: a bot run gives the same summary.
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mine=$(HOME=$home "$root/usr/games/snovari" --sprog de --bot --test 3000)
  theirs=$(HOME=$home "$exe" --sprog de --bot --test 3000)
  echo "installed: $mine"
  [ "$mine" = "$theirs" ] || { echo "developer build: $theirs"; exit 1; }
  ;;
deb)
  command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps missing (Debian package dpkg-dev)"
  command -v fakeroot >/dev/null || skip "fakeroot missing"
  (cd "$build" && rm -f ./*.deb && fakeroot cpack -G DEB)
  deb=$(ls "$build"/snovari_*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  [[ $depends == *libsdl2-2.0-0* ]] || { echo "Depends lacks the SDL2 runtime"; exit 1; }
  contents=$(dpkg-deb -c "$deb")
  for f in usr/games/snovari usr/share/doc/snovari/copyright usr/share/doc/snovari/changelog.gz \
    usr/share/man/man6/snovari.6.gz; do
    grep -q " ./$f\$" <<<"$contents" || { echo "not in the package: $f"; exit 1; }
  done
  command -v lintian >/dev/null || skip "lintian missing; the package itself was checked"
  report=$(lintian --allow-root -I "$deb" 2>&1) || true
  echo "$report"
  if grep -q '^E: ' <<<"$report"; then
    echo "lintian reports errors"
    exit 1
  fi
  ;;
source)
  (cd "$build" && rm -f snovari-*.tar.xz && cpack --config CPackSourceConfig.cmake)
  listing=$(tar -tJf "$build"/snovari-*.tar.xz)
  for f in CMakeLists.txt NEWS CREDITS LICENSES/GPL-3.0-or-later.txt .reuse/dep5 assets/sprites.png \
    src/shell/main.cpp data/snovari.6; do
    grep -qx "snovari-[0-9.]*/$f" <<<"$listing" || { echo "missing from the tarball: $f"; exit 1; }
  done
  if grep -E '^[^/]*/(\.git|build[^/]*)(/|$)|CMakeCache\.txt' <<<"$listing"; then
    echo "the tarball holds build or version-control files"
    exit 1
  fi
  echo "$(wc -l <<<"$listing") entries"
  ;;
esac
