# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Binary packages with cpack (a Debian package: cpack -G DEB, best built with
# -DCMAKE_INSTALL_BINDIR=games) and the source tarball (package_source).
set(SNOVARI_PACKAGE_MAINTAINER "The Snovari developers <snovari@example.org>"
    CACHE STRING "Maintainer named in binary packages")
set(CPACK_PACKAGE_NAME snovari)
set(CPACK_PACKAGE_VENDOR "The Snovari developers")
set(CPACK_PACKAGE_CONTACT "${SNOVARI_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Christmas falling-block puzzle game and Advent calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "Columns of three baubles fall into the well: line up three or more of one
colour across, down or diagonally to clear them. Each level is a door of an
Advent calendar with its own painted picture. In 32 languages, for keyboard
and game controller, with music from a built-in synthesizer.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(SNOVARI_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SNOVARI_HOMEPAGE}")
endif()

# What Debian policy adds to a package (see deb_staging.cmake.in).
if(NOT SNOVARI_RELEASE_DATE)
  message(FATAL_ERROR "Packaging needs the release date from NEWS (data/CMakeLists.txt)")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake.in ${PROJECT_BINARY_DIR}/deb_staging.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/deb_staging.cmake)

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "snovari-${PROJECT_VERSION}")
# Anchored at the source folder, which may itself lie below a build/ or tmp/.
# CPack reads these back from a generated file, hence the doubled escapes.
string(REGEX REPLACE "([][+.*()^$?|])" "\\\\\\\\\\1" snovari_src "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*()^$?|])" "\\\\\\\\\\1" snovari_bin "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${snovari_src}/\\\\.git" "^${snovari_src}/(build|out)[^/]*/" "^${snovari_src}/tmp/"
    "/__pycache__/" "\\\\.pyc$" "^${snovari_bin}/")
include(CPack)
