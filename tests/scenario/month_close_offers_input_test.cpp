// Input over a month close's offers window goes where it would go over any
// other window: Esc and its close box close it, function keys and panel
// buttons run their commands, the move keys move it, and other keys and
// clicks leave it as it is. The market step runs on that input, and after
// the last close it brings the report. The state dump names the loop the
// program rests in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// Past the title, January confirmed: the offers window of its close is current.
const std::string AFTER_CLOSE = std::string(PAST_TITLE) + "key Enter\nshot open.png\n";

std::string ClickAt(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(OffersOfAClose, InputIsDispatchedAsForAnyWindow) {
  const std::vector<int> closed = {3, 4}, open = {3, 4, 9};
  const struct {
    const char* what;
    std::string input;
    std::vector<int> stack;
    bool screenAsBefore;
  } cases[] = {
      {"Esc", "key Esc\n", closed, false},
      {"a click on its close box",
       ClickAt((OFFERS_CLOSE_BOX.x1 + OFFERS_CLOSE_BOX.x2) / 2,
               (OFFERS_CLOSE_BOX.y1 + OFFERS_CLOSE_BOX.y2) / 2),
       closed, false},
      {"F4", "key F4\n", {3, 4, 9, 11}, false},
      {"panel button 4", ClickAt(PanelButtonX(4), PanelButtonY(4)), {3, 4, 9, 11}, false},
      {"Enter", "key Enter\n", open, true},
      {"Up", "key Up\n", open, true},
      {"Space", "key Space\n", open, true},
      {"a click inside", ClickAt(300, 190), open, true},
      {"a click on the board", ClickAt(600, 20), open, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch scratch;
    const RunResult run = scratch.Run(AFTER_CLOSE + c.input + "state after.json\nshot after.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json after = scratch.State("after.json");
    EXPECT_EQ(after["windows"]["stack"], nlohmann::json(c.stack));
    EXPECT_EQ(after["game"]["month"], 1);
    EXPECT_EQ(after["waitPoint"], "main");
    const std::string difference =
        FirstDifference(scratch.Shot("open.png"), scratch.Shot("after.png"), WHOLE_SCREEN);
    EXPECT_EQ(difference.empty(), c.screenAsBefore) << difference;
  }
}

TEST(OffersOfAClose, ScrollLockAndTheArrowsMoveIt) {
  Scratch scratch;
  const RunResult run = scratch.Run(AFTER_CLOSE +
                                    "scrolllock on\nkey Up\nstate moving.json\nkey Enter\n"
                                    "state moved.json\nshot moved.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(scratch.State("moving.json")["waitPoint"], "move");
  const nlohmann::json moved = scratch.State("moved.json");
  EXPECT_EQ(moved["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
  EXPECT_EQ(moved["waitPoint"], "main");
  // The close box, four pixels higher.
  const Screenshot before = scratch.Shot("open.png"), after = scratch.Shot("moved.png");
  for (int y = OFFERS_CLOSE_BOX.y1; y <= OFFERS_CLOSE_BOX.y2; ++y) {
    for (int x = OFFERS_CLOSE_BOX.x1; x <= OFFERS_CLOSE_BOX.x2; ++x) {
      ASSERT_EQ(after.at(x, y - 4), before.at(x, y)) << x << "," << y;
    }
  }
}

TEST(OffersOfAClose, TheFirstKeyAfterTheAprilCloseDrawsTheNews) {
  Script s;
  s.Key("Enter").Key("Esc").Key("Enter").Key("Esc").Key("Enter").State("april.json");
  s.Key("Space").State("news.json");
  Scratch scratch;
  const RunResult run = scratch.Run(s.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json april = scratch.State("april.json");
  const nlohmann::json news = scratch.State("news.json");
  ASSERT_EQ(april["game"]["monthOfYear"], 4);
  EXPECT_EQ(news["game"]["usedEvents"].size(), april["game"]["usedEvents"].size() + 1);
  EXPECT_NE(news["game"]["currentEvent"], april["game"]["currentEvent"]);
  EXPECT_EQ(news["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
}

TEST(OffersOfAClose, AfterTheLastCloseOneKeyShowsTheReport) {
  Script s;
  for (int m = 0; m < 50; ++m) {
    s.Keys("Enter", m >= 12 ? 2 : 1);  // from the second year on, the first press clears a flag
    if (m < 49) s.Key("Esc");
  }
  s.State("last.json").Key("Space").State("report.json");
  Scratch scratch;
  const RunResult run = scratch.Run(s.text());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json last = scratch.State("last.json");
  ASSERT_EQ(last["game"]["month"], 50);
  ASSERT_EQ(last["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
  const nlohmann::json report = scratch.State("report.json");
  EXPECT_TRUE(report["game"]["gameOver"].get<bool>());
  EXPECT_EQ(report["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(report["waitPoint"], "report");
}

TEST(WaitPoints, TheStateNamesTheLoopTheProgramRestsIn) {
  Scratch scratch;
  const RunResult run = scratch.Run(
      "state title.json\nkey Space\nstate main.json\nkey F1\nstate browser.json\nkey Esc\n"
      "key F7\nstate offers.json\nkey Esc\nkey F10\nstate quit.json\nkey L\n"
      "state report.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const struct {
    const char* file;
    const char* waitPoint;
  } cases[] = {{"title.json", "title"},   {"main.json", "main"}, {"browser.json", "browser"},
               {"offers.json", "offers"}, {"quit.json", "quit"}, {"report.json", "report"}};
  for (const auto& c : cases) EXPECT_EQ(scratch.State(c.file)["waitPoint"], c.waitPoint) << c.file;
}

}  // namespace
}  // namespace scenario
