// What every fuzz target shares: a private directory where the input becomes
// the file the program reads, the program's exits taken as outcomes, and the
// properties a target checks of what a loader accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace fuzz {

// Enters this process's own scratch directory (made on the first call,
// removed at exit), where the loaders open their files by their DOS names.
void EnterScratchDir();
// `data` as the file `name` there.
void WriteInput(std::string_view name, const uint8_t* data, size_t size);
// The built data file `name` copied there, for a target whose program needs
// more files than the one it fuzzes.
void CopyDataFile(std::string_view name);

// Runs a step of the program as an entry point does: a fatal error or a
// run-time error ends the program through pc::Halt, which for damaged input
// is an outcome like any other. Returns the exit code, or -1 if the step
// returned.
template <typename Step>
int RunAsProgram(Step step) {
  try {
    step();
  } catch (const pc::ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

// A property that must hold; a failure prints `what` and aborts, which the
// fuzzer reports as a crash and keeps the input of.
void Require(bool holds, const char* what);

// The 256 byte codes in order, for a font target to draw every glyph.
std::string AllCodes();

}  // namespace fuzz
