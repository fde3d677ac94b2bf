// What the desktop window shows once the program has ended in text mode
// with something written there (a data file missing or damaged, a run-time
// error): that text screen, in a window of its own, until the player has
// read it. Standard output may go where no one looks (a desktop's
// launcher), and without it the game's window would just vanish.
#pragma once

#include <string>

#include "hosts/view/view_rect.h"

namespace host {

// Returns at once unless the program left text on its text screen
// (pc::TextOnScreen). Otherwise a window of `size`, titled `title`, shows
// it until a key, a click, the window's close button or a stop signal, or
// shows nothing where no one could see it (SDL's dummy and offscreen
// drivers). Call with SDL's video started.
void ShowTextScreenUntilRead(const std::string& title, WindowSize size);

}  // namespace host
