// Start-up: services, the new game, the title, the board and its two
// permanent windows, in the order the program has always done them.
#pragma once

#include <functional>

namespace shell {

// The exchange board's picture, which every set of the game's data holds.
inline constexpr char EXCHANGE_PICTURE[] = "exch.pic";

// What the front door tells start-up.
struct StartOptions {
  // Ask after the title whether to go on with the unfinished game kept (a
  // journal's), and tell `resumeAnswered` the answer. A yes ends this run
  // (Halt(0)) once told: the front door then resumes that game.
  bool askResume = false;
  std::function<void(bool yes)> resumeAnswered;
};

void StartUp(const StartOptions& options = {});

}  // namespace shell
