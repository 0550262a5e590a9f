// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between the desktop and the web build.  The build links
// either platform_desktop.cpp or platform_web.cpp; nothing else asks which.

// Runs task(arg) on a thread of its own where the platform has threads, or
// at once on the calling thread where it has none.
void start_task(void (*task)(void *), void *arg);

// Drives run_pass: the desktop loops until the player quits; the browser
// calls it once per animation frame and never returns here.
void drive_main_loop();
