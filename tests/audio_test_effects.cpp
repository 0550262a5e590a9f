// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Effect table, slot choice and step sequencing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio.h"

void reset_audio_state();

namespace {

struct Effects : ::testing::Test {
  void SetUp() override { reset_audio_state(); }
};

int effect_id(int slot) {
  const effect *e = effect_voices[slot].effect;
  return e == nullptr ? -1 : (int)(e - effects);
}

TEST_F(Effects, TableStepCountsAndLengths) {
  const int step_counts[13] = {1, 2, 2, 4, 5, 6, 2, 3, 1, 1, 4, 6, 4};
  for (int id = 0; id < 13; id++)
    EXPECT_EQ(effects[id].step_count, step_counts[id]) << id;
}

TEST_F(Effects, EffectSoundsForTheSumOfItsSteps) {
  struct Case {
    int id, samples;
  } cases[] = {{0, 768}, {3, 11520}, {5, 24960}, {12, 10560 * 3 + 24000}};
  for (const Case &c : cases) {
    reset_audio_state();
    play_effect(c.id);
    static int16_t out[60000];
    audio_render(out, c.samples - 1);
    EXPECT_EQ(effect_id(0), c.id) << c.id;
    audio_render(out, 1);
    EXPECT_EQ(effect_id(0), -1) << c.id;
    EXPECT_EQ(effect_voices[0].step, effects[c.id].step_count);
  }
}

TEST_F(Effects, StepLoadsItsSound) {
  effect_voices[2].osc.phase = 0.3;
  effect_voices[2].osc.noise_state = 99;
  effect_voices[0].effect = &effects[1];
  effect_voices[1].effect = &effects[1];
  play_effect(12);
  const oscillator &o = effect_voices[2].osc;
  EXPECT_EQ(effect_voices[2].step, 0);
  EXPECT_EQ(o.active, 1);
  EXPECT_EQ(o.waveform, 0);
  EXPECT_EQ(o.start_freq, 660.0);
  EXPECT_EQ(o.end_freq, 330.0);
  EXPECT_EQ(o.start_amp, 0.3f);
  EXPECT_EQ(o.end_amp, 0.3f * 0.7f);
  EXPECT_EQ(o.length, 10560);
  EXPECT_EQ(effect_voices[2].samples_left, 10560);
  EXPECT_EQ(o.phase, 0.3); // phase and noise run on
  EXPECT_EQ(o.noise_state, 99u);

  effect_voices[2].samples_left = 0;
  effect_voice_advance(2);
  EXPECT_EQ(effect_voices[2].step, 1);
  EXPECT_EQ(o.start_freq, 494.0);
  EXPECT_EQ(o.position, 0);
  for (int i = 0; i < 2; i++)
    effect_voice_advance(2);
  EXPECT_EQ(o.length, 24000);
  effect_voice_advance(2);
  EXPECT_EQ(effect_voices[2].effect, nullptr);
  EXPECT_EQ(o.length, 24000); // a freed slot leaves its oscillator as it was
}

TEST_F(Effects, SlotChoice) {
  for (int i = 0; i < 3; i++)
    play_effect(7);
  EXPECT_EQ(effect_id(0), 7);
  EXPECT_EQ(effect_id(1), 7); // the same id twice plays twice
  EXPECT_EQ(effect_id(2), 7);
  effect_voices[1].effect = nullptr;
  play_effect(4);
  EXPECT_EQ(effect_id(1), 4); // lowest free slot
  for (int id : {0, 1, 2})
    play_effect(id);
  EXPECT_EQ(effect_id(5), 2);

  // All busy: the fewest samples left in the current step, lowest index on a tie.
  const int left[6] = {500, 90, 300, 90, 700, 120};
  for (int i = 0; i < 6; i++)
    effect_voices[i].samples_left = left[i];
  effect_voices[1].step = 1; // a later step of a long effect counts only its own rest
  play_effect(9);
  EXPECT_EQ(effect_id(1), 9);
  EXPECT_EQ(effect_voices[1].step, 0);
  EXPECT_EQ(effect_voices[1].samples_left, 1200);
  play_effect(9);
  EXPECT_EQ(effect_id(3), 9);
}

TEST_F(Effects, OutOfRangeIdsAreIgnored) {
  for (int id : {-1, 13, 1000, -2147483647 - 1})
    play_effect(id);
  for (int i = 0; i < 6; i++)
    EXPECT_EQ(effect_id(i), -1);
}

TEST_F(Effects, StepEndsNearSilence) {
  play_effect(6); // 90 ms pulse then 140 ms pulse
  int16_t out[4320];
  audio_render(out, 4320);
  EXPECT_LE(std::abs((int)out[4319]), 0.16 * 0.7 * 0.7 * 30000 / 240 + 1);
  EXPECT_EQ(effect_voices[0].step, 1);
  EXPECT_EQ(effect_voices[0].osc.position, 0);
}

} // namespace
