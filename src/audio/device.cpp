// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL half of the audio module: the playback device and its lock.
#include "audio.h"

#include <SDL.h>

static void lock_device(uint32_t device) { SDL_LockAudioDevice(device); }
static void unlock_device(uint32_t device) { SDL_UnlockAudioDevice(device); }

void audio_open() {
  SDL_AudioSpec desired{};
  desired.freq = 48000;
  desired.format = AUDIO_S16LSB;
  desired.channels = 1;
  desired.samples = 1024;
  desired.callback = audio_callback;
  desired.userdata = nullptr;
  SDL_AudioSpec obtained{};
  audio_lock_hook = lock_device;
  audio_unlock_hook = unlock_device;
  audio_device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
  if (audio_device != 0) SDL_PauseAudioDevice(audio_device, 0);
}
