// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's background work: real threads.
#include "threads.h"

#include <thread>

void start_task(void (*task)(void *), void *arg) {
  // Detached: a run that ends early (a failed start) must not wait for, or
  // trip over, work still under way.
  std::thread(task, arg).detach();
}

int platform_has_threads() { return 1; }
