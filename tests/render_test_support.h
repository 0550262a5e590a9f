// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A software renderer on a 1000 x 736 surface with a flat-coloured fixture
// atlas, so pixel probes have exact expected colours.

#include <SDL.h>
#include <gtest/gtest.h>

#include "game.h"
#include "render.h"

// The flat opaque colour of every fixture sprite (red, green, blue).
inline SDL_Color fixture_colour(int sprite_id) {
  return SDL_Color{(Uint8)(40 + sprite_id * 5), (Uint8)(200 - sprite_id * 4), (Uint8)(60 + sprite_id * 3),
                   255};
}
// Sprite 0 is split: its right half has this colour, so mirroring shows.
inline SDL_Color fixture_right_half() { return SDL_Color{250, 20, 250, 255}; }

SDL_Surface *render_surface();
// Clears to opaque black and resets the game record to a fresh door 0 state
// with an empty well; the cached day pictures are flat fixture colours.
void reset_render_fixture();
// Fixture day pictures of doors 0, 1 and 2: flat colours; every thumbnail is
// flat grey.
inline SDL_Color fixture_picture(int door) { return SDL_Color{(Uint8)(30 + 60 * door), 60, 90, 255}; }
constexpr int fixture_thumbnail_grey = 200;

struct probe {
  int r, g, b;
};
probe pixel_at(int x, int y);

// Expected colour of a BLEND fill of (r, g, b, a) over an opaque background.
probe blend_over(probe dst, int r, int g, int b, int a);

::testing::AssertionResult near_colour(const char *, const char *, probe actual, probe expected);
#define EXPECT_COLOUR(actual, expected) EXPECT_PRED_FORMAT2(near_colour, actual, expected)
