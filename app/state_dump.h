// The state file of bourse-headless: the game, the clock, the window stack
// the document browser and the loop the program waits in, as JSON.
#pragma once

#include <string>

namespace app {

std::string DumpState();

}  // namespace app
