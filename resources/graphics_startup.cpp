#include "resources/graphics_startup.h"

#include "platform/graph.h"
#include "platform/mouse.h"

namespace res {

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
  pc::InitGraph();
  pc::MouseReset();
  pc::MouseSetRange(0, pc::GetMaxX(), 0, pc::GetMaxY());
  pc::MouseSetEventHandler(MOUSE_ALL_EVENTS, OnMouseEvent);
}

}  // namespace res
