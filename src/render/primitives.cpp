// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites, glows, rectangles, bands, lines and snow.
#include <cmath>

#include "game.h"
#include "render.h"

// Draws into render_context.renderer's canvas with thin wrappers over SDL calls. Sprites are taken
// from the shared sprite atlas by their sprite_table rectangle and centred on (x, y), with the
// atlas's alpha modulation set on each call because every draw shares that texture; glows stretch
// one fixed 64 x 64 disc of the glow atlas, tinted by the colour. Rectangles, rings and bands all
// go through fill_rect, lines become two triangles over the white texture, and snow comes from a
// hash restarted at 0 on each call, so one tick always gives the same flakes.
static SDL_Rect source_rect(int sprite_id) {
  const sprite_rect &s = sprite_table[sprite_id];
  return SDL_Rect{s.x, s.y, s.w, s.h};
}

void draw_sprite(int sprite_id, int mirror, int alpha, float x, float y, float size) {
  SDL_Rect source = source_rect(sprite_id);
  // size is both width and height, so the source is stretched to a square.
  SDL_FRect dest{x - size / 2, y - size / 2, size, size};
  SDL_SetTextureAlphaMod(render_context.sprite_atlas, (Uint8)alpha);
  SDL_SetTextureColorMod(render_context.sprite_atlas, 255, 255, 255);
  SDL_RenderCopyExF(render_context.renderer, render_context.sprite_atlas, &source, &dest, 0.0, nullptr,
                    mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void draw_sprite_sized(int sprite_id, int alpha, float x, float y, float width, float height) {
  SDL_Rect source = source_rect(sprite_id);
  SDL_FRect dest{x - width / 2, y - height / 2, width, height};
  SDL_SetTextureAlphaMod(render_context.sprite_atlas, (Uint8)alpha);
  SDL_SetTextureColorMod(render_context.sprite_atlas, 255, 255, 255);
  SDL_RenderCopyF(render_context.renderer, render_context.sprite_atlas, &source, &dest);
}

void draw_sprite_rotated(int sprite_id, int alpha, float x, float y, float size, float angle) {
  SDL_Rect source = source_rect(sprite_id);
  SDL_FRect dest{x - size / 2, y - size / 2, size, size};
  SDL_SetTextureAlphaMod(render_context.sprite_atlas, (Uint8)alpha);
  // Leaves colour modulation as the last call set it; draw_sprite and draw_sprite_sized set it to
  // 255.
  SDL_RenderCopyExF(render_context.renderer, render_context.sprite_atlas, &source, &dest, angle, nullptr,
                    SDL_FLIP_NONE);
}

void draw_glow(rgba_color colour, float x, float y, float size) {
  static const SDL_Rect glow_disc{640, 1536, 64, 64};
  SDL_FRect dest{x - size / 2, y - size / 2, size, size};
  // Low byte red, as rgba packs it; the disc's own alpha is scaled by the colour's alpha.
  SDL_SetTextureColorMod(render_context.glow_atlas, colour & 255, colour >> 8 & 255, colour >> 16 & 255);
  SDL_SetTextureAlphaMod(render_context.glow_atlas, colour >> 24 & 255);
  SDL_RenderCopyF(render_context.renderer, render_context.glow_atlas, &glow_disc, &dest);
}

void fill_rect(int x, int y, int width, int height, rgba_color colour) {
  SDL_Rect rect{x, y, width, height};
  // An opaque blend writes exactly the colour; without blending the software
  // renderer fills far faster.
  SDL_SetRenderDrawBlendMode(render_context.renderer,
                             colour >> 24 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(render_context.renderer, colour & 255, colour >> 8 & 255, colour >> 16 & 255,
                         colour >> 24 & 255);
  SDL_RenderFillRect(render_context.renderer, &rect);
}

// Side pieces stop short of the top and bottom pieces, so no corner is filled twice and a
// translucent ring stays even.
void fill_ring(int x, int y, int width, int height, int thickness, rgba_color colour) {
  fill_rect(x, y, width, thickness, colour);
  fill_rect(x, y + height - thickness, width, thickness, colour);
  fill_rect(x, y + thickness, thickness, height - 2 * thickness, colour);
  fill_rect(x + width - thickness, y + thickness, thickness, height - 2 * thickness, colour);
}

void draw_band(int y, int height) {
  fill_rect(0, y, 1000, height, rgba(12, 22, 44, 215));
  fill_rect(0, y, 1000, 2, rgba(230, 190, 110, 220));
  fill_rect(0, y + height - 2, 1000, 2, rgba(230, 190, 110, 220));
}

static void draw_picture(SDL_Texture *texture, int centre_x, int y, int height) {
  int w0 = 0, h0 = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w0, &h0);
  if (h0 <= 0) return; // a texture that failed to load has no size to scale by
  // Keeps the aspect ratio: a 960 x 640 texture at height 210 is 315 wide.
  int width = height * w0 / h0;
  SDL_Rect dest{centre_x - width / 2, y, width, height};
  SDL_RenderCopy(render_context.renderer, texture, nullptr, &dest);
}

void draw_title_logo_full(int centre_x, int y, int height) {
  if (!render_context.title_logo_full) return;
  draw_picture(render_context.title_logo_full, centre_x, y, height);
}

void draw_penguin_picture(int centre_x, int y, int height) {
  draw_picture(render_context.penguin_picture, centre_x, y, height);
}

void draw_line(rgba_color colour, float x1, float y1, float x2, float y2, float thickness) {
  float dx = x2 - x1, dy = y2 - y1;
  float length = sqrtf(dx * dx + dy * dy);
  // Floors the length so a zero-length line does not divide by zero; its offsets are then 0 and
  // the quad has no area.
  float l = length > 0.01f ? length : 0.01f;
  // Offsets are perpendicular, half the thickness each side: (0,0) to (10,0) at thickness 4 gives
  // corners at y 2 and -2.
  float ox = -dy / l * thickness * 0.5f, oy = dx / l * thickness * 0.5f;
  SDL_Color c{(Uint8)(colour & 255), (Uint8)(colour >> 8 & 255), (Uint8)(colour >> 16 & 255),
              (Uint8)(colour >> 24 & 255)};
  SDL_Vertex v[4] = {
      {{x1 + ox, y1 + oy}, c, {0, 0}},
      {{x1 - ox, y1 - oy}, c, {0, 0}},
      {{x2 - ox, y2 - oy}, c, {0, 0}},
      {{x2 + ox, y2 + oy}, c, {0, 0}},
  };
  // Two triangles, 0-1-2 and 0-2-3, cover the quad.
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(render_context.renderer, render_context.white_texture, v, 4, indices, 6);
}

void draw_snow(int t, int alpha) {
  SDL_SetRenderDrawBlendMode(render_context.renderer, SDL_BLENDMODE_BLEND);
  float time = (float)t;
  float phase = 0.02f * time;
  uint32_t h = 0;
  for (int i = 0; i < 140; i++) {
    // Fall speed between 0.35 and about 1.06 pixels per tick.
    float v = (float)(h % 100) / 140 + 0.35f;
    // Wraps every 756 pixels and is drawn 10 higher, so flakes enter above the top edge.
    float y = fmodf(v * time + (float)((h >> 4) % 736), 756);
    // Sways 14 pixels either side; adding 1000 keeps fmodf's argument positive.
    float x = fmodf(sinf(i + phase) * 14 + (float)((h >> 12) % 1000) + 1000, 1000);
    float side = (float)((h >> 8) % 3) + 1.5f;
    int flake_alpha = (int)(((h >> 20) % 155) + 100) * alpha / 255;
    SDL_SetRenderDrawColor(render_context.renderer, 255, 255, 255, (Uint8)flake_alpha);
    SDL_FRect rect{x, y - 10, side, side};
    SDL_RenderFillRectF(render_context.renderer, &rect);
    // A fixed step gives each of the 140 flakes its own bits.
    h += 2654435761u;
  }
}

void draw_standard_snow() { draw_snow(game_state.ticks, 200); }

int bauble_sprite(int colour, int timer) {
  // Colour 6 cycles sprites 22 to 24, one per 6 ticks; other colours map to 16 + colour.
  if (colour == 6) return 22 + (timer / 6) % 3;
  return 16 + colour;
}
