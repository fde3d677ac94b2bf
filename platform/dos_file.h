// DOS-style files. Opening and erasing report a DOS error number (IOResult);
// a failure on a file that is already open is a run-time I/O error, as the
// original run time made it, unless the caller asks for the result itself.
// Only regular files open: a directory is "access denied", anything else (a
// FIFO, a device) "file not found", and the open never waits on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace pc {

inline constexpr int DOS_FILE_NOT_FOUND = 2;
inline constexpr int DOS_PATH_NOT_FOUND = 3;
inline constexpr int DOS_TOO_MANY_FILES = 4;
inline constexpr int DOS_ACCESS_DENIED = 5;
inline constexpr int DOS_INVALID_HANDLE = 6;
inline constexpr int DOS_FILE_EXISTS = 80;
inline constexpr int DOS_DISK_READ_ERROR = 100;
inline constexpr int DOS_DISK_WRITE_ERROR = 101;
inline constexpr int DOS_FILE_NOT_ASSIGNED = 102;
inline constexpr int DOS_FILE_NOT_OPEN = 103;
inline constexpr int DOS_NOT_OPEN_FOR_INPUT = 104;
inline constexpr int DOS_NOT_OPEN_FOR_OUTPUT = 105;
static_assert(IsRunErrorNumber(DOS_FILE_NOT_FOUND) && IsRunErrorNumber(DOS_ACCESS_DENIED) &&
              IsRunErrorNumber(DOS_FILE_EXISTS) && IsRunErrorNumber(DOS_DISK_READ_ERROR) &&
              IsRunErrorNumber(DOS_NOT_OPEN_FOR_OUTPUT));

struct DosFile {
  std::FILE* handle = nullptr;
  std::string path;
  bool text = false;
  bool forInput = false;
  bool forOutput = false;
  // stdio needs a seek between a read and a write on the same stream.
  uint8_t lastAccess = 0;  // 0 none or seek, 1 read, 2 write

  DosFile() = default;
  // A record that goes out of scope with its file still open (a run-time
  // error ended the program on the way) closes it, as DOS closes a program's
  // files when it ends. A move hands the file over; assigning over a record
  // does not close its file (Close does).
  ~DosFile();
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
};

// Byte files. Return 0 or the DOS error number.
int Reset(DosFile& f, std::string_view path);    // existing file, for reading only
int Rewrite(DosFile& f, std::string_view path);  // created or truncated, read and write
// Created, and only if nothing of that name exists, not even a symbolic link
// (DOS_FILE_EXISTS); readable and writable by its owner alone.
int RewriteNew(DosFile& f, std::string_view path);
// Text files, read line by line.
int ResetText(DosFile& f, std::string_view path);

// With `result` given, a short read or write is reported there (0..count);
// without it, it is run-time error 100 / 101. Every run-time error of an
// open file names it in the report.
void BlockRead(DosFile& f, void* buffer, size_t count, size_t* result = nullptr);
void BlockWrite(DosFile& f, const void* buffer, size_t count, size_t* result = nullptr);
void Seek(DosFile& f, uint32_t position);
uint32_t FileSize(DosFile& f);
uint32_t FilePos(DosFile& f);
void Close(DosFile& f);
// Text: true at the end of the file.
bool Eof(DosFile& f);
// Reads one line (CR LF or LF ended; the end is not stored), keeping at most
// `maxLength` bytes of it and skipping the rest. Returns 0 or a DOS error.
int ReadLn(DosFile& f, std::string& line, size_t maxLength = 255);

int Erase(std::string_view path);
bool FileExists(std::string_view path);

}  // namespace pc
