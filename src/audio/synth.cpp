// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The oscillator, the mix and the shared module state.  The arithmetic is
// kept exactly as designed (float here, double there) because recorded sound
// must match sample for sample on every build.
#include "audio.h"

#include <cmath>
#include <math.h>

// Produces the mixed 16-bit mono stream. audio_callback hands each buffer to audio_render, which
// for every sample steps each music voice of the current tune and each occupied effect slot, sums
// their oscillators, weights them by the two volumes and clips. An oscillator sweeps linearly from
// start to end frequency and amplitude over its length, with optional vibrato and short attack and
// release ramps, and clears active once position reaches length. Changes from outside the callback
// go between audio_lock and audio_unlock, which call a hook only when a device and that hook are
// set.
int current_tune = -1;
float music_volume = 0.8f;
float effect_volume = 1.0f;
double samples_per_unit = 0;
uint32_t audio_device = 0;
music_voice music_voices[music_voice_count];
effect_voice effect_voices[effect_voice_count];
void (*audio_lock_hook)(uint32_t device) = nullptr;
void (*audio_unlock_hook)(uint32_t device) = nullptr;

constexpr int attack_samples = 96;   // 2 ms
constexpr int release_samples = 240; // 5 ms
constexpr float full_scale = 30000.0f;

// Sample-and-hold noise: a new value comes from a linear congruential step only every `period`
// calls. At f = 479 the period is 48000 / 480 = 100 samples. Bits 16 to 30 of the state, over
// 16384, less 1, give -1 up to just under 1.
static float noise_sample(oscillator &osc, float f) {
  osc.noise_hold = osc.noise_hold + 1;
  int period = (int)(48000.0f / (f + 1.0f));
  if (osc.noise_hold < period) return osc.noise_value;
  osc.noise_hold = 0;
  osc.noise_state = osc.noise_state * 1103515245u + 12345u;
  osc.noise_value = (float)((osc.noise_state >> 16) & 0x7FFF) / 16384.0f - 1.0f;
  return osc.noise_value;
}

static float tone_sample(oscillator &osc, float f) {
  // Phase is a fraction of a cycle advanced by f / 48000 each sample; at f = 480 a cycle takes 100
  // samples.
  double phase = osc.phase + (double)(f / 48000.0f);
  // Below 2 the subtraction is exact, so it equals phase - floor(phase)
  // without a library call on every sample.
  if (phase >= 1.0 && phase < 2.0)
    phase = phase - 1.0;
  else if (phase >= 2.0 || phase < 0.0)
    phase = phase - std::floor(phase);
  osc.phase = phase;
  float p = (float)osc.phase;
  // Waveform 0 is a pulse, high for pulse_width of the cycle; 1 is a triangle peaking at half
  // phase; any other value is a rising saw.
  switch (osc.waveform) {
  case 0:
    return p < osc.pulse_width ? 1.0f : -1.0f;
  case 1:
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
  default:
    return 2.0f * p - 1.0f;
  }
}

float oscillator_sample(oscillator &osc) {
  // Reaching the end clears active, so later calls return silence at once.
  if (osc.active == 0) return 0.0f;
  if (osc.position >= osc.length) {
    osc.active = 0;
    return 0.0f;
  }
  float t = (float)osc.position / (float)osc.length;
  float f = (float)(osc.start_freq + (double)t * (osc.end_freq - osc.start_freq));
  if (osc.vibrato != 0.0f) {
    // Vibrato swings at about 5.5 Hz; since exp2f(x / 12) is the ratio of x semitones, vibrato 0.5
    // bends the pitch by half a semitone each way.
    float angle = 2.0f * (float)osc.position * 3.14159f * 5.5f / 48000.0f;
    f = f * exp2f(sinf(angle) * osc.vibrato / 12.0f);
  }
  float a = osc.start_amp + (osc.end_amp - osc.start_amp) * t;
  // Linear fade-in over 96 samples and fade-out over 240; at position 48 the amplitude is halved.
  // A note shorter than the ramps gets both factors.
  if (osc.position < attack_samples) a = a * (float)osc.position / (float)attack_samples;
  int remaining = osc.length - osc.position;
  if (remaining < release_samples) a = a * (float)remaining / (float)release_samples;
  osc.position = osc.position + 1;
  float w = osc.waveform == 2 ? noise_sample(osc, f) : tone_sample(osc, f);
  return a * w;
}

// Clamps the tune's voice count to 1 through music_voice_count; audio_render calls this only when
// current_tune is not negative.
static int used_music_voices() {
  int n = tune_table[current_tune].voice_count;
  if (n < 1) n = 1;
  if (n > music_voice_count) n = music_voice_count;
  return n;
}

void audio_render(int16_t *samples, int count) {
  for (int i = 0; i < count; i++) {
    float music_sum = 0.0f;
    if (current_tune >= 0) {
      int n = used_music_voices();
      for (int v = 0; v < n; v++) {
        music_voice_advance(v);
        music_sum += oscillator_sample(music_voices[v].osc);
      }
    }
    float effect_sum = 0.0f;
    for (int s = 0; s < effect_voice_count; s++) {
      effect_voice &slot = effect_voices[s];
      if (slot.effect == nullptr) continue;
      effect_sum += oscillator_sample(slot.osc);
      // At zero samples_left, effect_voice_advance moves the slot on.
      slot.samples_left = slot.samples_left - 1;
      if (slot.samples_left <= 0) effect_voice_advance(s);
    }
    // Music weighs 0.6 and effects 0.7 before clipping to ±1; 30000 keeps the peak below the int16
    // limit of 32767.
    float x = music_sum * music_volume * 0.6f + effect_sum * effect_volume * 0.7f;
    if (x > 1.0f) x = 1.0f;
    if (x < -1.0f) x = -1.0f;
    samples[i] = (int16_t)(x * full_scale);
  }
}

void audio_callback(void *, uint8_t *stream, int length) {
  // length counts bytes, two per sample.
  audio_render(reinterpret_cast<int16_t *>(stream), length / 2);
}

void audio_lock() {
  if (audio_device != 0 && audio_lock_hook != nullptr) audio_lock_hook(audio_device);
}

void audio_unlock() {
  if (audio_device != 0 && audio_unlock_hook != nullptr) audio_unlock_hook(audio_device);
}

void set_volumes(int music_percent, int effect_percent) {
  // One lock covers both writes, so no sample mixes one old and one new volume.
  audio_lock();
  music_volume = (float)music_percent / 100.0f;
  effect_volume = (float)effect_percent / 100.0f;
  audio_unlock();
}
