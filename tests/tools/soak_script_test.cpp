// The soak's games: made again the same from their seed, and ended only
// where the plan ends them, since the checks count on both.
#include "tools/soak/soak_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/soak/soak_screen.h"

namespace {

TEST(SoakScript, TheSameSeedMakesTheSameGame) {
  const soak::PlanOptions options{{0, 200000}, 10};
  const soak::GamePlan a = soak::PlanGame(77, options), b = soak::PlanGame(77, options);
  EXPECT_EQ(a.script, b.script);
  EXPECT_EQ(a.setup.heapBytes, b.setup.heapBytes);
  EXPECT_EQ(a.setup.noMouse, b.setup.noMouse);
  EXPECT_NE(a.script, soak::PlanGame(78, options).script);
}

// F10, or a left press on its button, comes only right after a dump taken
// before the end: random input never asks the quit question.
TEST(SoakScript, OnlyThePlanPressesF10) {
  const pc::Rect end = soak::Places().panelButtons[9];
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    const soak::GamePlan plan = soak::PlanGame(seed, {});
    std::istringstream lines(plan.script);
    std::string line, previous;
    bool held = false;
    int x = 0, y = 0;
    for (int n = 1; std::getline(lines, line); ++n) {
      std::istringstream words(line);
      std::string verb, button;
      words >> verb;
      if (verb == "click" || verb == "move") words >> x >> y;
      words >> button;
      const bool right = button == "right";
      const bool planned = previous.find("before-end") != std::string::npos;
      if (verb == "down" && !right) held = true;
      if (verb == "up" && !right) held = false;
      const bool pointed = (verb == "click" && !right) || (held && verb != "up");
      const bool pressesEnd = line == "key F10" || (pointed && end.Contains(x, y));
      EXPECT_FALSE(pressesEnd && !planned) << "seed " << seed << " line " << n << ": " << line;
      if (verb[0] != '#') previous = line;
    }
    EXPECT_FALSE(held) << "seed " << seed << ": a button left down";
  }
}

}  // namespace
