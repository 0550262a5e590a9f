// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End of a game, the 11-byte name entry and the high-score file it writes.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <unistd.h>

#include "interactive.h"
#include "shell.h"

namespace {

// Builds a key event whose scancode is looked up from the keycode's name, so code that reads
// either field sees the same key. A nonzero repeat marks auto-repeat.
SDL_Event key(Uint32 type, SDL_Keycode sym, int repeat = 0) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = type;
  e.key.type = type;
  e.key.repeat = (Uint8)repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = SDL_GetScancodeFromName(SDL_GetKeyName(sym));
  return e;
}

SDL_Event text(const char *t) {
  SDL_Event e;
  memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  // snprintf cuts the text to SDL's fixed text buffer and keeps it terminated.
  snprintf(e.text.text, sizeof e.text.text, "%s", t);
  return e;
}

struct NameEntryTest : ::testing::Test {
  char home[64] = "/tmp/snovari-names-XXXXXX";
  // A fresh mkdtemp directory holds each test's high-score file. entry_rank of -1 means no entry
  // is open, and the game screen is where a game end is checked.
  void SetUp() override {
    ASSERT_NE(mkdtemp(home), nullptr);
    build_data_paths(home);
    create_data_dir(home);
    set_default_high_scores();
    reset_game_state();
    screen = screen_game;
    screen_ticks = 500;
    music_on = 1;
    entry_rank = -1;
    entry_name[0] = 0;
    loop = loop_record{};
    key_tracking = key_tracking_record{};
  }
  void TearDown() override {
    std::string cmd = std::string("rm -rf ") + home;
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
  // A game over that has waited long enough, ending with this score.
  void end_game(int score, int door) {
    // 201 state ticks is one past the 200 a game over waits without a confirm, so
    // check_game_end(0) leaves the game at once.
    game_state.state = state_game_over;
    game_state.state_ticks = 201;
    game_state.score = score;
    game_state.door = door;
    check_game_end(0);
  }
  // Returns "(missing)" when there is no file, so a test can tell that nothing was ever saved.
  std::string file() {
    std::string text;
    FILE *f = fopen(high_score_path, "r");
    if (!f) return "(missing)";
    char buf[256];
    while (fgets(buf, sizeof buf, f))
      text += buf;
    fclose(f);
    return text;
  }
};

// Leaving needs strictly more than the wait: 200 ticks for a game over and 1200 after the
// calendar, or 30 and 120 with a confirm. Playing and between-door states never leave.
TEST_F(NameEntryTest, GameEndWaitsOrIsSkippedWithConfirm) {
  struct {
    int state, state_ticks, confirm, leaves;
  } cases[] = {
      {state_game_over, 200, 0, 0},     {state_game_over, 201, 0, 1},      {state_game_over, 30, 1, 0},
      {state_game_over, 31, 1, 1},      {state_calendar_done, 1200, 0, 0}, {state_calendar_done, 1201, 0, 1},
      {state_calendar_done, 120, 1, 0}, {state_calendar_done, 121, 1, 1},  {state_playing, 5000, 1, 0},
      {state_door_done, 5000, 1, 0},
  };
  for (auto &c : cases) {
    screen = screen_game;
    game_state.state = c.state;
    game_state.state_ticks = c.state_ticks;
    game_state.score = 50000;
    check_game_end(c.confirm);
    SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.state_ticks);
    EXPECT_EQ(screen, c.leaves ? screen_name_entry : screen_game);
  }
}

TEST_F(NameEntryTest, OnlyAStrictlyHigherScoreQualifies) {
  // The defaults run from 20000 down to 2000 in tenth place. Equalling a score does not beat it,
  // so 20000 is placed at index 1, below the equal entry.
  EXPECT_EQ(qualifying_place(2000), -1); // equal to the 10th entry
  EXPECT_EQ(qualifying_place(2001), 9);
  EXPECT_EQ(qualifying_place(20000), 1); // placed below an equal score
  EXPECT_EQ(qualifying_place(20001), 0);

  // A score that does not qualify goes straight to the title at tick 0, opens no entry and writes
  // no file.
  game_state.state = state_calendar_done;
  game_state.state_ticks = 1201;
  game_state.score = 1500;
  check_game_end(0);
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(screen_ticks, 0);
  EXPECT_EQ(entry_rank, -1);
  EXPECT_EQ(file(), "(missing)");
}

// type_name_text adds a text only if all of it fits in 11 bytes; a text that does not fit is
// dropped whole, never cut mid-character. Control characters are skipped while the rest is kept,
// so "Al\nf" becomes "Alf". The six-byte pair of characters fits.
TEST_F(NameEntryTest, TypingKeepsTheElevenByteLimitAndWholeCharacters) {
  struct {
    const char *before, *typed, *after;
  } cases[] = {
      {"", "Bo", "Bo"},
      {"abcdefghijk", "l", "abcdefghijk"},      // eleven bytes are full
      {"abcdefghij", "\xc3\xb8", "abcdefghij"}, // ø needs two bytes
      {"abcdefghij", "k", "abcdefghijk"},       // one byte still fits
      {"ab", "cdefghijklmn", "ab"},             // a too-long text goes whole
      {"", "Al\nf", "Alf"},                     // control characters never enter
      {"A", "\t", "A"},
      {"A", "\r\n", "A"},
      {"", "\xe4\xb8\xad\xe6\x96\x87", "\xe4\xb8\xad\xe6\x96\x87"},
  };
  for (auto &c : cases) {
    strcpy(entry_name, c.before);
    type_name_text(c.typed);
    EXPECT_STREQ(entry_name, c.after) << "typing " << c.typed;
  }
}

// erase_name_char removes the last lead byte together with its continuation bytes. An empty name,
// or one with no lead byte, is left as it is.
TEST_F(NameEntryTest, BackspaceRemovesTheLastWholeCharacter) {
  struct {
    const char *before, *after;
  } cases[] = {
      {"B\xc3\xb8", "B"},                                       // both bytes of ø
      {"\xe4\xb8\xad", ""},                                     // a three-byte character
      {"ab", "a"},          {"", ""}, {"\x80\xbf", "\x80\xbf"}, // only continuation bytes: unchanged
  };
  for (auto &c : cases) {
    strcpy(entry_name, c.before);
    erase_name_char();
    EXPECT_STREQ(entry_name, c.after);
  }
}

TEST_F(NameEntryTest, AcceptedNameIsInsertedAndSaved) {
  end_game(25000, 6);
  ASSERT_EQ(screen, screen_name_entry);
  ASSERT_EQ(entry_rank, 0);
  EXPECT_TRUE(SDL_IsTextInputActive());
  // Backspace takes off the "x", so the name saved is "Bø".
  type_name_text("B\xc3\xb8x");
  erase_name_char();
  accept_name();
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_EQ(screen, screen_title);
  EXPECT_EQ(screen_ticks, 420);
  // Each line reads score, door and name, and the door saved is one more than game_state.door: 6
  // is written as 7. The new top entry pushes the others down, and the 2000 entry falls off.
  EXPECT_EQ(file(), "25000 7 B\xc3\xb8\n"
                    "20000 13 Pondo\n"
                    "18000 12 Julemanden\n"
                    "16000 11 Rudolf\n"
                    "14000 10 Nissemor\n"
                    "12000 9 G\xc3\xa5rdnissen\n"
                    "10000 8 Pebern\xc3\xb8"
                    "d\n"
                    "8000 7 Klejnen\n"
                    "6000 6 Risalamande\n"
                    "4000 5 Julestjernen\n");
}

// A name of spaces is stored as Pondo. Reloading over the defaults shows the file holds the score,
// the door plus one (2 becomes 3) and that name.
TEST_F(NameEntryTest, ANameOfSpacesIsStoredAsPondoAndReadsBack) {
  end_game(25000, 2);
  ASSERT_EQ(entry_rank, 0);
  type_name_text("   ");
  accept_name();
  EXPECT_STREQ(high_scores[0].name, "Pondo");
  set_default_high_scores();
  load_high_scores();
  EXPECT_EQ(high_scores[0].score, 25000);
  EXPECT_EQ(high_scores[0].door, 3);
  EXPECT_STREQ(high_scores[0].name, "Pondo");
}

TEST_F(NameEntryTest, EscapeStoresAnEmptyNameAsPondoBelowAnEqualScore) {
  game_state.state = state_game_over;
  game_state.state_ticks = 40;
  game_state.score = 14000;
  check_game_end(1);
  ASSERT_EQ(entry_rank, 4);
  // Setting entry_ticks to the guard makes Escape count as an accept rather than being dropped as
  // too soon.
  screen_ticks = 3;
  entry_ticks = entry_guard_ticks;
  SDL_Event esc;
  memset(&esc, 0, sizeof esc);
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  handle_event(esc);
  EXPECT_EQ(screen, screen_title);
  // 14000 equals the entry at index 3, so the new one goes below it at 4. An empty name is stored
  // as Pondo, and the list still ends at Julestjernen.
  EXPECT_EQ(high_scores[3].score, 14000);
  EXPECT_STREQ(high_scores[4].name, "Pondo");
  EXPECT_EQ(high_scores[4].score, 14000);
  EXPECT_EQ(high_scores[4].door, 1);
  EXPECT_STREQ(high_scores[9].name, "Julestjernen");
}

TEST_F(NameEntryTest, WithoutHomeTheEntryStaysInMemory) {
  std::string would_be = high_score_path;
  // With no home there is no path to write. 3000 beats only the 2000 entry, takes index 9, and the
  // file at the old path is never created.
  build_data_paths(nullptr);
  end_game(3000, 0);
  ASSERT_EQ(entry_rank, 9);
  accept_name();
  EXPECT_EQ(high_scores[9].score, 3000);
  EXPECT_NE(access(would_be.c_str(), F_OK), 0);
}

// A key held down when the game ends types nothing, by repeat or by text, until it is released and
// pressed again; a new key types at once. Keys on this screen leave keyboard_held at 0.
TEST_F(NameEntryTest, KeysHeldFromPlayDoNotType) {
  handle_event(key(SDL_KEYDOWN, SDLK_s)); // drop, held as the game ends
  end_game(25000, 3);
  ASSERT_EQ(screen, screen_name_entry);
  // The held key's auto-repeat arrives as key-down and text, over and over.
  struct {
    SDL_Event event;
    const char *name_after;
  } steps[] = {
      {key(SDL_KEYDOWN, SDLK_s, 1), ""},  {text("s"), ""},
      {key(SDL_KEYDOWN, SDLK_b), ""},     {text("b"), "b"}, // a new key types
      {key(SDL_KEYDOWN, SDLK_s, 1), "b"}, {text("s"), "b"}, // the old one still not
      {key(SDL_KEYUP, SDLK_b), "b"},      {key(SDL_KEYUP, SDLK_s), "b"},
      {key(SDL_KEYDOWN, SDLK_s), "b"},    {text("s"), "bs"}, // pressed again, it types
  };
  for (auto &step : steps) {
    handle_event(step.event);
    EXPECT_STREQ(entry_name, step.name_after) << "after event " << (&step - steps);
  }
  EXPECT_EQ(loop.keyboard_held, 0);
}

TEST_F(NameEntryTest, OnlyPressesAfterTheGuardAccept) {
  struct {
    const char *how;
    int ticks_before; // name-entry ticks run before the press
    int accepted;
  } cases[] = {
      {"enter", 0, 0},  {"enter", entry_guard_ticks - 2, 0}, {"enter", entry_guard_ticks, 1},
      {"escape", 1, 0}, {"escape", entry_guard_ticks, 1},    {"action", 1, 0},
      {"action", 3, 0}, {"action", entry_guard_ticks, 1},
  };
  // Enter, Escape and the action button accept only after entry_guard_ticks ticks of name entry.
  // Enter takes effect through confirm_request in name_entry_tick, and action is passed in as held
  // bits.
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << " after " << c.ticks_before << " ticks");
    set_default_high_scores();
    screen = screen_game;
    end_game(25000, 3);
    ASSERT_EQ(screen, screen_name_entry);
    for (int i = 0; i < c.ticks_before; i++)
      name_entry_tick(0, 0);
    if (!strcmp(c.how, "enter")) {
      handle_event(key(SDL_KEYDOWN, SDLK_RETURN));
      name_entry_tick(0, loop.confirm_request);
      loop.confirm_request = 0;
    } else if (!strcmp(c.how, "escape")) {
      handle_event(key(SDL_KEYDOWN, SDLK_ESCAPE));
    } else {
      name_entry_tick(bit_action, 0);
    }
    EXPECT_EQ(screen, c.accepted ? screen_title : screen_name_entry);
    EXPECT_EQ(high_scores[0].score, c.accepted ? 25000 : 20000);
    // A press dropped by the guard is gone: the next ticks store nothing.
    if (!c.accepted) {
      int still_held = strcmp(c.how, "action") ? 0 : bit_action;
      // Action kept held through the whole guard does not accept later: a press dropped by the
      // guard is gone, and only a new press counts.
      for (int i = 0; i < entry_guard_ticks; i++)
        name_entry_tick(still_held, 0);
      EXPECT_EQ(screen, screen_name_entry);
      // Closes the entry so the next case starts from a game again.
      accept_name();
    }
  }
}
} // namespace
