#include "hosts/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/host_api.h"

namespace host {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask, as for any new file
constexpr char TEMPORARY_SUFFIX[] = ".XXXXXX";

bool Refuse(const std::string& path, const std::string& why, std::string& error) {
  error = "cannot write " + pc::ShownName(path) + ": " + why;
  return false;
}

// What lies at `path` already, if it is anything but a file to replace.
const char* Unfit(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return nullptr;  // nothing there: made anew
  if (S_ISREG(st.st_mode)) return nullptr;
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link, which is not followed";
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  return "it is not a regular file";
}

// Beside the target, a name no other file has: ".NAME.XXXXXX".
std::string TemporaryTemplate(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + TEMPORARY_SUFFIX;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return NEW_FILE_MODE & ~mask;
}

}  // namespace

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  if (path.empty()) return Refuse(path, std::strerror(ENOENT), error);
  if (const char* why = Unfit(path)) return Refuse(path, why, error);
  std::string temporary = TemporaryTemplate(path);
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  // mkstemp makes it anew (O_EXCL), so it can be no one else's file.
  const int fd = mkstemp(name.data());
  if (fd < 0) return Refuse(path, std::strerror(errno), error);
  temporary = name.data();
  bool ok = WriteAll(fd, bytes) && fchmod(fd, NewFileMode()) == 0;
  int err = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // A link or FIFO put there meanwhile is replaced, not followed.
  if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    return Refuse(path, err ? std::strerror(err) : "the disk is full", error);
  }
  return true;
}

}  // namespace host
