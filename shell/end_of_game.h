// The quit question, the capital report and the way out.
#pragma once

namespace shell {

// The quit question over the bottom of the board; true for yes.
bool AskQuit();
// Asks first unless the last month is closed; on yes draws the capital
// report and sets gameOver.
void EndOfGame();

}  // namespace shell
