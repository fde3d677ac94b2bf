// The document browser on small documents built for each case: its keys,
// clicks, links, history, scrolling and picture topics, and its fatal ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "tests/scenario/document_fixtures.h"
#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

constexpr int CHAIN_FIRST = 20;
constexpr int CHAIN_LAST = 51;

// Topic 10, where F1 opens from the trading window: links 1..3 on line 1,
// 4 and 5 on line 2, link 6 on line 14, below the nine rows of WIN_HELP.
// Topic 12 loses its number, so link 2 is dead. Topic 15's only link is on
// line 12; topic 16 is a picture 60 bytes wide; 20..51 are a chain (F1
// over a chart opens 20, which also links to the picture).
std::string HelpSource() {
  std::string s =
      "@topic 10 text\n"
      "[[11|plain]] [[12|dead]] [[20|chain]]\n"
      "[[16|picture]] [[15|far]]\n";
  for (int line = 3; line <= 13; ++line) s += "line " + std::to_string(line) + "\n";
  s += "[[11|bottom]]\nline 15\nline 16\n";
  s += "@topic 11 text\nNo links here.\n";
  s += "@topic 12 text\nThis topic loses its number.\n";
  s += "@topic 15 text\n";
  for (int line = 1; line <= 11; ++line) s += "far line " + std::to_string(line) + "\n";
  s += "[[10|to the start]]\n";
  s += "@topic 16 picture wide.tpc\n@link 0 0 100 50 11\n";
  for (int t = CHAIN_FIRST; t < CHAIN_LAST; ++t) {
    s += "@topic " + std::to_string(t) + " text\n[[" + std::to_string(t + 1) + "|next]]";
    s += t == CHAIN_FIRST ? " [[16|picture]]\n" : "\n";
  }
  s += "@topic " + std::to_string(CHAIN_LAST) + " text\nThe end.\n";
  return s;
}

constexpr int WIDE_BYTES = 60;
constexpr int WIDE_ROWS = 150;

uint8_t WideByte(int row, int plane, int column) {
  return static_cast<uint8_t>(row * 7 + plane * 61 + column * 13 + (row * column) % 5);
}

void WriteWidePicture(const Scratch& scratch) {
  std::ofstream out(scratch.data() / "wide.tpc", std::ios::binary);
  out.put(static_cast<char>(WIDE_BYTES)).put(static_cast<char>(WIDE_ROWS)).put(0);
  for (int r = 0; r < WIDE_ROWS; ++r) {
    for (int q = 0; q < 4; ++q) {
      for (int i = 0; i < WIDE_BYTES; ++i) out.put(static_cast<char>(WideByte(r, q, i)));
    }
  }
}

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    CompileDocument(scratch_, "help.dat", HELP_WIDTH, HelpSource());
    EditDocument(scratch_.data() / "help.dat",
                 [](std::vector<docs::TopicRecord>& topics) { topics[12 - 1].number = 600; });
    WriteWidePicture(scratch_);
    topics_ = ReadDocument(scratch_.data() / "help.dat");
  }

  const docs::LinkRecord& Link(int topic, int k) const { return topics_[topic - 1].links[k - 1]; }

  // Runs the script; the document state of its last state file.
  nlohmann::json Run(Script& s) {
    s.State("end.json");
    const RunResult run = scratch_.Run(s.text());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return scratch_.State("end.json")["document"];
  }

  Scratch scratch_;
  std::vector<docs::TopicRecord> topics_;
};

// Where the browser rests after each input: the topic shown (0: closed), the
// history depth and the selected link.
struct Rest {
  int topic;
  int depth = 1;
  int currentLink = 0;
  bool linkShown = false;
  int topLine = 1;
};

// A script line, given `times` times.
struct Step {
  std::string line;
  int times = 1;
};

std::string Lines(const std::vector<Step>& steps) {
  std::string out;
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) out += step.line + "\n";
  }
  return out;
}

TEST_F(Browser, KeysAndClicksByTable) {
  const pc::Rect w = HELP_WINDOW;
  const std::string link1 =
      std::to_string(LinkX(w, Link(10, 1))) + " " + std::to_string(LinkY(w, Link(10, 1)));
  struct Case {
    const char* name;
    std::vector<Step> steps;  // after F1
    Rest rest;
  };
  const Case cases[] = {
      {"Esc on the first topic closes", {{"key Esc"}}, {0}},
      {"Alt+F1 on the first topic does nothing", {{"key Alt+F1"}}, {10, 1, 1, true}},
      {"Shift+Tab on the first link does nothing", {{"key Shift+Tab"}}, {10, 1, 1, true}},
      {"Tab stops before a link below the rows", {{"key Tab", 5}}, {10, 1, 5, true}},
      {"scrolled to the last link, Tab does nothing",
       {{"key Down", 13}, {"key Tab"}},
       {10, 1, 6, true, 6}},
      {"Enter on a topic without links", {{"key Enter", 2}, {"key Tab"}}, {11, 2}},
      {"Enter on a dead link", {{"key Tab"}, {"key Enter"}}, {10, 1, 2, true}},
      {"a right click on a link follows it", {{"click " + link1 + " right"}}, {11, 2}},
      {"a right click on the close box does nothing", {{"click 117 109 right"}}, {10, 1, 1, true}},
      {"a click on the close box closes", {{"click 117 109"}}, {0}},
      {"a click on the back box goes back", {{"key Enter"}, {"click 493 109"}}, {10, 1, 1, true}},
      {"a click on the bottom frame does nothing", {{"click 200 259"}}, {10, 1, 1, true}},
      {"a click on the right margin does nothing", {{"click 486 200"}}, {10, 1, 1, true}},
      {"a click one pixel below closes", {{"click 200 261"}}, {0}},
      {"a click one pixel left closes", {{"click 103 150"}}, {0}},
      {"the first link below the rows is not selected",
       {{"key Tab", 4}, {"key Enter"}, {"key Tab"}, {"key Shift+Tab"}},
       {15, 2}},
      {"scrolled into view, it is",
       {{"key Tab", 4}, {"key Enter"}, {"key Down", 11}},
       {15, 2, 1, true, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script s;
    s.Key("F1").Line(Lines(c.steps));
    const nlohmann::json d = Run(s);
    if (c.rest.topic == 0) {
      EXPECT_TRUE(d.is_null());
      continue;
    }
    ASSERT_FALSE(d.is_null());
    EXPECT_EQ(d["topic"], c.rest.topic);
    EXPECT_EQ(d["depth"], c.rest.depth);
    EXPECT_EQ(d["currentLink"], c.rest.currentLink);
    EXPECT_EQ(d["linkShown"], c.rest.linkShown);
    EXPECT_EQ(d["topLine"], c.rest.topLine);
  }
}

// The highlight's background: colour 15 where the link is inverted, else 0.
bool Highlighted(const Screenshot& shot, const pc::Rect& w, const docs::LinkRecord& link,
                 int topLine) {
  return shot.at(LinkLeft(w, link), LinkTop(w, link, topLine)) == 15;
}

TEST_F(Browser, ALinkScrolledOutOfViewAndBack) {
  Script s;
  s.Key("F1").Keys("Tab", 4).Shot("selected.png");
  // Eight presses move the hidden cursor to row 9, two more scroll line 2 away.
  s.Keys("Down", 10).State("away.json").Key("Tab").State("tab.json");
  s.Keys("Up", 9).State("back.json").Shot("back.png");
  const nlohmann::json back = Run(s);
  const nlohmann::json away = scratch_.State("away.json")["document"];
  EXPECT_EQ(away["topLine"], 3);
  EXPECT_EQ(away["currentLink"], 5);
  EXPECT_FALSE(away["linkShown"].get<bool>());
  // The link after the old selection is not in view either.
  EXPECT_EQ(scratch_.State("tab.json")["document"], away);
  EXPECT_EQ(back["topLine"], 2);
  EXPECT_EQ(back["currentLink"], 5);
  EXPECT_TRUE(back["linkShown"].get<bool>());
  EXPECT_TRUE(Highlighted(scratch_.Shot("selected.png"), HELP_WINDOW, Link(10, 5), 1));
  EXPECT_TRUE(Highlighted(scratch_.Shot("back.png"), HELP_WINDOW, Link(10, 5), 2));
  EXPECT_FALSE(Highlighted(scratch_.Shot("back.png"), HELP_WINDOW, Link(10, 4), 2));
}

// The history keeps 30 topics: after 31 links, 29 steps lead back to the
// topic the second link reached, and the 30th does nothing.
TEST_F(Browser, ThirtyOneLinksAndThirtyBacks) {
  Script s;
  s.Key("F1").Keys("Tab", 2).Keys("Enter", 31).State("far.json");
  s.Keys("Alt+F1", 29).State("back.json").Key("Alt+F1");
  const nlohmann::json last = Run(s);
  const nlohmann::json far = scratch_.State("far.json")["document"];
  EXPECT_EQ(far["topic"], CHAIN_FIRST + 30);
  EXPECT_EQ(far["depth"], 30);
  EXPECT_EQ(far["history"][0]["position"], CHAIN_FIRST + 1);
  const nlohmann::json back = scratch_.State("back.json")["document"];
  EXPECT_EQ(back["topic"], CHAIN_FIRST + 1);
  EXPECT_EQ(back["depth"], 1);
  EXPECT_EQ(last, back);
}

// WIN_HELP draws 48 of the picture's 60 bytes a row and 139 of its rows; the
// left pixel stays the frame's. Keys for text do nothing on it; a click on
// its rectangle follows the link.
TEST_F(Browser, APictureSixtyBytesWide) {
  Script s;
  s.Key("F1").Keys("Tab", 3).Key("Enter").Shot("picture.png").State("picture.json");
  s.Key("Tab").Key("Enter").Key("Down").Key("Up").State("keys.json");
  s.Click(HELP_WINDOW.x1 + 50, HELP_WINDOW.y1 + 20 + 25);
  const nlohmann::json followed = Run(s);
  const nlohmann::json picture = scratch_.State("picture.json")["document"];
  EXPECT_EQ(picture["topic"], 16);
  EXPECT_EQ(picture["kind"], 2);
  EXPECT_EQ(scratch_.State("keys.json")["document"], picture);
  EXPECT_EQ(followed["topic"], 11);

  const Screenshot shot = scratch_.Shot("picture.png");
  const pc::Rect& w = HELP_WINDOW;
  constexpr int FIT = 48, DRAWN_ROWS = 139;
  int wrong = 0;
  for (int r = 0; r < DRAWN_ROWS; ++r) {
    for (int x = 1; x < FIT * 8; ++x) {
      int colour = 0;
      for (int q = 0; q < 4; ++q) colour |= (WideByte(r, q, x / 8) >> (7 - x % 8) & 1) << q;
      if (shot.at(w.x1 + x, w.y1 + 20 + r) != colour) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(shot.at(w.x1, w.y1 + 60), 15) << "the frame's column";
}

// Scroll Lock + Up moves the window 4 pixels up at once, Scroll Lock +
// Enter drops it there: the topic is drawn again at its new place, with its
// highlight, and the arrows scroll again.
TEST_F(Browser, ScrollLockUpMovesTheWindow) {
  Script s;
  s.Key("F1").Key("Tab").Shot("before.png");
  s.Line("scrolllock on").Key("Up").Key("Enter").Line("scrolllock off").Shot("moved.png");
  s.Key("Down").State("after.json");
  const nlohmann::json after = Run(s);
  EXPECT_EQ(after["cursorRow"], 2);
  const Screenshot before = scratch_.Shot("before.png"), moved = scratch_.Shot("moved.png");
  const pc::Rect& w = HELP_WINDOW;
  int wrong = 0;
  for (int y = w.y1; y <= w.y2 + 5; ++y) {
    for (int x = w.x1; x <= w.x2 + 5; ++x) wrong += moved.at(x, y - 4) != before.at(x, y);
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Browser, AMovedPictureIsDrawnAgain) {
  Script s;
  s.Key("F1").Keys("Tab", 3).Key("Enter").Shot("before.png");
  s.Line("scrolllock on").Key("Up").Key("Enter").Line("scrolllock off").Shot("moved.png");
  Run(s);
  const Screenshot before = scratch_.Shot("before.png"), moved = scratch_.Shot("moved.png");
  const pc::Rect& w = HELP_WINDOW;
  int wrong = 0;
  for (int y = w.y1; y <= w.y2; ++y) {
    for (int x = w.x1; x <= w.x2; ++x) wrong += moved.at(x, y - 4) != before.at(x, y);
  }
  EXPECT_EQ(wrong, 0);
}

// Pressing the thumb while the whole topic fits changes nothing, and the
// highlight stays.
TEST_F(Browser, TheThumbOfATopicThatFits) {
  Script s;
  s.Key("F1").Keys("Tab", 2).Key("Enter").Shot("before.png");
  s.Click(497, 139).Shot("after.png");
  const nlohmann::json d = Run(s);
  EXPECT_EQ(d["topic"], CHAIN_FIRST);
  EXPECT_TRUE(d["linkShown"].get<bool>());
  const Screenshot after = scratch_.Shot("after.png");
  EXPECT_EQ(FirstDifference(scratch_.Shot("before.png"), after, WHOLE_SCREEN), "");
  EXPECT_TRUE(Highlighted(after, HELP_WINDOW, Link(CHAIN_FIRST, 1), 1));
}

// The fatal ends: a document or its picture damaged or missing before the
// title, a topic the document lacks when it is opened; each with its line
// naming the file, the exit status, and no temporary file left behind (a
// small heap puts every window's background into one).
TEST(BrowserFatal, DamagedDocumentsEndTheProgram) {
  struct Case {
    const char* name;
    std::function<void(const Scratch&)> damage;
    std::vector<Step> steps;  // with the company list open
    int exitCode;
    std::string out, err;
  };
  const auto help = [](const Scratch& s) { return s.data() / "help.dat"; };
  const Case cases[] = {
      {"a document cut short",
       [&](const Scratch& s) { fs::resize_file(help(s), fs::file_size(help(s)) - 40); },
       {{"key F4"}, {"key F1"}, {"key Enter", 31}},
       1,
       "Файл help.dat повреждён\n",
       ""},
      {"a missing picture",
       [](const Scratch& s) { fs::remove(s.data() / "wide.tpc"); },
       {{"key F4"}, {"key F1"}, {"key Tab"}, {"key Enter"}},
       1,
       "Файл wide.tpc не найден\n",
       ""},
      {"a missing document",
       [&](const Scratch& s) { fs::remove(help(s)); },
       {{"key F1"}},
       1,
       "Файл help.dat не найден\n",
       ""},
      {"a topic past the last one (89, over the list)",
       [](const Scratch&) {},
       {{"key F1"}},
       1,
       "Ошибка в задании номера Topic: help.dat\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    CompileDocument(scratch, "help.dat", HELP_WIDTH, HelpSource());
    WriteWidePicture(scratch);
    c.damage(scratch);
    Script s;
    s.Key("F3").Line(Lines(c.steps));
    const RunResult run = scratch.Run(s.text(), {"--heap", "200000"});
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(scratch.TemporaryFiles().empty());
  }
}

}  // namespace
}  // namespace scenario
