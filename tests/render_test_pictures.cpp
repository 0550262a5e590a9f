// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day-picture cache and its thumbnails.
#include <vector>

#include "render_test_support.h"

// render_surface is called first, then every slot's textures are destroyed and the slot is set to
// index -1 with no textures and last_use 0, so each test starts from empty slots whatever ran
// before.
static void empty_cache() {
  render_surface();
  for (picture_slot &slot : picture_cache) {
    if (slot.picture) SDL_DestroyTexture(slot.picture);
    if (slot.thumbnail) SDL_DestroyTexture(slot.thumbnail);
    slot = picture_slot{-1, nullptr, nullptr, 0};
  }
}

TEST(DayPictures, LeastRecentlyUsedOfThreeSlots) {
  empty_cache();
  day_picture(0);
  SDL_Texture *p1 = day_picture(1);
  day_picture(2);
  // After 0, 1 and 2 fill the three slots, 3 replaces 0, the least recently used, in slot 0.
  day_picture(3);
  EXPECT_EQ(picture_cache[0].index, 3);
  EXPECT_EQ(day_picture(1), p1); // still cached
  EXPECT_EQ(picture_cache[1].index, 1);

  empty_cache();
  SDL_Texture *p0 = day_picture(0);
  day_picture(1);
  day_picture(2);
  // Index 25 returns 0's texture, and -1 below lands on 24, consistent with indices taken modulo
  // 25; the lookup also makes 0 the most recent.
  EXPECT_EQ(day_picture(25), p0); // the same picture, now the most recent
  // Slot 1 holds 1, now the least recently used after 0 was touched.
  day_picture(3);                 // evicts 1
  EXPECT_EQ(picture_cache[1].index, 3);
  day_picture(1); // evicts 2
  EXPECT_EQ(picture_cache[2].index, 1);
  EXPECT_EQ(picture_cache[0].index, 0);

  day_picture(-1); // wraps to the last picture
  // However -1 is reached, exactly one slot may hold picture 24.
  int holders = 0;
  for (picture_slot &slot : picture_cache)
    holders += slot.index == 24;
  EXPECT_EQ(holders, 1);
}

TEST(DayPictures, PictureAndThumbnailShareOneLookupEach) {
  empty_cache();
  // Each lookup advances use_counter by one; the thumbnail and picture of the same index land in
  // the same slot rather than taking two.
  int before = use_counter;
  SDL_Texture *thumbnail = day_thumbnail(7);
  SDL_Texture *picture = day_picture(7);
  EXPECT_EQ(use_counter, before + 2);
  EXPECT_EQ(picture_cache[0].index, 7);
  EXPECT_EQ(picture_cache[0].thumbnail, thumbnail);
  EXPECT_EQ(picture_cache[0].picture, picture);
  EXPECT_EQ(picture_cache[0].last_use, use_counter);
  EXPECT_EQ(picture_cache[1].index, -1);
  int w = 0, h = 0;
  SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
  // Width and height are packed into one number, 960 × 1000 + 640 = 960640, so one check covers
  // both.
  EXPECT_EQ(w * 1000 + h, 960 * 1000 + 640);
  SDL_QueryTexture(thumbnail, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w * 1000 + h, 60 * 1000 + 40);
}

// Each thumbnail pixel comes from one 16 × 16 block of the 960 × 640 picture, the block's sum
// divided by 256 and truncated, with alpha always 255.
TEST(DayPictures, ThumbnailIsATruncatingBoxFilter) {
  std::vector<unsigned char> picture(960 * 640 * 4, 0);
  auto at = [&](int x, int y) { return &picture[(y * 960 + x) * 4]; };
  // Block (0, 0): uniform (10, 20, 30), alpha ignored.
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 16; x++) {
      unsigned char *p = at(x, y);
      p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 7;
    }
  // Block (59, 39): red sums to 256 * 100 + 255, green to 256 * 5 - 1.
  for (int y = 624; y < 640; y++)
    for (int x = 944; x < 960; x++)
      at(x, y)[0] = 100, at(x, y)[1] = 5;
  // Red sums to 255 × 100 + 255 = 25755, and 25755 / 256 is 100.6: truncation gives 100 where
  // rounding would give 101.
  at(944, 624)[0] = 255;
  // Green sums to 255 × 5 + 4 = 1279, and 1279 / 256 is 4.996, truncated to 4.
  at(959, 639)[1] = 4;
  // Block (1, 0) gets a pixel of the next block's column: it must not count.
  at(32, 0)[2] = 255;

  // Filled with 1 so any 0 or 255 read back was written by make_thumbnail.
  std::vector<unsigned char> thumbnail(60 * 40 * 4, 1);
  make_thumbnail(picture.data(), thumbnail.data());
  auto px = [&](int x, int y) { return &thumbnail[(y * 60 + x) * 4]; };
  EXPECT_EQ(px(0, 0)[0], 10);
  EXPECT_EQ(px(0, 0)[1], 20);
  EXPECT_EQ(px(0, 0)[2], 30);
  EXPECT_EQ(px(0, 0)[3], 255);
  EXPECT_EQ(px(59, 39)[0], 100);
  EXPECT_EQ(px(59, 39)[1], 4);
  EXPECT_EQ(px(1, 0)[2], 0);
  // x = 32 falls in block 2 (32 / 16), whose blue sum of 255 divided by 256 truncates to 0.
  EXPECT_EQ(px(2, 0)[2], 0); // 255 / 256
  // An all-zero block still gets alpha 255, since source alpha is ignored.
  EXPECT_EQ(px(30, 20)[3], 255);
}

// The software renderer keeps stretched pictures; the frame must not change.
TEST(StretchedPictures, KeptCopiesMatchDirectStretching) {
  render_surface();
  SDL_Renderer *renderer = render_context.renderer;
  SDL_Surface *surface = render_surface();
  // 1104 × 736 at x = −52 overhangs the 1000-wide canvas by 52 on each side; 1104 / 960 and 736 /
  // 640 are both 1.15, so the picture keeps its shape.
  SDL_Rect title{-52, 0, 1104, 736};
  struct {
    bool thumbnail;
    const SDL_Rect *dest;
    Uint8 r, g, b, alpha;
  } cases[] = {{true, nullptr, 70, 75, 95, 255},
               {false, &title, 255, 255, 255, 255},
               {false, &title, 255, 255, 255, 4},
               {false, &title, 255, 255, 255, 131}};
  for (int door : {0, 9}) {
    for (auto c : cases) {
      empty_cache();
      SDL_Texture *source = c.thumbnail ? day_thumbnail(door) : day_picture(door);
      auto frame = [&](bool kept) {
        SDL_SetRenderDrawColor(renderer, 40, 80, 120, 255);
        SDL_RenderClear(renderer);
        if (kept) {
          copy_stretched(source, door, c.dest, c.r, c.g, c.b, c.alpha);
        } else {
          SDL_SetTextureColorMod(source, c.r, c.g, c.b);
          SDL_SetTextureAlphaMod(source, c.alpha);
          SDL_RenderCopy(renderer, source, nullptr, c.dest);
          // The modulation is undone so later draws of the cached texture are not tinted or faded.
          SDL_SetTextureColorMod(source, 255, 255, 255);
          SDL_SetTextureAlphaMod(source, 255);
        }
        SDL_RenderFlush(renderer);
        return std::vector<unsigned char>((unsigned char *)surface->pixels,
                                          (unsigned char *)surface->pixels + surface->pitch * surface->h);
      };
      std::vector<unsigned char> direct = frame(false);
      EXPECT_TRUE(frame(true) == direct) << "door " << door << " alpha " << (int)c.alpha;
      // The first kept frame may build the stretched copy; this second one must give the same
      // bytes when drawn from it.
      EXPECT_TRUE(frame(true) == direct) << "again, from the kept copy";
    }
  }
}

// Image blocks move between the small (malloc) and large (mapped) kinds as
// they grow and shrink; their bytes must survive every move.
TEST(ImageMemory, BlocksKeepTheirBytesAcrossSizes) {
  // The sizes grow past 3 MiB to 5 MiB, then shrink through 1 MiB to small sizes, so a block
  // crosses between sizes in both directions.
  const size_t sizes[] = {100, 3u << 20, 5u << 20, 1u << 20, 200, 4096};
  unsigned char *p = static_cast<unsigned char *>(image_malloc(16));
  ASSERT_NE(p, nullptr);
  for (size_t i = 0; i < 16; i++)
    p[i] = static_cast<unsigned char>(i * 7 + 1);
  size_t kept = 16;
  for (size_t size : sizes) {
    p = static_cast<unsigned char *>(image_realloc(p, size));
    ASSERT_NE(p, nullptr) << size;
    // Every block, small or large, must be 16-byte aligned.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    for (size_t i = 0; i < 16; i++)
      ASSERT_EQ(p[i], static_cast<unsigned char>(i * 7 + 1)) << "after growing or shrinking to " << size;
    // Writing the last byte checks the block really has the size asked for.
    p[size - 1] = 0xAB; // the whole block is writable
    kept = size;
  }
  EXPECT_EQ(p[kept - 1], 0xAB);
  image_free(p);
  // Freeing null must be accepted.
  image_free(nullptr);

  for (size_t size : {size_t(64), size_t(3u << 20)}) {
    // size / 8 elements of 8 bytes each: 64 bytes and 3 MiB, one small block and one large, both
    // checked to read back all zeros.
    unsigned char *z = static_cast<unsigned char *>(image_calloc(size / 8, 8));
    ASSERT_NE(z, nullptr);
    size_t nonzero = 0;
    for (size_t i = 0; i < size; i++)
      nonzero += z[i] != 0;
    EXPECT_EQ(nonzero, 0u) << size;
    image_free(z);
  }
}
