// Where the journals live on this machine: the current (unfinished) game's
// journal, and the games kept after it, finished, abandoned or set aside as
// bad. One directory of the user's own (0700):
//   current.journal    the game to be resumed, written as it is played
//   lock               held (flock) by the bourse that plays the current game
//   games/*.journal    the last KEPT_GAMES games, named by when they started
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "hosts/journal/journal_sink.h"

namespace host {

inline constexpr int KEPT_GAMES = 50;
// A durable journal is made to last at every wait point where the program
// may rest, and at least this often while it plays on without resting.
inline constexpr std::chrono::milliseconds JOURNAL_SYNC_INTERVAL{1000};

// A journal file being written, line by line. Lines are written at once, so
// that a crash or a kill loses none; the syncs to the disk run on a thread
// of their own, so that a busy disk never holds the game up (the web page,
// which has no threads, syncs at once).
class JournalFile final : public JournalSink {
 public:
  // `durable`: synced to the disk as above; else only written.
  JournalFile(int fd, std::filesystem::path path, bool durable);
  ~JournalFile() override;  // syncs what is not synced yet
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // A write or a sync that fails is said once on stderr, and the journal
  // stops there.
  void Append(std::string_view lines, bool restMayFollow) override;
  const std::filesystem::path& Path() const { return path_; }
  bool Failed() const { return failed_; }

 private:
  void Fail(const char* what, int error);
  bool SyncNow();  // false: the error is kept for the next Append
  void Syncs();

  int fd_;
  std::filesystem::path path_;
  bool durable_;
  bool failed_ = false;
  bool unsynced_ = false;
  std::chrono::steady_clock::time_point lastSync_;
  std::atomic<int> syncError_{0};
#ifndef __EMSCRIPTEN__
  std::mutex mutex_;
  std::condition_variable wake_;
  bool syncWanted_ = false, stopping_ = false;
  std::thread syncer_;
#endif
};

// Called on the program's thread once something of the journals has been
// made to last (a file synced where it syncs at once, made, renamed or
// removed): the web page saves its storage then.
void SetJournalsSaved(void (*saved)());

// Creates (or replaces) `path` with `text`, for writing on. nullptr with
// `problem` set when it cannot.
std::unique_ptr<JournalFile> CreateJournalFile(const std::filesystem::path& path,
                                               std::string_view text, bool durable,
                                               std::string& problem);

// The journals' directory: $XDG_STATE_HOME/bourse, else
// $HOME/.local/state/bourse; nullopt when neither names an absolute place.
std::optional<std::filesystem::path> JournalDirectory();

// The local date and time now, as a journal's start facts give it
// (YYYY-MM-DDTHH:MM:SS).
std::string LocalDateTime();

class JournalStore {
 public:
  // `durable`: its journal files are synced to the disk (JournalFile).
  explicit JournalStore(std::filesystem::path dir, bool durable = true)
      : dir_(std::move(dir)), durable_(durable) {}
  ~JournalStore();
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;

  // Makes the directories (0700, with any missing parents) and takes the
  // lock. False, with Problem() saying why, when there is no place; true
  // with Locked() when another bourse holds the lock.
  bool Open();
  bool Locked() const { return locked_; }
  const std::string& Problem() const { return problem_; }

  std::filesystem::path CurrentPath() const { return dir_ / "current.journal"; }
  std::filesystem::path GamesPath() const { return dir_ / "games"; }

  // The current game's journal; nullopt when there is none, or when it
  // cannot be read (Problem()).
  std::optional<std::string> ReadCurrent();
  // The current journal goes to the kept games, named by `started` (a
  // journal's start fact; now where it is not one) and `reason` when it is
  // set aside ("damaged", ...); the oldest beyond KEPT_GAMES go. Returns its
  // new path (empty when it could not be moved: Problem()).
  std::filesystem::path KeepCurrent(const std::string& started, std::string_view reason = {});
  // A journal of the store's (the current one, or one kept) removed.
  void Remove(const std::filesystem::path& journal);
  // A new current journal holding `text`, or a new kept one `apart` or
  // while another bourse holds the current game.
  std::unique_ptr<JournalFile> StartJournal(const std::string& started, std::string_view text,
                                            bool apart = false);

 private:
  std::filesystem::path KeptPath(const std::string& started, std::string_view reason) const;
  void RemoveOldest();

  std::filesystem::path dir_;
  bool durable_;
  int lockFd_ = -1;
  bool locked_ = false;
  std::string problem_;
};

}  // namespace host
