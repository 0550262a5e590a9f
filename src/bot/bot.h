// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player of test runs: plans each falling column with a
// one-ply search and presses the buttons that carry the plan out.
#pragma once

#include "game.h"

// Column chosen for the current falling column; -1 = no plan.
extern int32_t bot_target_column;

// Replaces the whole input with the bot's presses for this tick.
void bot_update(input_frame &input);
// Score of dropping the falling column, its baubles in order k
// (k cycle_down presses), into playfield column `column`.
int bot_evaluate(int column, int order);
// Forgets the plan (program-start state of the bot).
void bot_reset();
