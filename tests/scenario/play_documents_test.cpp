// The game's own documents as the player opens them: F1 by what lies below,
// F2, F8, F9 by the month, and every link of every topic they lead to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "documents/text_document.h"
#include "tests/scenario/document_fixtures.h"
#include "tests/scenario/play_support.h"
#include "tests/scenario/screen_regions.h"
#include "tests/support/languages.h"

namespace scenario {
namespace {

TEST(Documents, EachCommandOpensItsTopic) {
  struct Case {
    const char* name;
    std::string before;  // script lines before the command
    const char* command;
    const char* document;
    int topic;
    int button;  // the panel button lit while it is open
    int busy;    // the menuBusy flag set while it is open, or -1
  };
  const Case cases[] = {
      {"help over the trading window", "", "F1", "help.dat", 10, 1, 0},
      {"help over a chart", "key F4", "F1", "help.dat", 20, 1, 0},
      {"help over the company chart", "key F3\nkey Enter", "F1", "help.dat", 20, 1, 0},
      {"help over the company list", "key F3", "F1", "help.dat", 89, 1, 0},
      {"help after the report", "key F10\nkey Д", "F1", "help.dat", 45, 1, 0},
      {"the reference", "", "F2", "main.dat", 200, 2, 1},
      {"the market survey", "", "F8", "main.dat", 2, 8, -1},
      {"the news in January", "", "F9", "main.dat", 47, 9, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    Script s;
    s.Line(c.before).Key(c.command).State("open.json").Shot("open.png");
    s.Key("Esc").State("closed.json");
    ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
    const nlohmann::json open = scratch.State("open.json");
    EXPECT_EQ(open["document"]["name"], c.document);
    EXPECT_EQ(open["document"]["topic"], c.topic);
    EXPECT_EQ(open["game"]["newsTopic"], c.topic);
    EXPECT_TRUE(AllColour(scratch.Shot("open.png"), PanelButtonRect(c.button), 10));
    const nlohmann::json closed = scratch.State("closed.json");
    EXPECT_TRUE(closed["document"].is_null());
    EXPECT_EQ(closed["windows"]["depth"], open["windows"]["depth"].get<int>() - 1);
    if (c.busy >= 0) {
      EXPECT_TRUE(open["game"]["menuBusy"][c.busy].get<bool>());
      EXPECT_FALSE(closed["game"]["menuBusy"][c.busy].get<bool>());
    }
  }
}

// In April the first key after the close draws the month's news; F9 shows
// it, and shows it again on a second use. In other months it shows 47.
TEST(Documents, NewsByTheMonth) {
  Scratch scratch;
  Script s;
  s.Key("F9").State("january.json").Key("Esc").State("january-read.json");
  for (int m = 1; m <= 3; ++m) s.Key("Enter").Key("Esc");
  s.Key("F9").State("first.json").Key("Esc").State("first-read.json");
  s.Key("F9").State("second.json").Key("Esc");
  ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
  EXPECT_EQ(scratch.State("january.json")["document"]["topic"], 47);
  EXPECT_FALSE(scratch.State("january-read.json")["game"]["newsUnread"].get<bool>());

  const nlohmann::json first = scratch.State("first.json");
  ASSERT_EQ(first["game"]["monthOfYear"], 4);
  const int event = first["game"]["currentEvent"];
  EXPECT_GE(event, 10);
  EXPECT_LE(event, 46);
  EXPECT_EQ(first["document"]["topic"], event);
  EXPECT_EQ(first["game"]["lastNewsTopic"], event);
  EXPECT_FALSE(scratch.State("first-read.json")["game"]["newsUnread"].get<bool>());
  EXPECT_EQ(scratch.State("second.json")["document"]["topic"], event);
}

// Closing the browser puts back the screen under it and redraws the chart
// that was current, with its title bar active again.
TEST(Documents, AChartUnderTheBrowserIsRedrawn) {
  for (const char* chart : {"key F4", "key F3\nkey Enter", "key F6"}) {
    SCOPED_TRACE(chart);
    Scratch scratch;
    Script s;
    s.Line(chart).Shot("chart.png").Key("F1").Key("Tab").Key("Enter").Key("Esc").Shot("after.png");
    ASSERT_EQ(scratch.Run(s.text()).exitCode, 0);
    EXPECT_EQ(FirstDifference(scratch.Shot("chart.png"), scratch.Shot("after.png"), WHOLE_SCREEN),
              "");
  }
}

// A walk over every link of every topic the commands lead to: each link is
// selected from the keyboard (Tab, after scrolling it into view if it lies
// below the rows), followed with Enter and left again with Alt+F1; a picture
// topic's rectangles are clicked. Every link must reach its target, and no
// topic may draw outside its window.
class LinkWalk {
 public:
  struct Entry {
    std::string setUp;  // once, before the first opening
    std::string open;   // opens the browser at `topic`
    int topic;
  };

  LinkWalk(const std::vector<docs::TopicRecord>& topics, const pc::Rect& window, int rows,
           std::vector<std::string> options = {})
      : topics_(topics), window_(window), rows_(rows), options_(std::move(options)) {}

  // The topics reachable from the entries, each with the way to it.
  void Explore(const std::vector<Entry>& entries) {
    std::queue<int> next;
    for (size_t e = 0; e < entries.size(); ++e) {
      if (ways_.count(entries[e].topic)) continue;
      ways_[entries[e].topic] = {e, {}};
      next.push(entries[e].topic);
    }
    while (!next.empty()) {
      const int t = next.front();
      next.pop();
      const std::vector<docs::LinkRecord>& links = Topic(t).links;
      for (size_t k = 1; k <= links.size(); ++k) {
        const int target = links[k - 1].target;
        if (ways_.count(target) || target < 1 || target > int(topics_.size())) continue;
        Way way = ways_[t];
        way.steps.push_back({t, int(k)});
        ways_[target] = way;
        next.push(target);
      }
    }
  }

  std::vector<int> Reachable() const {
    std::vector<int> out;
    for (const auto& [t, way] : ways_) out.push_back(t);
    return out;
  }

  // One run that follows each link of topic t; checks what it shows.
  void WalkTopic(const Scratch& scratch, const std::vector<Entry>& entries, int t) {
    SCOPED_TRACE("topic " + std::to_string(t));
    const Way& way = ways_.at(t);
    const std::vector<docs::LinkRecord>& links = Topic(t).links;
    Script s;
    s.Line(entries[way.entry].setUp);
    for (size_t k = 1; k <= links.size(); ++k) {
      const std::string name = "link" + std::to_string(k);
      Open(s, entries[way.entry], way);
      if (k == 1) s.Shot("opened.png");
      Select(s, t, int(k));
      if (Topic(t).kind == doc::TOPIC_TEXT) s.Key("Enter");
      s.State(name + ".json").Shot(name + ".png").Key("Alt+F1").State(name + "-back.json");
      s.Key("Esc");
    }
    if (links.empty()) Open(s, entries[way.entry], way).Shot("opened.png");
    const RunResult run = scratch.Run(s.text(), options_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Screenshot opened = scratch.Shot("opened.png");
    for (size_t k = 1; k <= links.size(); ++k) {
      SCOPED_TRACE("link " + std::to_string(k));
      const std::string name = "link" + std::to_string(k);
      const nlohmann::json go = scratch.State(name + ".json")["document"];
      ASSERT_FALSE(go.is_null());
      EXPECT_EQ(go["topic"], links[k - 1].target);
      EXPECT_EQ(go["depth"], int(way.steps.size()) + 2);
      EXPECT_EQ(scratch.State(name + "-back.json")["document"]["topic"], t);
      EXPECT_EQ(OutsideWindow(opened, scratch.Shot(name + ".png")), "");
    }
  }

 private:
  struct Step {
    int topic, link;
  };
  struct Way {
    size_t entry = 0;
    std::vector<Step> steps;
  };

  const docs::TopicRecord& Topic(int t) const { return topics_.at(size_t(t) - 1); }

  Script& Open(Script& s, const Entry& entry, const Way& way) const {
    s.Line(entry.open);
    for (const Step& step : way.steps) {
      Select(s, step.topic, step.link);
      if (Topic(step.topic).kind == doc::TOPIC_TEXT) s.Key("Enter");
    }
    return s;
  }

  // From a topic just opened (top line 1, link 1 selected if in view).
  void Select(Script& s, int t, int k) const {
    const docs::TopicRecord& topic = Topic(t);
    const docs::LinkRecord& link = topic.links[size_t(k) - 1];
    if (topic.kind == doc::TOPIC_PICTURE) {
      s.Click(window_.x1 + (link.left + link.right) / 2,
              window_.y1 + 20 + (link.top + link.bottom) / 2);
      return;
    }
    if (link.top <= rows_) {
      s.Keys("Tab", k - 1);
      return;
    }
    // Down brings line `top` to the last row; the selection is then a link in
    // view, and Shift+Tab takes it to the first of them.
    s.Keys("Down", link.top - 1);
    const int topLine = link.top - rows_ + 1;
    int first = k;
    while (first > 1 && topic.links[size_t(first) - 2].top >= topLine) --first;
    s.Keys("Shift+Tab", k - 1).Keys("Tab", k - first);
  }

  // Where two shots differ outside the window and its shadow.
  std::string OutsideWindow(const Screenshot& a, const Screenshot& b) const {
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const bool inside =
            window_.x1 <= x && x <= window_.x2 + 5 && window_.y1 <= y && y <= window_.y2 + 5;
        if (!inside && a.at(x, y) != b.at(x, y)) {
          return std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
    return {};
  }

  const std::vector<docs::TopicRecord>& topics_;
  pc::Rect window_;
  int rows_;
  std::vector<std::string> options_;  // of every run: the language
  std::map<int, Way> ways_;
};

// The walks, for the documents of each language's set.
class Links : public testing::TestWithParam<lang::LanguageInfo> {
 protected:
  static std::vector<std::string> Options() { return {"--lang", GetParam().code}; }
  static std::filesystem::path Set(const Scratch& scratch) {
    return scratch.data() / GetParam().dataFolder;
  }
  // The key that answers the quit question with yes.
  static std::string Yes() { return GetParam().language == lang::Language::Russian ? "Д" : "Y"; }
};
BOURSE_EACH_LANGUAGE(Links);

TEST_P(Links, EveryLinkOfTheHelpLeadsWhereItSays) {
  Scratch scratch;
  const std::vector<docs::TopicRecord> topics = ReadDocument(Set(scratch) / "help.dat");
  const std::vector<LinkWalk::Entry> entries = {{"", "key F1", 10},
                                                {"key F4", "key F1", 20},
                                                {"key F3", "key F1", 89},
                                                {"key F10\nkey " + Yes(), "key F1", 45}};
  LinkWalk walk(topics, HELP_WINDOW, HELP_ROWS, Options());
  walk.Explore(entries);
  for (const int t : walk.Reachable()) walk.WalkTopic(scratch, entries, t);
}

TEST_P(Links, EveryLinkOfTheReferenceLeadsWhereItSays) {
  Scratch scratch;
  const std::vector<docs::TopicRecord> topics = ReadDocument(Set(scratch) / "main.dat");
  const std::vector<LinkWalk::Entry> entries = {
      {"", "key F2", 200}, {"", "key F8", 2}, {"", "key F9", 47}};
  LinkWalk walk(topics, DOCUMENT_WINDOW, MAIN_ROWS, Options());
  walk.Explore(entries);
  for (const int t : walk.Reachable()) walk.WalkTopic(scratch, entries, t);
}

// The news stories open only in the month of their event: each is put in
// the place of topic 47, which F9 opens in January.
TEST_P(Links, EveryLinkOfTheNewsLeadsWhereItSays) {
  Scratch scratch;
  const std::vector<docs::TopicRecord> topics = ReadDocument(Set(scratch) / "main.dat");
  const std::vector<LinkWalk::Entry> entries = {{"", "key F9", 47}};
  for (int story = 10; story <= 46; ++story) {
    SCOPED_TRACE("story " + std::to_string(story));
    std::vector<docs::TopicRecord> edited = topics;
    edited[47 - 1] = topics[size_t(story) - 1];
    edited[47 - 1].number = 47;
    std::ofstream(Set(scratch) / "main.dat", std::ios::binary | std::ios::trunc)
        << docs::DocumentFileBytes(edited);
    LinkWalk walk(edited, DOCUMENT_WINDOW, MAIN_ROWS, Options());
    walk.Explore(entries);
    walk.WalkTopic(scratch, entries, 47);
  }
}

}  // namespace
}  // namespace scenario
