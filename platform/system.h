// The program's ways out and text mode.
#pragma once

#include <functional>
#include <string_view>

namespace pc {

// The exit status of every fatal end (a fatal error, a data file missing or
// rejected): a failure must not look like success.
inline constexpr int EXIT_FATAL = 1;

// Thrown by Halt; the entry point catches it and returns `code`.
struct ProgramExit {
  int code;
};

// Runs the exit hooks (newest first, each once), then throws ProgramExit.
[[noreturn]] void Halt(int code);
// "Runtime error N" on stderr, then Halt(N). With `fileName`, the report
// names the file it was about: "Runtime error 101: win1.trm".
[[noreturn]] void RunError(int code, std::string_view fileName = {});
// Work for every way out: quit, fatal error, run-time error, window closed,
// a stop signal (e.g. erasing temporary files).
void AddExitHook(std::function<void()> hook);
void ClearExitHooks();  // for tests

// A line of CP866 text to standard output in text mode, as UTF-8.
void WriteLn(std::string_view cp866);

}  // namespace pc
