// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: the effect table and the six effect slots.
#include "audio.h"

// Names for the oscillator's waveform codes, so the effect table below reads as words.
constexpr int pulse = 0;
constexpr int triangle = 1;
constexpr int noise = 2;

// waveform, start Hz, end Hz, milliseconds, amplitude, pulse width
const effect effects[effect_count] = {
    {1, {{pulse, 520, 520, 16, 0.1f, 0.5f}}},
    {2, {{triangle, 1568, 1568, 30, 0.22f, 0.5f}, {triangle, 2093, 2093, 40, 0.18f, 0.5f}}},
    {2, {{triangle, 330, 220, 50, 0.3f, 0.5f}, {noise, 2500, 1200, 40, 0.12f, 0}}},
    {4,
     {{triangle, 2637, 2637, 40, 0.25f, 0.5f},
      {noise, 6000, 3000, 60, 0.25f, 0},
      {triangle, 3136, 3136, 50, 0.2f, 0.5f},
      {triangle, 3951, 3951, 90, 0.15f, 0.5f}}},
    {5,
     {{triangle, 1046, 1046, 70, 0.3f, 0.5f},
      {triangle, 1318, 1318, 70, 0.3f, 0.5f},
      {triangle, 1568, 1568, 70, 0.3f, 0.5f},
      {triangle, 2093, 2093, 70, 0.3f, 0.5f},
      {triangle, 2637, 2637, 200, 0.28f, 0.5f}}},
    {6,
     {{triangle, 2093, 1568, 60, 0.28f, 0.5f},
      {triangle, 2637, 2093, 60, 0.28f, 0.5f},
      {triangle, 3136, 2637, 60, 0.28f, 0.5f},
      {triangle, 3520, 3136, 60, 0.28f, 0.5f},
      {triangle, 4186, 3520, 60, 0.25f, 0.5f},
      {triangle, 4699, 4186, 220, 0.22f, 0.5f}}},
    {2, {{pulse, 220, 220, 90, 0.16f, 0.5f}, {pulse, 196, 196, 140, 0.16f, 0.5f}}},
    {3,
     {{noise, 1500, 400, 120, 0.18f, 0},
      {triangle, 784, 1175, 160, 0.3f, 0.5f},
      {triangle, 1568, 1568, 220, 0.25f, 0.5f}}},
    {1, {{pulse, 880, 1320, 60, 0.25f, 0.25f}}},
    {1, {{pulse, 1976, 1976, 25, 0.12f, 0.25f}}},
    {4,
     {{triangle, 784, 784, 110, 0.35f, 0.5f},
      {triangle, 988, 988, 110, 0.35f, 0.5f},
      {triangle, 1175, 1175, 110, 0.35f, 0.5f},
      {triangle, 1568, 1568, 260, 0.35f, 0.5f}}},
    {6,
     {{pulse, 784, 784, 90, 0.3f, 0.25f},
      {pulse, 988, 988, 90, 0.3f, 0.25f},
      {pulse, 1175, 1175, 90, 0.3f, 0.25f},
      {pulse, 1568, 1568, 90, 0.3f, 0.25f},
      {pulse, 1175, 1175, 90, 0.3f, 0.25f},
      {pulse, 1568, 1568, 300, 0.3f, 0.25f}}},
    {4,
     {{pulse, 660, 330, 220, 0.3f, 0.5f},
      {pulse, 494, 247, 220, 0.3f, 0.5f},
      {pulse, 392, 196, 220, 0.3f, 0.5f},
      {pulse, 262, 80, 500, 0.3f, 0.5f}}},
};

// Phase and noise run on from whatever the slot played before.
static void load_step(effect_voice &slot) {
  // Needs slot.effect set and slot.step below its step_count.
  const effect_step &s = slot.effect->steps[slot.step];
  oscillator &osc = slot.osc;
  osc.active = 1;
  osc.waveform = s.waveform;
  osc.start_freq = (double)s.start_freq;
  osc.end_freq = (double)s.end_freq;
  osc.pulse_width = s.pulse_width;
  osc.start_amp = s.amplitude;
  // Each step fades to 70 % of its amplitude over its length.
  osc.end_amp = s.amplitude * 0.7f;
  // Milliseconds at 48 samples each: the 16 ms click gives 768 samples, the closing 500 ms note of
  // the last effect 24 000.
  osc.length = (int)(s.duration_ms * 48000.0f / 1000.0f);
  osc.position = 0;
  osc.vibrato = 0.0f;
  // samples_left starts at the step's full length; choose_slot compares it when every slot is
  // busy.
  slot.samples_left = osc.length;
}

// A free slot is taken first. Otherwise the busy slot with the fewest samples left in its current
// step is replaced, not the one nearest the end of its whole effect. On a tie, the lowest index
// wins.
static int choose_slot() {
  for (int i = 0; i < effect_voice_count; i++) {
    if (effect_voices[i].effect == nullptr) return i;
  }
  int best = 0;
  for (int i = 1; i < effect_voice_count; i++) {
    if (effect_voices[i].samples_left < effect_voices[best].samples_left) best = i;
  }
  return best;
}

void play_effect(int id) {
  // Out-of-range ids are ignored, and no slot is taken.
  if (id < 0 || id >= effect_count) return;
  // The slot is changed under the device lock, so a render running at the same time never sees an
  // effect whose step is half loaded.
  audio_lock();
  effect_voice &slot = effect_voices[choose_slot()];
  slot.effect = &effects[id];
  slot.step = 0;
  load_step(slot);
  audio_unlock();
}

// Needs the slot busy. After the last step the slot is freed: a two-step effect frees it on the
// second call. The step's values stay in the oscillator, so load_step's phase and noise carry on
// into the next effect played there.
void effect_voice_advance(int slot_index) {
  effect_voice &slot = effect_voices[slot_index];
  slot.step = slot.step + 1;
  if (slot.step >= slot.effect->step_count) {
    slot.effect = nullptr;
    return;
  }
  load_step(slot);
}
