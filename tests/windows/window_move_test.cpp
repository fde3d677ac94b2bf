/*
 * Checks moving a window by keyboard and by pointer, with its limits, its alignment and the repair
 * of the screen behind it. Each test starts with Help drawn over a filled board whose pixels were
 * saved first. Keys or mouse events are queued before MoveWindowCommand, which runs until the
 * window is dropped; closing the window afterwards must bring the whole board back.
 */
#include "windows/window_move.h"

#include <vector>

#include "tests/windows/window_test_support.h"
#include "windows/key_codes.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_save.h"

namespace {

using namespace win;
using wintest::Page;
using wintest::SnapshotPage0;

pc::Rect R(int x1, int y1, int x2, int y2) {
  // The casts are needed because braces do not allow narrowing from int to the rectangle's 16-bit
  // fields.
  return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
          static_cast<int16_t>(y2)};
}

class WindowMoveTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetUpTable();
    wintest::FillBoard();
    // Taken before any window is drawn, as the picture that must return after closing.
    board = SnapshotPage0();
    Windows().hooks.drawContent = [this](WindowId w) { redrawn.push_back(w); };
    ActivateWindow(WIN_HELP);  // (104,100,506,260)
    uint8_t status;
    SaveWindowBackground(WIN_HELP, status);
    DrawWindowFrame(WIN_HELP);
  }
  // A keyboard move starts with its first key already read.
  void StartWithKey(uint16_t code) {
    Input().keyRead = true;
    Input().keyCode = code;
  }
  static void ScrollKey(uint8_t character, uint8_t scan) {
    // The flag is keyboard state and not part of the key, so it is set along with each key pushed.
    pc::SetKbdFlags(pc::KBD_SCROLL_LOCK);
    pc::PushKey(character, scan, 0);
  }
  // A pointer drag on the title bar by (dx, dy), then the release.
  void Drag(int dx, int dy) {
    WithMouse();
    pc::MouseMoveTo(300, 110);
    pc::MouseButton(pc::MOUSE_LEFT, true);
    // Selects the pointer path; a key marked as read would start a keyboard move.
    Input().keyRead = false;
    host.Idle(1);  // a pass with the pointer still
    host.MoveTo(300 + dx, 110 + dy);
    host.Idle(1);
    host.Release();
    MoveWindowCommand();
  }
  void ExpectNoTraceAfterClose() {
    // Comparing the full page also catches pixels left behind at places the window only passed
    // through.
    CloseCurrentWindow();
    EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), board));
  }
  Page board;
  std::vector<WindowId> redrawn;
};

TEST_F(WindowMoveTest, ScrollLockUpMovesFourPixelsAndEnterDropsIt) {
  pc::SetKbdFlags(pc::KBD_SCROLL_LOCK);
  StartWithKey(KEY_SCROLL_UP);
  ScrollKey(13, 28);
  MoveWindowCommand();
  EXPECT_EQ(Slot(WIN_HELP).rect, R(104, 96, 506, 256));
  EXPECT_EQ(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, 0);
  EXPECT_EQ(redrawn, std::vector<WindowId>{WIN_HELP});
  // The thumb's rectangle has to move with the window, here from 134 up to 130, or later hits on
  // it would miss.
  EXPECT_EQ(Slot(WIN_HELP).vThumb, R(490, 130, 504, 140));
  EXPECT_EQ(pc::PixelAt(0, 300, 96), 15);  // the frame is drawn at the new place
  ExpectNoTraceAfterClose();
}

TEST_F(WindowMoveTest, KeyboardStepsThenAlignment) {
  // This key and the two queued with scan code 75 make three steps of 4 to the left.
  StartWithKey(KEY_SCROLL_LEFT);
  ScrollKey(0, 75);
  ScrollKey(0, 75);
  pc::PushKey('a', 30, 0);  // not a move key: nothing moves, still moving
  ScrollKey(0, 80);
  ScrollKey(13, 28);
  MoveWindowCommand();
  // Left 12, down 4: (92,104,494,264), then aligned.
  EXPECT_EQ(Slot(WIN_HELP).rect, R(96, 104, 498, 264));
  EXPECT_TRUE(pc::KeyBufferEmpty());
  ExpectNoTraceAfterClose();
}

TEST_F(WindowMoveTest, PointerDragMovesTheWindow) {
  Drag(40, 20);
  // An x of 144 is already a multiple of 8, so alignment changes nothing here.
  EXPECT_EQ(Slot(WIN_HELP).rect, R(144, 120, 546, 280));
  EXPECT_EQ(host.lastWaitPoint, "move");
  ExpectNoTraceAfterClose();
}

TEST_F(WindowMoveTest, LimitsSnapThePassingAxisOnly) {
  const struct {
    int dx, dy;
    pc::Rect placed;
  } cases[] = {
      // x2 snapped to 550 (x1 148), then placed: x1 152, x2 554; y stays.
      {100, 10, R(152, 100, 554, 260)},
      {-200, -200, R(8, 20, 410, 180)},
      {0, 100, R(104, 160, 506, 320)},
  };
  for (const auto& c : cases) {
    // The order matters: the old background goes back while the slot still has the old rectangle,
    // and the new one is saved only after placing.
    RestoreWindowBackground(WIN_HELP);
    PlaceWindow(WIN_HELP, 104, 100, 506, 260);
    uint8_t status;
    SaveWindowBackground(WIN_HELP, status);
    Drag(c.dx, c.dy);
    EXPECT_EQ(Slot(WIN_HELP).rect, c.placed) << c.dx << "," << c.dy;
  }
  ExpectNoTraceAfterClose();
}

TEST_F(WindowMoveTest, PermanentWindowsDoNotMove) {
  // Help would otherwise stay the current window and be the one to move.
  CloseCurrentWindow();
  ActivateWindow(WIN_QUOTES);
  const pc::Rect before = Slot(WIN_QUOTES).rect;
  StartWithKey(KEY_SCROLL_UP);
  pc::SetKbdFlags(pc::KBD_SCROLL_LOCK);
  MoveWindowCommand();
  EXPECT_EQ(Slot(WIN_QUOTES).rect, before);
  // The flag is still set, unlike after a real move, where dropping the window clears it. No Enter
  // is queued either, so the command must return at once.
  EXPECT_NE(pc::GetKbdFlags() & pc::KBD_SCROLL_LOCK, 0);
}

}  // namespace
