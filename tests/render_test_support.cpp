// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render_test_support.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// Created once by render_surface and shared by every test; pixel_at reads it directly, so
// render_surface must have run before any probe.
static SDL_Surface *surface = nullptr;

// Pixels arrive as bytes r, g, b, a with a pitch of w * 4; blend mode BLEND makes their alpha
// apply when drawn.
static SDL_Texture *texture_from(const std::vector<unsigned char> &pixels, int w, int h) {
  SDL_Texture *t =
      SDL_CreateTexture(render_context.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Fills each sprite rectangle of the atlas with a flat opaque colour and leaves every pixel
// outside the rectangles transparent zero; the split of sprite 0 and the white of sprite 34
// override the per-id colour.
static void make_fixture_atlas() {
  const int w = 2048, h = 1664;
  std::vector<unsigned char> pixels(w * h * 4, 0);
  for (int id = 0; id < sprite_count; id++) {
    const sprite_rect &s = sprite_table[id];
    for (int y = s.y; y < s.y + s.h; y++)
      for (int x = s.x; x < s.x + s.w; x++) {
        SDL_Color c = id == 0 && x >= s.x + s.w / 2 ? fixture_right_half() : fixture_colour(id);
        if (id == 34) c = SDL_Color{255, 255, 255, 255};
        unsigned char *p = &pixels[(y * w + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
      }
  }
  render_context.sprite_atlas = texture_from(pixels, w, h);
  // Built from the same pixels, but switched to additive blending, so a glow adds the sprite's
  // colour to what lies below it.
  render_context.glow_atlas = texture_from(pixels, w, h);
  SDL_SetTextureBlendMode(render_context.glow_atlas, SDL_BLENDMODE_ADD);
}

static void fill_cache_with_fixture_pictures() {
  std::vector<unsigned char> picture(day_picture_width * day_picture_height * 4);
  std::vector<unsigned char> thumbnail(thumbnail_width * thumbnail_height * 4, 0);
  for (size_t i = 0; i < thumbnail.size(); i += 4)
    thumbnail[i] = thumbnail[i + 1] = thumbnail[i + 2] = fixture_thumbnail_grey, thumbnail[i + 3] = 255;
  // Door slots 0 to 2 get their own flat colour and the shared grey thumbnail; textures already
  // there are destroyed first, so each reset does not leak.
  for (int s = 0; s < 3; s++) {
    SDL_Color c = fixture_picture(s);
    for (size_t i = 0; i < picture.size(); i += 4)
      picture[i] = c.r, picture[i + 1] = c.g, picture[i + 2] = c.b, picture[i + 3] = 255;
    picture_slot &slot = picture_cache[s];
    if (slot.picture) SDL_DestroyTexture(slot.picture);
    if (slot.thumbnail) SDL_DestroyTexture(slot.thumbnail);
    slot.index = s; // doors 0, 1 and 2
    slot.picture = texture_from(picture, day_picture_width, day_picture_height);
    slot.thumbnail = texture_from(thumbnail, thumbnail_width, thumbnail_height);
    slot.last_use = 1000000 + s;
  }
}

// Builds the 1000 x 736 ARGB8888 surface and its software renderer on the first call only; the
// fixture atlas is made after create_textures, so the atlas textures left in render_context are
// the fixture's.
SDL_Surface *render_surface() {
  if (!surface) {
    SDL_Init(0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
    create_textures(SDL_CreateSoftwareRenderer(surface));
    make_fixture_atlas();
  }
  return surface;
}

void reset_render_fixture() {
  render_surface();
  fill_cache_with_fixture_pictures();
  // Clearing the clip first keeps a clip left by a previous test from stopping the clear from
  // reaching the whole surface.
  SDL_RenderSetClipRect(render_context.renderer, nullptr);
  SDL_SetRenderDrawColor(render_context.renderer, 0, 0, 0, 255);
  SDL_RenderClear(render_context.renderer);
  // Zeroing the record, then setting the fields that mean empty or none as -1 (every playfield
  // cell, column_x and message_id), gives each test the same starting game.
  memset(&game_state, 0, sizeof game_state);
  game_record &g = game_state;
  g.message_id = -1;
  g.door_count = 24;
  g.goal = 24;
  g.colours = 4;
  g.column_x = -1;
  g.state = state_playing;
  for (auto &row : g.playfield)
    for (int &cell : row)
      cell = -1;
}

probe pixel_at(int x, int y) {
  // Draws are queued in the renderer; flushing makes the surface current before it is read.
  SDL_RenderFlush(render_context.renderer);
  Uint32 v = ((Uint32 *)((Uint8 *)surface->pixels + y * surface->pitch))[x];
  // ARGB8888 keeps red in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7.
  return probe{(int)(v >> 16 & 255), (int)(v >> 8 & 255), (int)(v & 255)};
}

// Integer blending truncates: alpha 255 gives exactly (r, g, b), and alpha 0 gives dst; the error
// this leaves is covered by near_colour's tolerance.
probe blend_over(probe dst, int r, int g, int b, int a) {
  return probe{(r * a + dst.r * (255 - a)) / 255, (g * a + dst.g * (255 - a)) / 255,
               (b * a + dst.b * (255 - a)) / 255};
}

::testing::AssertionResult near_colour(const char *a_text, const char *, probe actual, probe expected) {
  // Each channel may differ by up to 3, so the renderer's own rounding does not fail a probe.
  if (abs(actual.r - expected.r) <= 3 && abs(actual.g - expected.g) <= 3 && abs(actual.b - expected.b) <= 3)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << a_text << " is (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}
