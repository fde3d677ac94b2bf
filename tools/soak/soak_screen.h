// Where the soak's clicks and drags aim: the program's own window table at
// the windows' first places, its panel buttons and the order desk's cells and
// buttons. A moved window is missed, as a player's hand would miss it.
#pragma once

#include <vector>

#include "platform/rect.h"

namespace soak {

struct WindowPlace {
  int id = 0;
  pc::Rect rect, closeBox, zoomBox, dragBar, upBox, downBox, vThumb;
  bool hasVScroll = false;
  pc::Rect inside;  // the part that counts as the window's inside
};

struct ScreenPlaces {
  std::vector<WindowPlace> windows;    // every defined window
  std::vector<pc::Rect> panelButtons;  // 1..12 at index 0..11
  std::vector<pc::Rect> tradeCells;    // 1..18 at index 0..17
  std::vector<pc::Rect> tradeButtons;  // 1..7 at index 0..6
};

// Built once from the program's tables.
const ScreenPlaces& Places();
const WindowPlace& PlaceOf(int window);

}  // namespace soak
