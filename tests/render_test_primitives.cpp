// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Textures and drawing primitives, probed on the software renderer.
#include <cstring>
#include <string>

#include "render_test_support.h"

// Drops the alpha byte so a flat fixture colour can be compared with a probed pixel.
static probe rgb(SDL_Color c) { return probe{c.r, c.g, c.b}; }
// The colour reset_render_fixture clears the surface to, so a probe that reads it means nothing
// was drawn there.
static const probe black{0, 0, 0};

// Every rectangle must fit the 2048 x 1664 atlas that make_fixture_atlas builds and share no pixel
// with another; the fixture paints each rectangle its own flat colour, so an overlap would let a
// later sprite repaint an earlier one's pixels.
TEST(SpriteTable, RectanglesLieInsideTheAtlasAndNeverOverlap) {
  for (int a = 0; a < sprite_count; a++) {
    const sprite_rect &s = sprite_table[a];
    EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.x + s.w <= 2048 && s.y + s.h <= 1664) << a;
    for (int b = a + 1; b < sprite_count; b++) {
      const sprite_rect &t = sprite_table[b];
      // Two rectangles are apart when one ends at or before the other starts on either axis; edges
      // that only touch, s.x + s.w == t.x, count as apart because the end is exclusive.
      bool apart = s.x + s.w <= t.x || t.x + t.w <= s.x || s.y + s.h <= t.y || t.y + t.h <= s.y;
      EXPECT_TRUE(apart) << a << " overlaps " << b;
    }
  }
  // Sprite 34 is the one the fixture paints white and the glow test draws; these pin it at (640,
  // 1536), 64 wide.
  EXPECT_EQ(sprite_table[34].w, 64);
  EXPECT_EQ(sprite_table[34].x, 640);
  EXPECT_EQ(sprite_table[34].y, 1536);
}

// Collects every message routed through capture_log, run together with no separator; cleared
// before each use.
static std::string logged;
// Fits SDL's log output signature and keeps only the message text, ignoring the user data,
// category and priority.
static void capture_log(void *, int, SDL_LogPriority, const char *message) { logged += message; }

TEST(Textures, CorruptImageLogsItsReasonAndGivesNoTexture) {
  render_surface();
  SDL_LogOutputFunction old_fn;
  void *old_data;
  // The previous handler is saved so it can be put back once the load has run, leaving later tests
  // logging as before.
  SDL_LogGetOutputFunction(&old_fn, &old_data);
  SDL_LogSetOutputFunction(capture_log, nullptr);
  logged.clear();
  static const unsigned char junk[] = "\x89PNG not really";
  // sizeof junk - 1 leaves out the literal's terminating NUL, so the loader gets exactly the
  // visible bytes.
  EXPECT_EQ(load_embedded_texture(junk, sizeof junk - 1), nullptr);
  SDL_LogSetOutputFunction(old_fn, old_data);
  // rfind(prefix, 0) == 0 is a starts-with check; the next line also requires text after the
  // prefix, so a reason must follow it.
  EXPECT_EQ(logged.rfind("Kunne ikke læse indlejret billede: ", 0), 0u) << logged;
  EXPECT_GT(logged.size(), strlen("Kunne ikke læse indlejret billede: "));
}

// A grey PNG whose transparency comes from a tRNS chunk, not an alpha
// channel, must still come out with its transparent pixels.
TEST(Textures, GreyImageWithTransparencyChunkKeepsItsAlpha) {
  reset_render_fixture();
  static const unsigned char grey_trns[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0xd1, 0x49, 0x20, 0x56, 0x00,
      0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x00, 0x76, 0x93, 0xcd, 0x38, 0x00, 0x00, 0x00, 0x0b,
      0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0xf8, 0x0f, 0x00, 0x01, 0x02, 0x01, 0x00, 0x42, 0xbe,
      0xbc, 0x68, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  SDL_Texture *t = load_embedded_texture(grey_trns, sizeof grey_trns); // pixels: black transparent, white
  ASSERT_NE(t, nullptr);
  // Clearing to opaque red lets the transparent pixel show red through it; if the image lost its
  // transparency, x 20 would show the black pixel instead.
  SDL_SetRenderDrawColor(render_context.renderer, 200, 0, 0, 255);
  SDL_RenderClear(render_context.renderer);
  // Stretching the two pixels over 200 columns gives each one 100, so x 20 falls in the first
  // pixel and x 180 in the second.
  SDL_Rect to = {0, 0, 200, 100};
  SDL_RenderCopy(render_context.renderer, t, nullptr, &to);
  EXPECT_COLOUR(pixel_at(20, 50), (probe{200, 0, 0}));
  EXPECT_COLOUR(pixel_at(180, 50), (probe{255, 255, 255}));
  SDL_DestroyTexture(t);
}

TEST(Textures, WhiteTextureLetsTheVertexColourDecide) {
  reset_render_fixture();
  int w = 0, h = 0;
  Uint32 format = 0;
  // The white texture must be ABGR8888 and 2 wide; the line's colour comes through unchanged only
  // because it is multiplied by white.
  SDL_QueryTexture(render_context.white_texture, &format, nullptr, &w, &h);
  EXPECT_EQ(format, (Uint32)SDL_PIXELFORMAT_ABGR8888);
  EXPECT_EQ(w, 2);
  draw_line(rgba(10, 200, 30, 255), 100, 100, 200, 100, 10);
  EXPECT_COLOUR(pixel_at(150, 100), (probe{10, 200, 30}));
  // Ten rows below the line's centre must stay black, so the stroke does not spread that far.
  EXPECT_COLOUR(pixel_at(150, 110), black);
}

TEST(Primitives, GlowAddsLightWhileTheSameRectFromTheSpriteAtlasBlends) {
  reset_render_fixture();
  // Opaque grey 100 makes the glow's addition visible: red 100 + 255 clamps to 255, while green
  // and blue gain 0 and stay 100.
  fill_rect(0, 0, 400, 200, rgba(100, 100, 100, 255));
  draw_glow(rgba(255, 0, 0, 255), 100, 100, 64); // disc is flat white in the fixture
  EXPECT_COLOUR(pixel_at(100, 100), (probe{255, 100, 100}));
  // Drawn from the blended atlas at full alpha, the same white rectangle replaces the grey with
  // (255, 255, 255) instead of adding to it.
  draw_sprite(34, 0, 255, 300, 100, 64);
  EXPECT_COLOUR(pixel_at(300, 100), (probe{255, 255, 255}));
  // With alpha 0 the added light scales to nothing, so the grey stays (100, 100, 100).
  draw_glow(rgba(200, 200, 200, 0), 200, 100, 64); // alpha scales the light
  EXPECT_COLOUR(pixel_at(200, 100), (probe{100, 100, 100}));
}

TEST(Primitives, MirroredSpriteIsFlippedInTheSameRectangle) {
  reset_render_fixture();
  // Sprite 0's fixture has a differently coloured right half, so a mirrored copy is told apart by
  // which half shows on which side of its centre.
  draw_sprite(0, 0, 255, 200, 200, 200);
  draw_sprite(0, 1, 255, 600, 200, 200);
  EXPECT_COLOUR(pixel_at(150, 200), rgb(fixture_colour(0)));
  EXPECT_COLOUR(pixel_at(250, 200), rgb(fixture_right_half()));
  EXPECT_COLOUR(pixel_at(550, 200), rgb(fixture_right_half()));
  EXPECT_COLOUR(pixel_at(650, 200), rgb(fixture_colour(0)));
  // Size 200 centred on 200 spans x 100 to 300, so two pixels either side of the edge land outside
  // and inside it.
  EXPECT_COLOUR(pixel_at(98, 200), black); // centred: spans 100 ... 300
  EXPECT_COLOUR(pixel_at(102, 200), rgb(fixture_colour(0)));
}

TEST(Primitives, RotatedByZeroMatchesPlainSpriteAndAlphaApplies) {
  reset_render_fixture();
  draw_sprite(17, 0, 255, 200, 200, 100);
  draw_sprite_rotated(17, 255, 500, 200, 100, 0);
  // At rotation 0 the rotated path must give the same pixels as the plain one at the centre and at
  // 45 to either side.
  for (int dx : {-45, 0, 45})
    EXPECT_COLOUR(pixel_at(500 + dx, 200), pixel_at(200 + dx, 200));
  draw_sprite_rotated(17, 128, 800, 200, 100, 0);
  SDL_Color c = fixture_colour(17);
  // Alpha 128 over black scales each channel: fixture_colour(17) is (125, 132, 111), and (125 *
  // 128) / 255 = 62, giving about (62, 66, 55).
  EXPECT_COLOUR(pixel_at(800, 200), blend_over(black, c.r, c.g, c.b, 128));
  // A sprite drawn at low alpha leaves the next full-alpha sprite unaffected.
  draw_sprite(17, 0, 255, 800, 400, 100);
  EXPECT_COLOUR(pixel_at(800, 400), rgb(c));
}

TEST(Primitives, SizedSpriteUsesItsOwnWidthAndHeight) {
  reset_render_fixture();
  // Width 40 and height 200 centred on (500, 300): y 210 lies inside the tall sprite, while x 525
  // is 25 right of centre, covered only if the width were larger than 50.
  draw_sprite_sized(25, 255, 500, 300, 40, 200);
  EXPECT_COLOUR(pixel_at(500, 210), rgb(fixture_colour(25)));
  EXPECT_COLOUR(pixel_at(525, 300), black);
}

TEST(Primitives, ZeroLengthLineDrawsNothing) {
  reset_render_fixture();
  // A zero-length line of width 20 must draw nothing, checked at the point and at 5 pixels along
  // the diagonal in both directions.
  draw_line(rgba(255, 255, 255, 255), 300, 300, 300, 300, 20);
  for (int d : {-5, 0, 5})
    EXPECT_COLOUR(pixel_at(300 + d, 300 + d), black);
}

TEST(Primitives, BandHasRulesAtTopAndBottom) {
  reset_render_fixture();
  draw_band(100, 50);
  // A rule is the rule colour blended over the band, which is itself blended over black; rows 100,
  // 101 and 148 show a rule, row 125 only the band, and row 150 is outside.
  probe rule = blend_over(blend_over(black, 12, 22, 44, 215), 230, 190, 110, 220);
  EXPECT_COLOUR(pixel_at(500, 100), rule);
  EXPECT_COLOUR(pixel_at(500, 101), rule);
  EXPECT_COLOUR(pixel_at(500, 125), blend_over(black, 12, 22, 44, 215));
  EXPECT_COLOUR(pixel_at(500, 148), rule);
  EXPECT_COLOUR(pixel_at(500, 150), black);
}

// Counts pixels whose red, green and blue are not all zero; the mask 0xffffff drops the alpha byte
// of the ARGB8888 surface.
static int lit_pixels() {
  SDL_Surface *s = render_surface();
  // Called only to flush the renderer, so queued draws reach the surface before it is scanned.
  pixel_at(0, 0); // flushes
  int n = 0;
  for (int y = 0; y < s->h; y++)
    for (int x = 0; x < s->w; x++)
      n += (((Uint32 *)((Uint8 *)s->pixels + y * s->pitch))[x] & 0xffffff) != 0;
  return n;
}

TEST(Primitives, SnowIsAPureFunctionOfTheClock) {
  reset_render_fixture();
  // The same clock value must give byte-identical frames, the next value a different frame, and a
  // second argument of 0 no lit pixel.
  draw_snow(1234, 200);
  SDL_Surface *s = render_surface();
  // render_surface keeps one surface for every test, so s stays valid across the resets that
  // follow; pitch * h copies every byte, padding included.
  std::string first((const char *)s->pixels, s->pitch * s->h);
  int flakes = lit_pixels();
  EXPECT_GT(flakes, 140);
  reset_render_fixture();
  draw_snow(1234, 200);
  EXPECT_EQ(std::string((const char *)s->pixels, s->pitch * s->h), first);
  reset_render_fixture();
  draw_snow(1235, 200);
  EXPECT_NE(std::string((const char *)s->pixels, s->pitch * s->h), first);
  reset_render_fixture();
  draw_snow(1234, 0);
  EXPECT_EQ(lit_pixels(), 0);
}

TEST(Primitives, BaubleSpriteAnimatesOnlyTheStar) {
  struct {
    int colour, timer, sprite;
  } cases[] = {{0, 0, 16}, {5, 99, 21}, {6, 0, 22}, {6, 5, 22}, {6, 6, 23}, {6, 12, 24}, {6, 18, 22}};
  for (auto c : cases)
    EXPECT_EQ(bauble_sprite(c.colour, c.timer), c.sprite) << c.colour << " " << c.timer;
}

TEST(Primitives, TitlePicturesAbsentDrawNothing) {
  reset_render_fixture();
  SDL_Texture *logo = render_context.title_logo_full, *penguin = render_context.penguin_picture;
  // The pictures are set aside and put back before the check, so later tests still have them.
  render_context.title_logo_full = render_context.penguin_picture = nullptr;
  draw_title_logo_full(500, 12, 210);
  draw_penguin_picture(500, 12, 160);
  render_context.title_logo_full = logo, render_context.penguin_picture = penguin;
  EXPECT_EQ(lit_pixels(), 0);
}

// Opaque fills take a faster path than a blended fill, and a frame draws only
// the ring of a fill that an opaque fill then covers; the pixels must be the
// same as drawing both fills whole with blending.
TEST(Primitives, FastOpaqueFillsAndRingsMatchBlendedFills) {
  SDL_Surface *s = render_surface();
  SDL_Renderer *renderer = render_context.renderer;
  // Draws one fill with plain SDL blending as the reference; the unpacking takes red from the low
  // byte and alpha from the top byte.
  auto blended_fill = [&](SDL_Rect r, rgba_color c) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c & 255, c >> 8 & 255, c >> 16 & 255, c >> 24);
    SDL_RenderFillRect(renderer, &r);
  };
  auto frame = [&](bool fast) {
    reset_render_fixture();
    draw_sprite(0, 0, 255, 300, 300, 384); // a background with texture
    // The middle colour, at alpha 170, is translucent, so a ring that overlapped its cover, or a
    // fill drawn whole underneath it, would change the result.
    for (rgba_color c : {rgba(220, 180, 100, 255), rgba(6, 8, 20, 170), rgba(1, 2, 3, 255)}) {
      rgba_color cover = rgba(70, 30, 30, 255);
      if (fast) {
        // A ring 3 thick at (100, 120, 500, 400) leaves exactly the inner rectangle (103, 123,
        // 494, 394) that the opaque cover then fills: 100 + 3 = 103 and 500 - 2 * 3 = 494.
        fill_ring(100, 120, 500, 400, 3, c);
        fill_rect(103, 123, 494, 394, cover);
      } else {
        blended_fill(SDL_Rect{100, 120, 500, 400}, c);
        blended_fill(SDL_Rect{103, 123, 494, 394}, cover);
      }
      // A translucent textured sprite after each pair puts a texture draw between the fills.
      draw_sprite(17, 0, 200, 300, 300, 100);
    }
    // Flushes the renderer so the snapshot holds every queued draw.
    pixel_at(0, 0);
    return std::string((const char *)s->pixels, s->pitch * s->h);
  };
  std::string blended = frame(false);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two snapshots of about 2.9 MB each
  // (1000 x 736 x 4 bytes).
  EXPECT_TRUE(frame(true) == blended);
}
