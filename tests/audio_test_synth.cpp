// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Oscillator, mix and volume tests of the synthesizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "audio.h"

// Restores every global the synthesizer reads (tune table, volumes, device, lock hooks and all
// voices) so each Synth test starts from the same idle state. Some tests drive oscillator_sample
// directly on oscillators built by steady. Others go through play_music, play_effect, set_volumes,
// audio_render and audio_callback, then inspect the voice arrays and output buffers. period_range
// measures pitch by counting samples between phase wraps.
void reset_audio_state() {
  tune_table = tunes;
  current_tune = -1;
  music_volume = 0.8f;
  effect_volume = 1.0f;
  samples_per_unit = 0;
  audio_device = 0;
  audio_lock_hook = nullptr;
  audio_unlock_hook = nullptr;
  for (music_voice &v : music_voices)
    v = music_voice{};
  for (effect_voice &v : effect_voices)
    v = effect_voice{};
}

namespace {

// The play and render calls change the shared voice arrays, so the reset in SetUp is what keeps
// the tests independent of their order.
struct Synth : ::testing::Test {
  void SetUp() override { reset_audio_state(); }
};

// A steady tone with constant amplitude 1 that starts past the attack ramp.
oscillator steady(int waveform, double freq, float width = 0.5f) {
  oscillator o{};
  o.active = 1;
  o.waveform = waveform;
  o.start_freq = o.end_freq = freq;
  o.pulse_width = width;
  o.start_amp = o.end_amp = 1.0f;
  o.length = 100000;
  // The attack ramp spans 96 samples (sample 48 gives 0.5 below), so position 1000 is past it. A
  // length of 100000 keeps the 240-sample release ramp far away.
  o.position = 1000;
  return o;
}

TEST_F(Synth, WaveformsOverOnePeriod) {
  // 12 kHz moves the phase by exactly a quarter period per sample.
  struct Case {
    int waveform;
    float width;
    // These values fit the phase being advanced before it is read: the four samples see phases
    // 0.25, 0.5, 0.75 and then 0 after the wrap. For example, the sawtooth gives 2 × 0.25 − 1 =
    // −0.5.
    float expected[4];
  } cases[] = {
      {1, 0.5f, {0, 1, 0, -1}},         // triangle
      {0, 0.25f, {-1, -1, -1, 1}},      // pulse, high only below the width
      {0, 0.5f, {1, -1, -1, 1}},        //
      {3, 0.5f, {-0.5f, 0, 0.5f, -1}},  // any other waveform: sawtooth
      {17, 0.5f, {-0.5f, 0, 0.5f, -1}}, //
  };
  for (const Case &c : cases) {
    oscillator o = steady(c.waveform, 12000.0, c.width);
    for (float e : c.expected)
      EXPECT_FLOAT_EQ(oscillator_sample(o), e) << "waveform " << c.waveform;
    // Each call advances the position by one, so four samples take it from 1000 to 1004.
    EXPECT_EQ(o.position, 1004);
  }
}

TEST_F(Synth, SoundLastsExactlyItsLengthWithRamps) {
  oscillator o = steady(0, 100.0, 1.0f); // pulse always high: output is the envelope
  o.position = 0;
  o.length = 1000;
  float out[1002];
  for (float &s : out)
    s = oscillator_sample(o);
  EXPECT_EQ(out[0], 0.0f); // the first sample of every sound is silent
  // Attack: 48 of 96 samples gives 0.5.
  EXPECT_FLOAT_EQ(out[48], 0.5f);
  EXPECT_FLOAT_EQ(out[500], 1.0f);
  EXPECT_FLOAT_EQ(out[880], 0.5f);          // 120 samples left
  EXPECT_FLOAT_EQ(out[999], 1.0f / 240.0f); // last sample: one left
  // Once the position reaches the length, the oscillator outputs 0, clears active and stops
  // advancing.
  EXPECT_EQ(out[1000], 0.0f);
  EXPECT_EQ(o.active, 0);
  EXPECT_EQ(o.position, 1000);
}

TEST_F(Synth, ShortSoundAppliesBothRampsAndAmplitudeSlope) {
  oscillator o = steady(0, 100.0, 1.0f);
  o.position = 0;
  o.length = 100;
  o.end_amp = 0.5f;
  float out[100];
  for (float &s : out)
    s = oscillator_sample(o);
  float t = 50.0f / 100.0f;
  // The amplitude slope from 1 to 0.5 gives 0.75 at the midpoint. The attack gives 50/96 and the
  // release, with 50 samples left, gives 50/240. The three factors multiply to about 0.081.
  EXPECT_FLOAT_EQ(out[50], (1.0f - 0.5f * t) * 50 / 96 * 50 / 240);
}

TEST_F(Synth, NoiseHoldsEachValueForItsPeriod) {
  struct Case {
    double freq;
    int period;
  } cases[] = {{6000, 7}, {400, 119}};
  for (const Case &c : cases) {
    oscillator o = steady(2, c.freq);
    o.noise_state = 12345;
    float first = 0;
    for (int i = 1; i <= c.period; i++)
      first = oscillator_sample(o);
    // One step of the noise generator's congruential update from seed 12345. Its 15 bits above bit
    // 16 are scaled to the range −1 to just under 1.
    uint32_t s = 12345u * 1103515245u + 12345u;
    EXPECT_FLOAT_EQ(first, (float)((s >> 16) & 0x7FFF) / 16384.0f - 1.0f);
    for (int i = 1; i < c.period; i++)
      EXPECT_EQ(oscillator_sample(o), first) << c.freq << " Hz, sample " << i;
    // After a full period the generator steps to a new value.
    EXPECT_NE(oscillator_sample(o), first) << c.freq << " Hz";
    EXPECT_EQ(o.phase, 0.0); // noise never touches the phase
  }
}

// Shortest and longest period, in samples, of a sawtooth over one second.
std::pair<int, int> period_range(oscillator o) {
  int shortest = 1 << 30, longest = 0, last_wrap = -1;
  double previous = 0;
  for (int i = 0; i < 48000; i++) {
    oscillator_sample(o);
    // A drop in phase marks a wrap. The gap between two consecutive wraps is one period; the first
    // wrap only sets the reference.
    if (o.phase < previous) {
      if (last_wrap >= 0) {
        shortest = std::min(shortest, i - last_wrap);
        longest = std::max(longest, i - last_wrap);
      }
      last_wrap = i;
    }
    previous = o.phase;
  }
  return {shortest, longest};
}

TEST_F(Synth, VibratoSwingsThePitchBySemitones) {
  oscillator o = steady(3, 1000.0);
  o.position = 0;
  o.length = 48000;
  // Without vibrato, 48000 / 1000 gives exactly 48 samples per period.
  EXPECT_EQ(period_range(o), std::make_pair(48, 48));
  o.vibrato = 1.0f; // 943.9 to 1059.5 Hz: periods of 45.3 to 50.9 samples
  auto [shortest, longest] = period_range(o);
  // Periods are counted in whole samples, so each bound allows one sample of rounding.
  EXPECT_GE(shortest, 45);
  EXPECT_LE(shortest, 46);
  EXPECT_GE(longest, 50);
  EXPECT_LE(longest, 51);
}

TEST_F(Synth, RenderOfNothingChangesNothing) {
  play_music(1);
  play_effect(3);
  int16_t out[4] = {7, 7, 7, 7};
  music_voice before_music = music_voices[0];
  effect_voice before_effect = effect_voices[0];
  // Zero and negative counts must write nothing and advance no voice.
  audio_render(out, 0);
  audio_render(out, -5);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(music_voices[0].samples_left, before_music.samples_left);
  EXPECT_EQ(music_voices[0].cursor, before_music.cursor);
  EXPECT_EQ(effect_voices[0].osc.position, before_effect.osc.position);
  EXPECT_EQ(effect_voices[0].samples_left, before_effect.samples_left);
}

TEST_F(Synth, IdleRenderIsSilent) {
  int16_t out[2000];
  audio_render(out, 2000);
  for (int16_t s : out)
    ASSERT_EQ(s, 0);
}

TEST_F(Synth, LoudMixIsClippedAtThirtyThousand) {
  for (int i = 0; i < 6; i++)
    play_effect(10); // six loud triangles in phase: 6 x 0.35 x 0.7 > 1
  int16_t out[5000];
  audio_render(out, 5000);
  int lo = 0, hi = 0;
  for (int16_t s : out) {
    lo = std::min(lo, (int)s);
    hi = std::max(hi, (int)s);
  }
  // The mix is clamped to ±30000, not to the int16 limits.
  EXPECT_EQ(hi, 30000);
  EXPECT_EQ(lo, -30000);
}

TEST_F(Synth, SampleIsTruncatedMixOfMusicAndEffects) {
  // The voice is set by hand so that one sample is a known product: amplitude 0.1, effect volume
  // 0.5, the 0.7 factor and the 30000 full scale.
  effect_voices[0].effect = &effects[8];
  effect_voices[0].samples_left = 100;
  effect_voices[0].osc = steady(0, 100.0, 1.0f);
  effect_voices[0].osc.start_amp = effect_voices[0].osc.end_amp = 0.1f;
  effect_volume = 0.5f;
  int16_t out[1];
  audio_render(out, 1);
  EXPECT_EQ(out[0], (int16_t)(0.1f * 0.5f * 0.7f * 30000.0f)); // 1049, truncated
  // samples_left counts down once per rendered sample.
  EXPECT_EQ(effect_voices[0].samples_left, 99);
}

TEST_F(Synth, MutedMusicKeepsItsPlace) {
  constexpr int n = 48000;
  // Static, so the two 144000-sample buffers stay off the stack.
  static int16_t reference[3 * n], muted[3 * n];
  play_music(2);
  audio_render(reference, 3 * n);

  // The second run starts from the same state as the reference, so the two can be compared sample
  // by sample.
  reset_audio_state();
  play_music(2);
  audio_render(muted, n);
  // Volumes are given in percent: 0 mutes the music and 100 gives an effect volume of 1.0.
  set_volumes(0, 100);
  EXPECT_EQ(music_volume, 0.0f);
  EXPECT_EQ(effect_volume, 1.0f);
  play_effect(8);
  audio_render(muted + n, n);
  // 80 percent restores the default 0.8, so the third second can match the reference exactly.
  set_volumes(80, 100);
  audio_render(muted + 2 * n, n);

  int loud_effect = 0;
  for (int i = n; i < n + 2880; i++)
    loud_effect = std::max(loud_effect, std::abs((int)muted[i]));
  EXPECT_GT(loud_effect, 3000); // the effect stays at full volume
  // Past the first 2880 samples the effect is over, and only the muted music remains.
  for (int i = n + 2880; i < 2 * n; i++)
    ASSERT_EQ(muted[i], 0) << i;
  for (int i = 2 * n; i < 3 * n; i++)
    ASSERT_EQ(muted[i], reference[i]) << i; // resumed mid-tune
}

TEST_F(Synth, LockWithoutDeviceIsHarmless) {
  int calls = 0;
  // Static, because the hooks are captureless lambdas converted to function pointers and cannot
  // capture calls.
  static int *counter;
  counter = &calls;
  audio_lock_hook = [](uint32_t) { ++*counter; };
  audio_unlock_hook = [](uint32_t) { ++*counter; };
  play_effect(0);
  set_volumes(50, 50);
  play_music(0);
  // With audio_device 0 no hook runs.
  EXPECT_EQ(calls, 0);
  audio_device = 42;
  play_effect(0);
  play_effect(-1); // ignored before the lock is taken
  // One lock and one unlock, for the single valid play_effect.
  EXPECT_EQ(calls, 2);
  audio_lock_hook = nullptr;
  audio_unlock_hook = nullptr;
}

// The stream is in bytes and each int16 sample takes two, so 1001 bytes give 500 samples. The
// position of 500 shows the oscillator advanced once per sample.
TEST_F(Synth, CallbackRendersHalfTheByteCount) {
  for (int i = 0; i < 6; i++)
    play_effect(10);
  uint8_t stream[1001];
  stream[1000] = 0xAB;
  audio_callback(nullptr, stream, 1001); // 500 samples, the odd byte untouched
  EXPECT_EQ(stream[1000], 0xAB);
  EXPECT_EQ(effect_voices[0].osc.position, 500);
}

} // namespace
