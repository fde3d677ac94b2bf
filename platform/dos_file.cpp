#include "platform/dos_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/system.h"

namespace pc {
namespace {

inline constexpr int TEXT_END_OF_FILE = 0x1A;  // Ctrl+Z ends a text file
inline constexpr uint8_t ACCESS_READ = 1;
inline constexpr uint8_t ACCESS_WRITE = 2;

std::string DirectoryOf(const std::string& path) {
  // "data/a.txt" gives "data", "/a.txt" gives "/" and a bare name gives ".".
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int DosError(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      // ENOENT covers both a missing file and a missing directory; DOS has a code for each, so the
      // parent directory decides.
      return IsDirectory(DirectoryOf(path)) ? DOS_FILE_NOT_FOUND : DOS_PATH_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
      return DOS_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return DOS_TOO_MANY_FILES;
    default:
      // Open relies on this: a refused or read-only file lands here and is then tried again for
      // reading.
      return DOS_ACCESS_DENIED;
  }
}

bool SameNameIgnoringCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  // Both names must end together, or "ab" would match "abc".
  return !a[i] && i == b.size();
}

// DOS names know no case: an existing file whose name differs only in case
// is the file asked for.
std::string FindIgnoringCase(const std::string& path) {
  // Only the last part of the path is matched without case; the directories must be spelled
  // exactly. With no match the path comes back unchanged, which OpenExisting takes as nothing
  // further to try.
  std::string dir = DirectoryOf(path);
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = opendir(dir.c_str());
  if (!d) return path;
  std::string found = path;
  while (dirent* e = readdir(d)) {
    if (SameNameIgnoringCase(e->d_name, name)) {
      found = slash == std::string::npos ? e->d_name : path.substr(0, slash + 1) + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// Opens `path` as a data file: only a regular file will do. The open itself
// must not wait (a FIFO would block it until a writer came), so it is made
// non-blocking and the type is checked on the open descriptor. Returns the
// stream, or nullptr with the DOS error in `error`.
std::FILE* OpenRegular(const std::string& path, int flags, const char* mode, int& error) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = DosError(errno, path);
    return nullptr;
  }
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // Devices, pipes and the like are reported as if no such file existed.
    error = known && S_ISDIR(st.st_mode) ? DOS_ACCESS_DENIED : DOS_FILE_NOT_FOUND;
    ::close(fd);
    return nullptr;
  }
  // Waiting is switched on again once the file is known to be regular. The descriptor belongs to
  // the stream only if fdopen succeeds, so a failure of either step closes it here.
  std::FILE* f =
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? fdopen(fd, mode) : nullptr;
  if (!f) {
    // The error is read before close, which may change errno.
    error = DosError(errno, path);
    ::close(fd);
  }
  return f;
}

std::FILE* OpenExisting(const std::string& path, int flags, const char* mode, int& error) {
  std::FILE* f = OpenRegular(path, flags, mode, error);
  // Only a missing file leads to the search by case; other errors, such as denied access, are
  // returned as they are.
  if (f || error != DOS_FILE_NOT_FOUND) return f;
  const std::string other = FindIgnoringCase(path);
  return other == path ? nullptr : OpenRegular(other, flags, mode, error);
}

// A file that must not exist yet, not even as a symbolic link, readable by
// its owner alone: no one else's file can be taken over through its name.
std::FILE* CreateExclusive(const std::string& path, int& error) {
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    error = errno == EEXIST || errno == ELOOP ? DOS_FILE_EXISTS : DosError(errno, path);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "w+b");
  if (!f) {
    error = DosError(errno, path);
    ::close(fd);
  }
  return f;
}

void CloseQuietly(DosFile& f) {
  // Closing comes first, because the assignment below replaces the handle without closing it.
  if (f.handle) std::fclose(std::exchange(f.handle, nullptr));
  f = DosFile{};
}

enum class OpenAs { Existing, Text, Created, New };

int Open(DosFile& f, std::string_view pathView, OpenAs how) {
  CloseQuietly(f);
  std::string path(pathView);
  if (IsDirectory(path)) return DOS_ACCESS_DENIED;
  std::FILE* handle = nullptr;
  int error = 0;
  const bool writable = how == OpenAs::Created || how == OpenAs::New;
  switch (how) {
    case OpenAs::Created:
      handle = OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, "w+b", error);
      break;
    case OpenAs::New:
      handle = CreateExclusive(path, error);
      break;
    case OpenAs::Text:
    case OpenAs::Existing:
      // An existing file is only ever read: the data files are the player's,
      // and one open for writing would take whatever lands on its descriptor.
      handle = OpenExisting(path, O_RDONLY, "rb", error);
      break;
  }
  if (!handle) return error;
  f.handle = handle;
  f.path = path;
  f.text = how == OpenAs::Text;
  f.forInput = true;
  f.forOutput = writable;
  return 0;
}

void RequireOpen(const DosFile& f) {
  if (!f.handle) RunError(DOS_FILE_NOT_OPEN);
}

// stdio's rule for update streams: a seek between reading and writing.
void Switch(DosFile& f, uint8_t access) {
  // Seeking by zero bytes leaves the position alone but satisfies the rule. A lastAccess of 0
  // means no transfer since the file was opened or positioned.
  if (f.lastAccess != 0 && f.lastAccess != access) std::fseek(f.handle, 0, SEEK_CUR);
  f.lastAccess = access;
}

long Tell(DosFile& f) {
  long position = std::ftell(f.handle);
  if (position < 0) RunError(DOS_DISK_READ_ERROR, f.path);
  return position;
}

}  // namespace

DosFile::~DosFile() {
  if (handle) std::fclose(handle);
}

DosFile::DosFile(DosFile&& other) noexcept {
  *this = std::move(other);
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this == &other) return *this;
  // The source gives up its handle, so its destructor doesn't close the stream a second time.
  handle = std::exchange(other.handle, nullptr);
  path = std::move(other.path);
  text = other.text;
  forInput = other.forInput;
  forOutput = other.forOutput;
  lastAccess = std::exchange(other.lastAccess, 0);
  other.path.clear();
  other.text = other.forInput = other.forOutput = false;
  return *this;
}

int Reset(DosFile& f, std::string_view path) {
  return Open(f, path, OpenAs::Existing);
}

int Rewrite(DosFile& f, std::string_view path) {
  return Open(f, path, OpenAs::Created);
}

int RewriteNew(DosFile& f, std::string_view path) {
  return Open(f, path, OpenAs::New);
}

int ResetText(DosFile& f, std::string_view path) {
  return Open(f, path, OpenAs::Text);
}

// With `result` a short read is no error and the caller checks the count; without it, anything
// less than `count` goes to RunError.
void BlockRead(DosFile& f, void* buffer, size_t count, size_t* result) {
  RequireOpen(f);
  if (!f.forInput) RunError(DOS_NOT_OPEN_FOR_INPUT, f.path);
  Switch(f, ACCESS_READ);
  size_t n = count ? std::fread(buffer, 1, count, f.handle) : 0;
  if (result) {
    *result = n;
  } else if (n < count) {
    RunError(DOS_DISK_READ_ERROR, f.path);
  }
}

void BlockWrite(DosFile& f, const void* buffer, size_t count, size_t* result) {
  RequireOpen(f);
  if (!f.forOutput) RunError(DOS_NOT_OPEN_FOR_OUTPUT, f.path);
  Switch(f, ACCESS_WRITE);
  // stdio may still hold these bytes in its buffer, so a full disk can show up as late as Close.
  size_t n = count ? std::fwrite(buffer, 1, count, f.handle) : 0;
  if (result) {
    *result = n;
  } else if (n < count) {
    RunError(DOS_DISK_WRITE_ERROR, f.path);
  }
}

void Seek(DosFile& f, uint32_t position) {
  RequireOpen(f);
  if (std::fseek(f.handle, static_cast<long>(position), SEEK_SET) != 0) {
    RunError(DOS_DISK_READ_ERROR, f.path);
  }
  // The seek just made allows either direction next, so Switch needn't add another.
  f.lastAccess = 0;
}

uint32_t FileSize(DosFile& f) {
  RequireOpen(f);
  long position = Tell(f);
  if (std::fseek(f.handle, 0, SEEK_END) != 0) RunError(DOS_DISK_READ_ERROR, f.path);
  long size = Tell(f);
  if (std::fseek(f.handle, position, SEEK_SET) != 0) RunError(DOS_DISK_READ_ERROR, f.path);
  f.lastAccess = 0;
  // DOS sizes are 32-bit: a larger file (a sparse one of many gigabytes) is
  // as large as a size can say, never its size cut to 32 bits.
  return static_cast<uint64_t>(size) > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
}

uint32_t FilePos(DosFile& f) {
  RequireOpen(f);
  return static_cast<uint32_t>(Tell(f));
}

void Close(DosFile& f) {
  RequireOpen(f);
  // Kept for the error report, since f is reset before RunError is called.
  const bool output = f.forOutput;
  const std::string path = std::move(f.path);
  // fclose writes out what is still buffered; its result is the last chance to notice a failed
  // write.
  const int rc = std::fclose(std::exchange(f.handle, nullptr));
  f = DosFile{};
  if (rc != 0) RunError(output ? DOS_DISK_WRITE_ERROR : DOS_DISK_READ_ERROR, path);
}

bool Eof(DosFile& f) {
  RequireOpen(f);
  // Ctrl+Z is ordinary data in a binary file, so only position and size count there.
  if (!f.text) return FilePos(f) >= FileSize(f);
  Switch(f, ACCESS_READ);
  int c = std::getc(f.handle);
  if (c == EOF) {
    if (std::ferror(f.handle)) RunError(DOS_DISK_READ_ERROR, f.path);
    return true;
  }
  // Looking ahead must not consume the character; ReadLn reads it next.
  std::ungetc(c, f.handle);
  return c == TEXT_END_OF_FILE;
}

int ReadLn(DosFile& f, std::string& line, size_t maxLength) {
  line.clear();
  if (!f.handle) return DOS_FILE_NOT_OPEN;
  if (!f.forInput) return DOS_NOT_OPEN_FOR_INPUT;
  Switch(f, ACCESS_READ);
  for (;;) {
    int c = std::getc(f.handle);
    if (c == EOF) break;
    if (c == TEXT_END_OF_FILE) {
      // Put back so that the end mark stays in place: later calls to Eof and ReadLn meet it again.
      std::ungetc(c, f.handle);
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      // CR LF counts as one line end; after a lone CR the next character is put back as the start
      // of the next line.
      int next = std::getc(f.handle);
      if (next != '\n' && next != EOF) std::ungetc(next, f.handle);
      break;
    }
    // The rest of a long line is read and dropped, so the next call starts on a new line: with
    // maxLength 3, "abcdef" gives "abc".
    if (line.size() < maxLength) line.push_back(static_cast<char>(c));
  }
  // The end of the file also returns 0 with an empty line, so callers need Eof to tell it from a
  // blank line.
  return std::ferror(f.handle) ? DOS_DISK_READ_ERROR : 0;
}

int Erase(std::string_view pathView) {
  std::string path(pathView);
  // On POSIX, std::remove would delete an empty directory too.
  if (IsDirectory(path)) return DOS_ACCESS_DENIED;
  if (std::remove(path.c_str()) != 0) return DosError(errno, path);
  return 0;
}

bool FileExists(std::string_view pathView) {
  struct stat st;
  std::string path(pathView);
  // Tries the same match by case as OpenExisting.
  if (stat(path.c_str(), &st) != 0) path = FindIgnoringCase(path);
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace pc
