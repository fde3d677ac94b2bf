// The two pictures, drawn from their sources on page 0 of the virtual PC.
#pragma once

#include <string>

#include "tools/pictures/picture_source.h"

namespace pics {

// False with a message when the source lacks something the picture needs.
bool DrawTitle(const PictureSource& source, std::string& error);
bool DrawBoard(const PictureSource& source, std::string& error);

}  // namespace pics
