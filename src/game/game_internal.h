// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the rule files; not part of the public interface.
#pragma once

#include "game.h"

// A fresh rand() as a 32-bit float scaled by 2^-31: 0 to 1 inclusive.
float random_unit();

// Makes the next tick look at every particle record again.
void reset_particle_span();

void ready_tick(const input_frame &input);
void playing_tick(const input_frame &input);
void door_done_tick(const input_frame &input);
void calendar_tick();
void enter_game_over();
