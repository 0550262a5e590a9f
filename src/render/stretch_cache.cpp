// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stretched copies of the day pictures and thumbnails.  On the software
// renderer a linear stretch over the whole canvas costs several milliseconds
// a frame, so there the stretched pixels are kept in canvas-sized textures
// and copied 1:1; the result is the same, pixel for pixel.  Accelerated
// renderers (and a software one drawing to a window) stretch directly.
#include "render.h"

namespace {
struct stretched_picture {
  SDL_Renderer *renderer;
  SDL_Texture *source;
  int key;
  SDL_Rect dest;
  Uint8 r, g, b;
  SDL_Texture *pixels; // canvas-sized target texture
  int last_use;
};
stretched_picture stretched[3];
int stretch_uses = 0;
} // namespace

static bool unscaled_software(SDL_Renderer *renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
  if (!(info.flags & SDL_RENDERER_TARGETTEXTURE) || SDL_GetRenderTarget(renderer)) return false;
  int w = 0, h = 0, logical_w = 0, logical_h = 0;
  float sx = 0, sy = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer, &logical_w, &logical_h);
  return w == 1000 && h == 736 && sx == 1 && sy == 1 && logical_w == 0 && logical_h == 0;
}

static bool same_rect(const SDL_Rect &a, const SDL_Rect &b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

static stretched_picture &find_stretched(SDL_Renderer *renderer, SDL_Texture *source, int key,
                                         const SDL_Rect &dest, Uint8 r, Uint8 g, Uint8 b) {
  stretch_uses += 1;
  for (stretched_picture &s : stretched)
    if (s.pixels && s.renderer == renderer && s.source == source && s.key == key && same_rect(s.dest, dest) &&
        s.r == r && s.g == g && s.b == b) {
      s.last_use = stretch_uses;
      return s;
    }
  stretched_picture *slot = &stretched[0];
  for (stretched_picture &s : stretched)
    if (s.last_use < slot->last_use) slot = &s;
  if (slot->pixels && slot->renderer != renderer) slot->pixels = nullptr; // belongs to an older renderer
  if (!slot->pixels)
    slot->pixels = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1000, 736);
  *slot = stretched_picture{renderer, source, key, dest, r, g, b, slot->pixels, stretch_uses};

  Uint8 dr, dg, db, da;
  SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
  SDL_SetRenderTarget(renderer, slot->pixels);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_RenderCopy(renderer, source, nullptr, &dest);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
  return *slot;
}

void copy_stretched(SDL_Texture *source, int key, const SDL_Rect *dest, Uint8 r, Uint8 g, Uint8 b,
                    Uint8 alpha) {
  SDL_Renderer *renderer = render_context.renderer;
  if (!source) return;
  if (!unscaled_software(renderer)) {
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, alpha);
    SDL_RenderCopy(renderer, source, nullptr, dest);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    return;
  }
  SDL_Rect canvas{0, 0, 1000, 736};
  stretched_picture &s = find_stretched(renderer, source, key, dest ? *dest : canvas, r, g, b);
  // The stretched pictures are opaque: at full alpha a plain copy is the same
  // as blending.
  SDL_SetTextureBlendMode(s.pixels, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(s.pixels, alpha);
  SDL_Rect visible;
  if (SDL_IntersectRect(&s.dest, &canvas, &visible)) SDL_RenderCopy(renderer, s.pixels, &visible, &visible);
}
