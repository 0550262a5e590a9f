// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded language atlases against the texts they were made from: the
// pieces are the texts' fragments, shared exactly when equal, and the atlas
// pixels hold every piece whole, in its own rectangle.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const char *const codes[] = {"da", "sv",    "nb", "fi", "is", "en", "de", "nl", "fr", "it", "es",
                             "pt", "pt_BR", "pl", "cs", "hu", "ro", "el", "tr", "uk", "he", "ar",
                             "fa", "ur",    "hi", "bn", "th", "vi", "id", "ko", "ja", "zh"};

struct language_files {
  std::vector<std::string> lines;
  std::vector<int16_t> pieces; // 5 per record
  std::vector<int16_t> sequences;
  std::vector<uint16_t> forms;
};

template <typename T> std::vector<T> read_array(const std::string &name) {
  int length = 0;
  const unsigned char *bytes = asset_bytes(name.c_str(), &length);
  std::vector<T> out(bytes ? length / sizeof(T) : 0);
  if (!out.empty()) std::memcpy(out.data(), bytes, out.size() * sizeof(T));
  return out;
}

language_files load(const std::string &code) {
  language_files f;
  int length = 0;
  const unsigned char *text = asset_bytes(("lang/" + code + ".txt").c_str(), &length);
  std::string all(text ? reinterpret_cast<const char *>(text) : "", text ? length : 0);
  for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
    f.lines.push_back(all.substr(start, end - start));
  f.pieces = read_array<int16_t>("lang/" + code + ".pieces.bin");
  f.sequences = read_array<int16_t>("lang/" + code + ".sequences.bin");
  f.forms = read_array<uint16_t>("lang/" + code + ".forms.bin");
  return f;
}

// The language's atlas as grey + alpha pixels (free with stbi_image_free),
// or null when it is missing or is not a grey + alpha PNG.
unsigned char *decode_atlas(const char *code, int *w, int *h) {
  int length = 0, channels = 0;
  const unsigned char *png = asset_bytes((std::string("lang/") + code + ".atlas.png").c_str(), &length);
  if (!png) return nullptr;
  unsigned char *pixels = stbi_load_from_memory(png, length, w, h, &channels, 2);
  if (pixels && channels != 2) {
    stbi_image_free(pixels);
    return nullptr;
  }
  return pixels;
}

// The text split the way the atlas maker splits it: fragment texts, and
// placeholders as -k.
std::vector<std::pair<int, std::string>> split(const std::string &text) {
  std::vector<std::pair<int, std::string>> out;
  std::string part;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' &&
        text[i + 2] == '}') {
      if (!part.empty()) out.push_back({0, part});
      part.clear();
      out.push_back({-(text[i + 1] - '0'), ""});
      i += 2;
    } else {
      part += text[i];
    }
  }
  if (!part.empty()) out.push_back({0, part});
  return out;
}

// Piece number -> the fragment its first use stands for.
std::map<int, std::string> fragments_by_piece(const language_files &f) {
  std::map<int, std::string> out;
  for (int id = 1; id < 31; ++id)
    for (int large = 0; large < 2; ++large) {
      uint16_t start = f.forms[2 * id + large];
      if (start == 0xFFFF) continue;
      size_t at = start;
      for (const auto &[placeholder, fragment] : split(f.lines[id]))
        if (at < f.sequences.size() && f.sequences[at++] > 0 && !placeholder)
          out.emplace(f.sequences[at - 1], fragment);
    }
  return out;
}

TEST(lang_assets, pieces_are_the_fragments_of_the_texts) {
  for (const char *code : codes) {
    SCOPED_TRACE(code);
    language_files f = load(code);
    ASSERT_EQ(f.lines.size(), 31u);
    ASSERT_EQ(f.forms.size(), 64u);
    std::map<std::pair<std::string, int>, int> piece_of; // (fragment, large) -> piece
    std::map<int, std::pair<std::string, int>> fragment_of;
    int highest = 1;
    for (int id = 1; id < 31; ++id) {
      for (int large = 0; large < 2; ++large) {
        uint16_t start = f.forms[2 * id + large];
        if (start == 0xFFFF) continue;
        SCOPED_TRACE("id " + std::to_string(id) + (large ? " large" : " small"));
        size_t at = start;
        for (const auto &[placeholder, fragment] : split(f.lines[id])) {
          ASSERT_LT(at, f.sequences.size());
          int entry = f.sequences[at++];
          if (placeholder) {
            EXPECT_EQ(entry, placeholder);
            continue;
          }
          ASSERT_GT(entry, 1) << fragment;
          auto key = std::make_pair(fragment, large);
          auto seen = piece_of.find(key);
          if (seen == piece_of.end()) {
            // A new fragment takes the next piece number: the atlas order.
            EXPECT_EQ(entry, highest + 1) << fragment;
            EXPECT_EQ(fragment_of.count(entry), 0u) << "piece " << entry << " shared by different fragments";
            highest = std::max(highest, entry);
            piece_of[key] = entry;
            fragment_of[entry] = key;
          } else {
            EXPECT_EQ(entry, seen->second) << "equal fragments must share a piece: " << fragment;
          }
        }
        ASSERT_LT(at, f.sequences.size());
        EXPECT_EQ(f.sequences[at], 0) << "sequence runs past the text";
      }
    }
    EXPECT_EQ(f.pieces.size() * 2, (highest * 10 + 15) / 16 * 16u) << "piece table size";
  }
}

// Every piece sits in its own rectangle, packed in number order; glyph ink
// never touches a rectangle's edge (it would be clipped), every fragment has
// ink, and nothing lies outside the pieces.
TEST(lang_assets, atlas_pixels_stay_inside_their_pieces) {
  for (const char *code : codes) {
    SCOPED_TRACE(code);
    language_files f = load(code);
    const std::map<int, std::string> fragments = fragments_by_piece(f);
    int w = 0, h = 0;
    unsigned char *pixels = decode_atlas(code, &w, &h);
    ASSERT_NE(pixels, nullptr);
    std::vector<unsigned char> owner(static_cast<size_t>(w) * h, 0);
    int count = static_cast<int>(f.pieces.size() / 5);
    int prev_x = 0, prev_y = 0, prev_w = 0;
    for (int n = 0; n < count; ++n) {
      const int16_t *p = &f.pieces[5 * n];
      if (p[2] == 0) break; // padding
      SCOPED_TRACE("piece " + std::to_string(n + 1));
      int x = p[0], y = p[1], pw = p[2], ph = p[3];
      ASSERT_TRUE(x >= 0 && y >= 0 && x + pw <= w && y + ph <= h);
      if (n > 0) {
        EXPECT_TRUE((y == prev_y && x == prev_x + prev_w + 1) || (y > prev_y && x == 0));
      }
      prev_x = x, prev_y = y, prev_w = pw;
      int ink = 0;
      for (int r = y; r < y + ph; ++r)
        for (int c = x; c < x + pw; ++c) {
          size_t i = static_cast<size_t>(r) * w + c;
          EXPECT_EQ(owner[i], 0) << "overlap at " << c << "," << r;
          owner[i] = 1;
          unsigned char a = pixels[2 * i + 1];
          ink += a != 0;
          if (a && pw > 1) {
            ASSERT_TRUE(c != x && c != x + pw - 1 && r != y && r != y + ph - 1) << "ink on the edge";
          }
        }
      auto fragment = fragments.find(n + 1);
      if (fragment != fragments.end() && fragment->second.find_first_not_of(' ') != std::string::npos) {
        EXPECT_GT(ink, 0) << fragment->second;
      }
    }
    int stray = 0;
    for (size_t i = 0; i < owner.size(); ++i)
      stray += !owner[i] && pixels[2 * i + 1];
    EXPECT_EQ(stray, 0);
    stbi_image_free(pixels);
  }
}

} // namespace

// The credits line (id 12) is drawn small with its top at y = 708 of the
// 736-pixel canvas: atlas rows from 2 × (736 − 708) down would fall off the
// bottom edge, which deep Arabic-script descenders once did.
TEST(lang_assets, credits_line_ink_stays_on_the_canvas) {
  const int last_visible_row = 2 * (736 - 708) - 1;
  for (const char *code : codes) {
    SCOPED_TRACE(code);
    language_files f = load(code);
    int w = 0, h = 0;
    unsigned char *pixels = decode_atlas(code, &w, &h);
    ASSERT_NE(pixels, nullptr);
    int lowest = -1;
    for (int i = f.forms[2 * 12]; f.sequences[i] != 0; ++i) {
      if (f.sequences[i] < 0) continue;
      const int16_t *p = &f.pieces[5 * (f.sequences[i] - 1)];
      for (int r = 0; r < p[3]; ++r)
        for (int c = 0; c < p[2]; ++c)
          if (pixels[2 * (static_cast<size_t>(p[1] + r) * w + p[0] + c) + 1]) lowest = std::max(lowest, r);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(lowest, last_visible_row);
    stbi_image_free(pixels);
  }
}
