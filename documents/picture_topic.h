// Picture topics: the planar picture a topic names, drawn into its window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_area.h"

namespace doc {

// A picture topic's file: its width in bytes (1 byte) and height (2), then
// each row as four plane rows of that width.
inline constexpr uint32_t TOPIC_PICTURE_HEADER = 3;
inline constexpr uint32_t TOPIC_PICTURE_PLANES = 4;

// The file a picture topic names: after the first byte and any blanks, up
// to the first CR or LF.
std::string PictureFileName(std::string_view text);
// A plain file name of the current directory: no path, no "..".
bool PlainFileName(std::string_view name);

// Draws the loaded picture topic's file from the area's top left, below
// its title bar, leaving the leftmost pixel column (the frame) as it is.
// A missing file, or a name with a path, is "Файл <name> не найден".
void ShowPictureTopic(const text::TextArea& area);

}  // namespace doc
