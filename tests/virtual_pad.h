// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller that exists only inside the test process (SDL's virtual
// joystick), and event pumping through the game's own handler.
#pragma once

#include <string.h>

#include "interactive.h"

// Returns the new joystick's device index, or -1 with SDL_GetError set.
inline int attach_virtual_pad(const char *name) {
  SDL_VirtualJoystickDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}

inline void pump_events() {
  SDL_Event e;
  SDL_PumpEvents();
  while (SDL_PollEvent(&e))
    handle_event(e);
}

// Closes the game's controller and unplugs every virtual pad, then SDL.
inline void close_pads_and_quit() {
  if (loop.controller) SDL_GameControllerClose(loop.controller);
  loop.controller = nullptr;
  while (SDL_NumJoysticks() > 0)
    SDL_JoystickDetachVirtual(0);
  SDL_Quit();
}
