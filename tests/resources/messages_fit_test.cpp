// The built message file: its form, and that every text fits where the
// program draws it in the 8x8 font (8 pixels a character).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "resources/messages.h"
#include "tests/support/languages.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr int GLYPH_WIDTH = 8;

// The message file of each language's set.
class BuiltMessages : public testing::TestWithParam<lang::LanguageInfo> {
 protected:
  void SetUp() override {
    uint8_t status = 0xFF;
    res::ReadMessages(MessageFile(), status);
    ASSERT_EQ(status, res::MESSAGES_DONE);
  }
  static std::string MessageFile() {
    return testsupport::BuiltDataSet(GetParam()) + "/message.txt";
  }
  static int Length(int line) { return int(res::MessageLines[line].size()); }
};

BOURSE_EACH_LANGUAGE(BuiltMessages);

TEST_P(BuiltMessages, FortyLinesOfCp866EndedByCrLf) {
  const std::string bytes = ReadWholeFile(MessageFile());
  int lines = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r') {
      ASSERT_LT(i + 1, bytes.size());
      EXPECT_EQ(bytes[i + 1], '\n');
      ++lines;
      ++i;
    } else {
      EXPECT_TRUE((c >= 32 && c < 127) || c >= 128) << "byte " << int(c) << " at " << i;
    }
  }
  EXPECT_EQ(lines, res::MESSAGE_LINE_COUNT);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_P(BuiltMessages, UsedLinesHaveTextAndTheOthersAreEmpty) {
  for (int n = 1; n <= res::MESSAGE_LINE_COUNT; ++n) {
    const bool used = n <= 30 && n != 17;
    EXPECT_EQ(Length(n) > 0, used) << "line " << n;
  }
}

// A title shows only when its length + 2 is below the cap of its window's
// title bar; the windows as placed at start-up.
struct TitleBar {
  int line;
  const char* window;
  int x1, x2;
};
constexpr TitleBar TITLES[] = {
    {1, "WIN_HELP", 104, 506},          {2, "WIN_DOCUMENT", 104, 450},
    {3, "WIN_QUOTES", 56, 402},         {4, "WIN_TRADING", 24, 474},
    {5, "WIN_COMPANY_CHART", 16, 514},  {6, "WIN_PRICES_CHART", 56, 514},
    {7, "WIN_HOLDINGS_CHART", 64, 506}, {8, "WIN_CAPITAL_CHART", 32, 522},
    {9, "WIN_OFFERS", 40, 546},         {10, "WIN_COMPANY_LIST", 336, 530},
    {11, "WIN_DOCUMENT", 104, 450},     {12, "WIN_DOCUMENT", 104, 450},
};

TEST_P(BuiltMessages, EveryTitleFitsItsTitleBar) {
  for (const TitleBar& t : TITLES) {
    const int cap = int(std::lround((t.x2 - t.x1 - 40) / 8.0));
    EXPECT_LT(Length(t.line) + 2, cap) << "line " << t.line << " in " << t.window;
  }
}

// A label drawn at x must end before `limit`: the next grid line, button
// edge or text (positions relative to the window).
struct Label {
  int line;
  const char* where;
  int x, limit;
};
constexpr Label LABELS[] = {
    {13, "button 3 (70-120)", 80, 120},
    {14, "button 4 (130-180)", 140, 180},
    {15, "button 5 (190-220)", 194, 220},
    {16, "button 6 (230-300)", 245, 300},
    {18, "button 7 (310-440)", 320, 440},
    {19, "button 7 (310-440)", 320, 440},
    {20, "trading mode cell (356-426)", 370, 426},
    {21, "trading mode cell (356-426)", 370, 426},
    {22, "trading mode cell (356-426)", 370, 426},
    {21, "quantity heading, before \"/\" at 279", 231, 279},
    {22, "quantity heading after \"/\", before 353", 279 + GLYPH_WIDTH, 353},
    {23, "cash caption, before the cash at 170", 10, 170},
    {24, "quantity column (217-285)", 222, 285},
    {25, "price column (285-353)", 301, 353},
    {26, "mode column (353-429)", 359, 429},
    {27, "offers unfilled column (429-501)", 431, 501},
    {28, "offers unfilled column (429-501)", 433, 501},
    {20, "offers mode column (353-429)", 360, 429},
    {29, "offers mode column (353-429)", 360, 429},
    {30, "offers mode column (353-429)", 360, 429},
};

TEST_P(BuiltMessages, EveryLabelFitsItsPlace) {
  for (const Label& l : LABELS) {
    EXPECT_LE(l.x + GLYPH_WIDTH * Length(l.line), l.limit)
        << "line " << l.line << " in " << l.where;
  }
}

}  // namespace
