// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* A second implementation of the rules, the bot and the test run, written
   separately from the game to cross-check its summary lines; with MODEL_RAW
   set it also records the sound track through audio_model.h. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "audio_model.h"

// Game states. CAL follows the last door and only runs the celebration.
enum { READY, PLAYING, DONE, OVER, CAL };
// Phases within PLAYING: a column falls, marked cells are cleared, the stacks settle, then there
// is a pause before the next column.
enum { FALLING, CLEARING, SETTLING, SPAWNWAIT };
// P is a particle with a lifetime in ticks, and CB is a bauble falling in the celebration.
typedef struct { float x, y, vx, vy, ang, spin; int life, sparkle, col; } P;
typedef struct { float x, y, speed, sway; int col, active; } CB;
// st counts ticks since the current state began, door is 0-based, and goal is the number of
// baubles to remove on this door.
static int ticks, state, st, door, ndoors, score, removed, goal, bonus, colours, msgt, cheert;
// The well has 13 rows by 6 columns, row 0 at the top. -1 is empty, 0–5 are colours, and 6 is a
// star.
static int pf[13][6];
static CB cel[46];
// fo is each cell's remaining fall distance in pixels while the stacks settle.
static float fo[13][6];
static int danger, phase, pht, cx, crow, cstar;
static float cprog;
// ccol holds the falling column top to bottom and ncol the next one. marks flags cells to clear.
// mdir and mt track the held direction and its repeat timer, and lockt counts ticks at rest.
static int ccol[3], lockt, mdir, mt, marks[13][6], ncol[3], nstar, chain_shown;
// Bot plan: bsig is the column signature it planned for, bwant and bdone are rotations wanted and
// done, and btarget is the target column, or -1 for no plan.
static int bsig, bdone, bwant, btarget = -1;
static P parts[400];
static int star_wait, chain, msgid = -1;
// Counts how often each effect id was asked for.
static long effects_requested[13];

static void fx(int n) { effects_requested[n]++; play_effect_m(n); }
static void tune(int t) { play_music_m(t); }
static float rnd(void) { return (float)rand() * (1.0f / 2147483648.0f); }

// Each particle takes the first slot with life ≤ 0. When all 400 are live, the rest of the n
// particles are dropped. Speed is 1.5–6.5 with an extra 2.5 upward, life is 40–69 ticks, and one
// in three is a sparkle.
static void spawnp(int colour, int n, float x, float y) {
  for (int k = 0; k < n; k++) {
    int i;
    for (i = 0; i < 400; i++) if (parts[i].life <= 0) break;
    if (i == 400) continue;
    P *p = &parts[i];
    float a = rnd() * 6.283f;
    float s = rnd() * 5.0f + 1.5f;
    p->x = x; p->y = y;
    p->vx = cosf(a) * s;
    p->vy = sinf(a) * s - 2.5f;
    p->ang = rnd() * 360.0f;
    p->spin = rnd() * 28.0f - 14.0f;
    p->life = rand() % 30 + 40;
    p->sparkle = (rand() % 3 == 0) ? 1 : 0;
    p->col = colour;
  }
}
// Draws the next column from the current colours count, so colours must be set before this is
// called.
static void clear_well(void) {
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) { pf[r][c] = -1; marks[r][c] = 0; fo[r][c] = 0; }
  memset(parts, 0, sizeof parts);
  chain = 0; msgt = 0; cheert = 0; nstar = 0; star_wait = 1;
  for (int i = 0; i < 3; i++) ncol[i] = rand() % colours;
  cx = -1;
}
// Doors 0–5 use 4 colours, 6–13 use 5, and 14 onward use 6.
static int colours_for(int d) { return d < 6 ? 4 : d < 14 ? 5 : 6; }
// dc 25 gives 25 doors, and any other value 24. A door out of range restarts at 0. For example,
// door 3 needs 24 + 6 = 30 removals and plays tune 1 (3 % 3 + 1).
static void start_door(int d, int dc) {
  score = 0;
  ndoors = (dc == 25) ? 25 : 24;
  door = (d >= 0 && d < ndoors) ? d : 0;
  goal = 24 + 2 * door; removed = 0; bonus = 0;
  colours = colours_for(door);
  clear_well();
  state = READY; st = 0;
  tune(door % 3 + 1);
}

// The column fills rows row…row+2, and any of those rows may be above the well (negative). Rows 11
// and 12 fail because the column would reach past row 12. Once prog is past 0.05, the column
// overlaps the row below, so row+3 must be free too, which rules out row > 9.
static int can_place(int x, int row, float prog) {
  if (x < 0 || x > 5 || row > 12) return 0;
  if (row >= 0 && (pf[row][x] != -1 || row == 12)) return 0;
  if (row >= -1 && (pf[row + 1][x] != -1 || row == 11)) return 0;
  if (row >= -2 && pf[row + 2][x] != -1) return 0;
  if (prog > 0.05f && (row > 9 || pf[row + 3][x] != -1)) return 0;
  return 1;
}
// The next column becomes current. Stars appear only from door index 2, once 31 columns have
// passed since the last star, and then with a 6% chance per spawn. A new column starts wholly
// above the well at x=2, and an occupied top cell there ends the game.
static void spawn_column(void) {
  for (int i = 0; i < 3; i++) ccol[i] = ncol[i];
  cstar = nstar;
  if (door >= 2 && star_wait >= 31) {
    int r = rand() % 100;
    nstar = r < 6;
    star_wait = r < 6 ? 0 : star_wait + 1;
  } else { nstar = 0; star_wait++; }
  for (int i = 0; i < 3; i++) ncol[i] = rand() % colours;
  cx = 2; crow = -3; cprog = 0; lockt = 0; phase = FALLING; mt = 0;
  if (pf[0][2] != -1) { state = OVER; st = 0; tune(-1); fx(12); cx = -1; }
}
// Run directions: right, down, down-right, down-left.
static const int DR[4] = {0, 1, 1, 1}, DC[4] = {1, 0, 1, -1};
static int inside(int r, int c) { return r >= 0 && r < 13 && c >= 0 && c < 6; }
// A run is measured only from its first cell (the cell before it in that direction differs), and
// runs of 3 or more are marked. Stars (6) never match. The return value counts marked cells, so a
// cell in two runs counts once.
static int find_matches(void) {
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) {
    int a = pf[r][c];
    if (a < 0 || a > 5) continue;
    for (int d = 0; d < 4; d++) {
      int br = r - DR[d], bc = c - DC[d];
      if (inside(br, bc) && pf[br][bc] == a) continue;
      int L = 1;
      while (inside(r + DR[d] * L, c + DC[d] * L) && pf[r + DR[d] * L][c + DC[d] * L] == a) L++;
      if (L >= 3) for (int k = 0; k < L; k++) marks[r + DR[d] * k][c + DC[d] * k] = 1;
    }
  }
  int n = 0;
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) n += marks[r][c] == 1;
  return n;
}
// Any part of the column still above the well ends the game. A star marks itself plus every cell
// in the well of the colour directly beneath it. When it lands on the bottom (row > 9), only its
// own cells are marked.
static void lock_column(void) {
  fx(2);
  int v[3];
  for (int i = 0; i < 3; i++) v[i] = cstar ? 6 : ccol[i];
  int x = cx, row = crow;
  for (int i = 0; i < 3; i++) if (row + i >= 0) pf[row + i][x] = v[i];
  cx = -1;
  if (row < 0) { state = OVER; st = 0; tune(-1); fx(12); return; }
  chain = 0;
  if (cstar) {
    int c = row <= 9 ? pf[row + 3][x] : -1;
    for (int i = 0; i < 3; i++) marks[row + i][x] = 1;
    if (c >= 0) for (int r = 0; r < 13; r++) for (int k = 0; k < 6; k++) if (pf[r][k] == c) marks[r][k] = 1;
    msgid = 30; msgt = 110; cheert = 90; fx(5);
    phase = CLEARING; pht = 0;
  } else {
    phase = find_matches() > 0 ? CLEARING : SPAWNWAIT;
    pht = 0;
  }
}
// in[0] is left, in[1] right, in[3] down, and in[5]/in[6] rotate. A held direction moves on its
// first tick, then after 12 ticks every 4th tick. Changing direction resets the repeat.
static void falling(const int *in) {
  if (cx < 0) return;
  int L = in[0], R = in[1], D = in[3];
  int d = (L && !R) ? -1 : (R && !L) ? 1 : 0;
  if (d != mdir) { mdir = d; mt = 0; }
  if (d != 0) {
    if (mt == 0 || (mt >= 12 && mt % 4 == 0)) {
      if (can_place(cx + d, crow, cprog)) { cx += d; fx(0); }
    }
    mt++;
  }
  // in[5] moves the bottom colour to the top, and in[6] moves the top colour to the bottom.
  if (in[5]) { int t = ccol[0], m = ccol[1], b = ccol[2]; ccol[0] = b; ccol[1] = t; ccol[2] = m; fx(1); }
  else if (in[6]) { int t = ccol[0], m = ccol[1], b = ccol[2]; ccol[0] = m; ccol[1] = b; ccol[2] = t; fx(1); }
  // Gravity is 1/(38−k) rows per tick, with k = 7·door/5 capped at 32. Door 0 gives 1/38 and door
  // 10 gives 1/24. Holding down falls half a row per tick and scores 1 point per row.
  float speed;
  if (D) speed = 0.5f;
  else { int k = 7 * door / 5; if (k > 32) k = 32; speed = 1.0f / (float)(38 - k); }
  cprog += speed;
  // A column resting at row 10 has its bottom on row 12. Surplus progress can carry it several
  // rows in one tick, and it stops at an occupied cell or at row 10.
  if (cprog >= 1.0f) {
    if (crow >= 10) cprog = 0;
    else for (;;) {
      if (pf[crow + 3][cx] != -1) { cprog = 0; break; }
      crow++; cprog -= 1.0f; lockt = 0;
      if (D) score++;
      if (cprog < 1.0f) break;
      if (crow >= 10) { cprog = 0; break; }
    }
  }
  // A resting column locks after 20 ticks, or after 3 while down is held. Leaving rest resets the
  // count.
  int rest = crow >= 10 || pf[crow + 3][cx] != -1;
  if (rest) {
    lockt++; cprog = 0;
    if (lockt >= (D ? 3 : 20)) lock_column();
  } else lockt = 0;
}
// Waits 31 ticks after entering the phase, then removes every marked cell. Stars are not counted
// in n. Score is n·chain·(door+1)·10: 4 cells on the second chain of door 4 give 4·2·5·10 = 400.
static void clearing(void) {
  int before = pht++;
  if (before < 31) return;
  int n = 0, star = 0;
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) if (marks[r][c]) {
    int col = pf[r][c];
    if (col == 6) star = 1; else n++;
    spawnp(col, 9, 385.0f + 46 * c, 109.0f + 46 * r);
    pf[r][c] = -1; marks[r][c] = 0;
  }
  chain++;
  score += n * chain * (door + 1) * 10;
  removed += n;
  if (chain >= 2) { msgid = 29; chain_shown = chain; msgt = 110; cheert = 80; fx(4); }
  else fx(star ? 5 : 3);
  // Each column is compacted downward. A moved cell's fo is 46 pixels per row fallen, which
  // playing() reduces by 9 per tick.
  for (int c = 0; c < 6; c++) {
    int dst = 12;
    for (int src = 12; src >= 0; src--) if (pf[src][c] != -1) {
      int v = pf[src][c];
      pf[src][c] = -1;
      pf[dst][c] = v;
      fo[dst][c] = (float)((dst - src) * 46);
      dst--;
    }
  }
  phase = SETTLING; pht = 0;
}
// Waits for every fall offset to reach zero, then five more ticks, before checking for a follow-up
// chain.
static void settling(void) {
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) if (fo[r][c] > 0) return;
  int before = pht++;
  if (before < 4) return;
  phase = find_matches() > 0 ? CLEARING : SPAWNWAIT;
  pht = 0;
}
// The goal is checked before each spawn, so a door ends right after the clear that reaches it.
// Otherwise the next column appears on the eighth tick.
static void spawn_wait(void) {
  if (removed >= goal) {
    state = DONE; st = 0; tune(-1); fx(11); bonus = 500 * (door + 1); cx = -1; cheert = 0; return;
  }
  int before = pht++;
  if (before >= 7) spawn_column();
}
static void playing(const int *in) {
  for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) if (fo[r][c] > 0) { fo[r][c] -= 9; if (fo[r][c] < 0) fo[r][c] = 0; }
  int top = -1;
  for (int r = 0; r < 13 && top < 0; r++) for (int c = 0; c < 6; c++) if (pf[r][c] != -1) { top = r; break; }
  // Danger means the topmost filled row is 3 or higher. Its sound plays on the first such tick and
  // every 90 ticks after.
  if (top >= 0 && top <= 3) { danger++; if (danger % 90 == 1) fx(6); } else danger = 0;
  switch (phase) {
  case FALLING: falling(in); break;
  case CLEARING: clearing(); break;
  case SETTLING: settling(); break;
  case SPAWNWAIT: spawn_wait(); break;
  }
}
// Advances one frame. Particles keep 98% of their sideways speed and gain 0.28 downward speed per
// tick, or 0.08 for sparkles.
static void game_tick(const int *in) {
  st++; ticks++;
  for (int i = 0; i < 400; i++) {
    P *p = &parts[i];
    if (p->life <= 0) continue;
    p->life--; p->x += p->vx; p->y += p->vy;
    p->vx = p->vx * 0.98f;
    p->vy = p->vy + (p->sparkle ? 0.08f : 0.28f);
    p->ang += p->spin;
  }
  if (msgt > 0) msgt--;
  if (cheert > 0) cheert--;
  switch (state) {
  case READY:
    if (st == 20) fx(7);
    // Play starts on tick 201, or on a press after tick 40.
    if (st > 200 || (st > 40 && in[4])) { state = PLAYING; st = 0; spawn_column(); }
    break;
  case PLAYING: playing(in); break;
  case DONE:
    // Ticks 20, 24, …, 68 empty rows 0 to 12, one row per step.
    if (st >= 20 && st <= 68 && (st - 20) % 4 == 0) {
      int r = (st - 20) / 4;
      for (int c = 0; c < 6; c++) if (pf[r][c] != -1) { spawnp(pf[r][c], 5, 385.0f + 46 * c, 109.0f + 46 * r); pf[r][c] = -1; }
      fx(3);
    }
    // From tick 121 the bonus moves into the score, up to 100 per tick. For example, door 4's 2500
    // takes 25 ticks.
    if (st >= 121 && bonus > 0) { int a = bonus < 100 ? bonus : 100; bonus -= a; score += a; if (st % 4 == 0) fx(9); }
    // The game moves on after tick 480, or on a press from tick 151, adding any bonus still left.
    // The last door leads to CAL and tune 4.
    if (st > 480 || (st >= 151 && in[4])) {
      score += bonus; bonus = 0;
      if (door < ndoors - 1) {
        door++; goal = 24 + 2 * door; removed = 0; colours = colours_for(door);
        clear_well(); state = READY; st = 0; tune(door % 3 + 1);
      } else {
        state = CAL; st = 0; tune(4); memset(cel, 0, sizeof cel);
      }
    }
    break;
  case CAL:
    // Every 8 ticks a bauble starts in a free slot if one remains; 8% of them are stars. A bauble
    // is freed once y exceeds 740.
    if (st % 8 == 0) {
      int i;
      for (i = 0; i < 46; i++) if (!cel[i].active) break;
      if (i < 46) {
        CB *b = &cel[i];
        b->active = 1;
        b->x = (float)(rand() % 900 + 50);
        b->y = 20;
        b->speed = rnd() * 1.5f + 1.5f;
        b->sway = rnd() * 6.28f;
        b->col = (rand() % 100 < 8) ? 6 : rand() % 6;
      }
    }
    for (int i = 0; i < 46; i++) if (cel[i].active) {
      cel[i].y += cel[i].speed; cel[i].sway += 0.05f;
      if (cel[i].y > 740) cel[i].active = 0;
    }
    if (st % 14 == 0) {
      int x = rand() % 960 + 20;
      int y = rand() % 426 + 60;
      int c = rand() % 7;
      spawnp(c, 4, (float)x, (float)y);
    }
    break;
  default: break;
  }
}
/* bot */
static int sim[13][6];
// Works on a copy of the well. The column lands on the first filled row at or below row 3, and a
// full top three rows gives -100000. Chains are simulated for up to six steps, and each cleared
// cell counts its step number in T. H sums the stack heights and Pn counts equal horizontal
// neighbours. Column 2 wins ties by one point.
static int bot_evaluate(int column, const int *ord) {
  memcpy(sim, pf, sizeof sim);
  if (sim[0][column] != -1 || sim[1][column] != -1 || sim[2][column] != -1) return -100000;
  int r;
  for (r = 3; r <= 12; r++) if (sim[r][column] != -1) break;
  if (r > 12) r = 13;
  sim[r - 3][column] = ord[0]; sim[r - 2][column] = ord[1]; sim[r - 1][column] = ord[2];
  int T = 0;
  for (int s = 0; s < 6; s++) {
    int mk[13][6] = {{0}};
    for (int y = 0; y < 13; y++) for (int x = 0; x < 6; x++) {
      int g = sim[y][x];
      if (g < 0 || g > 5) continue;
      for (int d = 0; d < 4; d++) {
        int L = 1;
        while (inside(y + DR[d] * L, x + DC[d] * L) && sim[y + DR[d] * L][x + DC[d] * L] == g) L++;
        if (L >= 3) for (int k = 0; k < L; k++) mk[y + DR[d] * k][x + DC[d] * k] = 1;
      }
    }
    int k = 0;
    for (int y = 0; y < 13; y++) for (int x = 0; x < 6; x++) if (mk[y][x]) { k++; sim[y][x] = -1; }
    if (k == 0) break;
    for (int x = 0; x < 6; x++) {
      int dst = 12;
      for (int y = 12; y >= 0; y--) if (sim[y][x] != -1) { int v = sim[y][x]; sim[y][x] = -1; sim[dst--][x] = v; }
    }
    T += k * (s + 1);
  }
  int H = 0, Pn = 0;
  for (int x = 0; x < 6; x++) { int y; for (y = 0; y < 13; y++) if (sim[y][x] != -1) break; H += (y < 13) ? 13 - y : 0; }
  for (int y = 0; y < 13; y++) for (int x = 0; x < 5; x++) if (sim[y][x] != -1 && sim[y][x] == sim[y][x + 1]) Pn++;
  return 100 * T + 4 * Pn - 3 * H - (column != 2 ? 1 : 0);
}
// Inputs are rebuilt every tick, and a press every 20 ticks gets through the READY and DONE
// screens. A new plan is made whenever the star flag, removed count or colours change. The three
// orders tried are the column after 0, 1 and 2 presses of in[5].
static void bot_update(int *in) {
  memset(in, 0, 7 * sizeof(int));
  in[4] = (st % 20 == 0);
  if (state != PLAYING || cx == -1 || phase != FALLING) { btarget = -1; return; }
  int c0 = ccol[0], c1 = ccol[1], c2 = ccol[2];
  int sig = cstar * 1000 + removed * 4096 + c0 * 100 + c1 * 10 + c2;
  if (btarget == -1 || sig != bsig) {
    bsig = sig; bdone = 0; int best = -1000000;
    int ords[3][3] = {{c0, c1, c2}, {c2, c0, c1}, {c1, c2, c0}};
    for (int k = 0; k < 3; k++) for (int col = 0; col < 6; col++) {
      int s = bot_evaluate(col, ords[k]);
      // For a star column the valid scores are divided by -50, which reverses their order, so the
      // lowest-scoring valid column wins.
      if (cstar == 1 && s != -100000) s = s / -50;
      if (s > best) { btarget = col; bwant = k; best = s; }
    }
  }
  if (bdone < bwant) {
    // Rotates every fourth tick, and resets bsig to the rotated order so that the plan stays in
    // place.
    if (st % 4 == 0) { in[5] = 1; bdone++; bsig = cstar * 1000 + removed * 4096 + c2 * 100 + c0 * 10 + c1; }
    return;
  }
  // The direction is held only on odd ticks, so it changes every tick, the repeat timer restarts
  // and the column steps once every two ticks. Once aligned, the bot holds down.
  if (cx < btarget) in[1] = st % 2;
  else if (cx > btarget) in[0] = st % 2;
  else in[3] = 1;
}
static int count_baubles(void) { int n = 0; for (int r = 0; r < 13; r++) for (int c = 0; c < 6; c++) n += pf[r][c] != -1; return n; }

// A script's button bitmask per tick, with spres marking the ticks that have an entry.
static int sbtn[200000]; static char spres[200000];
int main(int argc, char **argv) {
  /* usage: rules_model N bot(0/1) bane doors [script] */
  if (argc < 5) return 2;
  // bane is the 1-based door. Script lines read "tick buttons [char]", and only ticks below 200000
  // are kept.
  long N = atol(argv[1]); int bot = atoi(argv[2]); int bane = atoi(argv[3]); int dc = atoi(argv[4]);
  // A fixed seed makes every run with the same arguments repeat exactly.
  srand(1);
  audio_model_init();
  // 5760000 samples is 120 s at 48 kHz. At 800 samples per tick (60 ticks per second), recording
  // stops after 7200 ticks.
  static int16_t rec[5760000]; long nrec = 0;
  const char *raw = getenv("MODEL_RAW");
  if (argc > 5) {
    FILE *f = fopen(argv[5], "r");
    char line[128];
    if (f) { while (fgets(line, sizeof line, f)) { int t, b; char ch; if (sscanf(line, "%d %d %c", &t, &b, &ch) >= 2 && t >= 0 && t < 200000) { sbtn[t] = b; spres[t] = 1; } } fclose(f); }
  }
  int idx = bane - 1; if (idx < 0 || idx > 24) idx = 0;
  start_door(idx, dc);
  int cur = 0, prev = 0;
  for (long i = 0; i < N; i++) {
    // Buttons stay held until the next script entry changes them.
    if (i < 200000 && spres[i]) cur = sbtn[i];
    int in[7];
    // nw holds the bits newly pressed this tick. Bit 1 is right, 2 left and 8 down. A new press of
    // 4 or 32 rotates one way and 16 the other, and any new press counts as in[4].
    int nw = cur & ~prev;
    in[0] = cur & 2; in[1] = cur & 1; in[2] = cur & 4; in[3] = cur & 8;
    in[4] = nw != 0; in[5] = (nw & 4) || (nw & 32); in[6] = (nw & 16) != 0;
    // With the bot on, its inputs replace the script's entirely.
    if (bot) bot_update(in);
    game_tick(in);
    if (nrec < 5760000) { render_m(rec + nrec, 800); nrec += 800; }
    prev = cur;
  }
  // Samples are written raw as 16-bit values in the host's byte order.
  if (raw) { FILE *o = fopen(raw, "wb"); if (o) { fwrite(rec, 2, nrec, o); fclose(o); } }
  // The summary prints the state number, the 1-based door, the colour count, the score, the
  // baubles left in the well, and removed/goal.
  printf("tilstand %d, bane %d (%d farver), point %d, kugler i brønden %d, fjernet %d/%d\n", state, door + 1, colours, score, count_baubles(), removed, goal);
  return 0;
}
