// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound test: every tune rendered, 12 seconds each, to a raw file.
#pragma once

// Writes 2 880 000 signed 16-bit little-endian samples to path.  Returns the
// exit status: 0, or 1 with a message on stderr when the file cannot be
// written.
int run_sound_test(const char *path);
