// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Textures made from the embedded images, the drawing primitives, the
// playfield view, the three screens and the day-picture cache.  Every
// coordinate is in the 1000 x 736 logical canvas.

#include <SDL.h>
#include <atomic>
#include <cstdint>

// Red in the low byte, then green, blue and alpha in the high byte.
typedef uint32_t rgba_color;

constexpr rgba_color rgba(int red, int green, int blue, int alpha) {
  return (uint32_t)(red & 255) | (uint32_t)(green & 255) << 8 | (uint32_t)(blue & 255) << 16 |
         (uint32_t)(alpha & 255) << 24;
}

// ---- textures ----

struct render_context_record {
  SDL_Renderer *renderer;       // owned by the shell, only stored here
  SDL_Texture *sprite_atlas;    // BLEND
  SDL_Texture *glow_atlas;      // same pixels, ADD; only the glow disc is drawn from it
  SDL_Texture *title_logo_full; // Danish logo with the penguin
  SDL_Texture *penguin_picture; // the penguin alone, beside other languages' logos
  SDL_Texture *small_font_atlas;
  SDL_Texture *large_font_atlas;
  SDL_Texture *white_texture; // 2 x 2 opaque white, for coloured geometry
};
extern render_context_record render_context;

struct sprite_rect {
  int16_t x, y, w, h;
};
constexpr int sprite_count = 36;
extern const sprite_rect sprite_table[sprite_count];

// Decodes PNG or JPEG bytes into a static ABGR8888 texture with BLEND mode;
// null (and a log line) when the bytes do not decode.  The caller owns it.
SDL_Texture *load_embedded_texture(const unsigned char *bytes, int length);
// The game's icon for the window frame and task bar, from the embedded
// icon, so that a build run before installing shows it too.
void set_window_icon(SDL_Window *window);
// Once at start, after the renderer exists.
void create_textures(SDL_Renderer *renderer);
// Blocks for decoded images and textures: large ones are mapped so that
// they can use huge pages.  use_image_memory_for_sdl must come before any
// other SDL call.
void *image_malloc(size_t size);
void *image_calloc(size_t count, size_t size);
void *image_realloc(void *p, size_t size);
void image_free(void *p);
void use_image_memory_for_sdl();
// Starts decoding the start-up images on worker threads so that the decode
// overlaps the shell's own start-up; create_textures waits for them.
void begin_texture_decoding();

// An embedded image decoded on a worker thread while frames go on; only
// its texture is made on the main thread.
struct background_image {
  std::atomic<int> state;     // background_idle, _decoding or _done
  const unsigned char *bytes; // what is being decoded
  int length;
  unsigned char *pixels; // RGBA once done, null when decoding failed
  int width, height;
  const char *failure;
  SDL_Texture *texture; // being filled, a band of rows per call
  int rows_uploaded;
};
// Rows copied into a texture per call: a whole atlas at once would cost a
// frame its time.
constexpr int background_upload_rows = 256;
enum { background_idle = 0, background_decoding = 1, background_done = 2 };

// Starts decoding bytes into image unless it is already decoding or done.
void begin_background_decode(background_image &image, const unsigned char *bytes, int length);
// Once decoded, each call copies the next band of rows into the texture;
// the call that completes it returns it (null, with a log line, when the
// bytes did not decode) and image is idle again.  Before that: null.
// Returns whether image is finished; *texture is then the result.
bool take_background_texture(background_image &image, SDL_Texture **texture);
// Drops a finished decode nobody wants any more; one still running is
// left alone.
void drop_background_image(background_image &image);

// ---- primitives ----

void draw_sprite(int sprite_id, int mirror, int alpha, float x, float y, float size);
void draw_sprite_sized(int sprite_id, int alpha, float x, float y, float width, float height);
void draw_sprite_rotated(int sprite_id, int alpha, float x, float y, float size, float angle);
void draw_glow(rgba_color colour, float x, float y, float size);
void fill_rect(int x, int y, int width, int height, rgba_color colour);
// The border of width x height, thickness pixels wide: what remains visible
// of a fill that an opaque fill inset by thickness covers.
void fill_ring(int x, int y, int width, int height, int thickness, rgba_color colour);
void draw_band(int y, int height);
void draw_title_logo_full(int centre_x, int y, int height);
void draw_penguin_picture(int centre_x, int y, int height);
void draw_line(rgba_color colour, float x1, float y1, float x2, float y2, float thickness);
void draw_snow(int t, int alpha);
void draw_standard_snow();
int bauble_sprite(int colour, int timer);

// SDL_RenderCopy of the whole of source to dest (null: the canvas) with
// colour and alpha modulation, both reset to 255 afterwards.  key names the
// source's content (the picture index), since a texture's address can be
// reused.
void copy_stretched(SDL_Texture *source, int key, const SDL_Rect *dest, Uint8 r, Uint8 g, Uint8 b,
                    Uint8 alpha);

// ---- playfield view and screens ----

void draw_playfield_view();
void draw_particles();
void draw_header();

void draw_title_screen();
void draw_game_screen();
void draw_name_entry_screen();

// ---- day pictures ----

constexpr int day_picture_count = 25;
constexpr int day_picture_width = 960;
constexpr int day_picture_height = 640;
constexpr int thumbnail_width = 60;
constexpr int thumbnail_height = 40;

struct picture_slot {
  int32_t index; // picture held, -1 when empty
  SDL_Texture *picture;
  SDL_Texture *thumbnail;
  int32_t last_use;
};
extern picture_slot picture_cache[3];
extern int32_t use_counter;

// Picture i mod 25 (negative i wraps); valid until a later lookup evicts it.
SDL_Texture *day_picture(int i);
SDL_Texture *day_thumbnail(int i);
// 16 x 16 box filter of a 960 x 640 RGBA picture into 60 x 40 opaque RGBA.
void make_thumbnail(const unsigned char *picture, unsigned char *thumbnail);
