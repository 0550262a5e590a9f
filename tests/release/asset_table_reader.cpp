// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Built for another ABI together with a generated asset table: checks that
// every entry reads back the bytes of its file, NUL-terminated, and that
// asset_bytes finds it.  Arguments: the assets folder and the file count.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets.h"

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  int expected = atoi(argv[2]), count = 0, bad = 0;
  printf("pointer size %d, entry size %d\n", (int)sizeof(void *), (int)sizeof(embedded_asset));
  for (const embedded_asset *a = asset_table(); a->name; ++a, ++count) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", argv[1], a->name);
    FILE *f = fopen(path, "rb");
    if (!f) {
      printf("%s: no such file\n", a->name);
      bad++;
      continue;
    }
    static unsigned char buffer[1 << 24];
    long long n = (long long)fread(buffer, 1, sizeof buffer, f);
    fclose(f);
    int length = -1;
    const unsigned char *found = asset_bytes(a->name, &length);
    if (n != a->length || memcmp(buffer, a->bytes, (size_t)n) != 0 || a->bytes[n] != 0 || found != a->bytes ||
        length != n) {
      printf("%s: %lld bytes in the file, %lld in the table, found %d\n", a->name, n, a->length, length);
      bad++;
    }
  }
  printf("%d entries, %d expected, %d wrong\n", count, expected, bad);
  return bad == 0 && count == expected && count > 0 ? 0 : 1;
}
