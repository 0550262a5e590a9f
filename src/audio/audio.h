// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Audio: a ten-voice software synthesizer (four music voices, six effect
// voices) mixed to one 48 000 Hz signed 16-bit channel, the five tunes and
// the thirteen sound effects.  Everything except audio_open and the device
// lock is standard C++ (snovari_audio_core); device.cpp adds SDL.
#pragma once

#include <cstdint>

constexpr int sample_rate = 48000;
constexpr int music_voice_count = 4;
constexpr int effect_voice_count = 6;
constexpr int tune_count = 5;
constexpr int effect_count = 13;
constexpr int max_effect_steps = 6;

struct oscillator {
  int active;   // 0 makes the oscillator output 0
  int waveform; // 0 pulse, 1 triangle, 2 noise, anything else sawtooth
  double phase; // in [0, 1)
  double start_freq;
  double end_freq;
  float pulse_width;
  float start_amp;
  float end_amp;
  int length;   // samples
  int position; // samples already produced
  uint32_t noise_state;
  float noise_value;
  int noise_hold;
  float vibrato; // semitones, 0 for none
};

struct tune_voice {
  int waveform;
  float pulse_width;
  float volume;
  const char *notes; // may be null past voice_count
};

struct tune {
  int tempo; // quarter notes per minute
  int voice_count;
  tune_voice voices[music_voice_count];
};

struct effect_step {
  int waveform;
  float start_freq;
  float end_freq;
  float duration_ms;
  float amplitude;
  float pulse_width;
};

struct effect {
  int step_count;
  effect_step steps[max_effect_steps];
};

struct music_voice {
  const char *cursor; // position in the voice's note string
  int samples_left;   // samples until the next token is read
  oscillator osc;
};

struct effect_voice {
  const ::effect *effect; // null when the slot is free
  int step;
  int samples_left; // samples until the next step
  oscillator osc;
};

extern const tune tunes[tune_count];
extern const effect effects[effect_count];
// The table the sequencer plays from: tunes, or a test's own table.
extern const tune *tune_table;

extern int current_tune; // -1 for none
extern float music_volume;
extern float effect_volume;
extern double samples_per_unit;
extern uint32_t audio_device; // SDL_AudioDeviceID, 0 when no device is open
extern music_voice music_voices[music_voice_count];
extern effect_voice effect_voices[effect_voice_count];

// Set by audio_open so the SDL-free core can take the device lock.
extern void (*audio_lock_hook)(uint32_t device);
extern void (*audio_unlock_hook)(uint32_t device);

// Synthesizer.
float oscillator_sample(oscillator &osc);
void audio_render(int16_t *samples, int count);
void audio_callback(void *userdata, uint8_t *stream, int length);
void audio_lock();
void audio_unlock();
void set_volumes(int music_percent, int effect_percent);

// Music.
void play_music(int tune_number);
void music_voice_advance(int voice);

// Sound effects.
void play_effect(int id);
void effect_voice_advance(int slot);

// Device (snovari_audio only): opens the default playback device and starts
// the callback; a failure leaves the game silent.
void audio_open();
