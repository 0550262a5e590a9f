// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory for decoded images and textures.  Start-up decodes five large
// images and makes their textures: well over 100 MB of fresh memory, and on
// many machines the page faults of touching it in 4 KiB pages cost more than
// the decoding itself.  Large blocks therefore come straight from mmap,
// aligned so the kernel can back them with transparent huge pages.

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render.h"

namespace {
constexpr size_t huge_page = 2u << 20;
constexpr size_t large_block = 1u << 20;
constexpr size_t header_size = 64; // keeps the caller's block 64-byte aligned
constexpr uint64_t small_tag = 0x736d616c6cULL, large_tag = 0x6c61726765ULL;

struct block_header {
  uint64_t tag;
  size_t size;    // bytes the caller asked for
  void *base;     // start of the malloc block or the mapping
  size_t mapping; // length of the mapping, 0 for a malloc block
};

block_header *header_of(void *p) {
  return reinterpret_cast<block_header *>(static_cast<char *>(p) - header_size);
}
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Sanitizers should see every block: plain malloc there.
void *image_malloc(size_t size) { return malloc(size); }
void *image_calloc(size_t count, size_t size) { return calloc(count, size); }
void *image_realloc(void *p, size_t size) { return realloc(p, size); }
void image_free(void *p) { free(p); }
void use_image_memory_for_sdl() {}
#else
void *image_malloc(size_t size) {
  if (size >= large_block) {
    size_t mapping = size + header_size + huge_page;
    void *base = mmap(nullptr, mapping, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    uintptr_t aligned = (reinterpret_cast<uintptr_t>(base) + huge_page - 1) & ~(uintptr_t)(huge_page - 1);
    madvise(reinterpret_cast<void *>(aligned), mapping - (aligned - reinterpret_cast<uintptr_t>(base)),
            MADV_HUGEPAGE);
    char *user = reinterpret_cast<char *>(aligned) + header_size;
    *header_of(user) = block_header{large_tag, size, base, mapping};
    return user;
  }
  void *base = malloc(size + header_size);
  if (!base) return nullptr;
  char *user = static_cast<char *>(base) + header_size;
  *header_of(user) = block_header{small_tag, size, base, 0};
  return user;
}

void image_free(void *p) {
  if (!p) return;
  block_header h = *header_of(p);
  if (h.tag == large_tag)
    munmap(h.base, h.mapping);
  else
    free(h.base);
}

void *image_calloc(size_t count, size_t size) {
  if (size && count > SIZE_MAX / size) return nullptr;
  size_t total = count * size;
  void *p = image_malloc(total);
  // Fresh mappings are already zero.
  if (p && header_of(p)->tag == small_tag) memset(p, 0, total);
  return p;
}

void *image_realloc(void *p, size_t size) {
  if (!p) return image_malloc(size);
  block_header h = *header_of(p);
  if (h.tag == small_tag && size < large_block) {
    void *base = realloc(h.base, size + header_size);
    if (!base) return nullptr;
    char *user = static_cast<char *>(base) + header_size;
    header_of(user)->size = size;
    header_of(user)->base = base;
    return user;
  }
  if (h.tag == large_tag && size <= h.mapping - header_size - huge_page) {
    header_of(p)->size = size;
    return p;
  }
  void *q = image_malloc(size);
  if (!q) return nullptr;
  memcpy(q, p, h.size < size ? h.size : size);
  image_free(p);
  return q;
}

void use_image_memory_for_sdl() {
  SDL_SetMemoryFunctions(image_malloc, image_calloc, image_realloc, image_free);
}
#endif
