// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop platform's main loop: our own, until the player quits.
#include "interactive.h"
#include "platform.h"

void drive_main_loop() { run_main_loop(); }
