// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file from the game's side: the language and music choices.

#include "languages.h"
#include "shell.h"

void save_settings() { write_settings_code(language_code(current_language())); }
