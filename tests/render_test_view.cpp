// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield view and the screens, probed where their colours are fixed.
#include "render_test_support.h"
#include "scores.h"

static probe rgb(SDL_Color c) { return probe{c.r, c.g, c.b}; }
// The grey thumbnail stretched over the canvas, tinted dark blue.
static const probe backdrop{fixture_thumbnail_grey * 70 / 255, fixture_thumbnail_grey * 75 / 255,
                            fixture_thumbnail_grey * 95 / 255};
// Door 0's day picture is flat (30, 60, 90), seen wherever the view leaves the picture uncovered.
static const probe picture0 = rgb(fixture_picture(0));

// The backdrop is the grey 200 scaled to (54, 58, 74); the header at y 40 blends once over it, the
// frame at y 54 blends over the header, and x 16 and 18 hit the frame's gold and dark red lines.
TEST(PlayfieldView, BackdropFrameHeaderAndPicture) {
  reset_render_fixture();
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(5, 300), backdrop);
  EXPECT_COLOUR(pixel_at(250, 54), blend_over(blend_over(backdrop, 10, 14, 30, 150), 6, 8, 20, 170));
  EXPECT_COLOUR(pixel_at(250, 40), blend_over(backdrop, 10, 14, 30, 150));
  EXPECT_COLOUR(pixel_at(13, 300), blend_over(backdrop, 6, 8, 20, 170));
  EXPECT_COLOUR(pixel_at(16, 300), (probe{220, 180, 100}));
  EXPECT_COLOUR(pixel_at(18, 300), (probe{70, 30, 30}));
  EXPECT_COLOUR(pixel_at(100, 100), picture0);
  EXPECT_COLOUR(pixel_at(979, 699), picture0);
  EXPECT_COLOUR(pixel_at(950, 27), rgb(fixture_colour(17))); // header bauble
}

TEST(PlayfieldView, WellBorderFlashesRedOnlyWhileInDanger) {
  // The border is a gold or red fill at alpha 240 over the picture.
  const probe gold = blend_over(picture0, 230, 190, 100, 240), red = blend_over(picture0, 200, 40, 40, 240);
  struct {
    int state, danger;
    probe expected;
  } cases[] = {{state_playing, 20, red},  {state_playing, 39, red},   {state_playing, 19, gold},
               {state_playing, 40, gold}, {state_playing, 0, gold},   {state_playing, 60, red},
               {state_ready, 20, gold},   {state_game_over, 20, gold}};
  for (auto c : cases) {
    reset_render_fixture();
    game_state.state = c.state;
    game_state.danger_ticks = c.danger;
    draw_playfield_view();
    EXPECT_COLOUR(pixel_at(354, 300), c.expected) << "state " << c.state << " danger " << c.danger;
  }
}

TEST(PlayfieldView, WellInteriorRimAndPreviewBox) {
  reset_render_fixture();
  draw_playfield_view();
  // The lining shows bare at x 358, under the translucent interior at x 370, and under a faint
  // white line of alpha 14 at x 408.
  probe lining = {60, 20, 24};
  EXPECT_COLOUR(pixel_at(358, 300), lining);
  EXPECT_COLOUR(pixel_at(370, 300), blend_over(lining, 8, 14, 30, 215));
  probe line = blend_over(blend_over(lining, 8, 14, 30, 215), 255, 255, 255, 14);
  EXPECT_COLOUR(pixel_at(408, 300), line);
  EXPECT_COLOUR(pixel_at(500, 78), (probe{255, 220, 140})); // rim
  probe frame = blend_over(picture0, 230, 190, 100, 230);
  EXPECT_COLOUR(pixel_at(753, 300), frame);
  EXPECT_COLOUR(pixel_at(760, 320), blend_over(frame, 14, 24, 40, 200));
  // The three preview baubles at y 170, 220 and 270 show sprite 16, which bauble_sprite gives for
  // colour 0, the colour the zeroed record holds.
  for (int k = 0; k < 3; k++)
    EXPECT_COLOUR(pixel_at(815, 170 + 50 * k), rgb(fixture_colour(16))) << k;
}

TEST(PlayfieldView, BaublesSitOnTheirCellsAndPulseWhileClearing) {
  reset_render_fixture();
  game_record &g = game_state;
  g.playfield[12][0] = 2;
  g.playfield[12][5] = 3;
  g.playfield[5][3] = 1;
  g.fall_offset[5][3] = 46; // still a row above its cell
  g.next_star = 1;
  g.state_ticks = 7; // star frame 2
  draw_playfield_view();
  // Cell centres are 46 apart, column 0 at x 385 and row 12 at y 109 + 46 * 12 = 661; colours 2
  // and 3 show as sprites 18 and 19.
  EXPECT_COLOUR(pixel_at(385, 661), rgb(fixture_colour(18)));
  EXPECT_COLOUR(pixel_at(385 + 46 * 5, 661), rgb(fixture_colour(19)));
  // fall_offset 46 raises the bauble of row 5 by one row, so it appears at row 4's centre.
  EXPECT_COLOUR(pixel_at(385 + 46 * 3, 109 + 46 * 4), rgb(fixture_colour(17)));
  // Twenty pixels below row 5's centre the cell matches the empty column beside it, so nothing is
  // drawn in the bauble's own cell.
  EXPECT_COLOUR(pixel_at(385 + 46 * 3, 109 + 46 * 5 + 20), pixel_at(385 + 46 * 2, 109 + 46 * 5 + 20));
  // state_ticks 7 gives the star frame 7 / 6 = 1, sprite 22 + 1 = 23, in the preview's middle
  // slot.
  EXPECT_COLOUR(pixel_at(815, 220), rgb(fixture_colour(23))); // star preview

  // Marked baubles flash only in the clearing phase: dim and small, then bright
  // and large with a glow around them.
  g.marks[12][0] = 1;
  // Taken from the frame drawn before the mark, so it is the edge of the unflashed bauble.
  probe plain_edge = pixel_at(385 + 28, 658);
  g.play_phase = phase_clearing;
  g.phase_ticks = 4;
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(385, 661), rgb(fixture_colour(18)));
  EXPECT_GT(pixel_at(385 + 28, 658).r, plain_edge.r + 100); // bigger sprite
  EXPECT_GT(pixel_at(385 + 40, 661).b, 200);                // glow
  g.phase_ticks = 0;
  draw_playfield_view();
  SDL_Color c = fixture_colour(18);
  probe interior = blend_over(probe{60, 20, 24}, 8, 14, 30, 215);
  // The interior is (16, 14, 29); the glow adds (255, 250, 220) scaled by 120 / 255, that is (120,
  // 117, 103), giving lit (136, 131, 132).
  probe lit{interior.r + 120, interior.g + 250 * 120 / 255, interior.b + 220 * 120 / 255};
  EXPECT_COLOUR(pixel_at(385, 661), blend_over(lit, c.r, c.g, c.b, 170));
  EXPECT_COLOUR(pixel_at(385 + 27, 661), lit); // outside the small sprite
  // In the settling phase the marked bauble is drawn plainly again.
  g.play_phase = phase_settling;
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(385, 661), rgb(c));
}

// Resets the fixture, so callers must set up their own scenario after calling it.
static probe interior_at(int x, int y) {
  reset_render_fixture();
  draw_playfield_view();
  return pixel_at(x, y);
}

TEST(PlayfieldView, FallingColumnAndItsLandingShadow) {
  probe empty = interior_at(362 + 10, 150);
  probe shadowed = blend_over(empty, 255, 255, 255, 22);

  reset_render_fixture();
  game_record &g = game_state;
  // Filling column 0 from row 3 down leaves rows 0 to 2 as the column's landing place, where its
  // shadow, white at alpha 22, falls.
  for (int r = 3; r < 13; r++)
    g.playfield[r][0] = 0;
  g.column_x = 0, g.column_row = -3, g.column_progress = 0.5f;
  g.column_colour[0] = 1, g.column_colour[1] = 2, g.column_colour[2] = 3;
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(362 + 10, 150), shadowed); // would rest on rows 0-2
  // The column above the well shows over the frame and header, clipped only
  // at the well's sides; the rim covers it.
  EXPECT_COLOUR(pixel_at(385, 86), rgb(fixture_colour(19)));
  // Above the well the column is clipped only at the well's sides, so it shows over the header at
  // y 40 while x 360, beside the well, keeps the header colour.
  EXPECT_COLOUR(pixel_at(385, 40), rgb(fixture_colour(18)));
  EXPECT_COLOUR(pixel_at(385, 78), (probe{255, 220, 140}));
  EXPECT_COLOUR(pixel_at(360, 40), blend_over(backdrop, 10, 14, 30, 150)); // not beside the well

  // With row 2 also filled the landing place would start above the well, so no shadow is drawn.
  g.playfield[2][0] = 0; // it would rest on rows -1 to 1: no shadow
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(362 + 10, 150), empty);

  g.play_phase = phase_clearing; // not drawn while a clearing runs
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(385, 86), empty);
  EXPECT_COLOUR(pixel_at(385, 40), blend_over(backdrop, 10, 14, 30, 150));
}

TEST(PlayfieldView, ColumnOverAnEmptyWellCastsItsShadowOnTheFloor) {
  probe empty = interior_at(362 + 10, 600);
  reset_render_fixture();
  game_state.column_x = 0, game_state.column_row = 4;
  // The star flag draws the column as sprite 22, which bauble_sprite gives colour 6 at tick 0,
  // centred on row 4 at 86 + 4 * 46 + 23 = 293.
  game_state.column_star = 1;
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(362 + 10, 600), blend_over(empty, 255, 255, 255, 22));
  EXPECT_COLOUR(pixel_at(385, 86 + 4 * 46 + 23), rgb(fixture_colour(22))); // star column
}

TEST(PlayfieldView, HeroPoseFollowsTheState) {
  struct {
    int state, ticks, cheer;
    int sprite;
    float y;
  } cases[] = {
      {state_playing, 0, 0, 0, 563.6f},      {state_playing, 14 * 3, 0, 3, 563.6f},
      {state_playing, 14 * 5, 0, 1, 563.6f}, {state_game_over, 7, 0, 8, 563.6f},
      {state_game_over, 8, 0, 9, 563.6f},    {state_game_over, 56, 0, 15, 563.6f},
      {state_game_over, 500, 0, 15, 563.6f}, {state_door_done, 0, 0, 4, 563.6f},
      {state_playing, 16, 5, 6, 563.6f},
  };
  for (auto c : cases) {
    reset_render_fixture();
    game_state.state = c.state;
    game_state.state_ticks = c.ticks;
    game_state.cheer_ticks = c.cheer;
    draw_playfield_view();
    // Probe well inside the left half and below any hop.
    EXPECT_COLOUR(pixel_at(150, 600), rgb(fixture_colour(c.sprite))) << c.state << " " << c.ticks;
  }
}

TEST(PlayfieldView, ParticlesShardsAndSparkles) {
  reset_render_fixture();
  particle &shard = game_state.particles[0];
  // The shard draws a red vertical stroke from y 115 to 124 that leaves x 205 untouched, the
  // sparkle shows sprite 33, and the third is a yellow blend at alpha 120.
  shard = particle{200, 120, 0, 0, 90, 0, 30, 0, 0};
  particle &sparkle = game_state.particles[7];
  sparkle = particle{600, 120, 0, 0, 0, 0, 30, 1, 3};
  particle &faded = game_state.particles[9];
  faded = particle{200, 220, 0, 0, 0, 0, 10, 0, 1};
  // A particle whose seventh field is 0 draws nothing, so the picture shows at its place.
  game_state.particles[3] = particle{300, 120, 0, 0, 0, 0, 0, 0, 0}; // dead
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(200, 115), (probe{230, 50, 60})); // vertical stroke, 12 long
  EXPECT_COLOUR(pixel_at(200, 124), (probe{230, 50, 60}));
  EXPECT_COLOUR(pixel_at(205, 120), picture0);
  EXPECT_COLOUR(pixel_at(600, 120), rgb(fixture_colour(33)));
  EXPECT_COLOUR(pixel_at(200, 220), blend_over(picture0, 250, 200, 60, 120));
  EXPECT_COLOUR(pixel_at(300, 120), picture0);
}

TEST(PlayfieldView, DoorOpensBetweenTicks30And80) {
  probe panel = rgb(fixture_colour(25));
  reset_render_fixture();
  game_state.state = state_ready;
  game_state.state_ticks = 30;
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(450, 300), panel);
  // At tick 30 the closed panel, sprite 25, covers x 450 inside a frame probed at x 402.
  EXPECT_COLOUR(pixel_at(402, 300), (probe{240, 190, 90})); // door frame
  game_state.state_ticks = 80;
  draw_playfield_view();
  // bauble_sprite(6, 80) steps 80 / 6 = 13 frames, 13 % 3 = 1, giving sprite 23.
  EXPECT_COLOUR(pixel_at(450, 300), rgb(fixture_colour(23))); // the star, 80 / 6 = 13
  game_state.state_ticks = 55;                                // half open
  draw_playfield_view();
  EXPECT_COLOUR(pixel_at(420, 300), panel);
  // Half open, x 420 is still covered by the panel while x 560 is not.
  EXPECT_NE(pixel_at(560, 300).r, panel.r);
}

TEST(PlayfieldView, DoorDoneBannerFromTick31) {
  for (int t : {30, 31}) {
    reset_render_fixture();
    game_state.state = state_door_done;
    game_state.state_ticks = t;
    draw_playfield_view();
    // The banner band blends over the backdrop only from tick 31; at tick 30 x 5 still shows the
    // bare backdrop.
    probe expected = t < 31 ? backdrop : blend_over(backdrop, 12, 22, 44, 215);
    EXPECT_COLOUR(pixel_at(5, 300), expected) << t;
  }
}

TEST(PlayfieldView, CelebrationReplacesTheWell) {
  reset_render_fixture();
  game_state.state = state_calendar_done;
  game_state.playfield[2][0] = 1;
  game_state.celebration[3] = celebration_bauble{150, 150, 1, 0, 2, 1};
  game_state.celebration[4] = celebration_bauble{850, 150, 1, 0, 3, 0};
  draw_playfield_view();
  // Neither the well's border nor its bauble in row 2 is drawn; x 500, y 500 shows sprite 4,
  // celebration entry 3 shows colour 2 as sprite 18, and entry 4 draws nothing at its place.
  EXPECT_COLOUR(pixel_at(354, 300), picture0);
  EXPECT_COLOUR(pixel_at(385, 201), picture0);
  EXPECT_COLOUR(pixel_at(500, 500), rgb(fixture_colour(4)));
  EXPECT_COLOUR(pixel_at(150, 150), rgb(fixture_colour(18)));
  EXPECT_COLOUR(pixel_at(850, 150), picture0);
}

TEST(Screens, PauseAndGameOverBandsStack) {
  reset_render_fixture();
  paused = 1;
  game_state.state = state_game_over;
  draw_game_screen();
  // Cleared right after drawing so later tests do not run paused.
  paused = 0;
  auto rule = [](probe p) { return blend_over(p, 230, 190, 110, 220); };
  auto band = [](probe p) { return blend_over(p, 12, 22, 44, 215); };
  // Each expected value nests one blend for every band or rule lying over that row, from the
  // backdrop upward, so the two stacked bands show which rows they share.
  EXPECT_COLOUR(pixel_at(5, 300), rule(band(rule(band(backdrop)))));
  EXPECT_COLOUR(pixel_at(5, 350), band(band(backdrop)));
  EXPECT_COLOUR(pixel_at(5, 378), band(rule(band(backdrop))));
  EXPECT_COLOUR(pixel_at(5, 385), band(backdrop));
  EXPECT_COLOUR(pixel_at(5, 388), rule(band(backdrop)));
  EXPECT_COLOUR(pixel_at(5, 392), backdrop);
}
