// The state file of bourse-headless: the game, the clock, the window stack
// and the document browser as JSON.
#pragma once

#include <string>

namespace shell {

std::string DumpState();

}  // namespace shell
