// The panel commands as a player uses them: the list and the charts open once
// with their buttons lit, the offers until the next key, and the end command
// with its question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

// What a command may not change: the game without its clock.
nlohmann::json GameOnly(nlohmann::json state) {
  state["game"].erase("timeNow");
  return {state["game"], state["companies"]};
}

TEST(MenuCommands, TheListOpensOnceAndAgainAfterItsClose) {
  Scratch scratch;
  Script s;
  s.Key("F3").Shot("open.png").State("open.json");
  s.Key("F3").Shot("again.png").State("again.json");
  s.Key("Esc").State("closed.json");
  s.Key("F3").State("reopened.json");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  const nlohmann::json open = scratch.State("open.json");
  EXPECT_EQ(open["windows"]["stack"], nlohmann::json::array({3, 4, 10}));
  EXPECT_TRUE(open["game"]["menuBusy"][2].get<bool>());
  EXPECT_EQ(scratch.State("again.json")["windows"], open["windows"]);
  EXPECT_EQ(FirstDifference(scratch.Shot("open.png"), scratch.Shot("again.png"), WHOLE_SCREEN), "");
  const nlohmann::json closed = scratch.State("closed.json");
  EXPECT_EQ(closed["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_FALSE(closed["game"]["menuBusy"][2].get<bool>());
  EXPECT_EQ(scratch.State("reopened.json")["windows"], open["windows"]);
}

TEST(MenuCommands, ChartsOpenWithTheirButtonsLit) {
  struct ChartCase {
    const char* key;
    int window;
    int button;
    int busy;
  };
  const ChartCase cases[] = {{"F4", 11, 4, 3}, {"F5", 7, 5, 4}, {"F6", 8, 6, 5}};
  Scratch scratch;
  Script s;
  s.Shot("board.png");
  for (const ChartCase& c : cases) {
    s.Key(c.key).Shot(std::string(c.key) + ".png").State(std::string(c.key) + ".json");
  }
  s.Keys("Esc", 3).Shot("closed.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  const Screenshot board = scratch.Shot("board.png");
  int depth = 2;
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.key);
    const nlohmann::json state = scratch.State(std::string(c.key) + ".json");
    EXPECT_EQ(state["windows"]["current"], c.window);
    EXPECT_EQ(state["windows"]["depth"], ++depth);
    EXPECT_TRUE(state["game"]["menuBusy"][c.busy].get<bool>());
    const Screenshot shot = scratch.Shot(std::string(c.key) + ".png");
    EXPECT_TRUE(AllColour(shot, PanelButtonRect(c.button), 10));
    EXPECT_FALSE(AllColour(board, PanelButtonRect(c.button), 10));
  }
  EXPECT_EQ(FirstDifference(board, scratch.Shot("closed.png"), WHOLE_SCREEN), "");
}

TEST(MenuCommands, OffersShowUntilTheNextKeyWhichIsUsedUp) {
  Scratch scratch;
  Script s;
  s.Shot("board.png").Key("F7").State("open.json").Shot("open.png");
  s.Key("Tab").State("closed.json").Shot("closed.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  const nlohmann::json open = scratch.State("open.json");
  EXPECT_EQ(open["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
  EXPECT_TRUE(AllColour(scratch.Shot("open.png"), PanelButtonRect(7), 10));
  const nlohmann::json closed = scratch.State("closed.json");
  EXPECT_EQ(closed["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(closed["game"]["tradeCursor"], 1);  // the Tab went to the offers
  EXPECT_EQ(FirstDifference(scratch.Shot("board.png"), scratch.Shot("closed.png"), WHOLE_SCREEN),
            "");
}

TEST(MenuCommands, EndClosesEveryWindowAsksAndANoChangesNothing) {
  Scratch scratch;
  Script s;
  s.KeyToCell(13).Key("Up").KeyToCell(1).Keys("Up", 2).Shot("board.png").State("board.json");
  s.Key("F10").Shot("alone.png").Key("н").Shot("alone-no.png");
  s.Key("F3").Key("F4").Key("F5").Key("F10").State("asked.json").Shot("asked.png");
  s.Key("Н").State("no.json").Shot("no.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);

  const Screenshot board = scratch.Shot("board.png");
  const nlohmann::json before = scratch.State("board.json");

  // The question over the bottom of the board, with no window left above it.
  const nlohmann::json asked = scratch.State("asked.json");
  EXPECT_EQ(asked["windows"]["stack"], nlohmann::json::array({3, 4}));
  const Screenshot question = scratch.Shot("asked.png");
  EXPECT_TRUE(AllColour(question, {382, 325, 539, 325}, 15));
  EXPECT_EQ(question.at(384, 347), 1);
  EXPECT_GT(CountColour(question, {386, 327, 538, 334}, 15), 100);

  // No: nothing changed, and the board is whole again where the question was.
  const nlohmann::json no = scratch.State("no.json");
  EXPECT_FALSE(no["game"]["gameOver"].get<bool>());
  EXPECT_EQ(GameOnly(no), GameOnly(before));
  EXPECT_EQ(no["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(FirstDifference(board, scratch.Shot("alone-no.png"), WHOLE_SCREEN), "");
  // Everything but the trading window's title bar, which the windows above
  // left inactive.
  const Screenshot after = scratch.Shot("no.png");
  EXPECT_EQ(FirstDifference(board, after, {0, 0, 639, 164}), "");
  EXPECT_EQ(FirstDifference(board, after, {0, 184, 639, 349}), "");
  EXPECT_EQ(FirstDifference(scratch.Shot("alone.png"), question, {382, 324, 539, 349}), "");
}

// F7 over a month close's offers shows those until the next key; no second
// offers window piles up on the same slot.
TEST(MenuCommands, OffersOverTheMonthClosesOwnGoWithoutATrace) {
  Scratch scratch;
  Script plain;
  plain.Key("Enter").Key("Esc").Shot("plain.png");
  ASSERT_EQ(scratch.Run(plain.text()).exitCode, 0);
  Script s;
  s.Key("Enter").Click(PanelButtonX(7), PanelButtonY(7)).State("shown.json");
  s.Key("Space").State("closed.json").Shot("closed.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
  EXPECT_EQ(scratch.State("shown.json")["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
  EXPECT_EQ(scratch.State("closed.json")["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(FirstDifference(scratch.Shot("plain.png"), scratch.Shot("closed.png"), WHOLE_SCREEN),
            "");
}

// F7 over a month close's offers window that other windows cover: those
// close, the table shows as the close left it until the next key, and then
// the board is as if the offers had been closed at once.
TEST(MenuCommands, OffersUnderOtherWindowsShowAgain) {
  Scratch scratch;
  Script plain;
  plain.Key("Enter").Shot("offers.png").Key("Esc").Shot("plain.png");
  ASSERT_EQ(scratch.Run(plain.text()).exitCode, 0);
  const struct {
    const char* what;
    std::vector<std::string> keys;
  } cases[] = {
      {"the prices chart", {"F4"}},
      {"three charts", {"F4", "F5", "F6"}},
      {"the company list and a company's chart", {"F3", "Enter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    s.Key("Enter");
    for (const std::string& key : c.keys) s.Key(key);
    s.Key("F7").State("shown.json").Shot("shown.png");
    s.Key("Space").State("closed.json").Shot("closed.png");
    ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
    const nlohmann::json shown = scratch.State("shown.json");
    EXPECT_EQ(shown["waitPoint"], "offers");
    EXPECT_EQ(shown["windows"]["stack"], nlohmann::json::array({3, 4, 9}));
    EXPECT_EQ(FirstDifference(scratch.Shot("offers.png"), scratch.Shot("shown.png"), WHOLE_SCREEN),
              "");
    const nlohmann::json closed = scratch.State("closed.json");
    EXPECT_EQ(closed["windows"]["stack"], nlohmann::json::array({3, 4}));
    for (const bool busy : closed["game"]["menuBusy"]) EXPECT_FALSE(busy);
    EXPECT_EQ(FirstDifference(scratch.Shot("plain.png"), scratch.Shot("closed.png"), WHOLE_SCREEN),
              "");
  }
}

// The end command closes the offers of a month close before the trading
// window had its redraw; played on, the board still gets it.
TEST(MenuCommands, AnEndRefusedOverTheOffersStillRedrawsTheBoard) {
  Scratch scratch;
  Script s;
  s.KeyToCell(13).Key("Up").KeyToCell(1).Keys("Up", 4).Key("Enter").State("closed.json");
  // A click on the button reaches the command, where a key could go to the
  // offers' own dismissal instead.
  s.Click(PanelButtonX(10), PanelButtonY(10)).State("asked.json").Key("Н");
  s.State("no.json").Shot("no.png");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
  ASSERT_EQ(scratch.State("closed.json")["windows"]["current"], 9);
  ASSERT_EQ(scratch.State("asked.json")["windows"]["current"], 4);
  const nlohmann::json no = scratch.State("no.json");
  EXPECT_EQ(no["windows"]["stack"], nlohmann::json::array({3, 4}));
  EXPECT_FALSE(no["game"]["boardDirty"].get<bool>());
  const Screenshot shot = scratch.Shot("no.png");
  const double cash = no["game"]["cash"][1];
  EXPECT_TRUE(TextInShot(shot, 24 + 170, 165 + 112, Money(cash, 9), 15));
  const int holdings = no["companies"][0]["holdings"][1];
  EXPECT_TRUE(TextInShot(shot, 24 + 140 + (holdings < 100 ? 32 : 24), 165 + 47,
                         std::to_string(holdings), 15));
  EXPECT_EQ(shot.at(30, 170), 10);  // the trading window's title bar is active again
}

TEST(MenuCommands, OnlyDAndItsKeyAnswerYes) {
  struct AnswerCase {
    const char* key;
    bool yes;
  };
  const AnswerCase cases[] = {{"Д", true},  {"д", true},  {"L", true},      {"l", true},
                              {"Н", false}, {"y", false}, {"Enter", false}, {"F10", false}};
  Scratch scratch;
  Screenshot firstReport;
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.key);
    Script s;
    s.Shot("board.png").Key("F10").Key(c.key).Shot("answer.png").State("answer.json");
    s.Key("F7").Key("F8").State("later.json").Key("F10").Shot("after.png");
    std::filesystem::remove(scratch.file("after.png"));
    ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
    const nlohmann::json answer = scratch.State("answer.json");
    EXPECT_EQ(answer["game"]["gameOver"].get<bool>(), c.yes);
    const Screenshot shot = scratch.Shot("answer.png");
    if (!c.yes) {
      EXPECT_EQ(FirstDifference(scratch.Shot("board.png"), shot, WHOLE_SCREEN), "");
      continue;
    }
    EXPECT_EQ(shot.at(55, 195), 8);
    // Nothing traded: the shares are worth what they were.
    const nlohmann::json& g = answer["game"];
    const double shares = g["initialCapital"].get<double>() - g["initialCash"].get<double>();
    EXPECT_TRUE(TextInShot(
        shot, 60, 250,
        pc::Cp866("Ваш капитал в акциях не изменился и составляет ") + Money(shares, 8), 1));
    EXPECT_TRUE(AllColour(shot, {436, 260, 500, 260}, 5));
    // The same report whichever yes it was; the offers and the rules no
    // longer open, and the end command quits.
    if (firstReport.pixels.empty()) firstReport = shot;
    EXPECT_EQ(FirstDifference(firstReport, shot, REPORT_AREA), "");
    EXPECT_EQ(scratch.State("later.json")["windows"]["stack"], nlohmann::json::array({3, 4}));
    EXPECT_FALSE(std::filesystem::exists(scratch.file("after.png")));
  }
}

}  // namespace
}  // namespace scenario
