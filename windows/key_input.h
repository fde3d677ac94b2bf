// Reading a key into a key code and mapping it to the main loop's decisions.
#pragma once

namespace win {

// Sets keyRead and keyCode from one waiting key; does not wait.
void ReadKeyCode();
// Sets inputTarget, menuItem, windowPart and listPickAction from keyCode.
void MapKey();

}  // namespace win
