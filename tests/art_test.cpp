// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The art as the game uses it: every embedded picture decodes to the size it
// is drawn at, the sprite atlas keeps to its table (nothing outside, nothing
// empty, baubles hanging from the top, the hero standing on one ground line,
// the glow disc on its formula), and the committed outputs are what their
// generators make (assets/art.record).
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets.h"

namespace {

// Every file path in these tests is relative to this source root.
const std::filesystem::path root = SNOVARI_SOURCE_DIR;

// The 64 per-round constants, one added in each round of sha256_hex's compression loop.
const uint32_t round_constants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Every call passes n between 2 and 25, so the shift by 32 - n is never a full 32 bits.
uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Computes a SHA-256 digest as 64 lowercase hex digits, checked by the next test. Padding adds
// byte 0x80, then zeros up to 56 mod 64, then the 64-bit big-endian bit count. "abc" pads to one
// 64-byte block. The 56-byte test string becomes 57 bytes, so it needs a second block.
std::string sha256_hex(const std::string &data) {
  uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m = data;
  uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
  m.push_back(static_cast<char>(0x80));
  while (m.size() % 64 != 56)
    m.push_back(0);
  for (int i = 7; i >= 0; --i)
    m.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
  for (size_t off = 0; off < m.size(); off += 64) {
    uint32_t w[64];
    // Loads the block's first 16 words in big-endian order.
    for (int i = 0; i < 16; ++i) {
      const auto *p = reinterpret_cast<const unsigned char *>(m.data() + off + 4 * i);
      w[i] = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    for (int i = 16; i < 64; ++i) {
      uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
      uint32_t t1 =
          k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + round_constants[i] + w[i];
      uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      k = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
  }
  // One byte more than the digits, because each snprintf writes a terminator after its 8 digits.
  char out[65];
  for (int i = 0; i < 8; ++i)
    std::snprintf(out + 8 * i, 9, "%08x", h[i]);
  return std::string(out, 64);
}

// A file that cannot be opened yields an empty string, which the svg test treats as missing.
std::string read_file(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(art_record, sha256_matches_known_digests) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // two blocks of padding
  EXPECT_EQ(sha256_hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// Each record line is a 64-digit digest, two separator characters, then a path from offset 66. A
// path ending in "#1" hashes only the file's text up to its first line break. After the loop the
// test checks the number of listed asset outputs, and that every .py generator in tools/art is
// listed.
TEST(art_record, committed_outputs_match_their_generator_inputs) {
  std::ifstream record(root / "assets" / "art.record");
  ASSERT_TRUE(record) << "assets/art.record is missing";
  std::set<std::string> listed;
  std::string line;
  int outputs = 0;
  while (std::getline(record, line)) {
    if (line.empty()) continue;
    // More than 66 characters ensures the path after the digest is not empty.
    ASSERT_GT(line.size(), 66u) << line;
    std::string digest = line.substr(0, 64), path = line.substr(66);
    listed.insert(path);
    std::string data;
    if (path.size() > 2 && path.compare(path.size() - 2, 2, "#1") == 0) {
      // only the first line of this file feeds the art (the Danish title)
      std::string whole = read_file(root / path.substr(0, path.size() - 2));
      data = whole.substr(0, whole.find_first_of("\r\n"));
    } else {
      ASSERT_TRUE(std::filesystem::exists(root / path)) << path;
      data = read_file(root / path);
    }
    EXPECT_EQ(sha256_hex(data), digest)
        << path << " changed since the art was made; run /usr/bin/python3 tools/art/make_all.py";
    // rfind at position 0 is a prefix test. Only assets without a '#' suffix count as outputs.
    if (path.rfind("assets/", 0) == 0 && path.find('#') == std::string::npos) ++outputs;
  }
  EXPECT_EQ(outputs, 3 + 7 + 25);
  for (const auto &entry : std::filesystem::directory_iterator(root / "tools" / "art")) {
    if (entry.path().extension() != ".py") continue;
    std::string rel = "tools/art/" + entry.path().filename().string();
    EXPECT_TRUE(listed.count(rel)) << rel << " is not in assets/art.record";
  }
}

// px is always decoded to four channels. channels_in_file keeps what the file itself carried,
// which the size test uses to require alpha.
struct image {
  int w = 0, h = 0, channels_in_file = 0;
  std::vector<unsigned char> px; // RGBA
  unsigned char alpha(int x, int y) const { return px[(size_t(y) * w + x) * 4 + 3]; }
  const unsigned char *at(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
};

// An empty px marks a missing or undecodable picture; callers test for that.
image decode(const unsigned char *bytes, int length) {
  image img;
  unsigned char *p = stbi_load_from_memory(bytes, length, &img.w, &img.h, &img.channels_in_file, 4);
  if (p) {
    img.px.assign(p, p + size_t(img.w) * img.h * 4);
    stbi_image_free(p);
  }
  return img;
}

// An unknown asset name gives an empty image instead of failing.
image embedded(const char *name) {
  int length = 0;
  const unsigned char *bytes = asset_bytes(name, &length);
  if (!bytes) return {};
  return decode(bytes, length);
}

// d = 7 gives "days/day07.jpg".
std::string day_name(int d) {
  char name[32];
  std::snprintf(name, sizeof name, "days/day%02d.jpg", d);
  return name;
}

struct rect {
  int x, y, w, h;
};

// The game's sprite table, indexed by sprite id.
const rect sprite_table[36] = {
    {0, 0, 384, 384},       {384, 0, 384, 384},     {768, 0, 384, 384},     {1152, 0, 384, 384},
    {1536, 0, 384, 384},    {0, 384, 384, 384},     {384, 384, 384, 384},   {768, 384, 384, 384},
    {1152, 384, 384, 384},  {1536, 384, 384, 384},  {0, 768, 384, 384},     {384, 768, 384, 384},
    {768, 768, 384, 384},   {1152, 768, 384, 384},  {1536, 768, 384, 384},  {0, 1152, 384, 384},
    {384, 1152, 128, 128},  {512, 1152, 128, 128},  {640, 1152, 128, 128},  {768, 1152, 128, 128},
    {896, 1152, 128, 128},  {1024, 1152, 128, 128}, {1152, 1152, 128, 128}, {1280, 1152, 128, 128},
    {1408, 1152, 128, 128}, {1536, 1152, 128, 128}, {1664, 1152, 128, 128}, {1792, 1152, 128, 128},
    {1920, 1152, 128, 128}, {0, 1536, 128, 128},    {128, 1536, 128, 128},  {256, 1536, 128, 128},
    {384, 1536, 128, 128},  {512, 1536, 128, 128},  {640, 1536, 64, 64},    {704, 1536, 128, 128}};
// Indices into sprite_table. The glow sprite is the only 64 x 64 entry.
const int door_sprite = 25, glow_sprite = 34;

// Decoded once on first use and shared by every atlas test.
const image &atlas() {
  static image a = embedded("sprites.png");
  return a;
}

// Lowest row of a sprite holding a pixel at least this opaque, or -1.
int lowest_row(const rect &r, int min_alpha) {
  // Scans upward from the bottom row, so the first hit is the lowest. The row is counted from the
  // sprite's top.
  for (int y = r.h - 1; y >= 0; --y)
    for (int x = 0; x < r.w; ++x)
      if (atlas().alpha(r.x + x, r.y + y) >= min_alpha) return y;
  return -1;
}

TEST(art_images, embedded_pictures_decode_to_the_sizes_they_are_drawn_at) {
  struct expected {
    std::string name;
    int w, h;
  };
  std::vector<expected> table = {
      {"sprites.png", 2048, 1664}, {"title_logo.png", 1077, 360}, {"penguin.png", 269, 300}};
  for (int d = 1; d <= 25; ++d)
    table.push_back({day_name(d), 960, 640});
  for (const auto &e : table) {
    image img = embedded(e.name.c_str());
    ASSERT_FALSE(img.px.empty()) << e.name << " is missing or does not decode: " << stbi_failure_reason();
    EXPECT_EQ(img.w, e.w) << e.name;
    EXPECT_EQ(img.h, e.h) << e.name;
    if (e.name.ends_with(".png")) {
      EXPECT_EQ(img.channels_in_file, 4) << e.name << " must carry alpha";
    }
  }
  // The icons are read from files on disk, not from the embedded assets.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string path = (root / "assets" / "icons" / ("snovari-" + std::to_string(size) + ".png")).string();
    int w = 0, h = 0, n = 0;
    unsigned char *p = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(p, nullptr) << path;
    stbi_image_free(p);
    EXPECT_EQ(w, size);
    EXPECT_EQ(h, size);
  }
}

TEST(art_images, scalable_icon_is_one_whole_square_svg_document) {
  std::string svg = read_file(root / "assets" / "icons" / "snovari.svg");
  ASSERT_FALSE(svg.empty()) << "assets/icons/snovari.svg is missing";
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  size_t open = svg.find("<svg ");
  ASSERT_NE(open, std::string::npos);
  // The opening tag runs up to its first '>'. The viewBox must appear inside it.
  std::string tag = svg.substr(open, svg.find('>', open) - open);
  EXPECT_NE(tag.find("viewBox=\"0 0 512 512\""), std::string::npos) << tag;
  size_t end = svg.find_last_not_of(" \r\n");
  ASSERT_NE(end, std::string::npos);
  // After trailing spaces and line breaks are trimmed, the last six characters must close the
  // document.
  EXPECT_EQ(svg.substr(0, end + 1).substr(end + 1 - 6), "</svg>") << "the document is cut short";
}

// Every border pixel must be fully transparent. More than a fifth of all pixels must be fully
// opaque: for 269 x 300 that is over 16140.
TEST(art_images, title_pictures_stand_on_transparent_ground) {
  for (const char *name : {"title_logo.png", "penguin.png"}) {
    image img = embedded(name);
    ASSERT_FALSE(img.px.empty()) << name;
    int rim = 0, ink = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        bool edge = x == 0 || y == 0 || x == img.w - 1 || y == img.h - 1;
        if (edge && img.alpha(x, y) != 0) ++rim;
        if (img.alpha(x, y) == 255) ++ink;
      }
    EXPECT_EQ(rim, 0) << name << ": the figure touches the edge";
    EXPECT_GT(ink, img.w * img.h / 5) << name;
  }
}

TEST(art_images, day_pictures_are_all_different_and_within_budget) {
  long long total = 0;
  std::vector<std::vector<int>> thumbs;
  for (int d = 1; d <= 25; ++d) {
    int length = 0;
    const unsigned char *bytes = asset_bytes(day_name(d).c_str(), &length);
    ASSERT_NE(bytes, nullptr) << day_name(d);
    total += length;
    image img = decode(bytes, length);
    ASSERT_EQ(img.w, 960);
    // the 60 x 40 box-filtered thumbnail the backdrop is made of
    std::vector<int> t(60 * 40 * 3, 0);
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 960; ++x)
        for (int c = 0; c < 3; ++c)
          t[((y / 16) * 60 + x / 16) * 3 + c] += img.at(x, y)[c];
    for (int &v : t)
      v /= 256;
    thumbs.push_back(t);
  }
  EXPECT_LT(total, 3 * 1024 * 1024);
  for (size_t i = 0; i < thumbs.size(); ++i)
    for (size_t j = i + 1; j < thumbs.size(); ++j) {
      long long diff = 0;
      for (size_t k = 0; k < thumbs[i].size(); ++k)
        diff += std::abs(thumbs[i][k] - thumbs[j][k]);
      // The mean absolute difference per thumbnail entry must pass 8 for every pair of days.
      EXPECT_GT(diff / double(thumbs[i].size()), 8.0)
          << "days " << i + 1 << " and " << j + 1 << " look alike";
    }
}

TEST(art_atlas, every_sprite_has_ink_and_nothing_lies_outside_the_table) {
  const image &a = atlas();
  ASSERT_EQ(a.w, 2048);
  ASSERT_EQ(a.h, 1664);
  // Records which sprite rectangle covers each pixel. Any visible pixel still at -1 afterwards
  // lies outside the table.
  std::vector<int> owner(size_t(a.w) * a.h, -1);
  for (int id = 0; id < 36; ++id) {
    const rect &r = sprite_table[id];
    int ink = 0, rim = 0, opaque = 0;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        owner[size_t(r.y + y) * a.w + r.x + x] = id;
        unsigned char al = a.alpha(r.x + x, r.y + y);
        ink += al > 0;
        opaque += al == 255;
        if ((x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1) && al != 0) ++rim;
      }
    // More than a twentieth of the area must be non-transparent: 7372 pixels for a 384 x 384
    // frame, 819 for 128 x 128.
    EXPECT_GT(ink, r.w * r.h / 20) << "sprite " << id << " is (nearly) empty";
    if (id == door_sprite) {
      // the door covers the opening edge to edge however narrow it is drawn
      EXPECT_EQ(opaque, r.w * r.h) << "the door has transparent pixels";
    } else {
      // linear filtering samples one texel beyond the rectangle: keep a clear rim
      EXPECT_EQ(rim, 0) << "sprite " << id << " touches its rectangle's edge";
    }
  }
  int stray = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (owner[size_t(y) * a.w + x] < 0 && a.alpha(x, y) != 0) ++stray;
  EXPECT_EQ(stray, 0) << "visible pixels outside every sprite rectangle";
}

TEST(art_atlas, glow_disc_follows_its_falloff) {
  const rect &r = sprite_table[glow_sprite];
  double worst = 0;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      // Distance from the pixel centre to the disc centre (32, 32). For pixel (31, 31), d is about
      // 0.707, f about 0.978, and the expected alpha about 243.9.
      double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
      double f = d < 32 ? 1 - d / 32 : 0;
      double expected = 255 * f * f;
      const unsigned char *p = atlas().at(r.x + x, r.y + y);
      worst = std::max(worst, std::abs(p[3] - expected));
      if (p[3] > 0) {
        EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << x << "," << y << " is not white";
      }
    }
  EXPECT_LE(worst, 1.0);
}

TEST(art_atlas, baubles_hang_with_the_ball_below_the_cell_centre) {
  // The view lifts baubles by 3.6 logical pixels at size 52, that is 8.86
  // texels: the ball's widest row must sit that far below the centre row 64.
  for (int id = 16; id <= 24; ++id) {
    const rect &r = sprite_table[id];
    // Rows are measured by pixels with alpha of at least 128. first_widest moves only when a row
    // is strictly wider; last_widest follows the last row that equals the widest, so their
    // midpoint centres a flat widest band.
    int widest = 0, first_widest = -1, last_widest = -1, top = -1;
    for (int y = 0; y < r.h; ++y) {
      int w = 0;
      for (int x = 0; x < r.w; ++x)
        w += atlas().alpha(r.x + x, r.y + y) >= 128;
      if (w && top < 0) top = y;
      if (w > widest) widest = w, first_widest = y;
      if (w == widest) last_widest = y;
    }
    // The band's centre must lie within 2 texels of 72.86, which is the centre row 64 plus the
    // 8.86-texel lift.
    EXPECT_NEAR((first_widest + last_widest) / 2.0, 64 + 8.86, 2.0) << "sprite " << id;
    EXPECT_GT(widest, 90) << "sprite " << id;
    EXPECT_LT(top, 16) << "sprite " << id << " has no hanger above the ball";
  }
}

TEST(art_atlas, hero_frames_stand_on_one_ground_line) {
  // The ground is taken from frame 0 and must sit below row 300 of its 384 rows. Frames 1 to 15
  // must reach within 4 rows of it.
  int ground = lowest_row(sprite_table[0], 128);
  ASSERT_GT(ground, 300);
  for (int id = 1; id <= 15; ++id)
    EXPECT_NEAR(lowest_row(sprite_table[id], 128), ground, 4) << "frame " << id;
}

TEST(art_atlas, animation_frames_differ_from_their_neighbours) {
  auto differing = [](int a, int b) {
    const rect &ra = sprite_table[a], &rb = sprite_table[b];
    int n = 0;
    for (int y = 0; y < ra.h; ++y)
      for (int x = 0; x < ra.w; ++x) {
        const unsigned char *p = atlas().at(ra.x + x, ra.y + y), *q = atlas().at(rb.x + x, rb.y + y);
        // A pixel counts when its alpha difference, plus its red difference after premultiplying
        // by alpha and dividing by 255, passes 24. The comparison yields 0 or 1, which is added to
        // n. Both frames are walked by the size of frame a.
        n += std::abs(p[3] - q[3]) + std::abs(p[0] * p[3] - q[0] * q[3]) / 255 > 24;
      }
    return n;
  };
  for (int id = 0; id < 15; ++id)
    EXPECT_GT(differing(id, id + 1), 60) << "hero frames " << id << ", " << id + 1;
  for (int id : {22, 23, 30, 31, 32})
    EXPECT_GT(differing(id, id + 1), 30) << "frames " << id << ", " << id + 1;
  // Also compares the loop's last frame back to its first.
  EXPECT_GT(differing(24, 22), 30) << "star bauble loop";
}
} // namespace
