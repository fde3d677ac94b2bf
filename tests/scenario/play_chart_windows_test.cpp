// Every chart window of a played game, at months 0, 3, 12 and 50: each draws
// inside its own window and leaves the rest of the screen as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

struct ChartWindow {
  const char* name;
  pc::Rect rect;  // as placed
  int button;     // lit while open; 0 none
};
const ChartWindow PRICES = {"prices", {56, 100, 514, 260}, 4};
const ChartWindow HOLDINGS = {"holdings", {64, 70, 506, 260}, 5};
const ChartWindow CAPITAL = {"capital", {32, 100, 522, 230}, 6};
const ChartWindow COMPANY = {"company", {16, 50, 514, 220}, 0};
const ChartWindow LIST = {"list", {336, 100, 530, 220}, 3};
// The window below goes inactive: the trading window's title bar, x 24..474
// and y 165..183 once the check's 5-pixel shadow margin is added.
const ChartWindow TRADING_TITLE = {"trading title", {24, 165, 469, 178}, 0};

constexpr int SHOT_MONTHS[] = {0, 3, 12, 50};

std::string ShotName(const ChartWindow& w, int month) {
  return std::string(w.name) + std::to_string(month) + ".png";
}

// The first pixel outside the windows (with their shadows) and their lit
// buttons where the two shots differ; empty if none.
std::string DifferenceOutside(const Screenshot& a, const Screenshot& b,
                              const std::vector<ChartWindow>& windows) {
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      bool covered = false;
      for (const ChartWindow& w : windows) {
        const pc::Rect r = w.rect;
        covered |= x >= r.x1 && x <= r.x2 + 5 && y >= r.y1 && y <= r.y2 + 5;
        if (w.button != 0) covered |= PanelButtonRect(w.button).Contains(x, y);
      }
      if (!covered && a.at(x, y) != b.at(x, y)) {
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a.at(x, y)) +
               "->" + std::to_string(b.at(x, y));
      }
    }
  }
  return "";
}

// The charts at this point of the game, each closed again.
void ShootCharts(Script& s, int month) {
  s.Shot("board" + std::to_string(month) + ".png");
  const struct {
    const ChartWindow& window;
    const char* key;
  } charts[] = {{PRICES, "F4"}, {HOLDINGS, "F5"}, {CAPITAL, "F6"}};
  for (const auto& c : charts) s.Key(c.key).Shot(ShotName(c.window, month)).Key("Esc");
  s.Key("F3").Keys("Down", 5).Key("Enter").Shot(ShotName(COMPANY, month)).Keys("Esc", 2);
}

std::string ChartScript() {
  Script s;
  for (int m = 0; m < 50; ++m) {
    if (m == 0 || m == 3 || m == 12) ShootCharts(s, m);
    const int c = m % 6 + 1;
    s.KeyToCell(12 + c).Key(m % 2 == 0 ? "Up" : "Down").KeyToCell(c).Keys("Up", 3);
    s.Key("Enter");
    if (m >= 12) s.Key("Enter");
    s.Key("Esc");
  }
  // After the last close any input but a panel button brings the report;
  // the month-50 charts open over it.
  s.Key("Space");
  ShootCharts(s, 50);
  return s.text();
}

TEST(ChartWindows, EveryChartStaysInsideItsWindow) {
  Scratch scratch;
  ASSERT_EQ(scratch.Run(ChartScript()).exitCode, 0);
  for (int month : SHOT_MONTHS) {
    SCOPED_TRACE("month " + std::to_string(month));
    const Screenshot board = scratch.Shot("board" + std::to_string(month) + ".png");
    for (const ChartWindow& w : {PRICES, HOLDINGS, CAPITAL}) {
      const Screenshot chart = scratch.Shot(ShotName(w, month));
      EXPECT_EQ(DifferenceOutside(board, chart, {w, TRADING_TITLE}), "") << w.name;
      EXPECT_GT(CountColour(chart,
                            {int16_t(w.rect.x1 + 1), int16_t(w.rect.y1 + 19),
                             int16_t(w.rect.x2 - 1), int16_t(w.rect.y2 - 1)},
                            9),
                1000)
          << w.name;  // the chart's ground
    }
    EXPECT_EQ(DifferenceOutside(board, scratch.Shot(ShotName(COMPANY, month)),
                                {COMPANY, LIST, TRADING_TITLE}),
              "");
  }
}

}  // namespace
}  // namespace scenario
