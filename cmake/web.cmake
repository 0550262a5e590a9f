# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Web build (emcmake): SDL2 comes from its own web build (scripts/web.sh
# makes it from Debian's source package) and stb_image from the host's
# libstb-dev headers, which emscripten's sysroot does not see.
set(SNOVARI_WEB_SDL2 "${PROJECT_SOURCE_DIR}/build-web/sdl2" CACHE PATH "Build folder of SDL2 built for the web")
if(NOT EXISTS "${SNOVARI_WEB_SDL2}/libSDL2.a")
  message(FATAL_ERROR "No libSDL2.a in ${SNOVARI_WEB_SDL2}: build with scripts/web.sh")
endif()
add_library(SDL2::SDL2 INTERFACE IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SNOVARI_WEB_SDL2}/include;${SNOVARI_WEB_SDL2}/include-config-release"
  INTERFACE_LINK_LIBRARIES "${SNOVARI_WEB_SDL2}/libSDL2.a")

# Only the stb folder, never the host's whole /usr/include.
set(host_headers "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_headers}")
if(NOT EXISTS "${host_headers}/stb")
  file(CREATE_LINK /usr/include/stb "${host_headers}/stb" SYMBOLIC)
endif()
include_directories(SYSTEM "${host_headers}")
