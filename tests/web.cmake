# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build (scripts/web.sh writes it to build-web/) checked against this
# build's program and in Debian's headless Chromium.  Both are skipped, with
# a message, when the web build or its tools are missing; the sanitizer
# builds leave them out (their slowed-down program is no reference).
set(SNOVARI_WEB_BUILD "${PROJECT_SOURCE_DIR}/build-web" CACHE PATH "Folder of the web build that the web tests check")
if(TARGET snovari AND NOT SNOVARI_SANITIZE AND NOT SNOVARI_TSAN)
  find_program(SNOVARI_NODE node)
  add_test(NAME web_determinism
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/determinism_test.py $<TARGET_FILE:snovari>
                   ${SNOVARI_WEB_BUILD}/snovari.js ${CMAKE_CURRENT_BINARY_DIR}/web-determinism)
  if(SNOVARI_NODE)
    add_test(NAME web_browser COMMAND ${SNOVARI_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/browser_test.js
                                      ${SNOVARI_WEB_BUILD} ${CMAKE_CURRENT_BINARY_DIR}/web-browser)
  else()
    add_test(NAME web_browser COMMAND sh -c "echo 'SKIPPED: no node'; exit 77")
  endif()
  set_tests_properties(web_determinism web_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endif()
