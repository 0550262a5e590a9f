// The day-picture cache and its thumbnails.
#include <vector>

#include "render_test_support.h"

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
  day_picture(3);
  EXPECT_EQ(picture_cache[0].index, 3);
  EXPECT_EQ(day_picture(1), p1); // still cached
  EXPECT_EQ(picture_cache[1].index, 1);

  empty_cache();
  SDL_Texture *p0 = day_picture(0);
  day_picture(1);
  day_picture(2);
  EXPECT_EQ(day_picture(25), p0); // the same picture, now the most recent
  day_picture(3);                 // evicts 1
  EXPECT_EQ(picture_cache[1].index, 3);
  day_picture(1); // evicts 2
  EXPECT_EQ(picture_cache[2].index, 1);
  EXPECT_EQ(picture_cache[0].index, 0);

  day_picture(-1); // wraps to the last picture
  int holders = 0;
  for (picture_slot &slot : picture_cache)
    holders += slot.index == 24;
  EXPECT_EQ(holders, 1);
}

TEST(DayPictures, PictureAndThumbnailShareOneLookupEach) {
  empty_cache();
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
  EXPECT_EQ(w * 1000 + h, 960 * 1000 + 640);
  SDL_QueryTexture(thumbnail, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w * 1000 + h, 60 * 1000 + 40);
}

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
  at(944, 624)[0] = 255;
  at(959, 639)[1] = 4;
  // Block (1, 0) gets a pixel of the next block's column: it must not count.
  at(32, 0)[2] = 255;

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
  EXPECT_EQ(px(2, 0)[2], 0); // 255 / 256
  EXPECT_EQ(px(30, 20)[3], 255);
}
