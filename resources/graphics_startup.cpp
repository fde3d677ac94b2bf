#include "resources/graphics_startup.h"

#include "platform/graph.h"
#include "platform/mouse.h"

namespace pc {

namespace {

MouseEvent lastEvent;

// Runs on the driver's side: it only records, so it touches no program state.
void OnMouseEvent(uint16_t events, int buttons, int x, int y) {
  lastEvent = MouseEvent{events, buttons, x, y};
}

}  // namespace

MouseEvent LastMouseEvent() {
  return lastEvent;
}

void ClearLastMouseEvent() {
  lastEvent = MouseEvent{};
}

void StartGraphics() {
  InitGraph();
  MouseReset();
  MouseSetRange(0, GetMaxX(), 0, GetMaxY());
  MouseSetEventHandler(MOUSE_ALL_EVENTS, OnMouseEvent);
}

}  // namespace pc
