// A press that ends F7's wait goes on to the main loop, a quick tap (down
// and up before the program looks again) as well as a held press; a key
// that ends it is used up.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/play_support.h"

namespace scenario {
namespace {

TEST(KeptPresses, APressEndingTheOffersWaitRunsItsButton) {
  const std::string x = std::to_string(PanelButtonX(3)), y = std::to_string(PanelButtonY(3));
  const struct {
    const char* what;
    std::string input;
    nlohmann::json stack;
  } cases[] = {
      {"a quick tap on button 3", "click " + x + " " + y, {3, 4, 10}},
      {"a press held on button 3", "move " + x + " " + y + "\ndown\nup", {3, 4, 10}},
      {"F3", "key F3", {3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    s.Key("F7").Line(c.input).State("after.json");
    Scratch scratch;
    const RunResult run = scratch.Run(s.text());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json after = scratch.State("after.json");
    EXPECT_EQ(after["windows"]["stack"], c.stack);
    EXPECT_EQ(after["waitPoint"], "main");
  }
}

}  // namespace
}  // namespace scenario
