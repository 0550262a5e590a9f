# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages each purpose needs, sourced by deps.sh: one array per purpose
# and distribution (<distribution>_<purpose>).  Debian's names are the ones
# installed; the others are printed for systems without apt.  To add a
# purpose, add its arrays here and its name to purposes.
purposes=(play test bench art)

debian_play=(g++ cmake ninja-build pkg-config libsdl2-dev libstb-dev)
fedora_play=(gcc-c++ cmake ninja-build pkgconf-pkg-config SDL2-devel stb_image-devel)
arch_play=(gcc cmake ninja pkgconf sdl2 stb)
opensuse_play=(gcc-c++ cmake ninja pkgconf-pkg-config SDL2-devel stb-devel)

debian_test=(libgtest-dev python3 xvfb xdotool x11-utils x11-apps imagemagick sox desktop-file-utils appstream
             reuse lintian dpkg-dev fakeroot file gcc-multilib g++-multilib binutils-arm-linux-gnueabihf
             binutils-aarch64-linux-gnu clang libclang-rt-14-dev)
fedora_test=(gtest-devel python3 xorg-x11-server-Xvfb xdotool xprop xwininfo ImageMagick sox desktop-file-utils
             appstream reuse glibc-devel.i686 libstdc++-devel.i686 binutils-arm-linux-gnu binutils-aarch64-linux-gnu clang compiler-rt)
arch_test=(gtest python xorg-server-xvfb xdotool xorg-xprop xorg-xwininfo imagemagick sox desktop-file-utils
           appstream reuse lib32-gcc-libs lib32-glibc clang compiler-rt)
opensuse_test=(gtest python3 xorg-x11-server-Xvfb xdotool xprop xwininfo ImageMagick sox desktop-file-utils
               AppStream reuse gcc-c++-32bit clang)

debian_bench=(libbenchmark-dev)
fedora_bench=(google-benchmark-devel)
arch_bench=(benchmark)
opensuse_bench=(google-benchmark-devel)

debian_art=(python3-gi gir1.2-pango-1.0 python3-gi-cairo python3-cairo gir1.2-rsvg-2.0 librsvg2-bin python3-pil
            python3-numpy python3-fonttools fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-dejavu-core
            fontconfig optipng)
fedora_art=(python3-gobject pango python3-cairo librsvg2-tools python3-pillow python3-numpy python3-fonttools
            google-noto-sans-fonts google-noto-serif-fonts google-noto-sans-cjk-fonts dejavu-sans-fonts fontconfig
            optipng)
arch_art=(python-gobject pango python-cairo librsvg python-pillow python-numpy python-fonttools noto-fonts
          noto-fonts-extra noto-fonts-cjk ttf-dejavu fontconfig optipng)
opensuse_art=(python3-gobject python3-gobject-cairo python3-cairo rsvg-convert python3-Pillow python3-numpy
              python3-fonttools noto-sans-fonts noto-serif-fonts noto-sans-cjk-fonts dejavu-fonts fontconfig optipng)

# Without apt, whether a purpose's needs are met is judged by what it uses.
have_play() {
  command -v cmake && command -v ninja && command -v c++ && command -v pkg-config &&
    pkg-config --exists sdl2 && { [ -f /usr/include/stb/stb_image.h ] || [ -f /usr/include/stb_image.h ]; }
}
have_test() { [ -f /usr/include/gtest/gtest.h ] && command -v python3 && command -v Xvfb && command -v xdotool; }
have_bench() { [ -f /usr/include/benchmark/benchmark.h ]; }
have_art() { python3 -c 'import gi, cairo, PIL, numpy, fontTools' && command -v optipng; }
