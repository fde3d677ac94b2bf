// Start-up: services, the new game, the title, the board and its two
// permanent windows, in the order the program has always done them.
#pragma once

#include <functional>

namespace shell {

// The exchange board's picture, which every set of the game's data holds.
inline constexpr char EXCHANGE_PICTURE[] = "exch.pic";

// What the front door tells start-up.
struct StartOptions {
  // Asked after the title's key whether to ask next whether to go on with an
  // unfinished game kept (a journal's): the front door decides then, when
  // every data file is in (the web page loads some while the title shows).
  // On true the question is put and `resumeAnswered` told the answer; a yes
  // ends this run (Halt(0)) once told, and the front door resumes that game.
  std::function<bool()> askResume;
  std::function<void(bool yes)> resumeAnswered;
};

void StartUp(const StartOptions& options = {});

}  // namespace shell
