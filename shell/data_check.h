// What start-up checks of the data files. The old program took a missing or
// damaged picture, message file or font silently and showed a broken board,
// and found a document missing or cut only when the player opened it, in
// the middle of a game; here each ends the program before any game is
// played (the title's files before the title, the rest at the title's key),
// in text mode, with one line naming the file and the fatal exit status, so
// that a failure never looks like success and no game is lost to it.
#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// Each file: there, a file that can be read, of a size it can have, and
// whole (platform/fatal_message.h gives the lines); nothing of it is loaded
// into the program's heap. Before the graphics start, what the title needs
// besides its pictures: the message file and the bitmap font.
void CheckTitleFiles();
// At the title's key, before the game is set up: the stroked font, and the
// documents with the picture files their topics name. (The web page fetches
// these while the title shows and holds the key until they are in.)
void CheckGameFiles();

// The picture `fileName` loaded with `status` 0 (resources/picture.h).
void RequirePicture(std::string_view fileName, uint8_t status);

}  // namespace shell
