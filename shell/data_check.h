// What start-up checks of the data files it loads. The old program took a
// missing or damaged picture, message file or font silently and showed a
// broken board; here that ends the program before the title, in text mode,
// with one line naming the file and the fatal exit status, so that a failure
// never looks like success.
#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

// The message file opens, and the bitmap font opens and holds all its
// glyphs. Run before the graphics start.
void CheckTextFiles();

// The picture `fileName` loaded with `status` 0 (resources/picture.h).
void RequirePicture(std::string_view fileName, uint8_t status);

}  // namespace shell
