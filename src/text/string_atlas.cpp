// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"
#include "text.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int value_ring_slots = 16;
constexpr int value_ring_bytes = 128;
constexpr int max_values = 4;
constexpr uint16_t no_form = 0xFFFF;
// Small pieces stand in for a missing large form at the ratio of the nominal heights 34/18.
constexpr float enlarged_piece_scale = 17.0f / 9.0f;
constexpr int piece_margin = 8; // empty atlas pixels at each side of a piece

char value_ring[value_ring_slots][value_ring_bytes];
int value_ring_counter = 0;

SDL_Texture *atlas_texture = nullptr;
int atlas_language = -1;
SDL_Texture *logo_texture = nullptr;
int logo_language = -1;
int logo_width = 0;
int logo_height = 0;

// First entry of the sequence a request of this size uses, or null.
const int16_t *chosen_sequence(const language_record &row, int id, int large, float *piece_scale) {
  *piece_scale = 1.0f;
  if (!row.string_forms || !row.piece_sequences || static_cast<unsigned>(id) >= string_count) return nullptr;
  uint16_t small_form = row.string_forms[2 * id];
  uint16_t large_form = row.string_forms[2 * id + 1];
  if (large && large_form != no_form) return row.piece_sequences + large_form;
  if (large) *piece_scale = enlarged_piece_scale;
  return small_form == no_form ? nullptr : row.piece_sequences + small_form;
}

int highest_placeholder(const int16_t *sequence) {
  int highest = 0;
  for (int n = 0; sequence && n < max_string_runs && sequence[n] != 0; ++n)
    if (-sequence[n] > highest) highest = -sequence[n];
  return highest;
}

// In the interactive game a language change must not stall a frame.  The
// atlases and logos of the current language and of its neighbours (L and
// Shift+L) are decoded on worker threads and made into textures a band at a
// time, one step per frame; a change whose textures are not ready yet keeps
// drawing the previous language until they are.
bool decode_in_background = false;

struct language_picture {
  background_image image;
  SDL_Texture *texture; // ready to draw
  bool failed;
};
language_picture atlas_cache[language_count];
language_picture logo_cache[language_count];

bool is_neighbour(int i, int current) {
  return i == current || i == (current + 1) % language_count ||
         i == (current + language_count - 1) % language_count;
}

// Starts decoding a picture that is still wanted: cheap, since the decode
// itself runs on its own thread.
void start_picture(language_picture &p, const unsigned char *bytes, int length) {
  if (!p.texture && !p.failed && bytes) begin_background_decode(p.image, bytes, length);
}

// Copies a band of a finished decode into its texture.  Returns whether
// there was one: that copy is what costs a frame real time.
bool step_picture(language_picture &p) {
  if (p.texture || p.failed || p.image.state.load() != background_done) return false;
  SDL_Texture *made = nullptr;
  if (take_background_texture(p.image, &made)) {
    p.texture = made;
    p.failed = made == nullptr;
  }
  return true;
}

void forget_picture(language_picture &p, SDL_Texture *shown) {
  drop_background_image(p.image);
  if (p.texture && p.texture != shown) SDL_DestroyTexture(p.texture);
  if (p.texture != shown) p.texture = nullptr;
}

// The language whose strings are drawn: the current one, except while its
// atlas is still being prepared in the background.
int string_language() {
  return decode_in_background && atlas_texture && atlas_language >= 0 ? atlas_language : current_language();
}

void ensure_atlas() {
  int current = current_language();
  if (decode_in_background && atlas_texture) {
    if (atlas_language != current && atlas_cache[current].texture) {
      atlas_texture = atlas_cache[current].texture;
      atlas_language = current;
    }
    return;
  }
  if (atlas_texture && atlas_language == current) return;
  if (atlas_texture) SDL_DestroyTexture(atlas_texture);
  atlas_texture = nullptr;
  const language_record &row = language_row(current);
  // A language whose atlas is not embedded has nothing to decode.
  if (row.atlas_image) atlas_texture = load_embedded_texture(row.atlas_image, row.atlas_image_size);
  atlas_language = current;
  if (decode_in_background) atlas_cache[current].texture = atlas_texture;
}

} // namespace

const char *number_text(int n) {
  value_ring_counter = (value_ring_counter + 1) % value_ring_slots;
  std::snprintf(value_ring[value_ring_counter], value_ring_bytes, "%d", n);
  return value_ring[value_ring_counter];
}

const char *string_ref(int id) {
  value_ring_counter = (value_ring_counter + 1) % value_ring_slots;
  std::snprintf(value_ring[value_ring_counter], value_ring_bytes, "\x01%d", id);
  return value_ring[value_ring_counter];
}

int string_value_count(int id, int large) {
  if (static_cast<unsigned>(id) >= string_count) return 0;
  float unused;
  int own = highest_placeholder(chosen_sequence(language_row(string_language()), id, large, &unused));
  int danish = highest_placeholder(chosen_sequence(language_row(0), id, 0, &unused));
  int count = own > danish ? own : danish;
  return count < max_values ? count : max_values;
}

void measure_string(int id, int large, const char *const *values, int value_count, string_measure *out) {
  out->run_count = 0;
  out->width = 0.0f;
  const language_record &row = language_row(string_language());
  const int16_t *sequence = chosen_sequence(row, id, large, &out->piece_scale);
  for (int n = 0; sequence && n < max_string_runs && sequence[n] != 0; ++n) {
    string_run &run = out->runs[out->run_count++];
    run.piece = 0;
    run.text = nullptr;
    run.string_ref = -1;
    int entry = sequence[n];
    if (entry > 0) {
      run.piece = entry;
      run.advance = (row.piece_table[(entry - 1) * 5 + 2] - 2 * piece_margin) * 0.5f * out->piece_scale;
    } else {
      int m = -entry;
      const char *value = m <= value_count && values[m - 1] ? values[m - 1] : "";
      if (value[0] == 1) {
        // Ids come only from string_ref; outside the table the reference is empty.
        run.string_ref = std::atoi(value + 1);
        string_measure inner;
        measure_string(run.string_ref, large, nullptr, 0, &inner);
        run.advance = inner.width;
      } else {
        run.text = value;
        run.advance = static_cast<float>(text_width(value, large) - (large ? 6 : 4));
      }
    }
    out->width += run.advance;
  }
}

void place_string_runs(string_measure *m, float x, float scale, int right_to_left) {
  float pen = right_to_left ? x + m->width * scale : x;
  for (int i = 0; i < m->run_count; ++i) {
    float w = m->runs[i].advance * scale;
    m->runs[i].left = right_to_left ? pen - w : pen;
    pen += right_to_left ? -w : w;
  }
}

void render_string(int id, int large, rgba_color colour, const char *const *values, int value_count, float x,
                   float y, float scale) {
  string_measure m;
  measure_string(id, large, values, value_count, &m);
  if (m.run_count == 0) return;
  const language_record &row = language_row(string_language());
  place_string_runs(&m, x, scale, row.right_to_left);
  float baseline = y + (large ? 35 : 20) * scale;
  float f = 0.5f * m.piece_scale * scale;
  for (int i = 0; i < m.run_count; ++i) {
    const string_run &run = m.runs[i];
    float left = run.left;
    if (run.piece) {
      const int16_t *p = row.piece_table + (run.piece - 1) * 5;
      SDL_Rect from = {p[0], p[1], p[2], p[3]};
      SDL_FRect to = {left - piece_margin * f, baseline - p[4] * f, p[2] * f, p[3] * f};
      SDL_SetTextureColorMod(atlas_texture, colour & 255, colour >> 8 & 255, colour >> 16 & 255);
      SDL_SetTextureAlphaMod(atlas_texture, colour >> 24 & 255);
      SDL_RenderCopyF(render_context.renderer, atlas_texture, &from, &to);
    } else if (run.string_ref >= 0) {
      render_string(run.string_ref, large, colour, nullptr, 0, left, y, scale);
    } else if (run.text) {
      draw_text_scaled(run.text, large, 0, colour, left - (large ? 4 : 3) * scale, y, scale);
    }
  }
}

int draw_string_fit(int id, float x, float y, int large, int align, rgba_color colour, int max_width,
                    const char *value1, const char *value2, const char *value3, const char *value4) {
  if (static_cast<unsigned>(id) >= string_count) return 0;
  ensure_atlas();
  const char *given[max_values] = {value1, value2, value3, value4};
  const char *values[max_values] = {};
  int count = string_value_count(id, large);
  for (int i = 0; i < count; ++i)
    values[i] = given[i];
  string_measure m;
  measure_string(id, large, values, count, &m);
  float w = m.width;
  float s = 1.0f;
  if (max_width > 0 && w > max_width) s = max_width / w;
  float x0 = x;
  if (align == 1) x0 = x - 0.5f * w * s;
  if (align == 2) x0 = x - w * s;
  float nominal_height = large ? 34.0f : 18.0f;
  float y0 = y + (1.0f - s) * nominal_height * 0.5f;
  render_string(id, large, colour, values, count, x0, y0, s);
  return static_cast<int>(w * s);
}

int draw_string(int id, float x, float y, int large, int align, rgba_color colour, const char *value1,
                const char *value2, const char *value3, const char *value4) {
  return draw_string_fit(id, x, y, large, align, colour, default_max_width, value1, value2, value3, value4);
}

int draw_title_logo(int x, int y, int height) {
  int current = current_language();
  if (logo_language != current && decode_in_background && logo_texture) {
    if (logo_cache[current].texture) {
      logo_texture = logo_cache[current].texture;
      logo_language = current;
      SDL_QueryTexture(logo_texture, nullptr, nullptr, &logo_width, &logo_height);
    }
  } else if (logo_language != current) {
    if (logo_texture) SDL_DestroyTexture(logo_texture);
    logo_texture = nullptr;
    const language_record &row = language_row(current);
    if (row.logo_image) logo_texture = load_embedded_texture(row.logo_image, row.logo_image_size);
    logo_language = current;
    if (logo_texture) SDL_QueryTexture(logo_texture, nullptr, nullptr, &logo_width, &logo_height);
    if (decode_in_background) logo_cache[current].texture = logo_texture;
  }
  int width = logo_height ? height * logo_width / logo_height : 0;
  if (x >= -999 && logo_texture) {
    SDL_Rect to = {x, y, width, height};
    SDL_RenderCopy(render_context.renderer, logo_texture, nullptr, &to);
  }
  return width;
}

void decode_language_images_in_background(int on) {
  decode_in_background = on != 0;
  if (on) return;
  // Back to one texture each: the one on screen stays, the rest go (a
  // decode still running is left to finish into its slot).
  for (int i = 0; i < language_count; i++) {
    forget_picture(atlas_cache[i], atlas_texture);
    forget_picture(logo_cache[i], logo_texture);
    atlas_cache[i].texture = logo_cache[i].texture = nullptr;
  }
}

void prepare_language_images() {
  if (!decode_in_background) return;
  int current = current_language();
  for (int i = 0; i < language_count; i++) {
    if (is_neighbour(i, current)) continue;
    if (i != atlas_language) forget_picture(atlas_cache[i], atlas_texture);
    if (i != logo_language) forget_picture(logo_cache[i], logo_texture);
  }
  // The current language first, then the next and the previous one.
  const int order[3] = {current, (current + 1) % language_count,
                        (current + language_count - 1) % language_count};
  bool stepped = false;
  for (int i : order) {
    const language_record &row = language_row(i);
    start_picture(atlas_cache[i], row.atlas_image, row.atlas_image_size);
    start_picture(logo_cache[i], row.logo_image, row.logo_image_size);
    // One band of one texture per frame.
    if (!stepped) stepped = step_picture(atlas_cache[i]);
    if (!stepped) stepped = step_picture(logo_cache[i]);
  }
}
