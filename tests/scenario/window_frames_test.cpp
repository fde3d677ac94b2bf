// A command window over the board: its frame, boxes and shadow, the board's
// title bar going inactive under it, and the screen put back exactly when it
// closes, whether its area was kept in memory or in the temporary file.
#include <gtest/gtest.h>

#include "tests/scenario/headless_run.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// F4 opens WIN_PRICES_CHART at (56,100)-(514,260); Esc closes it.
constexpr const char* OPEN_AND_CLOSE_CHART =
    "key Space\n"
    "shot before.png\n"
    "key F4\n"
    "shot open.png\n"
    "state open.json\n"
    "key Esc\n"
    "shot closed.png\n"
    "state closed.json\n";

struct ChartRun {
  Screenshot before, open, closed;
  nlohmann::json openState, closedState;
  std::vector<std::string> leftOver;
};

ChartRun OpenAndCloseChart(const std::vector<std::string>& options) {
  Scratch scratch;
  const RunResult run = scratch.Run(OPEN_AND_CLOSE_CHART, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return {scratch.Shot("before.png"), scratch.Shot("open.png"),     scratch.Shot("closed.png"),
          scratch.State("open.json"), scratch.State("closed.json"), scratch.TemporaryFiles()};
}

TEST(WindowFrames, ChartWindowHasACloseBoxOnlyAndGoesWithoutATrace) {
  const ChartRun run = OpenAndCloseChart({});
  EXPECT_EQ(run.openState["windows"]["current"], 11);
  const Screenshot& s = run.open;
  EXPECT_TRUE(AllColour(s, {56, 100, 514, 100}, 15));
  EXPECT_TRUE(AllColour(s, {56, 100, 56, 260}, 15));
  EXPECT_TRUE(AllColour(s, {515, 108, 519, 265}, 15));  // shadow right
  EXPECT_TRUE(AllColour(s, {64, 261, 519, 265}, 15));   // and below
  EXPECT_TRUE(AllColour(s, {57, 101, 63, 101}, 0));     // the inside's first row
  // Close box at (x1+8, y1+5)-(x1+18, y1+13) over the active stripes.
  EXPECT_TRUE(AllColour(s, {57, 105, 63, 105}, 10));
  EXPECT_TRUE(AllColour(s, {64, 105, 74, 105}, 15));
  EXPECT_TRUE(AllColour(s, {64, 105, 64, 113}, 15));
  EXPECT_TRUE(AllColour(s, {65, 106, 73, 112}, 0));
  // No zoom box at (x2-18, y1+5)-(x2-8, y1+13): the stripes run through.
  for (int16_t y = 105; y <= 113; y += 2) {
    EXPECT_TRUE(AllColour(s, {496, y, 506, y}, 10)) << y;
    EXPECT_TRUE(AllColour(s, {496, int16_t(y + 1), 506, int16_t(y + 1)}, 0)) << y;
  }
  EXPECT_TRUE(AllColour(s, {56, 118, 514, 118}, 15));  // bottom of the title bar
  // The title box, blue, centred in the bar.
  EXPECT_GT(CountColour(s, {190, 101, 380, 117}, 8), 1000);
  // Its panel button is lit; the trading window's title bar went inactive.
  EXPECT_TRUE(AllColour(s, {566, 150, 628, 166}, 10));
  EXPECT_TRUE(AllColour(s, {25, 170, 55, 170}, 0));

  EXPECT_EQ(run.closedState["windows"]["current"], 4);
  EXPECT_EQ(FirstDifference(run.before, run.closed, WHOLE_SCREEN), "");
  EXPECT_TRUE(run.leftOver.empty());
}

TEST(WindowFrames, TemporaryFileKeepsTheSameScreen) {
  const ChartRun memory = OpenAndCloseChart({});
  const ChartRun file = OpenAndCloseChart({"--heap", "200000"});
  EXPECT_EQ(FirstDifference(memory.open, file.open, WHOLE_SCREEN), "");
  EXPECT_EQ(FirstDifference(file.before, file.closed, WHOLE_SCREEN), "");
  EXPECT_TRUE(file.leftOver.empty());
}

}  // namespace
}  // namespace scenario
