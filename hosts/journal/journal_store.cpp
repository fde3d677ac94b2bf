/*
 * Keeps journals on disk through POSIX calls. JournalStore::Open makes the directories and tries
 * for the lock, and what it finds decides whether StartJournal writes the current journal or one
 * among the kept games. Files are made under a temporary name and renamed, then handed to a
 * JournalFile, which owns the descriptor and appends to it. In a durable JournalFile, Append asks
 * for syncs and a thread carries them out, except under Emscripten; mutex_ guards the request
 * flags and syncError_ brings a failure back.
 */
#include "hosts/journal/journal_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "hosts/journal/journal_format.h"

namespace host {
namespace {

namespace fs = std::filesystem;

inline constexpr char JOURNAL_EXTENSION[] = ".journal";
// A current journal larger than this is not a game's.
inline constexpr size_t MAX_JOURNAL_BYTES = size_t{64} << 20;

// write may take only part of the text, so the rest is offered again. A result of 0 is a failure
// that need not set errno, which is why callers fall back to EIO.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A rename or a new name in `dir` lasts once the directory is synced.
void SyncDirectory(const fs::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Every missing directory down to `dir`, each readable by the user alone.
bool MakeDirectories(const fs::path& dir, std::string& problem) {
  // Grows one part at a time: for /a/b it tries /, /a and /a/b. A directory that exists already
  // keeps its mode.
  fs::path at;
  struct stat s;
  for (const fs::path& part : dir) {
    at /= part;
    if (mkdir(at.c_str(), 0700) == 0) continue;
    // Some systems say EINVAL or EPERM of a directory there already ("/").
    const int error = errno;
    if (stat(at.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) continue;
    problem = "cannot make " + at.string() + ": " + std::strerror(error);
    return false;
  }
  if (stat(dir.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) {
    problem = dir.string() + " is not a directory";
    return false;
  }
  return true;
}

std::string Say(const fs::path& path, int error) {
  return path.string() + ": " + std::strerror(error);
}

void (*journalsSaved)() = nullptr;

void Saved() {
  if (journalsSaved) journalsSaved();
}

}  // namespace

void SetJournalsSaved(void (*saved)()) {
  journalsSaved = saved;
}

JournalFile::JournalFile(int fd, fs::path path, bool durable)
    : fd_(fd),
      path_(std::move(path)),
      durable_(durable),
      lastSync_(std::chrono::steady_clock::now()) {
#ifndef __EMSCRIPTEN__
  // Started in the body, when the members the thread uses are all initialised.
  if (durable_) syncer_ = std::thread(&JournalFile::Syncs, this);
#endif
}

JournalFile::~JournalFile() {
#ifndef __EMSCRIPTEN__
  if (syncer_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    // The thread syncs through fd_, so it has to be gone before the descriptor is closed.
    syncer_.join();
  }
#endif
  if (durable_ && unsynced_ && !failed_ && SyncNow()) Saved();
  if (fd_ >= 0) close(fd_);
}

void JournalFile::Fail(const char* what, int error) {
  failed_ = true;
  std::fprintf(stderr, "bourse: cannot %s the journal %s (%s); the game goes on, kept up to here\n",
               what, path_.c_str(), std::strerror(error));
}

bool JournalFile::SyncNow() {
  // EINVAL and EROFS say that this descriptor cannot be synced at all, not that data was lost, so
  // they count as done.
  if (fdatasync(fd_) == 0 || errno == EINVAL || errno == EROFS) return true;
  syncError_ = errno;
  return false;
}

#ifndef __EMSCRIPTEN__
void JournalFile::Syncs() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return syncWanted_ || stopping_; });
    if (stopping_) return;
    syncWanted_ = false;
    // The lock is dropped during the sync so that Append never waits for the disk. Requests that
    // arrive meanwhile share one flag and lead to a single further sync.
    lock.unlock();
    SyncNow();
    lock.lock();
  }
}
#endif

void JournalFile::Append(std::string_view lines, bool restMayFollow) {
  if (failed_) return;
  // A failed sync on the thread is reported here, on the program's thread, by the next Append;
  // nothing more is written after it.
  if (const int error = syncError_.exchange(0)) return Fail("save", error);
  if (!lines.empty()) {
    if (!WriteAll(fd_, lines)) return Fail("write", errno ? errno : EIO);
    unsynced_ = true;
  }
  if (!durable_ || !unsynced_) return;
  const auto now = std::chrono::steady_clock::now();
  // Lines written 400 ms after the last sync stay unsynced unless a rest may follow. A later
  // Append picks them up, even one with no lines, which is how the recorder settles earlier
  // output.
  if (!restMayFollow && now - lastSync_ < JOURNAL_SYNC_INTERVAL) return;
  unsynced_ = false;
  lastSync_ = now;
#ifdef __EMSCRIPTEN__
  if (SyncNow()) Saved();
#else
  {
    std::lock_guard<std::mutex> lock(mutex_);
    syncWanted_ = true;
  }
  wake_.notify_one();
#endif
}

std::unique_ptr<JournalFile> CreateJournalFile(const fs::path& path, std::string_view text,
                                               bool durable, std::string& problem) {
  // Written whole beside it, then renamed into place: a journal is never
  // seen half made.
  const fs::path temporary = path.string() + ".new";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem = "cannot write " + Say(temporary, errno);
    return nullptr;
  }
  // The text is synced before the rename, so that the final name cannot outlast a crash with its
  // contents missing. The descriptor follows the file through the rename and is used for the
  // appends.
  if (!WriteAll(fd, text) || (durable && fdatasync(fd) != 0 && errno != EINVAL) ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    problem = "cannot write " + Say(path, errno ? errno : EIO);
    close(fd);
    unlink(temporary.c_str());
    return nullptr;
  }
  if (durable) {
    SyncDirectory(path.parent_path());
    Saved();
  }
  return std::make_unique<JournalFile>(fd, path, durable);
}

std::optional<fs::path> JournalDirectory() {
  // A relative value is passed over, as it would make the place depend on the working directory.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return fs::path(state) / "bourse";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return fs::path(home) / ".local/state/bourse";
  return std::nullopt;
}

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

JournalStore::~JournalStore() {
  // Closing the descriptor gives up the flock, so it stays open for as long as the store lives.
  if (lockFd_ >= 0) close(lockFd_);
}

bool JournalStore::Open() {
  if (!MakeDirectories(dir_, problem_) || !MakeDirectories(GamesPath(), problem_)) return false;
  const fs::path lock = dir_ / "lock";
  lockFd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) {
    problem_ = "cannot open " + Say(lock, errno);
    return false;
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      problem_ = "cannot lock " + Say(lock, errno);
      return false;
    }
    // Not an error: the store stays usable, but ReadCurrent and StartJournal then leave the
    // current journal to the lock's holder.
    locked_ = true;
  }
  return true;
}

std::optional<std::string> JournalStore::ReadCurrent() {
  problem_.clear();
  if (locked_) return std::nullopt;
  const fs::path path = CurrentPath();
  // O_NONBLOCK keeps the open from hanging on a FIFO of that name; the S_ISREG test then turns it
  // down.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) problem_ = "cannot read " + Say(path, errno);
    return std::nullopt;
  }
  struct stat s;
  std::string text;
  bool ok = fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
  if (ok) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // The size is tested on the read that returns 0 as well, so a file one byte over the limit
      // is refused too.
      if (n < 0 || text.size() > MAX_JOURNAL_BYTES) ok = false;
      if (n <= 0 || !ok) break;
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  // What cannot be read whole reads as a journal cut short: the reader
  // says so, and the file is set aside.
  if (!ok) text.clear();
  return text;
}

// 2001-02-03T04:05:06 with the reason "damaged" becomes 2001-02-03-040506-damaged.journal, and if
// that is taken, 2001-02-03-040506-damaged-2.journal.
fs::path JournalStore::KeptPath(const std::string& started, std::string_view reason) const {
  std::string base = IsJournalDateTime(started) ? started : LocalDateTime();
  base.erase(std::remove(base.begin(), base.end(), ':'), base.end());
  std::replace(base.begin(), base.end(), 'T', '-');
  if (!reason.empty()) base += "-" + std::string(reason);
  fs::path path = GamesPath() / (base + JOURNAL_EXTENSION);
  std::error_code ec;
  for (int n = 2; fs::exists(path, ec); ++n) {
    path = GamesPath() / (base + "-" + std::to_string(n) + JOURNAL_EXTENSION);
  }
  return path;
}

void JournalStore::RemoveOldest() {
  std::vector<fs::path> kept;
  std::error_code ec;
  for (fs::directory_iterator e(GamesPath(), ec), end; !ec && e != end; e.increment(ec)) {
    if (e->path().extension() == JOURNAL_EXTENSION && e->is_regular_file(ec)) {
      kept.push_back(e->path());
    }
  }
  if (kept.size() <= static_cast<size_t>(KEPT_GAMES)) return;
  // Names begin with the date, year first and in fixed widths, so text order is order of start.
  // With 53 journals and 50 to keep, indices 0 to 2 are removed.
  std::sort(kept.begin(), kept.end());
  for (size_t i = 0; i + KEPT_GAMES < kept.size(); ++i) fs::remove(kept[i], ec);
}

fs::path JournalStore::KeepCurrent(const std::string& started, std::string_view reason) {
  const fs::path kept = KeptPath(started, reason);
  if (rename(CurrentPath().c_str(), kept.c_str()) != 0) {
    problem_ = "cannot move " + CurrentPath().string() + " to " + Say(kept, errno);
    return {};
  }
  // The rename changed two directories, so both are synced.
  SyncDirectory(dir_);
  SyncDirectory(GamesPath());
  RemoveOldest();
  Saved();
  return kept;
}

void JournalStore::Remove(const fs::path& journal) {
  unlink(journal.c_str());
  Saved();
}

std::unique_ptr<JournalFile> JournalStore::StartJournal(const std::string& started,
                                                        std::string_view text, bool apart) {
  apart = apart || locked_;
  // Without `apart`, an existing current journal is replaced; call KeepCurrent first if it is to
  // be kept.
  const fs::path path = apart ? KeptPath(started, "") : CurrentPath();
  std::unique_ptr<JournalFile> file = CreateJournalFile(path, text, durable_, problem_);
  if (file && apart) RemoveOldest();
  return file;
}

}  // namespace host
