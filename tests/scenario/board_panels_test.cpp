// The exchange board's panels drawn straight onto the virtual PC: number
// alignment, hit rectangles, the cell highlight, the quotes cover test and the
// calendar's bookkeeping.
#include <gtest/gtest.h>

#include "game/new_game.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/machine_reset.h"
#include "resources/messages.h"
#include "resources/upper_glyphs.h"
#include "shell/board_geometry.h"
#include "shell/calendar.h"
#include "shell/number_text.h"
#include "shell/program_reset.h"
#include "shell/shell_state.h"
#include "shell/trade_hit_rects.h"
#include "shell/trading_panel.h"
#include "windows/window_manager.h"

namespace {

using shell::Game;
using shell::Screen;

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    shell::ResetProgram();
    pc::InitGraph();
    res::InstallUpperGlyphs();
    game::NewGame(Game(), shell::GameMarket());
    game::StartMarket(Game(), shell::GameMarket());
    // Titles do not matter here; without message.txt in the working
    // directory they are empty.
    win::SetUpWindowTable();
  }

  // Whether any pixel of columns x1..x2 of the band of rows y..y+7 has `colour`.
  static bool InkIn(int x1, int x2, int y, int colour) {
    for (int px = x1; px <= x2; ++px) {
      for (int py = y; py < y + 8; ++py) {
        if (pc::PixelAt(0, px, py) == colour) return true;
      }
    }
    return false;
  }

  // The leftmost pixel of colour `colour` in the band of rows y..y+7 from x on.
  static int LeftmostInk(int x, int y, int colour) {
    for (int px = x; px < pc::SCREEN_WIDTH; ++px) {
      for (int py = y; py < y + 8; ++py) {
        if (pc::PixelAt(0, px, py) == colour) return px;
      }
    }
    return -1;
  }
};

TEST(NumberText, IntegerColumnOffsets) {
  struct Case {
    int32_t value;
    int offset;
  };
  const Case cases[] = {{7, 40},     {0, 40},     {-3, 40},    {-12345, 40}, {10, 32},
                        {99, 32},    {100, 24},   {9999, 16},  {10000, 8},   {99999, 8},
                        {100000, 0}, {999999, 0}, {1234567, 0}};
  for (const Case& c : cases) EXPECT_EQ(shell::IntegerOffset(c.value), c.offset) << c.value;
}

TEST(NumberText, FixedPointIsRightAlignedAndNeverCut) {
  EXPECT_EQ(shell::FixedText(12.5, 7, 2), "  12.50");
  EXPECT_EQ(shell::FixedText(1234.5, 8, 2), " 1234.50");
  EXPECT_EQ(shell::FixedText(123456.789, 7, 2), "123456.79");
  EXPECT_EQ(shell::FixedText(100.0, 9, 2), "   100.00");
  // Money that rounds to zero shows no sign.
  EXPECT_EQ(shell::FixedText(-0.004, 9, 2), "     0.00");
  EXPECT_EQ(shell::FixedText(-0.0, 7, 2), "   0.00");
  EXPECT_EQ(shell::FixedText(-1.5, 7, 2), "  -1.50");
}

TEST_F(BoardTest, TradeHitRectsFollowTheTradingWindow) {
  const pc::Rect r = win::Slot(win::WIN_TRADING).rect;
  ASSERT_EQ(r, (pc::Rect{24, 165, 474, 310}));
  shell::FillTradeHitRects(r);
  const auto& hit = shell::TradeHitRects;
  EXPECT_EQ(hit[1], (pc::Rect{244, 212, 306, 220}));   // quantity, company 1
  EXPECT_EQ(hit[12], (pc::Rect{312, 262, 374, 270}));  // price, company 6
  EXPECT_EQ(hit[13], (pc::Rect{380, 212, 450, 220}));  // mode, company 1
  EXPECT_EQ(hit[19], (pc::Rect{34, 290, 54, 305}));    // arrow down
  EXPECT_EQ(hit[25], (pc::Rect{334, 290, 464, 305}));  // confirm
}

TEST_F(BoardTest, CellHighlightInvertsAndRestores) {
  const pc::Rect r = win::Slot(win::WIN_TRADING).rect;
  shell::FillTradeHitRects(r);
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(0, 0, 639, 349);
  Game().tradeCursor = 8;
  const pc::Rect cell = shell::TradeHitRects[8];
  pc::PutPixel(cell.x1 + 3, cell.y1 + 2, 3);
  shell::ToggleCellHighlight();
  EXPECT_EQ(pc::PixelAt(0, cell.x1, cell.y1), 15);
  EXPECT_EQ(pc::PixelAt(0, cell.x2, cell.y2), 15);
  EXPECT_EQ(pc::PixelAt(0, cell.x1 + 3, cell.y1 + 2), 12);
  EXPECT_EQ(pc::PixelAt(0, cell.x1 - 1, cell.y1), 0);  // only the cell
  EXPECT_EQ(pc::PixelAt(0, cell.x2 + 1, cell.y2), 0);
  shell::ToggleCellHighlight();
  EXPECT_EQ(pc::PixelAt(0, cell.x1, cell.y1), 0);
  EXPECT_EQ(pc::PixelAt(0, cell.x1 + 3, cell.y1 + 2), 3);
  EXPECT_EQ(pc::MemAvail(), pc::MaxAvail());  // the image buffer went back
}

TEST_F(BoardTest, OrderRowsAlignIntegersAndPrices) {
  const pc::Rect r = win::Slot(win::WIN_TRADING).rect;
  game::Company& seller = Game().company(2);
  seller.orderMode = game::ORDER_SELL;
  seller.sellQty = 7;
  seller.sellPrice = 12.5;
  game::Company& holder = Game().company(3);
  holder.holdQty = 1234567;  // wider than its field
  pc::SetFillStyle(pc::SOLID_FILL, 0);
  pc::Bar(0, 0, 639, 349);
  shell::DrawOrderRow(r, 2, seller.orderMode);
  shell::DrawOrderRow(r, 3, holder.orderMode);
  const int y2 = r.y1 + shell::OrderRowTop(2);
  const int quantityX = r.x1 + shell::QUANTITY_X;
  const int priceX = r.x1 + shell::PRICE_X;
  // The digit 7 has ink in its first column.
  EXPECT_EQ(LeftmostInk(quantityX, y2, 15), quantityX + 40);
  // "  12.50": two blanks, then the digits.
  const int priceInk = LeftmostInk(priceX, y2, 15);
  EXPECT_GE(priceInk, priceX + 16);
  EXPECT_LT(priceInk, priceX + 24);
  // Seven digits start at the column's edge and run on past the six-character field.
  const int y3 = r.y1 + shell::OrderRowTop(3);
  const int wideInk = LeftmostInk(quantityX, y3, 15);
  EXPECT_GE(wideInk, quantityX);
  EXPECT_LT(wideInk, quantityX + 8);
  EXPECT_TRUE(InkIn(quantityX + 48, quantityX + 55, y3, 15));
  // The sell label in its panel colour.
  EXPECT_EQ(LeftmostInk(r.x1 + shell::MODE_LABEL_X, y2, 8) == -1, res::MessageLines[22].empty());
}

TEST_F(BoardTest, QuotesCoveredByOverlapWithSlack) {
  win::WindowStack& stack = win::Windows().stack;
  win::Push(stack, win::WIN_QUOTES);
  win::Push(stack, win::WIN_TRADING);
  EXPECT_FALSE(shell::QuotesCovered());  // the permanent windows never count

  // WIN_QUOTES is (56,50)-(402,152); a window starting 5 pixels past its right
  // edge still counts, 6 pixels past does not.
  struct Case {
    pc::Rect rect;
    bool covered;
  };
  const Case cases[] = {
      {{407, 60, 500, 100}, true},  {{408, 60, 500, 100}, false}, {{10, 157, 500, 200}, true},
      {{10, 158, 500, 200}, false}, {{0, 0, 51, 45}, true},       {{0, 0, 50, 45}, false},
      {{40, 100, 546, 210}, true},
  };
  win::Push(stack, win::WIN_OFFERS);
  for (const Case& c : cases) {
    win::Slot(win::WIN_OFFERS).rect = c.rect;
    EXPECT_EQ(shell::QuotesCovered(), c.covered) << c.rect.x1 << "," << c.rect.y1;
  }
}

TEST_F(BoardTest, QuotesRefreshWaitsUntilUncovered) {
  win::WindowStack& stack = win::Windows().stack;
  win::Push(stack, win::WIN_QUOTES);
  win::Push(stack, win::WIN_TRADING);
  win::Push(stack, win::WIN_OFFERS);
  Screen().quotesDirty = true;
  shell::RefreshQuotes();
  EXPECT_TRUE(Screen().quotesDirty);
  win::Pop(stack);
  shell::RefreshQuotes();
  EXPECT_FALSE(Screen().quotesDirty);
  // The price column's bar is colour 0 under the text.
  const pc::Rect q = win::Slot(win::WIN_QUOTES).rect;
  EXPECT_NE(LeftmostInk(q.x1 + 152, q.y1 + 42, 15), -1);
}

TEST_F(BoardTest, CalendarMonthAndYearSteps) {
  shell::StartCalendar();
  EXPECT_EQ(Game().monthOfYear, 1);
  EXPECT_EQ(Game().monthNameIndex, 2);
  EXPECT_EQ(Game().yearShown, 1994);
  for (int m = 0; m < 12; ++m) shell::AdvanceMonth();
  EXPECT_EQ(Game().monthOfYear, 13);  // until the next tick
  EXPECT_EQ(Game().monthNameIndex, 2);
  shell::ClockTick();
  EXPECT_EQ(Game().monthOfYear, 1);
  EXPECT_EQ(Game().yearShown, 1995);
  shell::ClockTick();
  EXPECT_EQ(Game().yearShown, 1995);
}

}  // namespace
