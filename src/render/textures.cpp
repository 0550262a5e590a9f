// Textures made from the embedded images, and the sprite table.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include "assets.h"
#include "render.h"

render_context_record render_context;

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

static SDL_Texture *texture_from_pixels(const unsigned char *pixels, int width, int height) {
  SDL_Texture *texture = SDL_CreateTexture(render_context.renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

static unsigned char *decode_image(const unsigned char *bytes, int length, int *width, int *height) {
  int channels = 0;
  unsigned char *pixels = stbi_load_from_memory(bytes, length, width, height, &channels, 4);
  if (!pixels) SDL_Log("Kunne ikke læse indlejret billede: %s", stbi_failure_reason());
  return pixels;
}

SDL_Texture *load_embedded_texture(const unsigned char *bytes, int length) {
  int width = 0, height = 0;
  unsigned char *pixels = decode_image(bytes, length, &width, &height);
  if (!pixels) return nullptr;
  SDL_Texture *texture = texture_from_pixels(pixels, width, height);
  stbi_image_free(pixels);
  return texture;
}

static SDL_Texture *load_asset(const char *name) {
  int length = 0;
  const unsigned char *bytes = asset_bytes(name, &length);
  return load_embedded_texture(bytes, length);
}

void create_textures(SDL_Renderer *renderer) {
  render_context.renderer = renderer;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

  // The atlas is the largest image by far: decode it once and upload the same
  // pixels to both of its textures.
  int length = 0, width = 0, height = 0;
  const unsigned char *bytes = asset_bytes("sprites.png", &length);
  unsigned char *atlas = decode_image(bytes, length, &width, &height);
  if (atlas) {
    render_context.sprite_atlas = texture_from_pixels(atlas, width, height);
    render_context.glow_atlas = texture_from_pixels(atlas, width, height);
    SDL_SetTextureBlendMode(render_context.glow_atlas, SDL_BLENDMODE_ADD);
    stbi_image_free(atlas);
  }

  render_context.title_logo_full = load_asset("title_logo.png");
  render_context.penguin_picture = load_asset("penguin.png");
  render_context.small_font_atlas = load_asset("fonts/small.png");
  render_context.large_font_atlas = load_asset("fonts/large.png");

  static const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                          255, 255, 255, 255, 255, 255, 255, 255};
  render_context.white_texture = texture_from_pixels(white, 2, 2);
}
