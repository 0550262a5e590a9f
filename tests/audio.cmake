# SPDX-FileCopyrightText: 2026 The Snovari developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Audio tests: the SDL-free core (with the sound test, which needs nothing
# else) and the real device under SDL's dummy driver.
add_executable(audio_test audio_test_synth.cpp audio_test_music.cpp audio_test_effects.cpp
                          audio_test_reference.cpp ${PROJECT_SOURCE_DIR}/src/shell/sound_test.cpp)
target_include_directories(audio_test PRIVATE ${PROJECT_SOURCE_DIR}/src/shell)
target_link_libraries(audio_test PRIVATE snovari_audio_core GTest::gtest_main)
gtest_discover_tests(audio_test)

add_executable(audio_device_test audio_test_device.cpp)
target_link_libraries(audio_device_test PRIVATE snovari_audio GTest::gtest_main)
gtest_discover_tests(audio_device_test PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy)
