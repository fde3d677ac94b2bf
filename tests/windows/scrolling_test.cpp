/*
 * Scrolls text views line by line and by dragging the thumb, and checks both the view's numbers
 * and the pixels. Page snapshots are compared with a full redraw, which catches a scroll that
 * moves the wrong rows, or with an earlier snapshot where nothing may change. The company list has
 * a cursor and a stop line; the help window scrolls as a document.
 */
#include "windows/scrolling.h"

#include "tests/windows/text_window_fixture.h"
#include "windows/text_window.h"
#include "windows/thumb_drag.h"

namespace {

using namespace win;
using texttest::Lines;
using texttest::LineStart;

class ScrollingTest : public texttest::TextWindowTest {
 protected:
  void ShowCompanies() {
    Show(WIN_COMPANY_LIST, "BBS\r\nNectar\r\nGRotors\r\nBalls\r\nStella\r\nTexaco\r\n", 6, true);
    View(WIN_COMPANY_LIST).scrollStopLine = 6;
  }
  int LineNumber(WindowId w) {
    const text::TextView& v = View(w);
    return v.topLine + v.cursorRow - 1;
  }
};

TEST_F(ScrollingTest, CompanyListStopsAtTexacoWithoutScrolling) {
  ShowCompanies();
  for (int i = 0; i < 5; ++i) ScrollDown(WIN_COMPANY_LIST);
  EXPECT_EQ(View(WIN_COMPANY_LIST).cursorRow, 6);
  EXPECT_EQ(View(WIN_COMPANY_LIST).lineBuffer, "Texaco\r\n");
  const wintest::Page atTexaco = wintest::SnapshotPage0();
  EXPECT_TRUE(wintest::SamePage(atTexaco, Redrawn(WIN_COMPANY_LIST)));
  // One press past the last company must change neither the view nor a pixel.
  ScrollDown(WIN_COMPANY_LIST);
  EXPECT_EQ(View(WIN_COMPANY_LIST).topLine, 1);
  EXPECT_EQ(View(WIN_COMPANY_LIST).cursorRow, 6);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), atTexaco));

  for (int i = 0; i < 5; ++i) ScrollUp(WIN_COMPANY_LIST);
  EXPECT_EQ(View(WIN_COMPANY_LIST).cursorRow, 1);
  // cursorLine is an offset into the text, not a line number, so the first line is 0.
  EXPECT_EQ(View(WIN_COMPANY_LIST).cursorLine, 0);
  const wintest::Page atTop = wintest::SnapshotPage0();
  EXPECT_TRUE(wintest::SamePage(atTop, Redrawn(WIN_COMPANY_LIST)));
  ScrollUp(WIN_COMPANY_LIST);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), atTop));
  EXPECT_EQ(View(WIN_COMPANY_LIST).topLine, 1);
}

// The limit holds even where more lines follow.
TEST_F(ScrollingTest, ScrollStopLineKeepsTheCursorOnIt) {
  // Ten lines are shown but the stop is at 6, so it is the stop and not the end of the text that
  // holds the cursor.
  Show(WIN_COMPANY_LIST, Lines(10, "Co"), 10, true);
  View(WIN_COMPANY_LIST).scrollStopLine = 6;
  for (int i = 0; i < 5; ++i) ScrollDown(WIN_COMPANY_LIST);
  const wintest::Page atStop = wintest::SnapshotPage0();
  ScrollDown(WIN_COMPANY_LIST);
  EXPECT_EQ(View(WIN_COMPANY_LIST).topLine, 1);
  EXPECT_EQ(LineNumber(WIN_COMPANY_LIST), 6);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), atStop));
}

// One-row scrolls move the pixels and draw one row; the result must be what
// a full redraw of the new view shows.
TEST_F(ScrollingTest, LongListScrollsByCopyingRows) {
  Show(WIN_COMPANY_LIST, Lines(10, "Co"), 10, true);
  for (int i = 0; i < 5; ++i) ScrollDown(WIN_COMPANY_LIST);
  EXPECT_EQ(View(WIN_COMPANY_LIST).topLine, 1);
  ScrollDown(WIN_COMPANY_LIST);
  ScrollDown(WIN_COMPANY_LIST);
  const text::TextView& v = View(WIN_COMPANY_LIST);
  EXPECT_EQ(v.topLine, 3);
  EXPECT_EQ(v.cursorRow, 6);
  EXPECT_EQ(v.cursorLine, static_cast<int32_t>(text.find("Co008")));
  EXPECT_EQ(v.lineBuffer, "Co008\r\n");
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), Redrawn(WIN_COMPANY_LIST)));
  EXPECT_EQ(Slot(WIN_COMPANY_LIST).vThumb.y1, 100 + 34 + 60 * 8 / 10);

  // Five steps only bring the cursor back to row 1; the sixth scrolls the text, from top 3 to 2.
  for (int i = 0; i < 5; ++i) ScrollUp(WIN_COMPANY_LIST);
  ScrollUp(WIN_COMPANY_LIST);
  EXPECT_EQ(v.topLine, 2);
  EXPECT_EQ(v.cursorRow, 1);
  EXPECT_EQ(v.lineBuffer, "Co002\r\n");
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), Redrawn(WIN_COMPANY_LIST)));
  // Any other write mode left set would change what later writes to video memory do.
  EXPECT_EQ(pc::Ega().writeMode, 0);
}

TEST_F(ScrollingTest, DocumentScrollsOnceTheHiddenCursorReachesTheLastRow) {
  Show(WIN_HELP, Lines(20), 20);
  for (int i = 0; i < 8; ++i) ScrollDown(WIN_HELP);
  EXPECT_EQ(View(WIN_HELP).topLine, 1);
  EXPECT_EQ(View(WIN_HELP).cursorRow, 9);
  EXPECT_EQ(Slot(WIN_HELP).vThumb.y1, 134 + 100 * 9 / 20);
  ScrollDown(WIN_HELP);
  EXPECT_EQ(View(WIN_HELP).topLine, 2);
  EXPECT_EQ(LineNumber(WIN_HELP), 10);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), Redrawn(WIN_HELP)));

  // At the last line nothing changes.
  for (int i = 0; i < 20; ++i) ScrollDown(WIN_HELP);
  EXPECT_EQ(View(WIN_HELP).topLine, 12);
  EXPECT_EQ(LineNumber(WIN_HELP), 20);
  EXPECT_EQ(View(WIN_HELP).lineBuffer, "Line020\r\n");
  EXPECT_EQ(Slot(WIN_HELP).vThumb.y2, 260 - 16);
}

TEST_F(ScrollingTest, ScrollingBackToTheTopOfAShortTextClearsTheTrough) {
  Show(WIN_HELP, Lines(9), 9);
  // Nine lines fit the window, so this state is set by hand; top line and cursor offset have to be
  // changed together.
  View(WIN_HELP).topLine = 2;  // as if scrolled one line
  View(WIN_HELP).cursorLine = LineStart(2);
  DrawWindowFrame(WIN_HELP);
  RedrawTextView(WIN_HELP);
  EXPECT_EQ(pc::PixelAt(0, 497, 133), 15);
  ScrollUp(WIN_HELP);
  EXPECT_EQ(View(WIN_HELP).topLine, 1);
  EXPECT_EQ(pc::PixelAt(0, 497, 133), 0);
  EXPECT_EQ(pc::PixelAt(0, 490, 134), 0);
}

TEST_F(ScrollingTest, ThumbPosition) {
  Show(WIN_HELP, Lines(100), 100);
  const struct { int line, offset; } cases[] = {{1, 0}, {2, 2}, {50, 50}, {100, 100}};
  for (const auto& c : cases) {
    View(WIN_HELP).topLine = static_cast<int16_t>(c.line);
    View(WIN_HELP).cursorRow = 1;
    PlaceThumb(WIN_HELP);
    EXPECT_EQ(Slot(WIN_HELP).vThumb.y1, 134 + c.offset) << c.line;
    EXPECT_EQ(Slot(WIN_HELP).vThumb.y2, 144 + c.offset) << c.line;
    EXPECT_EQ(pc::PixelAt(0, 490, 134 + c.offset), 15) << c.line;
  }
}

TEST_F(ScrollingTest, ThumbDragSteps) {
  Show(WIN_HELP, Lines(100), 100);
  const struct {
    int line, fromY, toY, steps;
  } cases[] = {{1, 134, 134, 0},    {1, 134, 184, 51},  {1, 134, 135, 2},
               {100, 234, 184, 50}, {50, 184, 134, 50}, {100, 234, 234, 0}};
  for (const auto& c : cases) {
    View(WIN_HELP).topLine = static_cast<int16_t>(c.line);
    View(WIN_HELP).cursorRow = 1;
    EXPECT_EQ(ThumbDragSteps(WIN_HELP, c.fromY, c.toY), c.steps)
        << c.line << ": " << c.fromY << " -> " << c.toY;
  }
}

TEST_F(ScrollingTest, NoLinesNoDivision) {
  Show(WIN_HELP, "", 0);
  // With 0 lines there is nothing to scale the thumb by. It must stay undrawn and the drag must
  // give 0 steps.
  View(WIN_HELP).topLine = 2;
  const wintest::Page before = wintest::SnapshotPage0();
  PlaceThumb(WIN_HELP);
  EXPECT_EQ(ThumbDragSteps(WIN_HELP, 134, 200), 0);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
}

class ThumbDragTest : public ScrollingTest {
 protected:
  void DragBy(int dy) {
    WithMouse();
    // A copy, as the drag itself moves the slot's thumb.
    const pc::Rect t = Slot(WIN_HELP).vThumb;
    pc::MouseMoveTo(497, t.y1 + 5);
    pc::MouseButton(pc::MOUSE_LEFT, true);
    host.Idle(1);
    // The move and the release are given to the host before DragThumb is called, because DragThumb
    // waits for them inside the call.
    host.MoveTo(497, t.y1 + 5 + dy);
    host.Release();
    DragThumb(WIN_HELP);
  }
};

TEST_F(ThumbDragTest, ViewLandsWhereTheStepsSay) {
  Show(WIN_HELP, Lines(100), 100);
  DragBy(50);  // to top 184: 51 lines down
  EXPECT_EQ(host.lastWaitPoint, "thumb");
  const text::TextView& v = View(WIN_HELP);
  EXPECT_EQ(v.topLine, 52);
  EXPECT_EQ(v.cursorRow, 1);
  EXPECT_EQ(v.cursorLine, LineStart(52));
  EXPECT_EQ(v.lineBuffer, "Line052\r\n");
  EXPECT_EQ(Slot(WIN_HELP).vThumb.y1, 134 + 52);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), Redrawn(WIN_HELP)));

  DragBy(-30);  // from 186 to 156: the first k with 134 + (51 - k) < 156 is 30
  EXPECT_EQ(v.topLine, 52 - 30);
  EXPECT_EQ(v.cursorLine, LineStart(22));

  DragBy(0);  // no motion: only a redraw
  EXPECT_EQ(v.topLine, 22);
}

TEST_F(ThumbDragTest, AtTheTopTheCursorRowMovesUp) {
  Show(WIN_HELP, Lines(100), 100);
  for (int i = 0; i < 4; ++i) ScrollDown(WIN_HELP);  // cursor row 5, top 1
  DragBy(-40);
  EXPECT_EQ(View(WIN_HELP).topLine, 1);
  EXPECT_EQ(View(WIN_HELP).cursorRow, 1);
  EXPECT_EQ(View(WIN_HELP).cursorLine, 0);
}

TEST_F(ThumbDragTest, ShortTextIgnoresTheThumb) {
  Show(WIN_HELP, Lines(9), 9);
  const wintest::Page before = wintest::SnapshotPage0();
  WithMouse();
  // No press or release is prepared, so DragThumb has to return without waiting for one.
  DragThumb(WIN_HELP);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
}

}  // namespace
