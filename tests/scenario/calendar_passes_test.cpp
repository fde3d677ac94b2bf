// The year turns after the December close whatever the main loop's passes
// are: with idle passes between the keys, as usual, or with none at all
// (the left button held on the board makes every pass an input pass).
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

TEST(CalendarPasses, TheYearTurnsWhateverThePasses) {
  const struct {
    const char* what;
    const char* before;
    const char* after;
  } cases[] = {
      {"idle passes between the keys", "", ""},
      {"the left button held on the board", "move 300 20\ndown", "up"},
  };
  Screenshot usual;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    if (*c.before) s.Line(c.before);
    for (int m = 0; m < 12; ++m) s.Key("Enter").Key("Esc");
    s.State("year.json").Key("Enter").State("first.json").Key("Enter").State("second.json");
    s.Key("Esc");
    if (*c.after) s.Line(c.after);
    s.Shot("board.png");
    Scratch scratch;
    const RunResult run = scratch.Run(s.text());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json year = scratch.State("year.json")["game"];
    EXPECT_EQ(year["month"], 12);
    EXPECT_EQ(year["monthOfYear"], 1);
    EXPECT_EQ(year["yearShown"], 1995);
    // January's mark is still set from a year ago: the first press only clears it.
    EXPECT_EQ(scratch.State("first.json")["game"]["month"], 12);
    const nlohmann::json second = scratch.State("second.json")["game"];
    EXPECT_EQ(second["month"], 13);
    EXPECT_EQ(second["monthOfYear"], 2);

    // The calendar strip and the board end as they do with idle passes.
    const Screenshot board = scratch.Shot("board.png");
    if (usual.pixels.empty()) {
      usual = board;
    } else {
      EXPECT_EQ(FirstDifference(usual, board, WHOLE_SCREEN), "");
    }
  }
}

}  // namespace
}  // namespace scenario
