// The game in English (--lang en): every screen a player meets, held to
// English. Each case plays to one screen and names the English texts that
// must stand on it; no Cyrillic letter may stand anywhere on any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/machine_reset.h"
#include "resources/picture.h"
#include "resources/stroked_font.h"
#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"
#include "tests/scenario/screen_text.h"

namespace scenario {
namespace {

const std::vector<std::string> ENGLISH = {"--lang", "en"};

std::filesystem::path EnglishSet(const Scratch& scratch) {
  return scratch.data() / "en";
}

// Page 0 of this process's virtual PC, as a shot.
Screenshot PageShot() {
  Screenshot s;
  s.width = 640;
  s.height = 350;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) s.pixels.push_back(uint8_t(pc::PixelAt(0, x, y)));
  }
  return s;
}

// What `picture` of a set draws, decoded in this process.
Screenshot Picture(const std::filesystem::path& file) {
  pc::ResetMachine();
  pc::InitGraph();
  uint8_t status = 0xFF;
  res::LoadPicture(file.string(), 0, status);
  EXPECT_EQ(status, res::PICTURE_LOADED) << file;
  return PageShot();
}

// The calendar's month bar as the calendar draws `utf8` with the stroked
// font of `fontFile`.
Screenshot MonthBar(const std::filesystem::path& fontFile, const std::string& utf8) {
  pc::ResetMachine();
  pc::InitGraph();
  const std::vector<uint8_t> font = ReadBytes(fontFile);
  EXPECT_GE(pc::RegisterBGIfont(font.data(), font.size()), 0);
  pc::SetFillStyle(pc::SOLID_FILL, 5);
  pc::Bar(105, 326, 210, 341);
  pc::SetColor(2);
  pc::SetTextStyle(res::STROKED_FONT_RUSS, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::SetUserCharSize(2, 3, 1, 2);
  pc::OutTextXY(105, 323, pc::Cp866(utf8));
  return PageShot();
}
constexpr pc::Rect MONTH_BAR = {105, 326, 210, 341};

// One screen of the English game: the script lines that lead to it and
// the texts (UTF-8) that stand on it.
struct Screen {
  const char* name;
  std::string script;
  std::vector<const char*> texts;
  int topic = 0;  // the document open on it, 0 for none
};

// (A text is found without its blanks at either end, whose cells may hold a
// grid line of its colour.)
const std::vector<const char*> BOARD_TEXTS = {"Stock Quotes",
                                              "Company          Share price  Dividends",
                                              "Buy and Sell Orders",
                                              "Company",
                                              "Shares",
                                              "Buy",
                                              "/Sell",
                                              "Number",
                                              "Price",
                                              "Order",
                                              "Cash on hand:",
                                              "Hold",
                                              "Rough",
                                              "Fine",
                                              "-->",
                                              "Done",
                                              "End of month"};

const Screen SCREENS[] = {
    {"the board", "", BOARD_TEXTS},
    {"help over the trading window", "key F1", {"Help"}, 10},
    {"the guide", "key F2", {"Player's Guide"}, 200},
    {"the company list", "key F3", {"Company List", "GRotors"}},
    {"help over the company list", "key F3\nkey F1", {"Help"}, 89},
    {"the price history", "key F3\nkey Down\nkey Enter", {"Share Price History"}},
    {"the prices chart", "key F4", {"Current Share Prices"}},
    {"help over a chart", "key F4\nkey F1", {"Help"}, 20},
    {"the holdings chart", "key F5", {"Value of Your Shares"}},
    {"the capital chart", "key F6", {"Your Capital by Month"}},
    {"the offers of F7", "key F7", {"Offers and Trades of the Month", "offered", "Unfilled"}},
    {"the survey", "key F8", {"Market Survey"}, 2},
    {"the news in January", "key F9", {"Exchange News"}, 47},
    {"the offers after a close",
     "key Enter",
     {"Offers and Trades of the Month", "Company", "Shares", "offered", "Buy", "/Sell", "Number",
      "Price", "Order", "Unfilled", "shares", "Hold", "End of month \xE2\x88\x9A"}},
    {"the quit question", "key F10", {"Quit the program?", " (Y/N)"}},
    {"help after the report", "key F10\nkey Y\nkey F1", {"Help"}, 45},
};

TEST(English, EveryScreenIsInEnglish) {
  Scratch scratch;
  const std::filesystem::path font = EnglishSet(scratch) / "ega!font.fnt";
  for (const Screen& screen : SCREENS) {
    SCOPED_TRACE(screen.name);
    Script s;
    s.Line(screen.script).Shot("screen.png").State("screen.json");
    const RunResult run = scratch.Run(s.text(), ENGLISH);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Screenshot shot = scratch.Shot("screen.png");
    for (const char* text : screen.texts) {
      EXPECT_TRUE(FindText(shot, pc::Cp866(text))) << "not on the screen: \"" << text << "\"";
    }
    EXPECT_EQ(CyrillicOnScreen(shot, font), "");
    const nlohmann::json document = scratch.State("screen.json")["document"];
    if (screen.topic == 0) {
      EXPECT_TRUE(document.is_null());
    } else {
      ASSERT_FALSE(document.is_null());
      EXPECT_EQ(document["topic"], screen.topic);
    }
  }
}

// The same screens in Russian show Cyrillic, in the 8x8 font (the board) and
// in the 8x14 font (a document's text under its Russian title).
TEST(English, TheRussianGameShowsCyrillic) {
  Scratch scratch;
  Script s;
  s.Shot("board.png").Key("F1").Shot("help.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
  const std::filesystem::path font = scratch.data() / "ega!font.fnt";
  EXPECT_NE(CyrillicOnScreen(scratch.Shot("board.png"), font), "");
  // Below the help's title bar only its text is Russian.
  Screenshot help = scratch.Shot("help.png");
  std::fill(help.pixels.begin(), help.pixels.begin() + 120 * help.width, uint8_t(0));
  EXPECT_NE(CyrillicOnScreen(help, font), "");
}

// April's news is the story of the event drawn, in English.
TEST(English, NewsInApril) {
  Scratch scratch;
  Script s;
  for (int m = 1; m <= 3; ++m) s.Key("Enter").Key("Esc");
  s.Key("F9").Shot("news.png").State("news.json");
  ASSERT_EQ(scratch.Run(s.text(), ENGLISH).exitCode, 0);
  const nlohmann::json state = scratch.State("news.json");
  ASSERT_EQ(state["game"]["monthOfYear"], 4);
  EXPECT_EQ(state["document"]["topic"], state["game"]["currentEvent"]);
  const Screenshot shot = scratch.Shot("news.png");
  EXPECT_TRUE(FindText(shot, "Exchange News"));
  EXPECT_EQ(CyrillicOnScreen(shot, EnglishSet(scratch) / "ega!font.fnt"), "");
  // The calendar says April in the font's Latin letters.
  EXPECT_EQ(
      FirstDifference(shot, MonthBar(EnglishSet(scratch) / "RussFont.Fnt", "April"), MONTH_BAR),
      "");
}

// The title and the board's picture are the English set's, and the
// calendar shows January.
TEST(English, TitleBoardAndCalendar) {
  Scratch scratch;
  const RunResult run = scratch.Run("shot title.png\nkey Space\nshot board.png\n", ENGLISH);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Screenshot title = scratch.Shot("title.png");
  EXPECT_EQ(FirstDifference(title, Picture(EnglishSet(scratch) / "birdga.pic"), WHOLE_SCREEN), "");
  EXPECT_NE(FirstDifference(title, Picture(scratch.data() / "birdga.pic"), WHOLE_SCREEN), "");
  const Screenshot board = scratch.Shot("board.png");
  const Screenshot picture = Picture(EnglishSet(scratch) / "exch.pic");
  // The title band, the column of commands and the bottom strip's labels.
  for (const pc::Rect& r : {pc::Rect{0, 0, 639, 44}, pc::Rect{552, 45, 639, 349},
                            pc::Rect{0, 322, 100, 349}, pc::Rect{270, 322, 551, 349}}) {
    EXPECT_EQ(FirstDifference(board, picture, r), "");
  }
  EXPECT_EQ(
      FirstDifference(board, MonthBar(EnglishSet(scratch) / "RussFont.Fnt", "January"), MONTH_BAR),
      "");
}

// The quit question takes Y, y and the key Y is on in a Russian layout (Н,
// н) for yes, and every other key, Д and N among them, for no.
TEST(English, QuitQuestionAnswers) {
  struct Answer {
    const char* key;
    bool yes;
  };
  const Answer answers[] = {{"Y", true},  {"y", true},  {"Н", true},  {"н", true},
                            {"N", false}, {"n", false}, {"Д", false}, {"L", false}};
  Scratch scratch;
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.key);
    Script s;
    s.Shot("before.png").Key("F10").Key(a.key).Shot("after.png").State("after.json");
    ASSERT_EQ(scratch.Run(s.text(), ENGLISH).exitCode, 0);
    EXPECT_EQ(scratch.State("after.json")["game"]["gameOver"].get<bool>(), a.yes);
    if (!a.yes) {
      EXPECT_EQ(
          FirstDifference(scratch.Shot("before.png"), scratch.Shot("after.png"), WHOLE_SCREEN), "");
    }
  }
}

// The report, with the shares' value unchanged (at once) and changed
// (after a month), in English where the Russian one stands.
TEST(English, ReportLines) {
  Scratch scratch;
  const std::filesystem::path font = EnglishSet(scratch) / "ega!font.fnt";
  for (const bool aMonth : {false, true}) {
    SCOPED_TRACE(aMonth ? "after a month" : "at once");
    Script s;
    if (aMonth) s.Key("Enter").Key("Esc");
    s.Key("F10").Key("Y").Shot("report.png").State("report.json");
    ASSERT_EQ(scratch.Run(s.text(), ENGLISH).exitCode, 0);
    const Screenshot report = scratch.Shot("report.png");
    const nlohmann::json state = scratch.State("report.json");
    const nlohmann::json& g = state["game"];
    const int month = g["month"];
    const double cash = g["cash"][month];
    const double before = g["initialCapital"].get<double>() - g["initialCash"].get<double>();
    const double now = g["capitalWindow"][month].get<double>() - cash;
    EXPECT_TRUE(TextInShot(report, 89, 200,
                           "At the start of the game you had " + Money(100.0, 8) + " in cash", 1));
    EXPECT_TRUE(AllColour(report, {352, 210, 352 + 64, 210}, 5));
    EXPECT_TRUE(TextInShot(report, 165, 220, "Now you have " + Money(cash, 9) + " in cash", 1));
    EXPECT_TRUE(AllColour(report, {268, 230, 268 + 72, 230}, 5));
    if (!aMonth) {
      ASSERT_EQ(now, before);
      EXPECT_TRUE(TextInShot(report, 89, 250,
                             "The value of your shares is unchanged at " + Money(before, 8), 1));
    } else {
      ASSERT_NE(now, before);
      EXPECT_TRUE(TextInShot(report, 137, 240, "In addition, the value of your shares", 1));
      EXPECT_TRUE(TextInShot(report, 165, 256,
                             std::string(now > before ? "rose from " : "fell from ") +
                                 Money(before, 8) + " to " + Money(now, 8),
                             13));
    }
    EXPECT_EQ(CyrillicOnScreen(report, font), "");
  }
}

// A language whose set is missing is one line and exit status 1.
TEST(English, MissingSetIsOneLine) {
  Scratch scratch;
  std::filesystem::remove_all(EnglishSet(scratch));
  const RunResult run = scratch.Run("key F1\n", ENGLISH);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "bourse-headless: no English game data (en/exch.pic) in " +
                         scratch.data().string() + "\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace scenario
