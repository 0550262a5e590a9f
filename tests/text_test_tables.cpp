// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-language string tables and images against the rules the drawing
// code relies on.
#include "assets.h"
#include "languages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Ids of the strings that must have a large rendered form. check_language requires a large form
// for exactly these ids and forbids it for all others.
const int large_ids[] = {0, 9, 11, 13, 14, 15, 17, 18, 19, 25, 27, 29, 30};

bool has_large_form(int id) {
  for (int l : large_ids)
    if (l == id) return true;
  return false;
}

// Defaults of 0 × 0 and colour type -1 make any unreadable image fail the expectations instead of
// passing by accident.
struct png_header {
  int width = 0, height = 0, colour_type = -1;
};

// A PNG opens with an 8-byte signature and a 4-byte chunk length, so the IHDR type sits at offset
// 12. Width and height are big-endian at 16–19 and 20–23, and the colour type is at 25, which is
// why 26 bytes are required. For example, a height of bytes 0,0,0,0xD0 reads as 208.
png_header read_png_header(const unsigned char *bytes, int length) {
  png_header h;
  if (!bytes || length < 26 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return h;
  h.width = bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
  h.height = bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23];
  h.colour_type = bytes[25];
  return h;
}

// The asset is read only for its length. Each piece is five int16 values (10 bytes) and the file
// is padded to a multiple of 16 bytes, so length / 10 can overcount. For example, 5 pieces take 50
// bytes padded to 64, giving 6, and the all-zero sixth row (width 0) is then dropped.
int piece_count(const language_record &row) {
  std::string name = std::string("lang/") + row.code + ".pieces.bin";
  int length = 0;
  asset_bytes(name.c_str(), &length);
  EXPECT_EQ(length % 16, 0) << name;
  int count = length / 10;
  while (count > 0 && row.piece_table[(count - 1) * 5 + 2] == 0)
    --count; // zero padding
  return count;
}

int sequence_entries(const language_record &row) {
  std::string name = std::string("lang/") + row.code + ".sequences.bin";
  int length = 0;
  asset_bytes(name.c_str(), &length);
  // Sequence entries are int16, two bytes each.
  return length / 2;
}

int text_placeholders(const char *text, int k) {
  // Builds the mark "{k}"; this only works for a single digit k.
  char mark[4] = {'{', static_cast<char>('0' + k), '}', 0};
  int n = 0;
  for (const char *p = std::strstr(text, mark); p; p = std::strstr(p + 1, mark))
    ++n;
  return n;
}

void check_language(int i) {
  const language_record &row = language_row(i);
  SCOPED_TRACE(row.code);
  // ASSERT returns from check_language, so a language missing any table skips all later checks.
  ASSERT_TRUE(row.string_forms && row.piece_sequences && row.piece_table);
  const png_header atlas = read_png_header(row.atlas_image, row.atlas_image_size);
  // In a PNG header, colour type 4 is grey plus alpha and type 6 (required for the logo) is RGBA.
  EXPECT_EQ(atlas.colour_type, 4) << "atlas must be grey + alpha";
  const png_header logo = read_png_header(row.logo_image, row.logo_image_size);
  EXPECT_EQ(logo.height, 208);
  EXPECT_EQ(logo.colour_type, 6);

  const int pieces = piece_count(row);
  EXPECT_GE(pieces, 2);
  const int16_t *one = row.piece_table;
  // Piece 1 must sit at 0,0 with width and height 1.
  EXPECT_TRUE(one[0] == 0 && one[1] == 0 && one[2] == 1 && one[3] == 1) << "piece 1 is the empty title piece";

  const int entries = sequence_entries(row);
  EXPECT_EQ(entries % 8, 0);
  EXPECT_EQ(row.string_forms[62], 0);
  EXPECT_EQ(row.string_forms[63], 0);
  for (int id = 0; id < string_count; ++id) {
    for (int large = 0; large < 2; ++large) {
      SCOPED_TRACE("id " + std::to_string(id) + (large ? " large" : " small"));
      // Two start offsets per id: slot 2*id is the small form and 2*id+1 the large form, with
      // 0xFFFF meaning none. Every id except 0 needs a small form.
      uint16_t start = row.string_forms[2 * id + large];
      bool wanted = large ? has_large_form(id) : id != 0;
      ASSERT_EQ(start != 0xFFFF, wanted);
      if (!wanted) continue;
      ASSERT_LT(start, entries);
      int found[3] = {};
      int n = 0;
      // A form runs until a zero entry or the end of the table. Positive entries are 1-based piece
      // numbers, and -1 and -2 stand for the {1} and {2} slots, which are tallied in found.
      for (; start + n < entries && row.piece_sequences[start + n] != 0; ++n) {
        int e = row.piece_sequences[start + n];
        if (e < 0) {
          ASSERT_GE(e, -2);
          ++found[-e];
          continue;
        }
        ASSERT_LE(e, pieces);
        // Piece row e-1, whose fields 0 to 3 are x, y, width and height in the atlas, as the
        // bounds check below uses them.
        const int16_t *p = row.piece_table + (e - 1) * 5;
        // Id 0 has only a large form, and its pieces are exempt from the size and atlas checks.
        if (id == 0) continue;
        EXPECT_EQ(p[3], large ? 116 : 68) << "piece " << e;
        EXPECT_EQ(p[4], large ? 80 : 44) << "piece " << e;
        EXPECT_GT(p[2], 16) << "piece " << e;
        EXPECT_TRUE(p[0] >= 0 && p[1] >= 0 && p[0] + p[2] <= atlas.width && p[1] + p[3] <= atlas.height)
            << "piece " << e << " outside the atlas";
      }
      EXPECT_GT(n, 0);
      // Each form holds between 1 and 16 entries, counting the placeholder markers.
      EXPECT_LE(n, 16);
      for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(found[k], text_placeholders(row.strings[id], k)) << "{" << k << "}";
    }
  }
}

TEST(language_tables, every_language_follows_the_rules) {
  for (int i = 0; i < language_count; ++i)
    check_language(i);
}

} // namespace
