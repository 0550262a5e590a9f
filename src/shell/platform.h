// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main loop is driven: platform_desktop_loop.cpp or platform_web.cpp,
// chosen by the build.  Background work is src/platform's threads.h.

#include "threads.h"

// Drives run_pass: the desktop loops until the player quits; the browser
// calls it once per animation frame and never returns here.
void drive_main_loop();
