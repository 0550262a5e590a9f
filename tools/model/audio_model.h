// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* A second synthesizer, written separately from the game, for cross-checks. */
#include <math.h>
#include <stdint.h>
#include <string.h>
// One voice. Waveform 0 is a pulse with duty pw, 1 a triangle, 2 noise, and anything else a saw.
// Frequency glides linearly from sf to ef and amplitude from sa to ea over length samples at 48000
// Hz. ns, nv and nh are the noise generator's seed, held value and hold counter, and vib is the
// vibrato depth in semitones.
typedef struct { int active, waveform; double phase, sf, ef; float pw, sa, ea; int length, position; uint32_t ns; float nv; int nh; float vib; } OSC;
// A music voice: cur is the read position in its notes string, and left is the number of samples
// until the next token is read.
typedef struct { const char *cur; int left; OSC o; } MV;
// An effect slot: eff is the effect id, or -1 when the slot is free, step is the current segment,
// and left is the samples remaining in it.
typedef struct { int eff; int step; int left; OSC o; } EV;
// cur_tune is -1 when no music plays, and spu is the number of samples in one note unit of the
// current tune.
static int cur_tune = -1; static float mvol = 0.8f, evol = 1.0f; static double spu = 0;
static MV mv[4]; static EV ev[6];
typedef struct { int wf; float pw, vol; char *notes; } TV;
typedef struct { int tempo, vc; TV v[4]; } TUNE;
static TUNE tunes[5];
// Produces one sample and advances position. Once position reaches length, the voice switches
// itself off and yields silence until it is reloaded.
static float osc_sample(OSC *o) {
  if (!o->active) return 0;
  if (o->position >= o->length) { o->active = 0; return 0; }
  float t = (float)o->position / (float)o->length;
  float f = (float)(o->sf + (double)t * (o->ef - o->sf));
  // The sine argument advances 2π·5.5/48000 per sample, giving a 5.5 Hz vibrato that bends pitch
  // by ±vib semitones.
  if (o->vib != 0) f = f * exp2f(sinf((float)(2 * o->position) * 3.14159f * 5.5f / 48000.0f) * o->vib / 12.0f);
  float a = o->sa + (o->ea - o->sa) * t;
  // A 96-sample (2 ms) ramp in and a 240-sample (5 ms) ramp out keep each note from starting or
  // stopping with a jump.
  if (o->position < 96) a = a * (float)o->position / 96.0f;
  if (o->length - o->position < 240) a = a * (float)(o->length - o->position) / 240.0f;
  o->position++;
  float w;
  if (o->waveform == 2) {
    o->nh++;
    // Noise holds each random value for 48000/(f+1) samples, so a higher f changes it more often:
    // f=9000 holds 5 samples and f=40 holds 1170. A new value takes the LCG's bits 16–30 and maps
    // 0…32767 onto [-1, 1).
    int period = (int)(48000.0f / (f + 1.0f));
    if (o->nh < period) w = o->nv;
    else { o->nh = 0; o->ns = o->ns * 1103515245u + 12345u; o->nv = (float)((o->ns >> 16) & 0x7FFF) / 16384.0f - 1.0f; w = o->nv; }
  } else {
    // Phase advances f/48000 cycles per sample and is wrapped back into [0, 1).
    o->phase = o->phase + (double)(f / 48000.0f);
    o->phase = o->phase - floor(o->phase);
    float p = (float)o->phase;
    // The triangle rises from -1 at phase 0 to 1 at 0.5 and falls back to -1.
    if (o->waveform == 1) w = p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    else if (o->waveform == 0) w = p < o->pw ? 1.0f : -1.0f;
    else w = 2 * p - 1;
  }
  return a * w;
}
// Called once per output sample for each used voice. It counts down left and parses the next token
// only when left reaches zero.
static void mv_advance(int i) {
  MV *v = &mv[i]; TV *d = &tunes[cur_tune].v[i]; OSC *o = &v->o;
  const char *s = d->notes ? d->notes : "";
  v->left--;
  if (v->left > 0) return;
  for (;;) {
    while (*v->cur == ' ') v->cur++;
    // At the end of the string the voice loops back to its start. An empty string sets left to
    // 2^30 so the voice stays silent rather than spinning.
    if (!*v->cur) { v->cur = s; if (!*s) { v->left = 1073741824; return; } continue; }
    char tok[16]; int n = 0;
    while (*v->cur && *v->cur != ' ' && n < 15) tok[n++] = *v->cur++;
    tok[n] = 0;
    int N = 1; char *sl = strchr(tok, '/');
    if (sl) { N = 0; for (char *q = sl + 1; *q >= '0' && *q <= '9'; q++) N = N * 10 + (*q - '0'); *sl = 0; }
    // A token "x/N" lasts N units, and 1 unit when no slash is given. For example, at tempo 70 spu
    // is 10285.7, so "e4/6" lasts 61714 samples, about 1.29 s.
    v->left = (int)(N * spu); o->length = v->left; o->position = 0;
    if (tok[0] == 'r') { o->active = 0; return; }
    // A noise voice ignores pitch. "k" and "s" get fixed 120 ms and 100 ms sounds, and every other
    // token a 35 ms one, while the gap to the next token still follows N·spu.
    if (d->wf == 2) {
      o->active = 1; o->waveform = 2; float g;
      if (tok[0] == 'k') { o->length = 5760; g = 1.6f; o->sf = 220; o->ef = 40; }
      else if (tok[0] == 's') { o->length = 4800; g = 1.1f; o->sf = 3000; o->ef = 1500; }
      else { o->length = 1680; g = 0.45f; o->sf = 9000; o->ef = 9000; }
      o->sa = g * d->vol; o->ea = 0; return;
    }
    char c = tok[0]; if (c >= 'A' && c <= 'Z') c += 32;
    // Tokens that do not start with a note letter a–g (in either case) are skipped, and parsing
    // moves on to the next token.
    if (c < 'a' || c > 'g') continue;
    static const int semi[7] = {9, 11, 0, 2, 4, 5, 7};
    int st = semi[c - 'a']; const char *oc;
    if (tok[1] == '#') { st++; oc = tok + 2; }
    else if (tok[1] == 'b' && tok[2] >= '0' && tok[2] <= '9') { st--; oc = tok + 2; }
    else oc = tok + 1;
    int oct = 0; while (*oc >= '0' && *oc <= '9') oct = oct * 10 + (*oc++ - '0');
    // nn counts semitones from A4. For A4, 9 + 48 − 57 = 0, giving 440 Hz. For c4, nn is −9,
    // giving 440·2^(−9/12) ≈ 261.6 Hz.
    int nn = st + 12 * oct - 57;
    double fr = 440.0 * pow(2.0, nn / 12.0);
    // Notes fade to 55% of their starting level, and only notes of 6 units or more get vibrato.
    o->active = 1; o->waveform = d->wf; o->sf = o->ef = fr; o->pw = d->pw; o->sa = d->vol; o->ea = d->vol * 0.55f; o->vib = N >= 6 ? 0.12f : 0;
    return;
  }
}
// One segment of an effect: waveform, start and end frequency, duration in ms, amplitude and pulse
// width. An EFF holds n such segments, up to 6.
typedef struct { int wf; float sf, ef, ms, amp, pw; } STEP;
typedef struct { int n; STEP s[6]; } EFF;
static EFF effs[13];
// The duration becomes samples at 48 per ms, so a 40 ms step is 1920 samples. Each step fades to
// 70% of its amplitude.
static void load_step(EV *e) {
  STEP *s = &effs[e->eff].s[e->step]; OSC *o = &e->o;
  o->active = 1; o->waveform = s->wf; o->sf = s->sf; o->ef = s->ef; o->pw = s->pw; o->sa = s->amp; o->ea = s->amp * 0.7f;
  o->length = (int)(s->ms * 48000.0f / 1000.0f); o->position = 0; o->vib = 0; e->left = o->length;
}
// Uses the first free slot. When all six are busy, it takes over the slot with the fewest samples
// left, cutting that sound short.
static void play_effect_m(int id) {
  if (id < 0 || id > 12) return;
  int k = -1;
  for (int i = 0; i < 6; i++) if (ev[i].eff < 0) { k = i; break; }
  if (k < 0) { k = 0; for (int i = 1; i < 6; i++) if (ev[i].left < ev[k].left) k = i; }
  ev[k].eff = id; ev[k].step = 0; load_step(&ev[k]);
}
// Any id outside 0–4 stops the music. Asking for the tune already playing changes nothing, so the
// voices are not restarted.
static void play_music_m(int t) {
  if (t < 0 || t > 4) { cur_tune = -1; return; }
  if (t == cur_tune) return;
  // 2880000 is 48000 samples × 60 seconds, so spu is a quarter of one beat. For example, at tempo
  // 176 spu is about 4091 samples.
  cur_tune = t; spu = 2880000.0 / tunes[t].tempo * 0.25;
  // Each voice gets its own noise seed, 12345 plus its index.
  for (int i = 0; i < 4; i++) { memset(&mv[i], 0, sizeof mv[i]); mv[i].cur = tunes[t].v[i].notes ? tunes[t].v[i].notes : ""; mv[i].o.ns = 12345 + i; }
}
static void render_m(int16_t *out, int count) {
  for (int n = 0; n < count; n++) {
    float ms = 0, es = 0;
    // At least one voice is always advanced, even if vc is below 1.
    if (cur_tune >= 0) { int vc = tunes[cur_tune].vc < 1 ? 1 : tunes[cur_tune].vc; for (int i = 0; i < vc; i++) { mv_advance(i); ms += osc_sample(&mv[i].o); } }
    for (int i = 0; i < 6; i++) if (ev[i].eff >= 0) {
      es += osc_sample(&ev[i].o);
      ev[i].left--;
      // When a step runs out, the slot loads the effect's next step, or frees itself after the
      // last one.
      if (ev[i].left <= 0) { ev[i].step++; if (ev[i].step >= effs[ev[i].eff].n) ev[i].eff = -1; else load_step(&ev[i]); }
    }
    // Music is weighted 0.6·mvol and effects 0.7·evol. The sum is clipped to ±1 and scaled to
    // ±30000 in 16-bit samples.
    float x = ms * mvol * 0.6f + es * evol * 0.7f;
    if (x > 1) x = 1; if (x < -1) x = -1;
    out[n] = (int16_t)(x * 30000.0f);
  }
}
/* data */
static char buf[5][4][8192];
// Appends s to d. The note strings live in buf[tune][voice], with voice 0 the melody, 1 the
// arpeggio, 2 the bass and 3 the drums.
static void app(char *d, const char *s) { strcat(d, s); }
// Appends one chord. For 12 units it writes six 2-unit arpeggio notes and three 4-unit bass notes
// (12 units each); otherwise it writes four and two (8 units each). The arpeggio cycles the four
// chord tones, and the bass plays the root and then repeats the second bass note, e.g. for C with
// 12 units: "c4 e4 g4 c5 c4 e4" over "c2 g2 g2".
static void chord(char *arp, char *bass, const char *name, int units) {
  static const char *names[8] = {"C", "F", "G", "D7", "D", "A7", "B7", "Em"};
  static const char *ar[8][4] = {{"c4","e4","g4","c5"},{"f4","a4","c5","f5"},{"g4","b4","d5","g5"},{"d4","f#4","c5","d5"},{"d4","f#4","a4","d5"},{"a4","c#5","g5","a5"},{"b4","d#5","a5","b5"},{"e4","g4","b4","e5"}};
  static const char *bs[8][2] = {{"c2","g2"},{"f2","c3"},{"g2","d3"},{"d2","a2"},{"d2","a2"},{"a2","e3"},{"b2","f#3"},{"e2","b2"}};
  int k = 0; while (strcmp(names[k], name)) k++;
  char t[32];
  for (int i = 0; i < (units == 12 ? 6 : 4); i++) { sprintf(t, "%s/2 ", ar[k][i % 4]); app(arp, t); }
  for (int i = 0; i < (units == 12 ? 3 : 2); i++) { sprintf(t, "%s/4 ", bs[k][i ? 1 : 0]); app(bass, t); }
}
// A token "NxName" repeats the chord N times. Both the arpeggio and the bass of tune tn grow with
// each token.
static void seq(int tn, const char *chart, int units) {
  /* a chart like "6xC 4xF" or "C C G" */
  char s[512]; strcpy(s, chart);
  for (char *tok = strtok(s, " "); tok; tok = strtok(NULL, " ")) {
    int rep = 1; char *x = strchr(tok, 'x'); const char *nm = tok;
    if (x) { *x = 0; rep = atoi(tok); nm = x + 1; }
    for (int r = 0; r < rep; r++) chord(buf[tn][1], buf[tn][2], nm, units);
  }
}
// Appends the drum pattern rep times, each followed by a space.
static void drums(int tn, const char *pat, int rep) { for (int i = 0; i < rep; i++) { app(buf[tn][3], pat); app(buf[tn][3], " "); } }
// Must run before play_music_m or render_m, since it fills the note buffers, voice settings and
// effect table and frees every effect slot.
static void audio_model_init(void) {
  const char *mel[5] = {
"g4/3 a4/1 g4/2 e4/6 g4/3 a4/1 g4/2 e4/6 d5/4 d5/2 b4/6 c5/4 c5/2 g4/6 a4/4 a4/2 c5/3 b4/1 a4/2 g4/3 a4/1 g4/2 e4/6 a4/4 a4/2 c5/3 b4/1 a4/2 g4/3 a4/1 g4/2 e4/6 d5/4 d5/2 f5/3 d5/1 b4/2 c5/6 e5/6 c5/3 g4/1 e4/2 g4/3 f4/1 d4/2 c4/12",
"g4/4 e5/4 d5/4 c5/4 g4/12 g4/2 g4/2 g4/4 e5/4 d5/4 c5/4 a4/16 a4/4 f5/4 e5/4 d5/4 b4/16 g5/4 g5/4 f5/4 d5/4 e5/16 g4/4 e5/4 d5/4 c5/4 g4/16 g4/4 e5/4 d5/4 c5/4 a4/12 a4/4 a4/4 f5/4 e5/4 d5/4 g5/4 g5/4 g5/4 g5/4 a5/4 g5/4 f5/4 d5/4 c5/8 g5/8 e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 f5/4 f5/4 f5/6 f5/2 f5/4 e5/4 e5/4 e5/2 e5/2 e5/4 d5/4 d5/4 e5/4 d5/8 g5/8 e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 f5/4 f5/4 f5/4 f5/4 f5/4 e5/4 e5/4 e5/2 e5/2 g5/4 g5/4 f5/4 d5/4 c5/16",
"d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 a4/2 b4/2 c5/2 a4/2 b4/6 a4/2 g4/4 f#4/4 g4/8 d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 a4/2 b4/2 c5/2 a4/2 b4/6 a4/2 g4/4 f#4/4 g4/8 a4/6 b4/2 c5/4 a4/4 b4/6 c5/2 d5/4 a4/4 b4/2 c#5/2 d5/4 e5/2 f#5/2 g5/4 f#5/4 e5/4 d5/8 d5/6 c5/2 b4/4 a4/4 g4/4 a4/4 b4/4 g4/4 e5/2 e5/2 e5/2 e5/2 d5/6 c5/2 b4/4 a4/4 g4/8",
"d4/4 g4/4 g4/2 a4/2 g4/2 f#4/2 e4/4 e4/4 e4/4 a4/4 a4/2 b4/2 a4/2 g4/2 f#4/4 d4/4 d4/4 b4/4 b4/2 c5/2 b4/2 a4/2 g4/4 e4/4 d4/2 d4/2 e4/4 a4/4 f#4/4 g4/8 d4/4 g4/4 g4/4 g4/4 f#4/8 f#4/4 g4/4 f#4/4 e4/4 d4/8 a4/4 b4/4 a4/4 g4/4 d5/4 d4/4 d4/2 d4/2 e4/4 a4/4 f#4/4 g4/8",
"e5/4 e5/4 e5/8 e5/4 e5/4 e5/8 e5/4 g5/4 c5/6 d5/2 e5/16 c6/16 r/16"};
  int tempo[5] = {70, 176, 150, 168, 200};
  // The trailing space keeps the last token apart from the first when a voice loops.
  for (int t = 0; t < 5; t++) { strcpy(buf[t][0], mel[t]); strcat(buf[t][0], " "); }
  seq(0, "C C G C F C F C G C G C", 12);
  seq(1, "6xC 4xF 4xG 8xC 4xF 4xG 10xC 2xF 2xC 2xD7 2xG 8xC 2xF 2xC 2xG 2xC", 8);
  seq(2, "4xG 2xD7 6xG 2xD7 2xG 2xD 2xG 2xA7 2xD 4xG 2xC 2xG", 8);
  // Tune 3's accompaniment starts with a 4-unit rest, the length of the melody's first note d4/4.
  app(buf[3][1], "r/4 "); app(buf[3][2], "r/4 ");
  seq(3, "G C A7 D B7 Em D7 G G D D D G D7 D7", 12);
  seq(3, "G", 8);
  seq(4, "12xC", 8);
  drums(1, "k/4 h/2 h/2 s/4 h/2 h/2", 32); drums(2, "k/4 h/4 s/4 h/4", 16); drums(3, "k/4 h/4 h/4", 16); drums(4, "k/4 s/4", 12);
  for (int t = 0; t < 5; t++) {
    // Tune 0 uses three voices and has no drums. Its fourth voice has no notes and is never
    // advanced.
    tunes[t].tempo = tempo[t]; tunes[t].vc = t == 0 ? 3 : 4;
    for (int v = 0; v < 4; v++) tunes[t].v[v].notes = buf[t][v];
    if (t == 0) {
      // Tune 0 uses a triangle melody, a quiet 12.5% pulse arpeggio and a triangle bass.
      tunes[t].v[0] = (TV){1, 0.5f, 0.55f, buf[t][0]}; tunes[t].v[1] = (TV){0, 0.125f, 0.05f, buf[t][1]}; tunes[t].v[2] = (TV){1, 0.5f, 0.42f, buf[t][2]}; tunes[t].v[3] = (TV){0, 0, 0, NULL};
    } else {
      // The other tunes use a 25% pulse melody, a 12.5% pulse arpeggio, a triangle bass and a
      // noise drum voice.
      tunes[t].v[0] = (TV){0, 0.25f, 0.2f, buf[t][0]}; tunes[t].v[1] = (TV){0, 0.125f, 0.06f, buf[t][1]}; tunes[t].v[2] = (TV){1, 0.5f, 0.42f, buf[t][2]}; tunes[t].v[3] = (TV){2, 0, 0.2f, buf[t][3]};
    }
  }
// S lists the STEP fields in order: waveform, start frequency, end frequency, ms, amplitude, pulse
// width.
#define S(w, a, b, m, am, p) ((STEP){w, a, b, m, am, p})
  // The rules model requests ids 0 (move), 1 (rotate), 2 (lock), 3 (clear), 4 (chain), 5 (star), 6
  // (danger), 7 (ready), 9 (bonus tick), 11 (door done) and 12 (game over).
  effs[0] = (EFF){1, {S(0, 520, 520, 16, 0.1f, 0.5f)}};
  effs[1] = (EFF){2, {S(1, 1568, 1568, 30, 0.22f, 0.5f), S(1, 2093, 2093, 40, 0.18f, 0.5f)}};
  effs[2] = (EFF){2, {S(1, 330, 220, 50, 0.3f, 0.5f), S(2, 2500, 1200, 40, 0.12f, 0)}};
  effs[3] = (EFF){4, {S(1, 2637, 2637, 40, 0.25f, 0.5f), S(2, 6000, 3000, 60, 0.25f, 0), S(1, 3136, 3136, 50, 0.2f, 0.5f), S(1, 3951, 3951, 90, 0.15f, 0.5f)}};
  effs[4] = (EFF){5, {S(1, 1046, 1046, 70, 0.3f, 0.5f), S(1, 1318, 1318, 70, 0.3f, 0.5f), S(1, 1568, 1568, 70, 0.3f, 0.5f), S(1, 2093, 2093, 70, 0.3f, 0.5f), S(1, 2637, 2637, 200, 0.28f, 0.5f)}};
  effs[5] = (EFF){6, {S(1, 2093, 1568, 60, 0.28f, 0.5f), S(1, 2637, 2093, 60, 0.28f, 0.5f), S(1, 3136, 2637, 60, 0.28f, 0.5f), S(1, 3520, 3136, 60, 0.28f, 0.5f), S(1, 4186, 3520, 60, 0.25f, 0.5f), S(1, 4699, 4186, 220, 0.22f, 0.5f)}};
  effs[6] = (EFF){2, {S(0, 220, 220, 90, 0.16f, 0.5f), S(0, 196, 196, 140, 0.16f, 0.5f)}};
  effs[7] = (EFF){3, {S(2, 1500, 400, 120, 0.18f, 0), S(1, 784, 1175, 160, 0.3f, 0.5f), S(1, 1568, 1568, 220, 0.25f, 0.5f)}};
  effs[8] = (EFF){1, {S(0, 880, 1320, 60, 0.25f, 0.25f)}};
  effs[9] = (EFF){1, {S(0, 1976, 1976, 25, 0.12f, 0.25f)}};
  effs[10] = (EFF){4, {S(1, 784, 784, 110, 0.35f, 0.5f), S(1, 988, 988, 110, 0.35f, 0.5f), S(1, 1175, 1175, 110, 0.35f, 0.5f), S(1, 1568, 1568, 260, 0.35f, 0.5f)}};
  effs[11] = (EFF){6, {S(0, 784, 784, 90, 0.3f, 0.25f), S(0, 988, 988, 90, 0.3f, 0.25f), S(0, 1175, 1175, 90, 0.3f, 0.25f), S(0, 1568, 1568, 90, 0.3f, 0.25f), S(0, 1175, 1175, 90, 0.3f, 0.25f), S(0, 1568, 1568, 300, 0.3f, 0.25f)}};
  effs[12] = (EFF){4, {S(0, 660, 330, 220, 0.3f, 0.5f), S(0, 494, 247, 220, 0.3f, 0.5f), S(0, 392, 196, 220, 0.3f, 0.5f), S(0, 262, 80, 500, 0.3f, 0.5f)}};
  // Without this, zeroed statics would leave every slot looking like it plays effect 0.
  for (int i = 0; i < 6; i++) ev[i].eff = -1;
}
