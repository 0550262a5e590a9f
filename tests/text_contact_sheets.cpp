// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every string of every language, and the font's glyphs, with the
// game's own text code onto the software renderer and saves BMP sheets, for
// a person to look at: text_contact_sheets OUT_DIR [language ...]
#include "render.h"
#include "text.h"

#include <SDL.h>

#include <cstdio>

namespace {

// Writes name.bmp under dir. snprintf cuts off any path longer than the 512-byte buffer.
void save(SDL_Surface *surface, const char *dir, const char *name) {
  char path[512];
  std::snprintf(path, sizeof path, "%s/%s.bmp", dir, name);
  SDL_SaveBMP(surface, path);
}

// Draws a blue line across the 1000-pixel-wide sheet at y + baseline, so a reader can see where
// each line of text should sit.
void guide(SDL_Renderer *r, float y, int baseline) {
  SDL_SetRenderDrawColor(r, 90, 140, 200, 255);
  SDL_RenderDrawLineF(r, 0, y + baseline, 1000, y + baseline);
}

// Each string small (and large), with numbers at its placeholders.
void language_sheet(SDL_Renderer *r, SDL_Surface *s, int language, const char *dir) {
  // The first sheet holds ids 1 to 30 in the small font, 24 pixels apart, so the last line starts
  // at y 700 on the 736-pixel sheet. Id 8 gets a reference to string 2 as its value, id 22 gets 7
  // and the rest get 1234; the second value is always 25.
  set_language(language);
  SDL_SetRenderDrawColor(r, 40, 70, 110, 255);
  SDL_RenderClear(r);
  float y = 4;
  for (int id = 1; id <= 30; ++id) {
    const char *v1 = id == 8 ? string_ref(2) : number_text(id == 22 ? 7 : 1234);
    guide(r, y, 20);
    draw_string(id, 4, y, 0, 0, 0xFFFFFFFF, v1, number_text(25));
    y += 24;
  }
  save(s, dir, language_code(language));
  SDL_SetRenderDrawColor(r, 40, 70, 110, 255);
  SDL_RenderClear(r);
  y = 4;
  // The second sheet shows these ids in the large font, centred on x 500 and 50 pixels apart. Odd
  // and even ids alternate in colour, and the title logo follows below them.
  const int large_ids[] = {9, 11, 13, 14, 15, 17, 18, 19, 25, 27, 29, 30, 8, 22};
  for (int id : large_ids) {
    const char *v1 = id == 8 ? string_ref(2) : number_text(24);
    guide(r, y, 35);
    draw_string(id, 500, y, 1, 1, id % 2 ? 0xFF40E0FF : 0xFFFFFFFF, v1, number_text(25));
    y += 50;
  }
  draw_title_logo(10, y, 80);
  char name[32];
  std::snprintf(name, sizeof name, "%s_large", language_code(language));
  save(s, dir, name);
}

// Draws every glyph of the font in table order, 36 per line in the small font or 22 in the large.
// Each code point is encoded as UTF-8 and the line is handed to draw_text. At most three bytes per
// glyph keeps a line to 108 bytes in the 256-byte buffer.
void font_sheet(SDL_Renderer *r, SDL_Surface *s, int large, const char *dir) {
  SDL_SetRenderDrawColor(r, 40, 70, 110, 255);
  SDL_RenderClear(r);
  char line[256];
  int used = 0;
  float y = 2;
  int per_line = large ? 22 : 36;
  for (int g = 0; g <= glyph_count; ++g) {
    // A line is drawn when it holds per_line glyphs or when g reaches glyph_count. The loop runs
    // one step past the last glyph so that the final short line is drawn too.
    if (g == glyph_count || (g % per_line == 0 && used)) {
      line[used] = 0;
      draw_text(line, 4, static_cast<int>(y), large, 0, 0xFFFFFFFF);
      y += large ? 31 : 19;
      used = 0;
    }
    if (g == glyph_count) break;
    int c = glyph_codepoints[g];
    if (c < 0x80) {
      line[used++] = static_cast<char>(c);
    } else if (c < 0x800) {
      line[used++] = static_cast<char>(0xC0 | c >> 6);
      line[used++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      line[used++] = static_cast<char>(0xE0 | c >> 12);
      line[used++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
      line[used++] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  save(s, dir, large ? "font_large" : "font_small");
}

} // namespace

// Sheets go to /tmp/text unless a directory is given. Further arguments are language codes passed
// through match_language; without them, every language gets its sheets. Textures are created once
// for the software renderer on the 1000x736 surface before any sheet is drawn.
int main(int argc, char **argv) {
  const char *dir = argc > 1 ? argv[1] : "/tmp/text";
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 736, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(surface);
  create_textures(renderer);
  font_sheet(renderer, surface, 0, dir);
  font_sheet(renderer, surface, 1, dir);
  if (argc > 2) {
    for (int a = 2; a < argc; ++a)
      language_sheet(renderer, surface, match_language(argv[a]), dir);
  } else {
    for (int i = 0; i < language_count; ++i)
      language_sheet(renderer, surface, i, dir);
  }
  return 0;
}
