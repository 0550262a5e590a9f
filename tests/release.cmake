# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Release checks: licences, other architectures, a distribution's build and
# package, one version, and the desktop files.  Tests that need a tool the
# machine lacks are reported as skipped (exit code 77).
set(release_dir ${CMAKE_CURRENT_SOURCE_DIR}/release)
set(if_installed ${release_dir}/if_installed.sh)

add_test(NAME reuse_lint COMMAND ${release_dir}/reuse_lint.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})

string(REPLACE ";" "\n" asset_list "${SNOVARI_ASSET_FILES}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/embedded_assets.txt "${asset_list}\n")
foreach(abi i386 arm)
  add_test(NAME asset_table_${abi}
           COMMAND ${release_dir}/asset_table_abi.sh ${abi} ${PROJECT_SOURCE_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/embedded_assets.txt ${CMAKE_CURRENT_BINARY_DIR}/asset-table-${abi})
endforeach()

# One build without the test stack, shared by the package checks.
set(release_work ${CMAKE_CURRENT_BINARY_DIR}/release-build)
add_test(NAME release_build_without_tests
         COMMAND ${release_dir}/release_build.sh build ${PROJECT_SOURCE_DIR} ${release_work} $<TARGET_FILE:snovari>)
add_test(NAME release_deb_package COMMAND ${release_dir}/release_build.sh deb ${PROJECT_SOURCE_DIR} ${release_work})
add_test(NAME release_source_tarball
         COMMAND ${release_dir}/release_build.sh source ${PROJECT_SOURCE_DIR} ${release_work})
add_test(NAME metainfo_valid_with_screenshots
         COMMAND ${if_installed} appstreamcli appstream appstreamcli validate --pedantic --no-net
                 ${release_work}/build/data/org.snovari.Snovari.metainfo.xml)
set_tests_properties(release_build_without_tests PROPERTIES FIXTURES_SETUP release_build TIMEOUT 900)
set_tests_properties(release_deb_package release_source_tarball metainfo_valid_with_screenshots
                     PROPERTIES FIXTURES_REQUIRED release_build TIMEOUT 600)

add_test(NAME version_agrees COMMAND ${release_dir}/version_agrees.sh ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}
                                     ${PROJECT_BINARY_DIR})
set_tests_properties(reuse_lint asset_table_i386 asset_table_arm release_build_without_tests release_deb_package
                     release_source_tarball metainfo_valid_with_screenshots PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME setup_scripts_without_apt
         COMMAND ${release_dir}/setup_scripts_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/setup-scripts)
