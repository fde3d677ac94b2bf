// A keyboard move ends on Esc as on Scroll Lock + Enter, with Scroll Lock on
// or off: the window is dropped where its outline is and stays open. So a
// drag that a key has turned into a keyboard move ends without Scroll Lock.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/play_support.h"

namespace scenario {
namespace {

TEST(MoveEnds, EscDropsTheWindowWhereItsOutlineIs) {
  const struct {
    const char* what;
    const char* input;
  } cases[] = {
      {"Scroll Lock + Up, then Scroll Lock + Enter", "scrolllock on\nkey Up\nkey Enter"},
      {"Scroll Lock + Up, then Scroll Lock + Esc", "scrolllock on\nkey Up\nkey Esc"},
      {"Scroll Lock + Up, then Esc", "scrolllock on\nkey Up\nscrolllock off\nkey Esc"},
      {"a drag turned into a keyboard move by a key, then Esc",
       "move 300 109\ndown\nmove 300 105\nkey Space\nup\nkey Esc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // January confirmed: the offers window of its close is current.
    Script s;
    s.Key("Enter").Shot("open.png").Line(c.input).State("after.json").Shot("after.png");
    Scratch scratch;
    const RunResult run = scratch.Run(s.text());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json after = scratch.State("after.json");
    EXPECT_EQ(after["waitPoint"], "main");
    EXPECT_EQ(after["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
    // The close box, four pixels higher.
    const Screenshot before = scratch.Shot("open.png"), moved = scratch.Shot("after.png");
    int differing = 0;
    for (int y = OFFERS_CLOSE_BOX.y1; y <= OFFERS_CLOSE_BOX.y2; ++y) {
      for (int x = OFFERS_CLOSE_BOX.x1; x <= OFFERS_CLOSE_BOX.x2; ++x) {
        differing += moved.at(x, y - 4) != before.at(x, y);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace scenario
