// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets.h"

#include <cstring>

// The table is walked until an entry whose name is null, so it must end with one.
extern "C" const embedded_asset snovari_asset_table[];

const embedded_asset *asset_table() { return snovari_asset_table; }

const unsigned char *asset_bytes(const char *name, int *length) {
  // Linear search by exact name; if two entries share a name, the first one wins.
  for (const embedded_asset *a = snovari_asset_table; a->name; ++a) {
    if (std::strcmp(a->name, name) == 0) {
      if (length) *length = static_cast<int>(a->length);
      return a->bytes;
    }
  }
  if (length) *length = 0;
  return nullptr;
}
