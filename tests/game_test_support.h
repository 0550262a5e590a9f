// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the rule and bot tests: fresh games, wells drawn as
// text, and a look at which sound effects were requested.
#pragma once

#include <initializer_list>

#include "game.h"

// A new game at door d (English: 25 doors), random generator seeded with 1.
void fresh_game(int door);

// Fills the well from text rows, bottom row last: '.' empty, '0'-'6' a bauble.
// Rows not given (at the top) are empty.
void set_well(std::initializer_list<const char *> rows);

// A playing game with a column of the given colours at (x, row).
void place_column(int x, int row, int c0, int c1, int c2, int star = 0);

void run_ticks(int n, const input_frame &input = {});

void clear_effects();
// How many effect slots hold effect id since the last clear_effects (at most 6 count).
int effects_played(int id);
