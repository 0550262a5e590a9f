// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Note reader, tune table and tune switching.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "audio.h"

void reset_audio_state();

namespace {

// Resets before and after each test, so no test starts from voices or a tune table left by
// another.
struct Music : ::testing::Test {
  void SetUp() override { reset_audio_state(); }
  void TearDown() override { reset_audio_state(); }
};

// A one-tune table whose voices play the given strings at tempo 70.
tune test_tune[5];
// Fills all five entries alike, so any tune id from 0 to 4 plays these strings. Voice 0 gets
// waveform 1 at amplitude 0.5, voice 1 gets waveform 0 with width 0.25, voice 2 has no notes, and
// voice 3 plays the drums. Setting current_tune to -1 makes play_music(0) restart instead of
// carrying on. At tempo 70 one unit is 2880000 / 70 * 0.25, about 10285.7, which truncates to
// 10285 samples.
void use_strings(const char *tone, const char *drums = "k ", int voice_count = 4) {
  for (tune &t : test_tune)
    t = tune{70,
             voice_count,
             {{1, 0.5f, 0.5f, tone}, {0, 0.25f, 0.3f, tone}, {0, 0, 0, nullptr}, {2, 0, 0.2f, drums}}};
  tune_table = test_tune;
  current_tune = -1;
  play_music(0);
}

// Reads the next token of a voice, as the first sample after it ran out.
void read_token(int voice) {
  // One sample left, then advance: the same step the renderer takes on a token's last sample.
  music_voices[voice].samples_left = 1;
  music_voice_advance(voice);
}

TEST_F(Music, ToneTokens) {
  struct Case {
    const char *notes;
    int samples;
    double freq;
    float vibrato;
  } cases[] = {
      {"g4/3 ", 30857, 391.995, 0},
      {"c4/2 ", 20571, 261.626, 0},
      {"a4 ", 10285, 440.0, 0},
      {"f#4 ", 10285, 369.994, 0},
      {"gb4 ", 10285, 369.994, 0},
      {"bb3 ", 10285, 233.082, 0}, // b then a digit: a flat
      {"bb ", 10285, 30.868, 0},   // no digit: B in octave 0
      {"G4/1 ", 10285, 391.995, 0},
      {"c#5/4 ", 41142, 554.365, 0},
      {"d5/6 ", 61714, 587.330, 0.12f},
      {"c4/ ", 0, 261.626, 0},                // no digits after the slash: 0 units
      {"R x7/9 Hb e4/2 ", 20571, 329.628, 0}, // unreadable tokens take no time
  };
  for (const Case &c : cases) {
    use_strings(c.notes);
    music_voice_advance(0);
    const oscillator &o = music_voices[0].osc;
    EXPECT_EQ(music_voices[0].samples_left, c.samples) << c.notes;
    EXPECT_EQ(o.length, c.samples) << c.notes;
    EXPECT_EQ(o.position, 0) << c.notes;
    EXPECT_EQ(o.active, 1) << c.notes;
    EXPECT_EQ(o.waveform, 1) << c.notes;
    EXPECT_NEAR(o.start_freq, c.freq, 0.001) << c.notes;
    EXPECT_EQ(o.end_freq, o.start_freq) << c.notes;
    EXPECT_EQ(o.vibrato, c.vibrato) << c.notes;
    EXPECT_EQ(o.start_amp, 0.5f);
    EXPECT_EQ(o.end_amp, 0.5f * 0.55f);
  }
}

TEST_F(Music, PulseVoiceTakesItsWidth) {
  use_strings("e4 ");
  music_voice_advance(1);
  EXPECT_EQ(music_voices[1].osc.waveform, 0);
  EXPECT_EQ(music_voices[1].osc.pulse_width, 0.25f);
  EXPECT_EQ(music_voices[1].osc.start_amp, 0.3f);
}

TEST_F(Music, RestSilencesWithoutTouchingThePitch) {
  use_strings("c4 r/3 ");
  music_voice_advance(0);
  read_token(0);
  EXPECT_EQ(music_voices[0].osc.active, 0);
  // The rest keeps the earlier c4 pitch and only turns the oscillator off.
  EXPECT_EQ(music_voices[0].samples_left, 30857);
  EXPECT_NEAR(music_voices[0].osc.start_freq, 261.626, 0.001);
}

TEST_F(Music, ZeroDurationTakesOneSilentSample) {
  use_strings("c4/0 e4 ");
  int16_t out[2];
  // The zero-length note sets no countdown and stays silent. The second sample then reads e4.
  audio_render(out, 1);
  EXPECT_EQ(music_voices[0].samples_left, 0);
  EXPECT_EQ(music_voices[0].osc.active, 0);
  audio_render(out, 1);
  EXPECT_NEAR(music_voices[0].osc.start_freq, 329.628, 0.001);
  EXPECT_EQ(music_voices[0].samples_left, 10285);
}

TEST_F(Music, LongTokenIsSplitAfterFifteenCharacters) {
  // The reader takes at most 15 characters per token. Past the string's end the voice wraps to its
  // start.
  use_strings("c4/2aaaaaaaaaaaaa "); // 17 characters: "c4/2aaaaaaaaaaa" then "aa"
  music_voice_advance(0);
  EXPECT_EQ(music_voices[0].samples_left, 20571);
  read_token(0);
  EXPECT_EQ(music_voices[0].samples_left, 10285);
  EXPECT_NEAR(music_voices[0].osc.start_freq, 27.5, 0.001); // "aa": A in octave 0
  read_token(0);
  EXPECT_EQ(music_voices[0].samples_left, 20571); // wrapped to the start
}

TEST_F(Music, DrumTokens) {
  struct Case {
    const char *token;
    int active, length, samples;
    float gain;
    double from, to;
  } cases[] = {
      {"k/4 ", 1, 5760, 41142, 1.6f, 220, 40},     {"s ", 1, 4800, 10285, 1.1f, 3000, 1500},
      {"h/2 ", 1, 1680, 20571, 0.45f, 9000, 9000}, {"R ", 1, 1680, 10285, 0.45f, 9000, 9000},
      {"x ", 1, 1680, 10285, 0.45f, 9000, 9000},   {"r/2 ", 0, 20571, 20571, 0, 0, 0},
  };
  for (const Case &c : cases) {
    use_strings("c4 ", c.token);
    music_voice_advance(3);
    const oscillator &o = music_voices[3].osc;
    EXPECT_EQ(o.active, c.active) << c.token;
    EXPECT_EQ(o.length, c.length) << c.token;
    EXPECT_EQ(music_voices[3].samples_left, c.samples) << c.token;
    if (c.active == 0) continue;
    EXPECT_EQ(o.waveform, 2);
    EXPECT_EQ(o.start_amp, c.gain * 0.2f) << c.token;
    EXPECT_EQ(o.end_amp, 0.0f);
    EXPECT_EQ(o.start_freq, c.from) << c.token;
    EXPECT_EQ(o.end_freq, c.to) << c.token;
    // play_music seeds voice v with 12345 + v, so the drum voice 3 holds 12348.
    EXPECT_EQ(o.noise_state, 12348u); // seeded by play_music, untouched
  }
}

TEST_F(Music, EmptyAndUnplayableStringsStaySilent) {
  for (const char *notes : {"", "  ", "x y Z/4 "}) {
    use_strings(notes);
    int16_t out[100];
    audio_render(out, 100);
    // A string with no playable token waits 1 << 30 samples. Here it is set on the first sample
    // and counted down by the other 99.
    EXPECT_EQ(music_voices[0].samples_left, (1 << 30) - 99) << '"' << notes << '"';
    EXPECT_EQ(music_voices[0].osc.active, 0);
  }
}

// Octaves far past hearing stop just below half the sample rate instead of
// overflowing to an infinite pitch; the sound stays finite and in range.
TEST_F(Music, AbsurdOctavesStayFinite) {
  struct Case {
    const char *notes;
    double freq;
  } cases[] = {
      {"c10/4 ", 16744.036},  // still below the ceiling: exact
      {"c11/4 ", 23679.643},  // first octave past it
      {"c999/4 ", 23679.643}, // the reported one
      {"a#99999999999999999/4 ", 23679.643},
  };
  for (const Case &c : cases) {
    use_strings(c.notes);
    int16_t out[48000];
    audio_render(out, 48000);
    const oscillator &o = music_voices[0].osc;
    EXPECT_NEAR(o.start_freq, c.freq, 0.001) << c.notes;
    EXPECT_TRUE(std::isfinite(o.phase)) << c.notes;
    EXPECT_TRUE(std::isfinite(music_voices[1].osc.phase)) << c.notes;
    bool sounding = false;
    for (int16_t s : out) {
      ASSERT_LE(std::abs((int)s), 30000) << c.notes;
      sounding |= s != 0;
    }
    EXPECT_TRUE(sounding) << c.notes;
  }
}

TEST_F(Music, VoiceCountBelowOnePlaysVoiceZero) {
  use_strings("c4 ", "k ", 0);
  int16_t out[10];
  audio_render(out, 10);
  // With a voice count of 0, only voice 0 advances; voice 1 stays at 0.
  EXPECT_EQ(music_voices[0].osc.position, 10);
  EXPECT_EQ(music_voices[1].osc.position, 0);
}

TEST_F(Music, SwitchingTunes) {
  play_music(1);
  EXPECT_EQ(current_tune, 1);
  // For tune 1 one unit is 2880000 / 176 * 0.25, about 4090.9 samples.
  EXPECT_DOUBLE_EQ(samples_per_unit, 2880000.0 / 176 * 0.25);
  for (int v = 0; v < 4; v++) {
    EXPECT_EQ(music_voices[v].cursor, tunes[1].voices[v].notes);
    EXPECT_EQ(music_voices[v].osc.noise_state, 12345u + v);
  }
  int16_t out[1000];
  audio_render(out, 1000); // the first sample reads the first token of every voice
  // After the first token the cursor rests on the space that follows it.
  EXPECT_EQ(music_voices[0].cursor, tunes[1].voices[0].notes + strlen("g4/4"));
  EXPECT_EQ(music_voices[3].cursor, tunes[1].voices[3].notes + strlen("k/4"));
  EXPECT_EQ(music_voices[0].osc.position, 1000);

  play_music(1); // the same tune goes on
  EXPECT_EQ(music_voices[0].osc.position, 1000);

  // -1 and the out-of-range ids 5 and 99 all stop the music. The oscillators keep their position
  // but render silence.
  for (int stop : {-1, 5, 99}) {
    play_music(stop);
    EXPECT_EQ(current_tune, -1);
    audio_render(out, 10);
    EXPECT_EQ(music_voices[0].osc.position, 1000); // kept, no longer rendered
    EXPECT_EQ(out[0], 0);
  }

  play_music(1); // after a stop the tune restarts
  EXPECT_EQ(music_voices[0].osc.position, 0);
  EXPECT_EQ(music_voices[0].samples_left, 0);
  EXPECT_EQ(music_voices[0].osc.phase, 0.0);
}

// Units of one written-out voice, checking the format on the way: tokens
// each followed by exactly one space, every token playable by its voice.
int voice_units(const char *notes, bool drums, std::string &problem) {
  int units = 0;
  std::string s = notes;
  if (s.empty() || s.back() != ' ') problem = "no trailing space";
  size_t at = 0;
  while (at < s.size()) {
    size_t end = s.find(' ', at);
    std::string token = s.substr(at, end - at);
    if (token.empty() || token.size() > 15) problem = "bad token at " + std::to_string(at);
    char c = token.empty() ? ' ' : token[0];
    bool ok = c == 'r' || (drums ? (c == 'k' || c == 's' || c == 'h') : (c >= 'a' && c <= 'g'));
    if (!ok) problem = "unplayable token " + token;
    size_t slash = token.find('/');
    units += slash == std::string::npos ? 1 : std::stoi(token.substr(slash + 1));
    at = end + 1;
  }
  return units;
}

TEST_F(Music, EveryVoiceOfEveryTuneLastsTheTuneLength) {
  // Within a tune, every voice must add up to the same unit count. Tune 0 has three voices, the
  // others four.
  const int units[5] = {144, 512, 256, 192, 96};
  const int voices[5] = {3, 4, 4, 4, 4};
  for (int t = 0; t < 5; t++) {
    EXPECT_EQ(tunes[t].voice_count, voices[t]);
    for (int v = 0; v < tunes[t].voice_count; v++) {
      std::string problem;
      EXPECT_EQ(voice_units(tunes[t].voices[v].notes, v == 3, problem), units[t]) << t << "/" << v;
      EXPECT_EQ(problem, "") << t << "/" << v;
    }
  }
}

TEST_F(Music, WrittenOutVoices) {
  std::string arpeggio, drums;
  // Twelve repeats of 8 units give 96, the length expected of tune 4.
  for (int i = 0; i < 12; i++) {
    arpeggio += "c4/2 e4/2 g4/2 c5/2 ";
    drums += "k/4 s/4 ";
  }
  EXPECT_EQ(tunes[4].voices[1].notes, arpeggio);
  EXPECT_EQ(tunes[4].voices[3].notes, drums);
  EXPECT_EQ(std::string(tunes[0].voices[1].notes).substr(0, 30), "c4/2 e4/2 g4/2 c5/2 c4/2 e4/2 ");
  EXPECT_EQ(std::string(tunes[0].voices[2].notes).substr(0, 15), "c2/4 g2/4 g2/4 ");
  std::string closing = tunes[3].voices[2].notes;
  EXPECT_EQ(closing.substr(0, 4), "r/4 ");
  EXPECT_EQ(closing.substr(closing.size() - 10), "g2/4 d3/4 ");
  EXPECT_EQ(std::string(tunes[4].voices[0].notes),
            "e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 c6/16 r/16 ");
}

} // namespace
