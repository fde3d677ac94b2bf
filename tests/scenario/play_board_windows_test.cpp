// Windows over the board as a player handles them: the company list's cursor
// and its pick of a company chart, and moved windows that leave no trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// WIN_COMPANY_LIST's text rows: row r from y 122 + 14 (r - 1), 14 high; the
// cursor row is inverted across these byte columns.
constexpr int LIST_ROW_LEFT = 344, LIST_ROW_RIGHT = 503;
pc::Rect ListRow(int row) {
  const int top = 122 + 14 * (row - 1);
  return {LIST_ROW_LEFT, int16_t(top), LIST_ROW_RIGHT, int16_t(top + 13)};
}
int ListRowY(int row) {
  return 122 + 14 * (row - 1) + 6;
}
constexpr pc::Rect COMPANY_CHART_INSIDE = {17, 69, 513, 219};
constexpr int BBS_COLOUR = 2, TEXACO_COLOUR = 3;

// Which list row shows inverted: black ground where the list is white.
int CursorRow(const Screenshot& shot) {
  for (int row = 1; row <= 6; ++row) {
    const pc::Rect r = ListRow(row);
    if (CountColour(shot, r, 15) * 2 > (r.x2 - r.x1 + 1) * 14) return row;
  }
  return 0;
}

TEST(CompanyList, TheCursorStopsAtTexacoAndEnterOpensItsChart) {
  Scratch scratch;
  Script s;
  s.Key("F3").Shot("first.png").Keys("Down", 5).Shot("last.png").Keys("Down", 3);
  s.Shot("past.png").Key("Enter").State("chart.json").Shot("texaco.png");
  s.Key("Esc").Keys("Up", 7).Shot("top.png").Key("Enter").Shot("bbs.png");
  ASSERT_EQ(scratch.Run(s.text(), {"--no-mouse"}).exitCode, 0);

  EXPECT_EQ(CursorRow(scratch.Shot("first.png")), 1);
  const Screenshot last = scratch.Shot("last.png");
  EXPECT_EQ(CursorRow(last), 6);
  // Further presses neither move the cursor nor scroll the text.
  EXPECT_EQ(FirstDifference(last, scratch.Shot("past.png"), WHOLE_SCREEN), "");
  EXPECT_EQ(CursorRow(scratch.Shot("top.png")), 1);

  const nlohmann::json chart = scratch.State("chart.json");
  EXPECT_EQ(chart["windows"]["stack"], nlohmann::json::array({3, 4, 10, 5}));
  const Screenshot texaco = scratch.Shot("texaco.png");
  EXPECT_GT(CountColour(texaco, COMPANY_CHART_INSIDE, TEXACO_COLOUR), 100);
  EXPECT_EQ(CountColour(texaco, COMPANY_CHART_INSIDE, BBS_COLOUR), 0);
  const Screenshot bbs = scratch.Shot("bbs.png");
  EXPECT_GT(CountColour(bbs, COMPANY_CHART_INSIDE, BBS_COLOUR), 100);
  EXPECT_EQ(CountColour(bbs, COMPANY_CHART_INSIDE, TEXACO_COLOUR), 0);
}

TEST(CompanyList, AClickMovesTheCursorAndASecondOnItOpensTheChart) {
  Scratch scratch;
  Script s;
  // Every click on the list waits a moment for a second press.
  s.Key("F3").Click(400, ListRowY(6)).Line("wait 400").Shot("moved.png").State("moved.json");
  s.Click(400, ListRowY(6)).Line("wait 400").State("chart.json").Shot("chart.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  EXPECT_EQ(CursorRow(scratch.Shot("moved.png")), 6);
  EXPECT_EQ(scratch.State("moved.json")["windows"]["current"], 10);
  EXPECT_EQ(scratch.State("chart.json")["windows"]["current"], 5);
  EXPECT_GT(CountColour(scratch.Shot("chart.png"), COMPANY_CHART_INSIDE, TEXACO_COLOUR), 100);
}

// The runner's own presses and releases, each at a wait point of its own, so
// that every press is still down when the next pass polls: a double click
// needs no wait between its clicks.
TEST(CompanyList, PressesAndReleasesOnAnotherRow) {
  const struct {
    const char* name;
    std::vector<std::string> clicks;
    int current;
  } cases[] = {
      {"one click", {"down", "up"}, 10},
      {"a double click", {"down", "up", "down", "up"}, 5},
  };
  for (const auto& c : cases) {
    Scratch scratch;
    Script s;
    s.Key("F3").Line("move 400 " + std::to_string(ListRowY(6)));
    for (const std::string& line : c.clicks) s.Line(line);
    s.State("after.json").Shot("after.png");
    ASSERT_EQ(scratch.Run(s.text()).exitCode, 0) << c.name;
    EXPECT_EQ(scratch.State("after.json")["windows"]["current"], c.current) << c.name;
    const Screenshot after = scratch.Shot("after.png");
    if (c.current == 10) {
      EXPECT_EQ(CursorRow(after), 6) << c.name;
      EXPECT_EQ(CountColour(after, COMPANY_CHART_INSIDE, TEXACO_COLOUR), 0) << c.name;
    } else {
      EXPECT_GT(CountColour(after, COMPANY_CHART_INSIDE, TEXACO_COLOUR), 100) << c.name;
    }
  }
}

TEST(WindowMoves, AMovedWindowLeavesNoTraceWhenClosed) {
  Scratch scratch;
  Script s;
  s.Shot("board.png");
  // By keys: Scroll Lock and the arrows, Scroll Lock + Enter to drop it.
  s.Key("F4").Shot("opened.png").Line("scrolllock on").Keys("Up", 3).Keys("Left", 2);
  s.Key("Enter").Shot("moved.png").Key("Esc").Shot("closed-keys.png");
  // By the mouse: a drag on the title bar, over the quotes and the desk.
  s.Key("F5").Line("move 200 80").Line("down").Line("move 120 150").Line("move 90 200");
  s.Line("up").Shot("dragged.png").Key("Esc").Shot("closed-drag.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  const Screenshot board = scratch.Shot("board.png");
  EXPECT_NE(FirstDifference(scratch.Shot("opened.png"), scratch.Shot("moved.png"), WHOLE_SCREEN),
            "");
  EXPECT_EQ(FirstDifference(board, scratch.Shot("closed-keys.png"), WHOLE_SCREEN), "");
  EXPECT_NE(FirstDifference(board, scratch.Shot("dragged.png"), WHOLE_SCREEN), "");
  EXPECT_EQ(FirstDifference(board, scratch.Shot("closed-drag.png"), WHOLE_SCREEN), "");
  EXPECT_TRUE(scratch.TemporaryFiles().empty());
}

}  // namespace
}  // namespace scenario
