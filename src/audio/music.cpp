// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The note sequencer: reads each music voice's string one token at a time
// and turns every token into a fresh sound on the voice's oscillator.
#include "audio.h"

#include <climits>
#include <cmath>

const tune *tune_table = tunes;

constexpr int max_token = 15;
constexpr int silent_wait = 1 << 30; // samples an empty voice waits
constexpr int highest_semitone = 69; // above a4: 23 680 Hz, just below 24 000

static const char *voice_notes(int voice) {
  const char *notes = tune_table[current_tune].voices[voice].notes;
  return notes != nullptr ? notes : "";
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Leading decimal digits, saturating so absurd strings cannot overflow.
static long long read_number(const char *s) {
  long long n = 0;
  for (; is_digit(*s); s++) {
    if (n < 1000000000LL) n = n * 10 + (*s - '0');
  }
  return n;
}

static int semitone_of(char letter) {
  static const int semitones[7] = {9, 11, 0, 2, 4, 5, 7}; // a..g
  return semitones[letter - 'a'];
}

static double note_frequency(const char *token, char letter) {
  int semitone = semitone_of(letter);
  const char *octave_text = token + 1;
  if (token[1] == '#') {
    semitone += 1;
    octave_text = token + 2;
  } else if (token[1] == 'b' && is_digit(token[2])) {
    semitone -= 1;
    octave_text = token + 2;
  }
  long long n = semitone + 12 * read_number(octave_text) - 57;
  // An absurd octave would overflow to an infinite pitch and NaN samples;
  // nothing above half the sample rate can sound anyway.
  if (n > highest_semitone) n = highest_semitone;
  return 440.0 * std::exp2((double)n / 12.0);
}

static void start_drum(oscillator &osc, const tune_voice &d, char first) {
  osc.active = 1;
  osc.waveform = 2;
  float gain;
  if (first == 'k') {
    osc.length = 5760;
    gain = 1.6f;
    osc.start_freq = 220.0;
    osc.end_freq = 40.0;
  } else if (first == 's') {
    osc.length = 4800;
    gain = 1.1f;
    osc.start_freq = 3000.0;
    osc.end_freq = 1500.0;
  } else {
    osc.length = 1680;
    gain = 0.45f;
    osc.start_freq = 9000.0;
    osc.end_freq = 9000.0;
  }
  osc.start_amp = gain * d.volume;
  osc.end_amp = 0.0f;
}

void music_voice_advance(int voice) {
  music_voice &v = music_voices[voice];
  const tune_voice &d = tune_table[current_tune].voices[voice];
  oscillator &osc = v.osc;
  v.samples_left = v.samples_left - 1;
  if (v.samples_left > 0) return;
  // A string with no playable token would otherwise be read for ever:
  // wrapping twice within one read means a whole pass found nothing.
  int wraps = 0;
  for (;;) {
    while (*v.cursor == ' ')
      v.cursor++;
    if (*v.cursor == '\0') {
      v.cursor = voice_notes(voice);
      if (*v.cursor == '\0' || ++wraps == 2) {
        if (wraps == 2) osc.active = 0;
        v.samples_left = silent_wait;
        return;
      }
      continue;
    }
    char token[max_token + 1];
    int len = 0;
    while (len < max_token && v.cursor[len] != ' ' && v.cursor[len] != '\0') {
      token[len] = v.cursor[len];
      len++;
    }
    token[len] = '\0';
    v.cursor += len;
    long long units = 1;
    for (int i = 0; i < len; i++) {
      if (token[i] == '/') {
        units = read_number(token + i + 1);
        token[i] = '\0';
        break;
      }
    }
    double samples = (double)units * samples_per_unit;
    int length = samples < (double)INT_MAX ? (int)samples : INT_MAX;
    v.samples_left = length;
    osc.length = length;
    osc.position = 0;

    char first = token[0];
    if (first == 'r') {
      osc.active = 0;
      return;
    }
    if (d.waveform == 2) {
      start_drum(osc, d, first);
      return;
    }
    char letter = (first >= 'A' && first <= 'Z') ? (char)(first - 'A' + 'a') : first;
    if (letter < 'a' || letter > 'g') continue; // unreadable: takes no time
    double freq = note_frequency(token, letter);
    osc.active = 1;
    osc.waveform = d.waveform;
    osc.start_freq = freq;
    osc.end_freq = freq;
    osc.pulse_width = d.pulse_width;
    osc.start_amp = d.volume;
    osc.end_amp = d.volume * 0.55f;
    osc.vibrato = units >= 6 ? 0.12f : 0.0f;
    return;
  }
}

void play_music(int tune_number) {
  audio_lock();
  if (tune_number < 0 || tune_number >= tune_count) {
    current_tune = -1;
  } else if (tune_number != current_tune) {
    current_tune = tune_number;
    samples_per_unit = 2880000.0 / (double)tune_table[tune_number].tempo * 0.25;
    for (int i = 0; i < music_voice_count; i++) {
      music_voices[i] = music_voice{};
      music_voices[i].cursor = voice_notes(i);
      music_voices[i].osc.noise_state = 12345u + (uint32_t)i;
    }
  }
  audio_unlock();
}
