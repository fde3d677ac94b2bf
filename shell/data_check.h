// What start-up checks of the data files. The old program took a missing or
// damaged picture, message file or font silently and showed a broken board,
// and found a document missing or cut only when the player opened it, in
// the middle of a game; here each ends the program before the title, in
// text mode, with one line naming the file and the fatal exit status, so
// that a failure never looks like success and no game is lost to it.
#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// The message file, the two fonts, and the documents with the picture files
// their topics name: each there, a file that can be read, of a size it can
// have, and whole (platform/fatal_message.h gives the lines). Run before the
// graphics start; nothing of it is loaded into the program's heap.
void CheckDataFiles();

// The picture `fileName` loaded with `status` 0 (resources/picture.h).
void RequirePicture(std::string_view fileName, uint8_t status);

}  // namespace shell
