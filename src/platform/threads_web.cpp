// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build has no threads: background work runs at once.
#include "threads.h"

void start_task(void (*task)(void *), void *arg) { task(arg); }

int platform_has_threads() { return 0; }
