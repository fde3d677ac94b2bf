// The program's ways out and text mode.
#pragma once

#include <functional>
#include <string_view>

namespace pc {

// The exit status of every fatal end (a fatal error, a data file missing or
// rejected): a failure must not look like success.
inline constexpr int EXIT_FATAL = 1;

// The numbers a run-time error (RunError) can end the program with: DOS's
// for a file (2..5, 80, 100..105) and the heap's (203, 204).
struct CodeRange {
  int first = 0;
  int last = -1;  // empty where it is below first
};
inline constexpr CodeRange RUN_ERROR_NUMBERS[] = {{2, 5}, {80, 80}, {100, 105}, {203, 204}};
constexpr bool IsRunErrorNumber(int code) {
  for (const CodeRange& r : RUN_ERROR_NUMBERS) {
    if (code >= r.first && code <= r.last) return true;
  }
  return false;
}

// Thrown by Halt; the entry point catches it and returns `code`.
struct ProgramExit {
  int code;
};

// Runs the exit hooks (newest first, each once), then throws ProgramExit.
[[noreturn]] void Halt(int code);
// The run-time error report, then Halt(N): "Runtime error N" on stderr and
// on the text screen (the program leaves graphics for it). With `fileName`,
// the report names the file it was about, as ShownName shows it, and
// `detail` says more: "Runtime error 101: win1.trm", "Runtime error 5:
// win8.trm: no directory for it could be made (...)".
[[noreturn]] void RunError(int code, std::string_view fileName = {}, std::string_view detail = {});
// Work for every way out: quit, fatal error, run-time error, window closed,
// a stop signal (e.g. erasing temporary files).
void AddExitHook(std::function<void()> hook);
void ClearExitHooks();  // for tests

// A line of CP866 text to standard output in text mode, as UTF-8, and onto
// the text screen (platform/text_screen.h).
void WriteLn(std::string_view cp866);

}  // namespace pc
