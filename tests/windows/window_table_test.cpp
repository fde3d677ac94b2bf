/*
 * Checks how windows are defined, placed, cleared and stacked, and which errors end the program.
 * DefineWindow() makes a number known and PlaceWindow() gives it an aligned rectangle, from which
 * the boxes of its frame follow. The set-up reads titles from message.txt in the working
 * directory, so a test that wants them writes and closes that file first. Slots, hooks and the
 * message flag are shared state that outlives a single call.
 */
#include "windows/window_table.h"

#include <fstream>

#include "resources/messages.h"
#include "tests/windows/window_test_support.h"
#include "windows/fatal_error.h"
#include "windows/window_activate.h"

namespace {

using namespace win;
using wintest::WindowTest;

// The casts are required: a braced list does not accept narrowing from int to int16_t.
pc::Rect R(int x1, int y1, int x2, int y2) {
  return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
          static_cast<int16_t>(y2)};
}

class WindowTableTest : public WindowTest {};

// Both edges only move up, the left to a multiple of 8 and the right to 2 mod 8: 100..500 becomes
// 104..506, while 40..450 already fits and stays. Negative values go up as well, so -3 gives 0 and
// -1 gives 2.
TEST_F(WindowTableTest, PlacingAlignsLeftToEightAndRightToTwoModEight) {
  struct Case {
    int x1, x2, placedX1, placedX2;
  } cases[] = {{100, 500, 104, 506}, {40, 450, 40, 450}, {41, 451, 48, 458},
               {47, 449, 48, 450},   {0, 2, 0, 2},       {-3, -1, 0, 2}};
  DefineWindow(WIN_HELP, CONTENT_DOCUMENT, {}, "", 1, 8, true, true, false, false, 10);
  for (const Case& c : cases) {
    PlaceWindow(WIN_HELP, c.x1, 100, c.x2, 260);
    EXPECT_EQ(Slot(WIN_HELP).rect, R(c.placedX1, 100, c.placedX2, 260)) << c.x1 << ".." << c.x2;
  }
}

TEST_F(WindowTableTest, SetUpDefinesAndPlacesTheTable) {
  SetUpTable();
  const WindowManager& m = Windows();
  ASSERT_EQ(m.defined.count, 10);
  // Number 11 is defined in sixth place and number 6 not at all, so the numbers are neither sorted
  // nor without a gap.
  const WindowId order[] = {1, 2, 3, 4, 5, 11, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.defined.ids[i], order[i]);
  EXPECT_EQ(m.stack.depth, 0);
  EXPECT_EQ(m.stack.currentWindow, 0);
  EXPECT_FALSE(IsDefined(6));

  struct Placed {
    WindowId w;
    pc::Rect rect;
    uint8_t kind;
    bool vScroll;
  } placed[] = {
      {WIN_HELP, R(104, 100, 506, 260), CONTENT_DOCUMENT, true},
      {WIN_DOCUMENT, R(104, 70, 450, 250), CONTENT_DOCUMENT, true},
      {WIN_QUOTES, R(56, 50, 402, 152), CONTENT_LIST, false},
      {WIN_TRADING, R(24, 165, 474, 310), CONTENT_DRAWN, false},
      {WIN_COMPANY_CHART, R(16, 50, 514, 220), CONTENT_DRAWN, false},
      {WIN_HOLDINGS_CHART, R(64, 70, 506, 260), CONTENT_DRAWN, false},
      {WIN_CAPITAL_CHART, R(32, 100, 522, 230), CONTENT_DRAWN, false},
      {WIN_OFFERS, R(40, 100, 546, 210), CONTENT_DRAWN, false},
      {WIN_COMPANY_LIST, R(336, 100, 530, 220), CONTENT_LIST, true},
      {WIN_PRICES_CHART, R(56, 100, 514, 260), CONTENT_DRAWN, false},
  };
  for (const Placed& p : placed) {
    const WindowSlot& s = Slot(p.w);
    EXPECT_EQ(s.rect, p.rect) << p.w;
    EXPECT_EQ(s.contentKind, p.kind) << p.w;
    EXPECT_EQ(s.hasVScroll, p.vScroll) << p.w;
    EXPECT_EQ(s.hasVThumb, p.vScroll) << p.w;
    EXPECT_FALSE(s.hasHScroll);
    EXPECT_EQ(s.titleTextColour, 1);
    EXPECT_EQ(s.titleBackColour, 8);
    EXPECT_EQ(s.activeStripeColour, 10);
  }
}

// The expected values are offsets from the rectangle (104,100,506,260). The scroll boxes start at
// x2 - 18 and are 14 high, the upper one at y1 + 18; the thumb is inset by 2. The drag bar fills
// the space between the close and zoom boxes, from 122 + 1 to 488 - 1.
TEST_F(WindowTableTest, PartRectanglesOfHelp) {
  SetUpTable();
  const WindowSlot& s = Slot(WIN_HELP);
  EXPECT_EQ(s.upBox, R(488, 118, 506, 132));
  EXPECT_EQ(s.downBox, R(488, 246, 506, 260));
  EXPECT_EQ(s.vThumb, R(490, 134, 504, 144));
  EXPECT_EQ(s.closeBox, R(112, 105, 122, 113));
  EXPECT_EQ(s.zoomBox, R(488, 105, 498, 113));
  EXPECT_EQ(s.dragBar, R(123, 100, 487, 118));
  // Bars a window lacks keep their cleared rectangles.
  EXPECT_EQ(s.leftBox, pc::Rect{});
  EXPECT_EQ(Slot(WIN_QUOTES).upBox, pc::Rect{});
}

TEST_F(WindowTableTest, TitlesComeFromTheMessageFileAndTheReportFlagIsCleared) {
  {
    std::ofstream f("message.txt", std::ios::binary);
    for (int i = 1; i <= 12; ++i) f << "Line" << i << "\r\n";
  }
  SetUpTable();
  EXPECT_EQ(Slot(WIN_HELP).title, "Line1");
  EXPECT_EQ(Slot(WIN_PRICES_CHART).title, "Line6");
  EXPECT_EQ(Slot(WIN_COMPANY_LIST).title, "Line10");
  EXPECT_EQ(Slot(6).title, "");
  EXPECT_FALSE(res::MessageFlag());
}

// Three fields are made dirty first so that clearing shows. A cleared view starts at topLine 1 but
// cursorRow 0, and the title colours differ from those the table sets.
TEST_F(WindowTableTest, ClearedSlotValues) {
  Slot(WIN_HELP).title = "x";
  Slot(WIN_HELP).isOpen = true;
  Slot(WIN_HELP).view.hasContent = true;
  ClearWindowSlots(1, 11);
  const WindowSlot& s = Slot(WIN_HELP);
  EXPECT_EQ(s.id, WIN_HELP);
  EXPECT_EQ(s.title, "");
  EXPECT_EQ(s.contentKind, CONTENT_LIST);
  EXPECT_EQ(s.titleTextColour, 15);
  EXPECT_EQ(s.titleBackColour, 0);
  EXPECT_FALSE(s.isOpen);
  EXPECT_FALSE(s.view.hasContent);
  EXPECT_EQ(s.view.topLine, 1);
  EXPECT_EQ(s.view.cursorRow, 0);
  EXPECT_EQ(s.view.lineCount, 0);
}

TEST_F(WindowTableTest, StackPushAndPop) {
  WindowStack s;
  Push(s, WIN_QUOTES);
  Push(s, WIN_TRADING);
  EXPECT_EQ(s.depth, 2);
  EXPECT_EQ(s.currentWindow, WIN_TRADING);
  Pop(s);
  EXPECT_EQ(s.currentWindow, WIN_QUOTES);
  Pop(s);
  EXPECT_EQ(s.currentWindow, 0);
  // Popping an empty stack leaves it empty instead of taking the depth below 0.
  Pop(s);
  EXPECT_EQ(s.depth, 0);
  // The stack holds 11 entries and a twelfth push is dropped. Push() accepts the same window
  // repeatedly.
  for (int i = 0; i < 12; ++i) Push(s, WIN_OFFERS);
  EXPECT_EQ(s.depth, 11);
}

// Fatal window errors leave graphics and exit with a failure status.
TEST_F(WindowTableTest, BadDefinitionsAreFatal) {
  SetUpTable();
  auto exitCode = [](auto call) {
    try {
      call();
    } catch (const pc::ProgramExit& e) {
      return e.code;
    }
    // Reached when the call returns normally; -1 cannot be mistaken for the expected exit code 1.
    return -1;
  };
  // WIN_HELP is already defined by the set-up, and 12 and 0 lie outside 1 to 11.
  EXPECT_EQ(exitCode([] { DefineWindow(WIN_HELP, 3, {}, "", 1, 8, 1, 1, 0, 0, 10); }), 1);
  EXPECT_EQ(exitCode([] { DefineWindow(12, 3, {}, "", 1, 8, 1, 1, 0, 0, 10); }), 1);
  EXPECT_EQ(exitCode([] { PlaceWindow(0, 0, 0, 10, 10); }), 1);
  EXPECT_FALSE(pc::Ega().graphicsMode);
}

TEST_F(WindowTableTest, FatalReportPrintsLinesOnlyWhileTheFlagIsSet) {
  {
    std::ofstream f("message.txt", std::ios::binary);
    for (int i = 1; i <= 6; ++i) f << "M" << i << "\r\n";
  }
  uint8_t status;
  res::ReadMessages("message.txt", status);
  ASSERT_TRUE(res::MessageFlag());
  testing::internal::CaptureStdout();
  EXPECT_THROW(FatalError(5, "boom"), pc::ProgramExit);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "boom\nM5\n\n");

  // The exit does not depend on the flag, but the output does: without it not even "boom" is
  // printed.
  res::ClearMessageFlag();
  testing::internal::CaptureStdout();
  EXPECT_THROW(FatalError(5, "boom"), pc::ProgramExit);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(WindowTableTest, GameOverFreezesTradingAndOffers) {
  SetUpTable();
  // Set after the table is built, because from here on PlaceWindow() leaves WIN_TRADING where it
  // is and ActivateWindow() does not push WIN_OFFERS.
  Windows().hooks.gameOver = [] { return true; };
  const pc::Rect before = Slot(WIN_TRADING).rect;
  PlaceWindow(WIN_TRADING, 100, 100, 300, 300);
  EXPECT_EQ(Slot(WIN_TRADING).rect, before);
  ActivateWindow(WIN_OFFERS);
  EXPECT_EQ(Windows().stack.depth, 0);
  // Other windows are not affected.
  PlaceWindow(WIN_HELP, 200, 100, 300, 200);
  EXPECT_EQ(Slot(WIN_HELP).rect.x1, 200);
}

}  // namespace
