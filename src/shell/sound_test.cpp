// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound test renders without a device, so its output depends only on the
// synthesizer and can be compared sample for sample.
#include "sound_test.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "audio.h"

constexpr int sound_test_tunes = 5;
constexpr int seconds_per_tune = 12;

static int16_t second_samples[sample_rate];
static uint8_t second_bytes[sample_rate * 2];

static bool write_second(FILE *file) {
  for (int i = 0; i < sample_rate; i++) {
    uint16_t s = (uint16_t)second_samples[i];
    second_bytes[2 * i] = (uint8_t)(s & 0xFF);
    second_bytes[2 * i + 1] = (uint8_t)(s >> 8);
  }
  return fwrite(second_bytes, 1, sizeof second_bytes, file) == sizeof second_bytes;
}

int run_sound_test(const char *path) {
  FILE *file = fopen(path, "wb");
  if (file == nullptr) {
    fprintf(stderr, "Kunne ikke skrive %s: %s\n", path, strerror(errno));
    return 1;
  }
  bool ok = true;
  for (int t = 0; t < sound_test_tunes; t++) {
    play_music(t);
    for (int s = 0; s < seconds_per_tune; s++) {
      audio_render(second_samples, sample_rate);
      if (ok) ok = write_second(file);
    }
  }
  if (fclose(file) != 0) ok = false;
  if (!ok) {
    fprintf(stderr, "Kunne ikke skrive %s: %s\n", path, strerror(errno));
    return 1;
  }
  return 0;
}
