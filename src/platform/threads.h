// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background work, the one thing below the shell that differs between the
// desktop and the browser: the build links threads_desktop.cpp or
// threads_web.cpp.

// Runs task(arg) on a thread of its own where the platform has threads, or
// at once on the calling thread where it has none.
void start_task(void (*task)(void *), void *arg);
// 1 where start_task gives work a thread of its own.
int platform_has_threads();
