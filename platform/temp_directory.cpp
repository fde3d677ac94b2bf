#include "platform/temp_directory.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/dos_file.h"
#include "platform/system.h"

namespace pc {
namespace {

constexpr char DIRECTORY_TEMPLATE[] = "/bourse-XXXXXX";
constexpr char SYSTEM_TEMP_DIRECTORY[] = "/tmp";

// Plain character arrays, written before they are counted, so that a signal
// handler can read them at any moment.
char directory[PATH_MAX];
char files[TEMP_FILES_MAX][PATH_MAX];
volatile std::sig_atomic_t directoryMade = 0;
volatile std::sig_atomic_t fileCount = 0;

int DosErrorOf(int err) {
  return err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG ? DOS_PATH_NOT_FOUND
                                                                : DOS_ACCESS_DENIED;
}

bool MakeIn(const char* base) {
  if (std::strlen(base) + sizeof DIRECTORY_TEMPLATE > sizeof directory) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::strcpy(directory, base);
  std::strcat(directory, DIRECTORY_TEMPLATE);
  if (!mkdtemp(directory)) return false;
  // Whatever the umask says: ours to write, no one else's to read.
  chmod(directory, S_IRWXU);
  return true;
}

// The current directory, else the system's temporary directory. Returns 0
// or the DOS error of the current directory.
int MakeDirectory() {
  char cwd[PATH_MAX];
  int error = DOS_PATH_NOT_FOUND;
  if (getcwd(cwd, sizeof cwd)) {
    if (MakeIn(cwd)) return 0;
    error = DosErrorOf(errno);
  }
  const char* tmp = std::getenv("TMPDIR");
  if (MakeIn(tmp && *tmp ? tmp : SYSTEM_TEMP_DIRECTORY)) return 0;
  return error;
}

}  // namespace

int TempFilePath(std::string_view name, std::string& path) {
  if (!directoryMade) {
    if (const int error = MakeDirectory(); error != 0) return error;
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
  directoryMade = 0;
  fileCount = 0;
}

void RemoveTempDirectoryFromSignal() {
  for (int i = 0; i < fileCount; ++i) unlink(files[i]);
  if (directoryMade) rmdir(directory);
}

}  // namespace pc
