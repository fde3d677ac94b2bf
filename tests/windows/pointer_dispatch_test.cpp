/*
 * Checks how a pointer position or a key turns into an action: which target, menu button or window
 * part a point falls on, which list line it picks, and whether a press counts as a second click.
 * Points are placed on both sides of the hit boundaries. Input() and Windows() hold state shared
 * between calls, so a test sets fields such as keyRead or menuItem first, makes the call, and may
 * read the result back from there. The list tests run ListPickCommand on a filled text view and
 * watch which window it leaves current.
 */
#include <string>

#include "tests/windows/window_test_support.h"
#include "windows/key_input.h"
#include "windows/list_pick.h"
#include "windows/pointer_hit.h"
#include "windows/text_window.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_save.h"

namespace {

using namespace win;

class PointerDispatchTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetUpTable();
  }
};

// Before Help is activated, (300,200) hits nothing although it lies inside Help's rectangle.
// Afterwards both corners count as inside, while x 103, one pixel to the left, does not.
TEST_F(PointerDispatchTest, ClassifyPointer) {
  EXPECT_EQ(ClassifyPointer(600, 60), TARGET_MENU);
  EXPECT_EQ(ClassifyPointer(300, 200), TARGET_NONE);
  ActivateWindow(WIN_HELP);  // (104,100,506,260)
  const struct {
    int x, y;
    InputTarget target;
  } cases[] = {{104, 100, TARGET_WINDOW}, {506, 260, TARGET_WINDOW}, {103, 200, TARGET_NONE},
               {510, 262, TARGET_NONE},   {565, 59, TARGET_MENU},    {629, 76, TARGET_MENU},
               {403, 327, TARGET_MENU},   {549, 345, TARGET_MENU},   {555, 330, TARGET_NONE},
               {564, 60, TARGET_NONE}};
  for (const auto& c : cases) EXPECT_EQ(ClassifyPointer(c.x, c.y), c.target) << c.x << "," << c.y;
}

TEST_F(PointerDispatchTest, HitMenuButton) {
  const struct {
    int x, y;
    uint8_t item;
  } cases[] = {{565, 59, 0},  {629, 108, 1}, {600, 130, 2},  {600, 150, 3},
               {600, 190, 4}, {600, 220, 5}, {600, 250, 6},  {600, 280, 7},
               {600, 310, 8}, {600, 340, 9}, {430, 340, 10}, {500, 340, 11}};
  for (const auto& c : cases) {
    // No button has item 99, so a call that fails to set menuItem cannot pass on the value left by
    // the previous case.
    Input().menuItem = 99;
    HitMenuButton(c.x, c.y);
    EXPECT_EQ(Input().menuItem, c.item) << c.x << "," << c.y;
  }
  // A miss must leave the earlier item alone rather than reset it.
  Input().menuItem = 4;
  HitMenuButton(600, 80);  // between buttons 1 and 2
  EXPECT_EQ(Input().menuItem, 4);
}

// Pairs of points one pixel apart fix the edges: x 484 is inside and 485 is not, and y 118 still
// moves the window while 119 is inside. At x 497 the answer depends on y alone, and the bare
// trough at y 200 is no part.
TEST_F(PointerDispatchTest, HitWindowPart) {
  const struct {
    WindowId w;
    int x, y;
    WindowPart part;
  } cases[] = {
      {WIN_HELP, 112, 105, PART_CLOSE},     {WIN_HELP, 498, 113, PART_ZOOM},
      {WIN_HELP, 300, 100, PART_MOVE},      {WIN_HELP, 300, 118, PART_MOVE},
      {WIN_HELP, 497, 125, PART_SCROLL_UP}, {WIN_HELP, 497, 250, PART_SCROLL_DOWN},
      {WIN_HELP, 497, 140, PART_VTHUMB},    {WIN_HELP, 497, 200, PART_NONE},
      {WIN_HELP, 104, 119, PART_INSIDE},    {WIN_HELP, 484, 258, PART_INSIDE},
      {WIN_HELP, 485, 200, PART_NONE},      {WIN_HELP, 300, 259, PART_NONE},
      {WIN_HELP, 50, 50, PART_NONE},        {WIN_QUOTES, 400, 150, PART_INSIDE},
      {WIN_QUOTES, 401, 150, PART_NONE},    {WIN_QUOTES, 390, 60, PART_ZOOM},
      {WIN_TRADING, 35, 170, PART_CLOSE},  // the box is not drawn, but it is hit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HitWindowPart(c.w, c.x, c.y), c.part) << c.w << ": " << c.x << "," << c.y;
  }
}

// The company list of the quotes panel: six names with CR LF.
class ListPickTest : public PointerDispatchTest {
 protected:
  void SetUp() override {
    PointerDispatchTest::SetUp();
    WithMouse();
    wintest::InstallTestFont();
    list = "BBS\r\nNectar\r\nGRotors\r\nBalls\r\nStella\r\nTexaco\r\n";
    text::TextView& v = Slot(WIN_COMPANY_LIST).view;
    // The view points into the characters of list, so list must stay unchanged and alive as long
    // as the view is used; that is why it is a member and not a local.
    v.text = reinterpret_cast<const uint8_t*>(list.data());
    v.textLength = static_cast<uint16_t>(list.size());
    v.lineCount = 6;
    v.topLine = 1;
    v.cursorRow = 1;
    v.cursorLine = 0;
    v.hasContent = true;
    v.cursorHighlight = true;
    // Records the windows whose content is drawn and, at that moment, the list's cursor row, which
    // tells which company a chart was opened for.
    Windows().hooks.drawContent = [this](WindowId w) {
      drawn.push_back(w);
      chartCompany = Slot(WIN_COMPANY_LIST).view.cursorRow;
    };
    ActivateWindow(WIN_COMPANY_LIST);
    uint8_t status;
    // The background has to be saved before the frame is drawn over it, or closing the window
    // would bring back the frame's own pixels.
    SaveWindowBackground(WIN_COMPANY_LIST, status);
    DrawWindowFrame(WIN_COMPANY_LIST);
    RedrawTextView(WIN_COMPANY_LIST);
  }
  void Click(int y) {
    // With keyRead false the command takes its line from the pointer; the Enter test sets it to
    // true instead.
    Input().keyRead = false;
    Input().pointerX = 400;
    Input().pointerY = static_cast<uint16_t>(y);
    ListPickCommand(host.clock);
  }
  std::string list;
  std::vector<WindowId> drawn;
  int chartCompany = 0;
};

TEST_F(ListPickTest, PickedLineFromThePointer) {
  // (336,100,530,220): line = trunc((y - 109) / 14), at most 6.
  const struct {
    int y, line;
    ListPickAction action;
  } cases[] = {{122, 1, LIST_MOVE_CURSOR}, {123, 1, LIST_OPEN_CHART},  {136, 1, LIST_OPEN_CHART},
               {137, 2, LIST_MOVE_CURSOR}, {200, 6, LIST_MOVE_CURSOR}, {219, 6, LIST_MOVE_CURSOR}};
  for (const auto& c : cases) {
    EXPECT_EQ(PickListLine(WIN_COMPANY_LIST, c.y, host.clock), c.line) << c.y;
    EXPECT_EQ(Input().listPickAction, c.action) << c.y;
  }
  // A line past the text keeps the cursor row.
  Slot(WIN_COMPANY_LIST).view.lineCount = 4;
  // Here (180 - 109) / 14 = 5, and only 4 lines are left.
  EXPECT_EQ(PickListLine(WIN_COMPANY_LIST, 180, host.clock), 1);
  // A click on the cursor line after four seconds picks nothing.
  EXPECT_EQ(PickListLine(WIN_COMPANY_LIST, 125, host.clock - 400), 1);
  EXPECT_EQ(Input().listPickAction, LIST_NOTHING);
}

TEST_F(ListPickTest, ClickOnAnotherLineMovesTheCursor) {
  const wintest::Page listShown = wintest::SnapshotPage0();
  Click(180);  // line 5
  const text::TextView& v = Slot(WIN_COMPANY_LIST).view;
  EXPECT_EQ(v.cursorRow, 5);
  // Stella starts at byte 29, after lines of 5, 8, 9 and 7 bytes with their CR LF.
  EXPECT_EQ(v.cursorLine, static_cast<int32_t>(list.find("Stella")));
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(CurrentWindow(), WIN_COMPANY_LIST);
  Click(125);  // back to line 1
  EXPECT_EQ(v.cursorRow, 1);
  EXPECT_EQ(v.cursorLine, 0);
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), listShown));
}

TEST_F(ListPickTest, ClickOnTheCursorLineOrEnterOpensTheChart) {
  Click(137);  // line 2: cursor moves
  Click(140);  // the same line again: the chart of company 2
  EXPECT_EQ(CurrentWindow(), WIN_COMPANY_CHART);
  EXPECT_EQ(drawn, std::vector<WindowId>{WIN_COMPANY_CHART});
  EXPECT_EQ(chartCompany, 2);
  // The chart must be closed first; otherwise it would still be current and the checks below would
  // hold even if Enter did nothing.
  CloseCurrentWindow();

  drawn.clear();
  Input().keyRead = true;
  Input().keyCode = 13;
  MapKey();
  ListPickCommand(host.clock);
  EXPECT_EQ(CurrentWindow(), WIN_COMPANY_CHART);
  EXPECT_EQ(drawn, std::vector<WindowId>{WIN_COMPANY_CHART});
}

class SecondClickTest : public wintest::WindowTest {};

TEST_F(SecondClickTest, WaitsForTheReleaseThenBrieflyForASecondPress) {
  WithMouse();
  const struct {
    int ago;  // hundredths between the press and the call
    bool second;
  } cases[] = {{0, true}, {350, true}, {400, false}};
  for (const auto& c : cases) {
    pc::MouseButton(pc::MOUSE_LEFT, true);
    host.Idle(5);
    host.Release();
    // The press time is taken back by c.ago, so the limit is tested without running the clock for
    // seconds.
    const uint32_t t0 = host.clock - c.ago;
    EXPECT_EQ(IsSecondClick(t0), c.second) << c.ago;
    EXPECT_TRUE(host.script.empty()) << "the release was waited for";
    EXPECT_EQ(host.lastWaitPoint, "click");
    EXPECT_FALSE(Input().pressPending) << c.ago;
  }
  // A second press ends the wait at once, and is kept, with its place, for
  // the main loop's next pass.
  pc::MouseButton(pc::MOUSE_LEFT, true);
  host.Release();
  host.Idle(2);
  host.Then([] {
    pc::MouseMoveTo(402, 181);
    pc::MouseButton(pc::MOUSE_LEFT, true);
  });
  const long waitPoints = host.waitPoints;
  EXPECT_TRUE(IsSecondClick(host.clock));
  // A small count of wait points shows that the press itself ended the wait, not a timeout.
  EXPECT_LT(host.waitPoints - waitPoints, 10);
  EXPECT_TRUE(Input().pressPending);
  EXPECT_EQ(Input().pressX, 402);
  EXPECT_EQ(Input().pressY, 181);
  // Button and pending press are cleared so that the midnight case starts without them.
  pc::MouseButton(pc::MOUSE_LEFT, false);
  Input().pressPending = false;

  // Across midnight the wait still ends.
  host.clock = 5;
  // A day has 24 * 360000 hundredths. The press is 10 before midnight and the clock stands at 5
  // after it, so 15 have passed, though a plain subtraction would be negative.
  EXPECT_TRUE(IsSecondClick(24 * 360000 - 10));
}

}  // namespace
