// The state file of bourse-headless: the game, the clock, the window stack
// the document browser and the loop the program waits in, as JSON.
#pragma once

#include <cstdint>
#include <string>

namespace app {

std::string DumpState();
// The same with the clock at `clock` (hundredths since midnight): for a game
// that has ended, the time the program read last.
std::string DumpStateAt(uint32_t clock);

}  // namespace app
