// The state file of bourse-headless: the game, the clock and the window
// stack as JSON.
#pragma once

#include <string>

namespace shell {

std::string DumpState();

}  // namespace shell
