// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files compiled into the executable, looked up by their path below assets/
// (for example "sprites.png" or "lang/da.txt").  Each one is followed by a
// NUL byte that is not counted in its length, so text files can be read as
// C strings.
struct embedded_asset {
  const char *name;
  const unsigned char *bytes;
  long long length;
};

// Null when no such file was embedded; *length is then 0.
const unsigned char *asset_bytes(const char *name, int *length);
// The whole table, ending in an entry whose name is null.
const embedded_asset *asset_table();
