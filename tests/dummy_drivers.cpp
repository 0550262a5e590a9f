// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For test programs that run the game's own SDL code with no display and
// no sound card: SDL's dummy drivers, unless the environment names others.
// Set here because a CTest property discovered from GoogleTest carries only
// one environment variable.
#include <cstdlib>

namespace {
const bool dummy_drivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
} // namespace
