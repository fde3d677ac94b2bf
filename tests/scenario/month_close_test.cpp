// A month closed from the trading window: the offers window over the board,
// its dismissal, the redraws that follow, and the screen under it restored
// alike through memory and through the temporary file.
#include <gtest/gtest.h>

#include "tests/scenario/headless_run.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// Confirms January's orders with Enter, then closes the offers window with Esc.
constexpr const char* CLOSE_ONE_MONTH =
    "key Space\n"
    "shot before.png\n"
    "key Enter\n"
    "shot offers.png\n"
    "state offers.json\n"
    "key Esc\n"
    "shot after.png\n"
    "state after.json\n";

constexpr pc::Rect BUTTON_OFFERS = {565, 239, 629, 257};
constexpr pc::Rect MONTH_BAR = {105, 326, 210, 341};
constexpr pc::Rect QUOTES_FIRST_PRICE = {200, 92, 280, 99};

struct MonthRun {
  Screenshot before, offers, after;
  nlohmann::json offersState, afterState;
  std::vector<std::string> leftOver;
};

MonthRun CloseOneMonth(const std::vector<std::string>& options) {
  Scratch scratch;
  const RunResult run = scratch.Run(CLOSE_ONE_MONTH, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return {scratch.Shot("before.png"),   scratch.Shot("offers.png"),  scratch.Shot("after.png"),
          scratch.State("offers.json"), scratch.State("after.json"), scratch.TemporaryFiles()};
}

class MonthClose : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new MonthRun(CloseOneMonth({})); }
  static void TearDownTestSuite() { delete run_; }
  static inline MonthRun* run_ = nullptr;
};

TEST_F(MonthClose, OffersWindowOpensCurrentOverTheBoard) {
  const nlohmann::json& st = run_->offersState;
  EXPECT_EQ(st["game"]["month"], 1);
  EXPECT_EQ(st["game"]["monthOfYear"], 2);
  EXPECT_EQ(st["windows"]["current"], 9);
  EXPECT_EQ(st["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
  EXPECT_EQ(st["game"]["menuBusy"][6], false);

  const Screenshot& s = run_->offers;
  // Frame (40,100)-(546,210) and its shadow.
  EXPECT_TRUE(AllColour(s, {40, 100, 546, 100}, 15));
  EXPECT_TRUE(AllColour(s, {546, 100, 546, 210}, 15));
  EXPECT_TRUE(AllColour(s, {547, 108, 551, 215}, 15));
  EXPECT_TRUE(AllColour(s, {48, 211, 551, 215}, 15));
  // Active stripes, a close box and no zoom box.
  EXPECT_TRUE(AllColour(s, {41, 105, 47, 105}, 10));
  EXPECT_TRUE(AllColour(s, {48, 105, 58, 105}, 15));
  EXPECT_TRUE(AllColour(s, {49, 106, 57, 112}, 0));
  EXPECT_TRUE(AllColour(s, {48, 113, 58, 113}, 15));
  EXPECT_TRUE(AllColour(s, {528, 105, 538, 105}, 10));
  EXPECT_TRUE(AllColour(s, {528, 106, 538, 106}, 0));
  // The table reaches the window's right edge less 5; its inner grid.
  EXPECT_TRUE(AllColour(s, {45, 125, 541, 125}, 15));
  EXPECT_TRUE(AllColour(s, {45, 145, 541, 145}, 15));
  EXPECT_TRUE(AllColour(s, {45, 207, 541, 207}, 15));
  EXPECT_TRUE(AllColour(s, {541, 125, 541, 207}, 15));
  EXPECT_TRUE(AllColour(s, {469, 125, 469, 207}, 15));
  EXPECT_TRUE(AllColour(s, {325, 135, 325, 207}, 15));
  // The trading window's title bar went inactive where it shows.
  EXPECT_TRUE(AllColour(run_->before, {25, 170, 39, 170}, 10));
  EXPECT_TRUE(AllColour(s, {25, 170, 39, 170}, 0));
  // The offers button stays unlit; the calendar moved on.
  EXPECT_EQ(FirstDifference(run_->before, s, BUTTON_OFFERS), "");
  EXPECT_NE(FirstDifference(run_->before, s, MONTH_BAR), "");
  // The quotes wait while the window covers them.
  EXPECT_EQ(FirstDifference(run_->before, s, QUOTES_FIRST_PRICE), "");
}

TEST_F(MonthClose, EscClosesItAndTheBoardIsRedrawn) {
  const nlohmann::json& st = run_->afterState;
  EXPECT_EQ(st["windows"]["current"], 4);
  EXPECT_EQ(st["windows"]["depth"], 2);
  EXPECT_FALSE(st["game"]["quotesDirty"]);
  EXPECT_FALSE(st["game"]["boardDirty"]);
  const Screenshot& before = run_->before;
  const Screenshot& after = run_->after;
  // The exchange picture the window covered, outside the two permanent windows.
  const pc::Rect uncovered[] = {
      {408, 100, 551, 164}, {480, 165, 551, 215}, {40, 100, 55, 164}, {24, 158, 407, 164}};
  for (const pc::Rect& r : uncovered) {
    EXPECT_EQ(FirstDifference(before, after, r), "") << r.x1 << "," << r.y1;
  }
  // The trading window's title bar is active again, and its layout unchanged.
  EXPECT_EQ(FirstDifference(before, after, {24, 165, 479, 200}), "");
  EXPECT_EQ(FirstDifference(before, after, {24, 280, 479, 315}), "");
  // The new prices reached the quotes window.
  EXPECT_NE(FirstDifference(before, after, QUOTES_FIRST_PRICE), "");
  EXPECT_TRUE(run_->leftOver.empty());
}

TEST_F(MonthClose, TemporaryFileRestoresTheSameScreenAsMemory) {
  // 200,000 bytes of heap leave no block of 265,000: the area goes to win9.trm.
  const MonthRun fileRun = CloseOneMonth({"--heap", "200000"});
  EXPECT_EQ(FirstDifference(run_->offers, fileRun.offers, WHOLE_SCREEN), "");
  EXPECT_EQ(FirstDifference(run_->after, fileRun.after, WHOLE_SCREEN), "");
  EXPECT_EQ(run_->after.fileBytes, fileRun.after.fileBytes);
  EXPECT_TRUE(fileRun.leftOver.empty());
}

TEST(MonthCloseInput, ClicksElsewhereLeaveTheOffersWindowItsCloseBoxCloses) {
  Scratch scratch;
  const RunResult run = scratch.Run(
      "key Space\n"
      "key Enter\n"
      "click 300 190\n"
      "click 600 20\n"
      "state elsewhere.json\n"
      "click 53 109\n"
      "state closed.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json elsewhere = scratch.State("elsewhere.json");
  EXPECT_EQ(elsewhere["windows"]["current"], 9);
  EXPECT_EQ(elsewhere["game"]["month"], 1);
  EXPECT_EQ(scratch.State("closed.json")["windows"]["current"], 4);
  EXPECT_TRUE(scratch.TemporaryFiles().empty());
}

TEST(MonthCloseInput, YearRollsOverOnTheTickAfterTheDecemberClose) {
  std::string script = "key Space\n";
  for (int m = 1; m <= 11; ++m) script += "key Enter\nkey Esc\n";
  script += "shot november.png\nkey Enter\nkey Esc\nstate january.json\nshot january.png\n";
  Scratch scratch;
  const RunResult run = scratch.Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const nlohmann::json st = scratch.State("january.json");
  EXPECT_EQ(st["game"]["month"], 12);
  EXPECT_EQ(st["game"]["monthOfYear"], 1);
  EXPECT_EQ(st["game"]["monthNameIndex"], 2);
  EXPECT_EQ(st["game"]["yearShown"], 1995);
  const Screenshot dec = scratch.Shot("november.png");
  const Screenshot jan = scratch.Shot("january.png");
  EXPECT_NE(FirstDifference(dec, jan, {220, 327, 265, 341}), "");
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

TEST(MonthCloseInput, KeyboardAloneWithoutAMouseDriver) {
  Scratch scratch;
  const RunResult run = scratch.Run(
      "key Space\n"
      "click 53 109\n"
      "key Enter\n"
      "click 53 109\n"
      "state open.json\n"
      "key Esc\n"
      "state closed.json\n",
      {"--no-mouse"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(scratch.State("open.json")["game"]["month"], 1);
  EXPECT_EQ(scratch.State("open.json")["windows"]["current"], 9);  // clicks go unseen
  EXPECT_EQ(scratch.State("closed.json")["windows"]["current"], 4);
}

TEST(MonthCloseInput, EndingWithTheWindowOpenErasesItsTemporaryFile) {
  Scratch scratch;
  const RunResult run =
      scratch.Run("key Space\nkey Enter\nstate open.json\n", {"--heap", "200000"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(scratch.State("open.json")["windows"]["current"], 9);
  EXPECT_TRUE(scratch.TemporaryFiles().empty());
}

}  // namespace
}  // namespace scenario
