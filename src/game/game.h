// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the game: one global game_state advanced by game_tick.
// SDL-free; sound requests go to play_effect / play_music of the audio core.
#pragma once

#include <cstdint>

constexpr int well_rows = 13;
constexpr int well_columns = 6;
constexpr int max_particles = 400;
constexpr int celebration_count = 46;
constexpr int empty_cell = -1;
constexpr int star_colour = 6;
constexpr int cell_size = 46;
// Centre of cell (row 0, column 0) on the logical canvas.
constexpr int well_origin_x = 385;
constexpr int well_origin_y = 109;

// state codes
constexpr int state_ready = 0;
constexpr int state_playing = 1;
constexpr int state_door_done = 2;
constexpr int state_game_over = 3;
constexpr int state_calendar_done = 4;

// play phases inside state_playing
constexpr int phase_falling = 0;
constexpr int phase_clearing = 1;
constexpr int phase_settling = 2;
constexpr int phase_spawn_wait = 3;

struct particle {
  float x, y;
  float vx, vy;
  float angle;
  float spin;
  int32_t life;
  int32_t sparkle; // 1 sparkle (twinkling star), 0 shard
  int32_t colour;
};

struct celebration_bauble {
  float x, y;
  float speed;
  float sway;
  int32_t colour; // 6 is a star
  int32_t active;
};

// One tick's input: left/right/up/drop held, the rest newly pressed.
struct input_frame {
  int32_t left = 0;
  int32_t right = 0;
  int32_t up = 0;
  int32_t drop = 0;
  int32_t confirm = 0;
  int32_t cycle_down = 0;
  int32_t cycle_up = 0;
};

struct game_record {
  int32_t ticks;
  int32_t state;
  int32_t state_ticks;
  int32_t door; // 0-based
  int32_t door_count;
  int32_t score;
  int32_t removed;
  int32_t goal;
  int32_t bonus;
  int32_t colours;
  int32_t message_ticks;
  int32_t cheer_ticks;
  int32_t playfield[well_rows][well_columns]; // -1 empty, 0-5 colour, 6 star
  celebration_bauble celebration[celebration_count];
  float fall_offset[well_rows][well_columns]; // pixels still above the cell
  int32_t danger_ticks;
  int32_t play_phase;
  int32_t phase_ticks;
  int32_t column_x; // -1 when no column falls
  int32_t column_row;
  int32_t column_star;
  float column_progress;
  int32_t column_colour[3]; // top first
  int32_t lock_ticks;
  int32_t move_dir;
  int32_t move_ticks;
  int32_t marks[well_rows][well_columns];
  int32_t next_colour[3];
  int32_t next_star;
  int32_t chain_shown;
  // the bot's planning fields; the rules never touch them
  int32_t bot_signature;
  int32_t bot_cycles_done;
  int32_t bot_cycles_wanted;
  particle particles[max_particles];
  int32_t star_wait;
  int32_t chain;
  int32_t message_id; // string id 29 or 30; -1 at program start
};

extern game_record game_state;

// Puts game_state back to its program-start content (all zero, message_id -1).
void reset_game_state();

// One 1/60 s step of the rules.
void game_tick(const input_frame &input);
int count_baubles();
// The only way particles are started: the per-tick scan relies on it.
void spawn_particles(int colour, int n, float x, float y);

// Falling column
void spawn_column();
bool can_place(int x, int row, float progress);
void lock_column();

// Matching, clearing and chains
int find_matches();
void apply_star_rule(int x, int row);
void sink_fall_offsets();
void clearing_tick();
void settling_tick();

// Doors
void start_door(int door_index);
void clear_well();
int door_colours(int door);
