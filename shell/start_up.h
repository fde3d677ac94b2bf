// Start-up: services, the new game, the title, the board and its two
// permanent windows, in the order the program has always done them.
#pragma once

namespace shell {

// The exchange board's picture, which every set of the game's data holds.
inline constexpr char EXCHANGE_PICTURE[] = "exch.pic";

void StartUp();

}  // namespace shell
