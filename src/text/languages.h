// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language table and the current language.  Standard library only: the
// rules read the door count through font_safe_string without any SDL.

#include <cstdint>

constexpr int language_count = 32;
constexpr int string_count = 31;
constexpr int english_language = 5;

struct language_record {
  const char *code;
  int32_t right_to_left;
  const unsigned char *atlas_image; // null while the language has no atlas
  int32_t atlas_image_size;
  const unsigned char *logo_image;
  int32_t logo_image_size;
  const int16_t *piece_sequences;
  const uint16_t *string_forms; // 32 pairs: small, large (0xFFFF = none)
  const int16_t *piece_table;   // 5 values per piece, record 0 is piece 1
  const char *const *strings;   // string_ids 0-30, then null
};

// Row i (0-31), its assets looked up on first use.
const language_record &language_row(int i);

int current_language();
void set_language(int i);
const char *language_code(int i);
const char *title_text();
int russian_locale_detected();
void set_russian_locale_detected(int flag);

// Text of string_id id (0-30) in language i; "" for anything out of range.
const char *language_text(int i, int id);
const char *current_text(int id);

// Row index for a locale or language name ("pt-br", "nn_NO.UTF-8"), or -1.
int match_language(const char *name);

// The current language's text of id when the bitmap fonts can show all of
// it, otherwise the English text.
const char *font_safe_string(int id);

// Start-up choice from the --sprog value or settings file (may be null),
// the platform's preferred locales and the environment.  Defined in
// snovari_text, since the locale list comes from SDL.
void select_language(const char *requested);
