/*
 * Starts graphics with a simulated mouse, then presses a button at the screen's far corner to show
 * that the start reset the range and receives mouse events.
 */
#include <gtest/gtest.h>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/mouse.h"
#include "resources/graphics_startup.h"

namespace {

TEST(StartGraphics, SetsTheModeAndHearsTheMouse) {
  pc::MouseSetPresent(true);
  // Still in force, this range would keep the pointer from reaching (639, 349).
  pc::MouseSetRange(0, 10, 0, 10);  // what the driver knew before the mode change
  res::StartGraphics();
  EXPECT_TRUE(pc::Ega().graphicsMode);

  pc::MouseMoveTo(639, 349);
  pc::MouseButton(pc::MOUSE_LEFT, true);
  const res::MouseEvent e = res::LastMouseEvent();
  EXPECT_NE(e.events, 0);
  EXPECT_EQ(e.buttons, pc::MOUSE_LEFT_DOWN);
  EXPECT_EQ(e.x, 639);
  EXPECT_EQ(e.y, 349);
  pc::MouseButton(pc::MOUSE_LEFT, false);
  pc::MouseSetPresent(false);
}

}  // namespace
