// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Textures made from the embedded images, and the sprite table.
#define STB_IMAGE_IMPLEMENTATION
// stb_image allocates and frees through the image_* functions, so decode_rgba can grow stb's own
// buffer with image_realloc and still release it with stbi_image_free.
#define STBI_MALLOC image_malloc
#define STBI_REALLOC image_realloc
#define STBI_FREE image_free
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// Declares the image_* allocators stb_image is told to use.
#include "render.h"

#include <stb/stb_image.h>

#include <atomic>
#include <cstdlib>

#include "assets.h"
#include "threads.h"

// Shared by every texture maker here; create_textures sets its renderer first, and
// texture_from_pixels and empty_texture create their textures on that renderer.
render_context_record render_context;

// Sub-rectangles of the sprite atlas in its pixels, read as position then size, in sprite-number
// order.
const sprite_rect sprite_table[sprite_count] = {
    {0, 0, 384, 384},       {384, 0, 384, 384},     {768, 0, 384, 384},     {1152, 0, 384, 384},
    {1536, 0, 384, 384},    {0, 384, 384, 384},     {384, 384, 384, 384},   {768, 384, 384, 384},
    {1152, 384, 384, 384},  {1536, 384, 384, 384},  {0, 768, 384, 384},     {384, 768, 384, 384},
    {768, 768, 384, 384},   {1152, 768, 384, 384},  {1536, 768, 384, 384},  {0, 1152, 384, 384},
    {384, 1152, 128, 128},  {512, 1152, 128, 128},  {640, 1152, 128, 128},  {768, 1152, 128, 128},
    {896, 1152, 128, 128},  {1024, 1152, 128, 128}, {1152, 1152, 128, 128}, {1280, 1152, 128, 128},
    {1408, 1152, 128, 128}, {1536, 1152, 128, 128}, {1664, 1152, 128, 128}, {1792, 1152, 128, 128},
    {1920, 1152, 128, 128}, {0, 1536, 128, 128},    {128, 1536, 128, 128},  {256, 1536, 128, 128},
    {384, 1536, 128, 128},  {512, 1536, 128, 128},  {640, 1536, 64, 64},    {704, 1536, 128, 128},
};

// Takes the 4-byte-per-pixel rows decode_rgba produces, width * 4 bytes apart, and turns on alpha
// blending for the result.
static SDL_Texture *texture_from_pixels(const unsigned char *pixels, int width, int height) {
  SDL_Texture *texture = SDL_CreateTexture(render_context.renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

namespace {
// Either pixels is set, or pixels is null and failure holds stb_image's reason or "outofmem".
struct decoded_image {
  unsigned char *pixels; // 8-bit RGBA, null when decoding failed
  int width, height;
  const char *failure;
};
} // namespace

// What stb_image gives when asked for 4 channels, without its general
// per-pixel conversion: grey, grey + alpha and RGB images are widened here
// in place, from the last pixel backwards.
static decoded_image decode_rgba(const unsigned char *bytes, int length) {
  decoded_image image{nullptr, 0, 0, nullptr};
  int channels = 0;
  // Asking for 0 channels returns the file's own channel count, so stb skips its conversion and
  // the loop below does the widening instead.
  unsigned char *pixels = stbi_load_from_memory(bytes, length, &image.width, &image.height, &channels, 0);
  if (!pixels) {
    image.failure = stbi_failure_reason();
    return image;
  }
  if (channels != 4) {
    size_t count = (size_t)image.width * image.height;
    // The buffer grows to 4 bytes per pixel; if that fails the old buffer is still ours and is
    // freed.
    unsigned char *wide = (unsigned char *)image_realloc(pixels, count * 4);
    if (!wide) {
      stbi_image_free(pixels);
      image.failure = "outofmem";
      return image;
    }
    pixels = wide;
    // Backwards, because pixel i's destination starts at i * 4, at or after its source at i *
    // channels, so no pixel not yet read is overwritten; with 3 channels, pixel 1 reads bytes 3 to
    // 5 and writes 4 to 7, and pixel 0 is read afterwards.
    for (size_t i = count; i-- > 0;) {
      const unsigned char *src = pixels + i * channels;
      // Grey is copied to all three colours; a grey + alpha pixel (200, 128) becomes (200, 200,
      // 200, 128).
      unsigned char r = src[0], g = src[0], b = src[0], a = 255;
      if (channels == 2) a = src[1];
      if (channels == 3) g = src[1], b = src[2];
      unsigned char *dst = pixels + i * 4;
      dst[0] = r, dst[1] = g, dst[2] = b, dst[3] = a;
    }
  }
  image.pixels = pixels;
  return image;
}

// Consumes the pixels: they are freed and the field is cleared once the texture holds them; on
// failure it logs the reason and returns null.
static SDL_Texture *texture_from_image(decoded_image &image) {
  if (!image.pixels) {
    SDL_Log("Kunne ikke læse indlejret billede: %s", image.failure);
    return nullptr;
  }
  SDL_Texture *texture = texture_from_pixels(image.pixels, image.width, image.height);
  stbi_image_free(image.pixels);
  image.pixels = nullptr;
  return texture;
}

SDL_Texture *load_embedded_texture(const unsigned char *bytes, int length) {
  decoded_image image = decode_rgba(bytes, length);
  return texture_from_image(image);
}

void set_window_icon(SDL_Window *window) {
  int length = 0;
  const unsigned char *bytes = asset_bytes("icons/snovari-64.png", &length);
  if (!bytes) return;
  decoded_image image = decode_rgba(bytes, length);
  if (!image.pixels) return;
  // The surface wraps the pixels without copying, so they are freed only after the surface is.
  SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels, image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (icon) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(image.pixels);
}

// Runs as a task; state is stored last so that once the main thread sees background_done, the
// pixels, size and failure are already in place.
static void decode_background_image(void *arg) {
  background_image &image = *static_cast<background_image *>(arg);
  decoded_image decoded = decode_rgba(image.bytes, image.length);
  image.pixels = decoded.pixels;
  image.width = decoded.width;
  image.height = decoded.height;
  image.failure = decoded.failure;
  image.state = background_done;
}

void begin_background_decode(background_image &image, const unsigned char *bytes, int length) {
  // Only an idle record starts a decode; bytes must stay valid until the task has finished.
  if (image.state.load() != background_idle) return;
  image.state = background_decoding;
  image.bytes = bytes;
  image.length = length;
  start_task(decode_background_image, &image);
}

static SDL_Texture *empty_texture(int width, int height);

// Returning to idle lets begin_background_decode start the next picture with this record.
static void release_background_pixels(background_image &image) {
  stbi_image_free(image.pixels);
  image.pixels = nullptr;
  image.state = background_idle;
}

// Meant to be called repeatedly: each call uploads at most background_upload_rows rows and returns
// true only when the texture is complete or the decode failed; with a limit of 256, a 736-row
// picture takes bands of 256, 256 and 224 over three calls.
bool take_background_texture(background_image &image, SDL_Texture **texture) {
  if (image.state.load() != background_done) return false;
  // A failed decode is logged, yields a null texture, and still counts as taken.
  if (!image.pixels) {
    decoded_image failed{nullptr, 0, 0, image.failure};
    *texture = texture_from_image(failed);
    image.state = background_idle;
    return true;
  }
  if (!image.texture) {
    image.texture = empty_texture(image.width, image.height);
    image.rows_uploaded = 0;
  }
  int rows = image.height - image.rows_uploaded;
  if (rows > background_upload_rows) rows = background_upload_rows;
  SDL_Rect band = {0, image.rows_uploaded, image.width, rows};
  SDL_UpdateTexture(image.texture, &band, image.pixels + (size_t)image.rows_uploaded * image.width * 4,
                    image.width * 4);
  image.rows_uploaded += rows;
  // The state stays background_done, so the next call carries on from rows_uploaded.
  if (image.rows_uploaded < image.height) return false;
  *texture = image.texture;
  // Ownership goes to the caller; clearing the field keeps drop_background_image from destroying
  // it.
  image.texture = nullptr;
  release_background_pixels(image);
  return true;
}

void drop_background_image(background_image &image) {
  // While the task is still decoding it owns the record, so nothing is released then; a texture
  // that is only partly uploaded is destroyed.
  if (image.state.load() != background_done) return;
  if (image.texture) SDL_DestroyTexture(image.texture);
  image.texture = nullptr;
  release_background_pixels(image);
}

// Made without contents; SDL_UpdateTexture fills it later.
static SDL_Texture *empty_texture(int width, int height) {
  SDL_Texture *texture = SDL_CreateTexture(render_context.renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

namespace {
// One start-up image: decoded on a worker thread (where there are threads)
// while the main thread makes its textures from the size in the file's
// header; filled when it is done.
struct start_image {
  const char *name;
  // Both entries receive the same pixels; null marks an unused entry.
  SDL_Texture **fields[2]; // the atlas fills two
  decoded_image image;
  // Set by the worker after image; the main thread reads image only once this is true.
  std::atomic<bool> done;
  // Main-thread mark that this image's textures have been filled.
  bool uploaded;
};
} // namespace

// Same order as the rows of fields in create_textures.
static const char *const start_image_names[5] = {"sprites.png", "title_logo.png", "penguin.png",
                                                 "fonts/small.png", "fonts/large.png"};
static start_image start_images[5];
// Keeps a second call from starting the decodes again; create_textures clears it when it is done.
static bool start_decoding_begun;

static void decode_start_image(void *arg) {
  start_image &s = *static_cast<start_image *>(arg);
  int length = 0;
  const unsigned char *bytes = asset_bytes(s.name, &length);
  s.image = decode_rgba(bytes, length);
  s.done = true;
}

void begin_texture_decoding() {
  // Safe to call early and again: create_textures calls it too, and then it returns here.
  if (start_decoding_begun) return;
  start_decoding_begun = true;
  for (int i = 0; i < 5; i++) {
    start_image &s = start_images[i];
    s.name = start_image_names[i];
    s.done = false;
    s.uploaded = false;
    start_task(decode_start_image, &s);
  }
}

void create_textures(SDL_Renderer *renderer) {
  render_context.renderer = renderer;
  // The hint applies to textures created afterwards, so every texture below scales linearly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

  // Start-up time goes to decoding and to fresh memory for the textures, so
  // the two overlap: each image decodes on its own thread (begun as early as
  // the shell knows pictures are wanted) while the textures are made here, on
  // the main thread, and each is filled as soon as its image is ready.  Both
  // atlas textures come from the same decoded pixels.
  begin_texture_decoding();
  SDL_Texture **fields[5][2] = {{&render_context.sprite_atlas, &render_context.glow_atlas},
                                {&render_context.title_logo_full, nullptr},
                                {&render_context.penguin_picture, nullptr},
                                {&render_context.small_font_atlas, nullptr},
                                {&render_context.large_font_atlas, nullptr}};
  for (int i = 0; i < 5; i++) {
    start_image &s = start_images[i];
    s.fields[0] = fields[i][0], s.fields[1] = fields[i][1];
    int length = 0, width = 0, height = 0, channels = 0;
    const unsigned char *bytes = asset_bytes(s.name, &length);
    // Only the header is read, for the size; if it cannot be read, no texture is made here, and
    // the upload below creates one from the decoded size.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) continue;
    for (SDL_Texture **field : s.fields)
      if (field) *field = empty_texture(width, height);
  }
  // Polls until all five images are uploaded, in whatever order they finish, sleeping 1 ms after
  // any pass that found none newly ready.
  for (int left = 5; left > 0;) {
    bool filled = false;
    for (start_image &s : start_images) {
      if (s.uploaded || !s.done) continue;
      s.uploaded = true;
      filled = true;
      left--;
      for (SDL_Texture **field : s.fields) {
        if (!field) continue;
        int w = 0, h = 0;
        if (*field) SDL_QueryTexture(*field, nullptr, nullptr, &w, &h);
        // A texture whose size does not match the decoded one is remade at the decoded size; after
        // a failed decode the field becomes null.
        if (!s.image.pixels || w != s.image.width || h != s.image.height) {
          if (*field) SDL_DestroyTexture(*field);
          *field = s.image.pixels ? empty_texture(s.image.width, s.image.height) : nullptr;
        }
        if (*field) SDL_UpdateTexture(*field, nullptr, s.image.pixels, s.image.width * 4);
      }
    }
    if (!filled) SDL_Delay(1);
  }
  // The next call (tests and benchmarks make textures again) decodes afresh.
  start_decoding_begun = false;
  // Logged in a fixed order, whichever image finished first.
  for (start_image &s : start_images) {
    if (!s.image.pixels) SDL_Log("Kunne ikke læse indlejret billede: %s", s.image.failure);
    stbi_image_free(s.image.pixels);
    s.image.pixels = nullptr;
  }
  // The glow atlas adds light; the sprite atlas keeps the alpha blending it was made with.
  if (render_context.glow_atlas) SDL_SetTextureBlendMode(render_context.glow_atlas, SDL_BLENDMODE_ADD);

  // Opaque white, 2 × 2 pixels of 4 bytes.
  static const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255};
  render_context.white_texture = texture_from_pixels(white, 2, 2);
}
