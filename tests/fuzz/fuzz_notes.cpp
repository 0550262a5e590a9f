// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Note strings of any content played through the synthesizer: the input is
// up to four voice strings separated by newlines, after two bytes choosing
// the tempo and the voices' waveforms.  Every sample stays in range and no
// oscillator state becomes infinite or NaN.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "audio.h"

namespace {

char voice_text[music_voice_count][4096];
tune fuzz_tune[tune_count];
int16_t samples[4800];

bool finite(const oscillator &o) {
  return std::isfinite(o.phase) && std::isfinite(o.start_freq) && std::isfinite(o.end_freq) &&
         std::isfinite(o.noise_value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  int tempo = 40 + data[0] * 2; // the tunes use 70-200
  int waveforms = data[1];
  data += 2;
  size -= 2;

  int voice = 0;
  size_t length = 0;
  std::memset(voice_text, 0, sizeof voice_text);
  for (size_t i = 0; i < size; i++) {
    if (data[i] == '\n' && voice + 1 < music_voice_count) {
      voice++;
      length = 0;
    } else if (length + 1 < sizeof voice_text[0]) {
      voice_text[voice][length++] = (char)data[i];
    }
  }
  for (tune &t : fuzz_tune) {
    t.tempo = tempo;
    t.voice_count = voice + 1;
    for (int v = 0; v < music_voice_count; v++)
      t.voices[v] = tune_voice{(waveforms >> (2 * v)) & 3, 0.25f, 0.5f, voice_text[v]};
  }

  tune_table = fuzz_tune;
  current_tune = -1;
  play_music(0);
  // Short enough for many inputs a second, long enough for several tokens.
  audio_render(samples, (int)(sizeof samples / sizeof samples[0]));
  for (int16_t s : samples)
    if (s < -30000 || s > 30000) std::abort();
  for (const music_voice &v : music_voices)
    if (!finite(v.osc)) std::abort();
  play_music(-1);
  return 0;
}
