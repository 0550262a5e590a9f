// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real device path: SDL's dummy driver runs the callback on its own
// thread while the main thread starts tunes and effects under the lock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "audio.h"

namespace {

// Samples rendered so far, read under the lock like any main-thread access.
int rendered_position(int voice) {
  audio_lock();
  int p = music_voices[voice].osc.position;
  audio_unlock();
  return p;
}

TEST(AudioDevice, CallbackPlaysWhileTheMainThreadRequests) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  audio_open();
  ASSERT_NE(audio_device, 0u) << SDL_GetError();
  play_music(0);

  // Wait for the audio thread to render part of the first note.
  Uint32 start = SDL_GetTicks();
  while (rendered_position(0) == 0 && SDL_GetTicks() - start < 5000)
    SDL_Delay(5);
  EXPECT_GT(rendered_position(0), 0);

  for (int round = 0; round < 200; round++) {
    play_effect(round % 13);
    if (round % 25 == 0) play_music(round / 25 % 6 - 1);
    if (round % 40 == 0) set_volumes(round % 80 == 0 ? 0 : 80, 100);
    SDL_Delay(2);
  }
  play_music(3);
  int before = rendered_position(0);
  SDL_Delay(200);
  EXPECT_GT(rendered_position(0), before); // still running after the storm

  audio_lock();
  int tune = current_tune;
  audio_unlock();
  EXPECT_EQ(tune, 3);
  SDL_CloseAudioDevice(audio_device);
  SDL_Quit();
}

} // namespace
