// One soak game as a script for bourse-headless, made from a seed: random
// keys, clicks, drags, Scroll Lock moves and waits, in segments that each end
// by closing the windows and confirming a month, so that most games reach
// their 50th month close and the report; some end early (F10 and yes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

// What a state dump is taken for, and so what must hold there.
enum class DumpKind {
  Check,      // anywhere in random play
  Closed,     // the windows closed and a month confirmed
  BeforeEnd,  // just before F10 (or its button) from the board
  AfterNo,    // the quit question answered no
  AfterYes,   // answered yes: the report
  AfterEnd,   // after the F10 that ends the program: never written
};
const char* DumpKindName(DumpKind kind);

struct Dump {
  std::string file;  // relative to the directory the game runs in
  DumpKind kind;
  int confirms = 0;  // months confirmed by the plan before this dump
};

struct GameSetup {
  size_t heapBytes = 0;  // 0: the program's default
  bool noMouse = false;
  bool sanitized = false;
  // The data directory not writable, so that the temporary files go to
  // $TMPDIR.
  bool readOnlyData = false;
  std::string clock;  // the time of day it starts at, HH:MM:SS.hh
};

struct GamePlan {
  uint64_t seed = 0;
  GameSetup setup;
  int earlyEnd = -1;  // the month of F10 and yes; -1: played to the end
  std::string script;
  std::vector<Dump> dumps;
  std::map<std::string, int> commands;  // by script verb
  int commandCount = 0;
};

struct PlanOptions {
  std::vector<size_t> heaps = {0};  // chosen in turn by the seed
  int sanitizedPercent = 0;         // games run with the sanitizer build
};

GamePlan PlanGame(uint64_t seed, const PlanOptions& options);

}  // namespace soak
