// The icon at one size: the source's own pixel drawing of that size where it
// has one, else its shapes, hinted to that size's pixel grid (edges on whole
// pixels, strokes a whole number of pixels wide and centred on pixels or on
// their edges so that they cover whole pixels) and smoothed where they slant.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/icon/icon_source.h"

namespace icon {

struct Image {
  int size = 0;
  std::vector<uint8_t> rgba;  // row by row, alpha not premultiplied
};

// False with a message when the source has nothing to draw at `size`.
bool DrawIcon(const IconSource& source, int size, Image& image, std::string& error);

}  // namespace icon
