// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Three-slot least-recently-used cache of decoded day pictures and their
// 60 x 40 thumbnails (the blurred backdrop of the game screen).
#include <cstdio>
#include <cstring>

#include <stb/stb_image.h>

#include "assets.h"
#include "render.h"

// Decodes day pictures from the assets on demand and keeps the three most recently used, each with
// a full-size texture and an averaged thumbnail. day_picture and day_thumbnail go through lookup,
// which wraps the index into range, refills the slot with the lowest last_use on a miss, and
// stamps the slot with a rising counter. A refill destroys the slot's old textures, so a texture
// returned earlier can stop being valid after a later miss; textures are made on
// render_context.renderer.
picture_slot picture_cache[3] = {
    {-1, nullptr, nullptr, 0}, {-1, nullptr, nullptr, 0}, {-1, nullptr, nullptr, 0}};
// Rises with each lookup; slots start at 0 and index -1, so early misses fill empty slots in
// order.
int32_t use_counter = 0;

// Staging buffer refilled before each thumbnail upload.
static unsigned char thumbnail_pixels[thumbnail_width * thumbnail_height * 4];

// Each pixel is the mean of a 16 by 16 block, a sum of 256 values over 256, with alpha forced
// opaque.
void make_thumbnail(const unsigned char *picture, unsigned char *thumbnail) {
  for (int y = 0; y < thumbnail_height; y++) {
    for (int x = 0; x < thumbnail_width; x++) {
      unsigned sum[3] = {0, 0, 0};
      for (int row = 16 * y; row < 16 * y + 16; row++) {
        const unsigned char *p = picture + (row * day_picture_width + 16 * x) * 4;
        for (int col = 0; col < 16; col++, p += 4) {
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      unsigned char *out = thumbnail + (y * thumbnail_width + x) * 4;
      out[0] = (unsigned char)(sum[0] / 256);
      out[1] = (unsigned char)(sum[1] / 256);
      out[2] = (unsigned char)(sum[2] / 256);
      out[3] = 255;
    }
  }
}

static SDL_Texture *static_texture(int width, int height) {
  SDL_Texture *texture = SDL_CreateTexture(render_context.renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

static void fill_slot(picture_slot &slot, int k) {
  if (slot.picture) SDL_DestroyTexture(slot.picture);
  if (slot.thumbnail) SDL_DestroyTexture(slot.thumbnail);

  char name[32];
  snprintf(name, sizeof name, "days/day%02d.jpg", k + 1);
  int length = 0, width = 0, height = 0, channels = 0;
  const unsigned char *bytes = asset_bytes(name, &length);
  unsigned char *decoded =
      bytes ? stbi_load_from_memory(bytes, length, &width, &height, &channels, 4) : nullptr;
  // A missing asset, failed decode or wrong size still yields textures: a picture never filled and
  // a black thumbnail.
  bool ok = decoded && width == day_picture_width && height == day_picture_height;

  slot.picture = static_texture(day_picture_width, day_picture_height);
  if (ok) {
    SDL_UpdateTexture(slot.picture, nullptr, decoded, day_picture_width * 4);
    make_thumbnail(decoded, thumbnail_pixels);
  } else {
    // An opaque black backdrop rather than whatever the buffer last held.
    memset(thumbnail_pixels, 0, sizeof thumbnail_pixels);
    for (int i = 3; i < (int)sizeof thumbnail_pixels; i += 4)
      thumbnail_pixels[i] = 255;
  }
  slot.thumbnail = static_texture(thumbnail_width, thumbnail_height);
  SDL_UpdateTexture(slot.thumbnail, nullptr, thumbnail_pixels, thumbnail_width * 4);
  // Freed only after both uploads have read it.
  if (decoded) stbi_image_free(decoded);
  slot.index = k;
}

static picture_slot &lookup(int i) {
  // Negative indexes wrap too: -1 gives the last picture.
  int k = i % day_picture_count;
  if (k < 0) k += day_picture_count;
  picture_slot *slot = nullptr;
  for (picture_slot &s : picture_cache)
    if (s.index == k) {
      slot = &s;
      break;
    }
  if (!slot) {
    slot = &picture_cache[0];
    for (picture_slot &s : picture_cache)
      if (s.last_use < slot->last_use) slot = &s;
    fill_slot(*slot, k);
  }
  use_counter += 1;
  slot->last_use = use_counter;
  return *slot;
}

SDL_Texture *day_picture(int i) { return lookup(i).picture; }
SDL_Texture *day_thumbnail(int i) { return lookup(i).thumbnail; }
