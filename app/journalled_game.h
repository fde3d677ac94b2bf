// A game that survives being closed (the desktop window's, the web
// page's): every game is journalled as it is played, and an unfinished one
// is offered after the title the next time, resumed on a yes (JOURNAL.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/run.h"
#include "hosts/journal/replay_view.h"

namespace app {

enum class ResumeChoice { Ask, New, Resume };

struct JournalledGame {
  ResumeChoice choice = ResumeChoice::Ask;
  // Where the journals live; nullopt: nowhere, the game is not kept.
  std::optional<std::filesystem::path> directory;
  // A journal to make the current game before anything else (the web
  // page's, dropped onto it); the unfinished game goes to the kept ones.
  std::filesystem::path adopt;
  // Called before what needs every data file (their identity, a replay):
  // the web page waits there for the files it loads while the title shows.
  std::function<void()> awaitData;
  // Told, when the game ends, the time of day the program read last.
  std::function<void(uint32_t clock)> ended;
  // The journal is synced to the disk as it is written (tests do without).
  bool durable = true;
};

// Plays on `live`: the unfinished game resumed (asked after the title, or
// as `choice` says), or a new one, journalled into the directory.
int PlayJournalled(pc::Host& live, RunOptions run, const JournalledGame& game);

// Shows the journal `path` in `view` as it was played (WatchPace), never
// writing to it. A journal that cannot be shown is said on stderr: exit 1.
int WatchJournal(pc::Host& live, host::ReplayView& view, RunOptions run,
                 const std::filesystem::path& path);

}  // namespace app
