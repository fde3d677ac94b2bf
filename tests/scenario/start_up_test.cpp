// The program as a new player meets it: the title until a key, then the
// exchange board with its two permanent windows and the calendar.
#include <gtest/gtest.h>

#include <filesystem>

#include "hosts/headless/headless_exit_codes.h"
#include "tests/scenario/headless_run.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

constexpr pc::Rect TRADING = {24, 165, 474, 310};
constexpr pc::Rect QUOTES = {56, 50, 402, 152};

class StartUp : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new Scratch;
    run_ = scratch_->Run(
        "shot title.png\n"
        "key Space\n"
        "shot board.png\n"
        "state board.json\n");
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    title_ = scratch_->Shot("title.png");
    board_ = scratch_->Shot("board.png");
    state_ = scratch_->State("board.json");
  }
  static void TearDownTestSuite() { delete scratch_; }

  static inline Scratch* scratch_ = nullptr;
  static inline RunResult run_;
  static inline Screenshot title_, board_;
  static inline nlohmann::json state_;
};

TEST_F(StartUp, TitleShowsUntilAKeyUnderTheGamePalette) {
  ASSERT_EQ(title_.width, 640);
  ASSERT_EQ(title_.height, 350);
  EXPECT_EQ(title_.palette[0], 0xFFFFFFu);
  EXPECT_EQ(title_.palette[15], 0x000000u);
  EXPECT_EQ(title_.palette[5], 0x55FFFFu);
  EXPECT_FALSE(FirstDifference(title_, board_, WHOLE_SCREEN).empty());
}

TEST_F(StartUp, BoardHasBothPermanentWindowsAndTheCalendar) {
  EXPECT_EQ(state_["windows"]["current"], 4);
  EXPECT_EQ(state_["windows"]["depth"], 2);
  EXPECT_EQ(state_["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(state_["game"]["month"], 0);
  EXPECT_EQ(state_["game"]["monthOfYear"], 1);
  EXPECT_EQ(state_["game"]["monthNameIndex"], 2);
  EXPECT_EQ(state_["game"]["yearShown"], 1994);
  EXPECT_EQ(state_["game"]["tradeCursor"], 1);

  // The month name and the year in colour 2 on their colour-5 bars.
  const pc::Rect month = {105, 326, 210, 341};
  const pc::Rect year = {220, 327, 265, 341};
  EXPECT_GT(CountColour(board_, month, 2), 30);
  EXPECT_GT(CountColour(board_, month, 5), 600);
  EXPECT_GT(CountColour(board_, year, 2), 20);
  EXPECT_GT(CountColour(board_, year, 5), 300);
  EXPECT_EQ(CountColour(board_, month, 2) + CountColour(board_, month, 5), 106 * 16);
}

TEST_F(StartUp, TradingWindowIsCurrentWithoutBoxes) {
  const Screenshot& s = board_;
  // Border and the shadow to the right and below.
  EXPECT_TRUE(AllColour(s, {TRADING.x1, TRADING.y1, TRADING.x2, TRADING.y1}, 15));
  EXPECT_TRUE(AllColour(s, {TRADING.x1, TRADING.y1, TRADING.x1, TRADING.y2}, 15));
  EXPECT_TRUE(AllColour(s, {475, 173, 479, 315}, 15));
  EXPECT_TRUE(AllColour(s, {32, 311, 479, 315}, 15));
  // Active stripes on rows y1+5, +7, ... +13, the inside between them; no
  // close box where other windows have one.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(AllColour(s, {25, int16_t(170 + 2 * i), 42, int16_t(170 + 2 * i)}, 10)) << i;
    EXPECT_TRUE(AllColour(s, {25, int16_t(171 + 2 * i), 42, int16_t(171 + 2 * i)}, 0)) << i;
  }
  EXPECT_TRUE(AllColour(s, {24, 183, 474, 183}, 15));  // bottom of the title bar
  // The highlighted order cell (cell 1) is inverted: its blank corner shows 15.
  EXPECT_EQ(s.at(244, 212), 15);
  EXPECT_EQ(s.at(306, 220), 15);
  EXPECT_EQ(s.at(243, 212), 0);
  // The seven trading buttons.
  const pc::Rect buttons[] = {{34, 290, 54, 305},   {64, 290, 84, 305},   {94, 290, 144, 305},
                              {154, 290, 204, 305}, {214, 290, 244, 305}, {254, 290, 324, 305},
                              {334, 290, 464, 305}};
  for (const pc::Rect& b : buttons) {
    EXPECT_TRUE(AllColour(s, {b.x1, b.y1, b.x2, b.y1}, 15)) << b.x1;
    EXPECT_TRUE(AllColour(s, {b.x2, b.y1, b.x2, b.y2}, 15)) << b.x1;
  }
  // The table frame and its heading box.
  EXPECT_TRUE(AllColour(s, {29, 190, 453, 190}, 15));
  EXPECT_TRUE(AllColour(s, {29, 210, 453, 210}, 15));
  EXPECT_TRUE(AllColour(s, {29, 272, 453, 272}, 15));
  EXPECT_TRUE(AllColour(s, {157, 190, 157, 272}, 15));
  EXPECT_TRUE(AllColour(s, {309, 200, 309, 272}, 15));
  // Six caption rows with ink, and the cash figure.
  for (int i = 1; i <= 6; ++i) {
    const int16_t y = int16_t(165 + 37 + 10 * i);
    EXPECT_GT(CountColour(s, {34, y, 150, int16_t(y + 7)}, 15), 10) << i;
  }
  EXPECT_GT(CountColour(s, {194, 277, 266, 284}, 15), 20);
}

TEST_F(StartUp, QuotesWindowIsInactiveWithHeadingRuleAndRows) {
  const Screenshot& s = board_;
  // Inactive: stripes and the close and zoom boxes vanish into the inside.
  EXPECT_TRUE(AllColour(s, {57, 55, 80, 63}, 0));
  EXPECT_TRUE(AllColour(s, {380, 55, 401, 63}, 0));
  EXPECT_TRUE(AllColour(s, {56, 68, 402, 68}, 15));
  EXPECT_TRUE(AllColour(s, {403, 58, 407, 157}, 15));        // shadow
  EXPECT_GT(CountColour(s, {64, 72, 391, 79}, 15), 100);     // heading
  EXPECT_GE(CountColour(s, {64, 82, 391, 89}, 15), 41 * 8);  // the rule
  for (int i = 1; i <= 6; ++i) {
    const int16_t y = int16_t(50 + 32 + 10 * i);
    EXPECT_GT(CountColour(s, {64, y, 150, int16_t(y + 7)}, 15), 8) << "name " << i;
    EXPECT_GT(CountColour(s, {208, y, 271, int16_t(y + 7)}, 15), 15) << "price " << i;
    EXPECT_GT(CountColour(s, {312, y, 375, int16_t(y + 7)}, 15), 15) << "dividend " << i;
  }
}

TEST(Headless, SameScriptAndClockGiveIdenticalFiles) {
  const std::string script =
      "key Enter\n"
      "key Down\n"
      "shot a.png\n"
      "state a.json\n";
  Scratch first, second;
  ASSERT_EQ(first.Run(script, {"--clock", "09:15:30.25"}).exitCode, 0);
  ASSERT_EQ(second.Run(script, {"--clock", "09:15:30.25"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(first.file("a.png")), ReadBytes(second.file("a.png")));
  EXPECT_EQ(ReadBytes(first.file("a.json")), ReadBytes(second.file("a.json")));
}

TEST(Headless, BadScriptLineIsReportedByNumberBeforeAnythingRuns) {
  Scratch scratch;
  const RunResult run = scratch.Run("key Space\nshot a.png\nfrobnicate 3\n");
  EXPECT_EQ(run.exitCode, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(scratch.file("a.png")));
}

}  // namespace
}  // namespace scenario
