#include "platform/temp_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos_file.h"
#include "platform/shown_name.h"
#include "platform/system.h"

namespace pc {
namespace {

constexpr char DIRECTORY_PREFIX[] = "bourse-";
constexpr char DIRECTORY_TEMPLATE[] = "/bourse-XXXXXX";
constexpr size_t DIRECTORY_RANDOM_LENGTH = 6;  // the X's mkdtemp fills
constexpr char LOCK_FILE_NAME[] = "lock";
constexpr char SYSTEM_TEMP_DIRECTORY[] = "/tmp";
// A place shown in the report longer than this is cut.
constexpr size_t SHOWN_PATH_MAX = 60;

// Plain character arrays, written before they are counted, so that a signal
// handler can read them at any moment.
char directory[PATH_MAX];
char lockPath[PATH_MAX];
char files[TEMP_FILES_MAX][PATH_MAX];
volatile std::sig_atomic_t directoryMade = 0;
volatile std::sig_atomic_t lockMade = 0;
volatile std::sig_atomic_t fileCount = 0;
int lockDescriptor = -1;

int DosErrorOf(int err) {
  return err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG ? DOS_PATH_NOT_FOUND
                                                                : DOS_ACCESS_DENIED;
}

// A place the directory may go: where it is, how the report names it, and
// what rules it out before anything is tried (empty: nothing).
struct Place {
  std::string path;
  std::string label;
  std::string refused;
};

// Room for the directory and the longest file name in it.
bool Fits(const std::string& base) {
  return base.size() + std::strlen(DIRECTORY_TEMPLATE) + 1 + TEMP_NAME_MAX < PATH_MAX;
}

// A path as one line of a report, not too long, whatever it holds.
std::string Shown(const std::string& path) {
  std::string s = ShownName(path, {.maxCharacters = SHOWN_PATH_MAX});
  if (path.size() > SHOWN_PATH_MAX) s += " (" + std::to_string(path.size()) + " characters)";
  return s;
}

// The current directory, $TMPDIR, /tmp, in that order. $TMPDIR must be an
// absolute path: a relative one would put the files wherever the game
// happens to run.
std::vector<Place> Places() {
  std::vector<Place> places;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd)) {
    places.push_back({cwd, Shown(cwd), Fits(cwd) ? "" : std::strerror(ENAMETOOLONG)});
  } else {
    places.push_back({"", "the current directory", std::strerror(errno)});
  }
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && *tmp && std::strcmp(tmp, SYSTEM_TEMP_DIRECTORY) != 0) {
    std::string refused;
    if (*tmp != '/') refused = "not an absolute path";
    if (!Fits(tmp)) refused = std::strerror(ENAMETOOLONG);
    places.push_back({tmp, "$TMPDIR " + Shown(tmp), refused});
  }
  places.push_back({SYSTEM_TEMP_DIRECTORY, SYSTEM_TEMP_DIRECTORY, ""});
  return places;
}

// Locked for as long as this run lives, and then marked with its number:
// a lock file found unlocked but unmarked belongs to a run still making it.
void MakeLock() {
  std::strcpy(lockPath, directory);
  std::strcat(lockPath, "/");
  std::strcat(lockPath, LOCK_FILE_NAME);
  const int fd =
      open(lockPath, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return;
  lockDescriptor = fd;
  std::atomic_signal_fence(std::memory_order_release);
  lockMade = 1;
  // Unlocked or unmarked (no flock here, a failed write), the directory is
  // never taken for one left behind: at worst it stays after a crash.
  if (flock(fd, LOCK_EX) != 0) return;
  const std::string pid = std::to_string(getpid()) + "\n";
  [[maybe_unused]] const ssize_t written = write(fd, pid.data(), pid.size());
}

bool MakeIn(const std::string& base) {
  std::strcpy(directory, base.c_str());
  std::strcat(directory, DIRECTORY_TEMPLATE);
  if (!mkdtemp(directory)) return false;
  // Whatever the umask says: ours to write, no one else's to read.
  chmod(directory, S_IRWXU);
  MakeLock();
  return true;
}

// Makes the directory in the first place that takes it. Where none does,
// the run-time error of the current directory, naming `name` and each place
// with why it failed.
void MakeDirectory(std::string_view name) {
  std::string tried;
  int error = 0;
  for (const Place& place : Places()) {
    std::string why = place.refused;
    int dosError = DOS_PATH_NOT_FOUND;
    if (why.empty()) {
      if (MakeIn(place.path)) return;
      const int err = errno;
      why = std::strerror(err);
      dosError = DosErrorOf(err);
    }
    if (error == 0) error = dosError;
    tried += (tried.empty() ? "" : "; ") + place.label + ": " + why;
  }
  RunError(error, name, "no directory for it could be made (" + tried + ")");
}

bool IsOurName(const char* name) {
  const size_t prefix = std::strlen(DIRECTORY_PREFIX);
  if (std::strncmp(name, DIRECTORY_PREFIX, prefix) != 0) return false;
  if (std::strlen(name) != prefix + DIRECTORY_RANDOM_LENGTH) return false;
  for (const char* c = name + prefix; *c; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

// Of `type`, this user's, and (a directory) made as we make ours.
bool OwnedByUs(int fd, mode_t type) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || (st.st_mode & S_IFMT) != type || st.st_uid != geteuid()) {
    return false;
  }
  return type != S_IFDIR || (st.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == S_IRWXU;
}

// Whether the run whose directory this is has ended: its lock file is ours,
// no process holds it, and the run got as far as marking it.
bool LeftBehind(int dir) {
  const int lock = openat(dir, LOCK_FILE_NAME, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (lock < 0) return false;
  char mark = 0;
  const bool ended =
      OwnedByUs(lock, S_IFREG) && flock(lock, LOCK_EX | LOCK_NB) == 0 && read(lock, &mark, 1) == 1;
  close(lock);
  return ended;
}

// Every file in `dir` (a link is removed, not followed), the lock last.
void EmptyDirectory(int dir) {
  const int listed = dup(dir);
  DIR* d = listed < 0 ? nullptr : fdopendir(listed);
  if (!d) {
    if (listed >= 0) close(listed);
    return;
  }
  while (const dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (std::strcmp(e->d_name, LOCK_FILE_NAME) == 0) continue;
    unlinkat(dir, e->d_name, 0);
  }
  closedir(d);
  unlinkat(dir, LOCK_FILE_NAME, 0);
}

void RemoveStaleIn(const std::string& base) {
  DIR* d = opendir(base.c_str());
  if (!d) return;
  const int baseFd = dirfd(d);
  while (const dirent* e = readdir(d)) {
    if (!IsOurName(e->d_name)) continue;
    const int dir = openat(baseFd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) continue;
    if (OwnedByUs(dir, S_IFDIR) && LeftBehind(dir)) {
      EmptyDirectory(dir);
      unlinkat(baseFd, e->d_name, AT_REMOVEDIR);
    }
    close(dir);
  }
  closedir(d);
}

}  // namespace

int TempFilePath(std::string_view name, std::string& path) {
  if (!directoryMade) {
    MakeDirectory(name);
    std::atomic_signal_fence(std::memory_order_release);
    directoryMade = 1;
    AddExitHook(RemoveTempDirectory);
  }
  path = std::string(directory) + "/" + std::string(name);
  for (int i = 0; i < fileCount; ++i) {
    if (path == files[i]) return 0;
  }
  if (fileCount == TEMP_FILES_MAX || path.size() >= PATH_MAX) return DOS_TOO_MANY_FILES;
  std::memcpy(files[fileCount], path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_release);
  fileCount = fileCount + 1;
  return 0;
}

std::string TempDirectory() {
  return directoryMade ? std::string(directory) : std::string();
}

void RemoveTempDirectory() {
  RemoveTempDirectoryFromSignal();
  if (lockDescriptor >= 0) close(lockDescriptor);
  lockDescriptor = -1;
  directoryMade = 0;
  lockMade = 0;
  fileCount = 0;
}

void RemoveTempDirectoryFromSignal() {
  for (int i = 0; i < fileCount; ++i) unlink(files[i]);
  if (lockMade) unlink(lockPath);
  if (directoryMade) rmdir(directory);
}

void RemoveStaleTempDirectories() {
  for (const Place& place : Places()) {
    if (place.refused.empty()) RemoveStaleIn(place.path);
  }
}

}  // namespace pc
