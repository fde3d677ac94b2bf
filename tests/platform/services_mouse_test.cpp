/*
 * Checks the mouse driver from both sides: the host's calls that move the pointer and press
 * buttons, and the program's queries, cursor calls and event handler. The driver keeps one global
 * state, so the fixture switches it on before a test and off after it, and several tests rely on
 * the pointer then starting at the centre. Press, release and motion queries hand over what has
 * gathered since the last one and clear it, so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/host_api.h"
#include "platform/mouse.h"
#include "services_fake_host.h"

namespace {

struct Event {
  uint16_t events;
  int buttons, x, y;
};
// Global because the handler is a plain function with no room for context; SetUp empties it.
std::vector<Event> seen;
void Record(uint16_t events, int buttons, int x, int y) {
  seen.push_back({events, buttons, x, y});
}

class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::MouseSetPresent(true);
    seen.clear();
  }
  void TearDown() override { pc::MouseSetPresent(false); }
};

TEST(MouseDriver, AbsentDriverAnswersNothing) {
  pc::MouseSetPresent(false);
  int buttons = -1;
  EXPECT_EQ(pc::MouseReset(&buttons), 0);
  EXPECT_EQ(buttons, 0);
  EXPECT_FALSE(pc::MouseDriverPresent());
}

TEST_F(Mouse, ResetAnswersPresentAndHidesTheCursorAtTheCentre) {
  // The cursor is shown and moved away first, so that the reset has something to undo.
  pc::MouseShowCursor();
  pc::MouseMoveTo(10, 10);
  int buttons = 0;
  EXPECT_EQ(pc::MouseReset(&buttons), pc::MOUSE_PRESENT);
  EXPECT_EQ(buttons, 2);
  EXPECT_FALSE(pc::MouseCursorShown());
  int x, y, b;
  pc::MouseGetState(x, y, b);
  // Half of 640 by 350.
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 175);
  EXPECT_EQ(b, 0);
}

TEST_F(Mouse, ShowAndHideDoNotNest) {
  // Shown twice and hidden once, the cursor is gone: the state is a flag, not a depth.
  pc::MouseShowCursor();
  pc::MouseShowCursor();
  pc::MouseHideCursor();
  EXPECT_FALSE(pc::MouseCursorShown());
  pc::MouseShowCursor();
  EXPECT_TRUE(pc::MouseCursorShown());
}

// What a host draws: the pointer only while a driver is there to show it.
TEST_F(Mouse, HostViewOfThePointerNeedsTheDriverAndTakesNoPoll) {
  pc::MouseMoveTo(100, 50);
  pc::MouseButton(pc::MOUSE_RIGHT, true);
  pc::MouseShowCursor();
  pc::PointerView p = pc::ViewPointer();
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  EXPECT_EQ(p.buttons, pc::MOUSE_RIGHT_DOWN);
  EXPECT_TRUE(p.shown);
  int count, x, y, buttons;
  pc::MouseGetPress(pc::MOUSE_RIGHT, count, x, y, buttons);
  EXPECT_EQ(count, 1) << "viewing took the press";

  pc::MouseSetPresent(false);
  // Asking for the cursor with no driver must not make it appear to the host either.
  pc::MouseShowCursor();
  EXPECT_FALSE(pc::ViewPointer().shown);
}

TEST_F(Mouse, PressesAndReleasesAreCountedPerButtonWithTheirPlace) {
  pc::MouseMoveTo(100, 50);
  pc::MouseButton(pc::MOUSE_LEFT, true);
  pc::MouseButton(pc::MOUSE_LEFT, true);  // no change, no press
  // The button is released and pressed again here, so the queries below must report 110, 60, the
  // place of the last press, and not 100, 50 of the first.
  pc::MouseMoveTo(110, 60);
  pc::MouseButton(pc::MOUSE_LEFT, false);
  pc::MouseButton(pc::MOUSE_LEFT, true);
  pc::MouseButton(pc::MOUSE_RIGHT, true);

  int count, x, y, buttons;
  pc::MouseGetPress(pc::MOUSE_LEFT, count, x, y, buttons);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 110);
  EXPECT_EQ(y, 60);
  EXPECT_EQ(buttons, pc::MOUSE_LEFT_DOWN | pc::MOUSE_RIGHT_DOWN);
  pc::MouseGetPress(pc::MOUSE_LEFT, count, x, y, buttons);
  EXPECT_EQ(count, 0);  // cleared by the query

  pc::MouseGetRelease(pc::MOUSE_LEFT, count, x, y, buttons);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 110);
  pc::MouseGetPress(pc::MOUSE_RIGHT, count, x, y, buttons);
  EXPECT_EQ(count, 1);
}

TEST_F(Mouse, MotionIsCountedSinceTheLastQueryWithinTheRange) {
  int dx, dy;
  // Throws away whatever motion had gathered, so that counting starts from the centre, 320, 175.
  pc::MouseGetMotion(dx, dy);
  pc::MouseMoveTo(330, 170);
  pc::MouseMoveTo(335, 180);
  pc::MouseGetMotion(dx, dy);
  EXPECT_EQ(dx, 15);
  EXPECT_EQ(dy, 5);
  pc::MouseGetMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);

  // The pointer at 335 lies within 300 to 400 and so does not move.
  pc::MouseSetRange(400, 300, 0, 349);  // swapped ends are taken in order
  int x, y, buttons;
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(x, 335);
  pc::MouseMoveTo(1000, -5);
  pc::MouseGetState(x, y, buttons);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 0);
  pc::MouseGetMotion(dx, dy);
  // Motion is counted after the range is applied: from 335, 180 to 400, 0 and not to 1000, -5.
  EXPECT_EQ(dx, 65);
  EXPECT_EQ(dy, -180);
}

TEST_F(Mouse, EventHandlerSeesMaskedEvents) {
  // The mask has one bit per event: 0x01 move, 0x02 and 0x04 left press and release, 0x08 and 0x10
  // right press and release. 0x1F lets all five through.
  pc::MouseSetEventHandler(0x1F, Record);
  pc::MouseMoveTo(5, 6);
  pc::MouseButton(pc::MOUSE_LEFT, true);
  pc::MouseButton(pc::MOUSE_RIGHT, true);
  pc::MouseButton(pc::MOUSE_RIGHT, false);
  pc::MouseButton(pc::MOUSE_LEFT, false);
  // With only the left press let through, the move to 7, 8 is not reported, yet the press that
  // follows carries the new place.
  pc::MouseSetEventHandler(0x02, Record);
  pc::MouseMoveTo(7, 8);
  pc::MouseButton(pc::MOUSE_LEFT, true);
  // Record is taken out before the checks, so no later mouse event reaches it from here.
  pc::MouseSetEventHandler(0, nullptr);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].events, 0x01);
  EXPECT_EQ(seen[0].x, 5);
  EXPECT_EQ(seen[1].events, 0x02);
  EXPECT_EQ(seen[1].buttons, pc::MOUSE_LEFT_DOWN);
  EXPECT_EQ(seen[2].events, 0x08);
  EXPECT_EQ(seen[3].events, 0x10);
  EXPECT_EQ(seen[4].events, 0x04);
  EXPECT_EQ(seen[5].events, 0x02);
  EXPECT_EQ(seen[5].x, 7);
}

// A host learns that the program looked at the mouse from the count of
// queries; the queries themselves never reach it.
TEST_F(Mouse, QueriesAreCountedAndNeverCallTheHost) {
  FakeHost host;
  ScopedHost scoped(host);
  // Earlier tests have added to the count and no reset clears it, so only the difference can be
  // checked.
  const uint64_t before = pc::MouseQueryCount();
  int x, y, buttons, count, dx, dy;
  pc::MouseGetState(x, y, buttons);
  pc::MouseGetPress(pc::MOUSE_LEFT, count, x, y, buttons);
  pc::MouseGetRelease(pc::MOUSE_LEFT, count, x, y, buttons);
  pc::MouseGetMotion(dx, dy);
  pc::ViewPointer();
  pc::MouseShowCursor();
  // The four MouseGet calls count; the host's own look at the pointer and showing the cursor do
  // not.
  EXPECT_EQ(pc::MouseQueryCount(), before + 4);
  pc::MouseReset();
  EXPECT_EQ(pc::MouseQueryCount(), before + 4) << "a reset ran the count back";
  EXPECT_TRUE(host.waitPoints.empty());
}

}  // namespace
