// Start-up: services, the new game, the title, the board and its two
// permanent windows, in the order the program has always done them.
#pragma once

namespace shell {

void StartUp();

}  // namespace shell
