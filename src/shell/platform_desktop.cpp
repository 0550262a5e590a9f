// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop platform: real threads and a main loop of our own.
#include "platform.h"

#include <thread>

#include "interactive.h"

void start_task(void (*task)(void *), void *arg) {
  // Detached: a run that ends early (a failed start) must not wait for, or
  // trip over, work still under way.
  std::thread(task, arg).detach();
}

void drive_main_loop() { run_main_loop(); }
