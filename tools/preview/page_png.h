// The tools' way to show what they drew: the visible page as an indexed PNG.
#pragma once

#include <string>

namespace preview {

// The top-left `width` x `height` of the visible page (the whole page by
// default), each pixel `scale` times across and down; with `fourThree` the
// rows are stretched to the 4:3 shape the player sees.
bool WritePagePng(const std::string& path, int scale, bool fourThree = false, int width = 640,
                  int height = 350);

}  // namespace preview
