// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file from the game's side: the language and music choices.
// Writing it (an fsync) can take longer than a frame, so the main loop only
// records the choice and a writer thread saves the latest one.

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "languages.h"
#include "shell.h"
#include "threads.h"

char settings_language[16];

namespace {

struct settings_choice {
  char code[16];
  int music;
};

std::mutex writer_mutex;
std::condition_variable writer_wake;
std::thread writer_thread;
settings_choice pending_choice;
bool choice_pending = false;
bool writer_busy = false;
bool writer_stopping = false;

void run_settings_writer() {
  std::unique_lock<std::mutex> lock(writer_mutex);
  for (;;) {
    writer_wake.wait(lock, [] { return choice_pending || writer_stopping; });
    if (!choice_pending) return;
    settings_choice choice = pending_choice;
    choice_pending = false;
    writer_busy = true;
    lock.unlock();
    write_settings_file(choice.code, choice.music);
    lock.lock();
    writer_busy = false;
    writer_wake.notify_all();
  }
}

void queue_settings_write() {
  // Without threads (the browser) the file is written at once; it lives in
  // memory there until the page stores it.
  if (!platform_has_threads()) {
    if (settings_path[0]) write_settings_file(settings_language, music_on);
    return;
  }
  std::lock_guard<std::mutex> lock(writer_mutex);
  if (!settings_path[0]) return;
  snprintf(pending_choice.code, sizeof pending_choice.code, "%s", settings_language);
  pending_choice.music = music_on;
  choice_pending = true;
  writer_stopping = false;
  if (!writer_thread.joinable()) {
    writer_thread = std::thread(run_settings_writer);
    // However the program ends, the last choice is written first.
    static bool registered = false;
    if (!registered) registered = atexit(finish_settings_writes) == 0;
  }
  writer_wake.notify_all();
}

} // namespace

void save_settings() {
  snprintf(settings_language, sizeof settings_language, "%s", language_code(current_language()));
  queue_settings_write();
}

void save_music_setting() { queue_settings_write(); }

void flush_settings() {
  std::unique_lock<std::mutex> lock(writer_mutex);
  writer_wake.wait(lock, [] { return !choice_pending && !writer_busy; });
}

void finish_settings_writes() {
  {
    std::lock_guard<std::mutex> lock(writer_mutex);
    writer_stopping = true;
    writer_wake.notify_all();
  }
  // The thread writes what is still pending before it ends.
  if (writer_thread.joinable()) writer_thread.join();
}
