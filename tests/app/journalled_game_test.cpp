// A game that survives being closed, played in this process on the scripted
// host as the desktop plays it: the unfinished game offered after the title
// and resumed on its board, a no, --new and --resume, a finished game kept
// and not offered, a journal of nothing not kept, bad journals kept aside
// with one line and a new game, and a journal cut or flipped anywhere in its
// last records resumed up to its last whole wait point or refused.
#include "app/journalled_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/data_set.h"
#include "app/journal_run.h"
#include "app/state_dump.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_script.h"
#include "hosts/journal/journal_format.h"
#include "tests/scenario/headless_run.h"

namespace {

namespace fs = std::filesystem;
using scenario::ReadText;

struct Outcome {
  int code = -1;
  std::string err;
};

class JournalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bourse_journalled_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(BOURSE_DATA_DIR, dir_ / "data");
  }
  void TearDown() override {
    fs::current_path(dir_.parent_path());
    fs::remove_all(dir_);
  }

  // The desktop's start with `script` as the player.
  Outcome Play(const std::string& script, app::ResumeChoice choice = app::ResumeChoice::Ask) {
    app::ResetForAnotherRun();
    const fs::path here = fs::current_path();
    host::Script parsed = host::ParseScript(script);
    EXPECT_FALSE(parsed.error) << script;
    host::HeadlessConfig config;
    config.clockStart = 10 * 360000 + 7 * plays_++;
    config.startDirectory = dir_.string();
    config.state = [] { return app::DumpState(); };
    host::HeadlessHost live(std::move(parsed.commands), std::move(config));
    app::RunOptions run;
    run.dataDirectory = dir_ / "data";
    app::JournalledGame game;
    game.choice = choice;
    game.directory = State();
    game.durable = false;
    testing::internal::CaptureStderr();
    Outcome o;
    o.code = app::PlayJournalled(live, run, game);
    o.err = testing::internal::GetCapturedStderr();
    fs::current_path(here);
    return o;
  }
  // A state file without its clock, which is the host's.
  nlohmann::json Game(const std::string& name) {
    nlohmann::json j = nlohmann::json::parse(ReadText(dir_ / name));
    j.erase("clock");
    return j;
  }
  fs::path State() const { return dir_ / "state/bourse"; }
  fs::path Current() const { return State() / "current.journal"; }
  std::vector<fs::path> Kept() const {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(State() / "games", ec)) kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    return kept;
  }
  // A journal of this program and data, with these records, its start
  // facts changed by `change`.
  std::string Journal(const std::vector<host::JournalRecord>& records,
                      void (*change)(host::StartFacts&) = nullptr) {
    host::Journal j;
    j.start.version = app::ProgramVersion();
    j.start.dataSet = app::DataSetIdentity(dir_ / "data");
    j.start.heapBytes = pc::DEFAULT_HEAP_BUDGET;
    j.start.language = "ru";
    j.start.started = "2026-05-01T12:00:00";
    if (change) change(j.start);
    j.records = records;
    return host::FormatJournal(j);
  }

  fs::path dir_;
  int plays_ = 0;
};

// Orders, a month closed, the company list: the game the tests go on with.
constexpr const char* SOME_PLAY =
    "key Space\nkey Tab\nkey Up\nkey Up\nkey Enter\nkey Esc\nkey Tab\nkey Up\nkey F3\n"
    "key Down\n";

TEST_F(JournalledGame, TheUnfinishedGameIsOfferedAndGoesOnFromItsBoard) {
  ASSERT_EQ(Play(std::string(SOME_PLAY) + "state a.json\n").code, 0);
  ASSERT_TRUE(fs::exists(Current()));
  EXPECT_TRUE(Kept().empty());
  EXPECT_EQ(Game("a.json")["game"]["month"], 1);

  const Outcome asked = Play("key Space\nstate q.json\nkey l\nstate b.json\n");
  EXPECT_EQ(asked.code, 0);
  EXPECT_EQ(asked.err, "");
  EXPECT_EQ(Game("q.json")["waitPoint"], "resume");
  EXPECT_EQ(Game("b.json"), Game("a.json"));
  EXPECT_TRUE(Kept().empty());

  // Once more, and on: the journal went on from its last wait point.
  EXPECT_EQ(Play("key Space\nkey L\nstate c.json\nkey Esc\nkey Enter\nstate d.json\n").code, 0);
  EXPECT_EQ(Game("c.json"), Game("a.json"));
  EXPECT_EQ(Game("d.json")["game"]["month"], 2);
  EXPECT_EQ(Play("state e.json\n", app::ResumeChoice::Resume).code, 0);
  EXPECT_EQ(Game("e.json"), Game("d.json"));
}

TEST_F(JournalledGame, NoKeepsTheOldGameWithTheOthersAndANewOneStarts) {
  Play(std::string(SOME_PLAY) + "state a.json\n");
  const std::string old = ReadText(Current());
  EXPECT_EQ(Play("key Space\nkey Tab\nkey y\nkey Space\nstate b.json\n").code, 0);
  // Tab was no answer; y was.
  EXPECT_EQ(Game("b.json")["waitPoint"], "main");
  EXPECT_EQ(Game("b.json")["game"]["month"], 0);
  // Kept under the time it started.
  ASSERT_EQ(Kept().size(), 1u);
  std::string started = host::ReadJournal(old).journal.start.started;
  std::erase(started, ':');
  started[10] = '-';
  EXPECT_EQ(Kept()[0].filename(), started + ".journal");
  EXPECT_EQ(ReadText(Kept()[0]), old);
  // The new game is the current one, and says that it asked.
  const host::JournalRead now = host::ReadJournal(ReadText(Current()));
  ASSERT_EQ(now.fault, host::JournalFault::Sound) << now.problem;
  EXPECT_TRUE(now.journal.start.askedResume);
  EXPECT_EQ(Play("key Space\nkey Д\nstate c.json\n").code, 0);
  EXPECT_EQ(Game("c.json"), Game("b.json"));
}

TEST_F(JournalledGame, NewAndResumeAskNothing) {
  Play(std::string(SOME_PLAY) + "state a.json\n");
  EXPECT_EQ(Play("state r.json\n", app::ResumeChoice::Resume).code, 0);
  EXPECT_EQ(Game("r.json"), Game("a.json"));
  EXPECT_EQ(Play("key Space\nstate n.json\n", app::ResumeChoice::New).code, 0);
  EXPECT_EQ(Game("n.json")["waitPoint"], "main");
  EXPECT_EQ(Game("n.json")["game"]["month"], 0);
  EXPECT_EQ(Kept().size(), 1u);
  // With nothing to resume, --resume says so and plays a new game.
  fs::remove(Current());
  const Outcome none = Play("key Space\nstate s.json\n", app::ResumeChoice::Resume);
  EXPECT_EQ(none.err, "bourse: there is no unfinished game to resume; a new game starts\n");
  EXPECT_EQ(Game("s.json")["waitPoint"], "main");
}

TEST_F(JournalledGame, AFinishedGameIsKeptAndAGameOfNothingIsNot) {
  EXPECT_EQ(Play("key Space\nkey F10\nkey l\nkey F10\n").code, 0);
  EXPECT_FALSE(fs::exists(Current()));
  EXPECT_EQ(Kept().size(), 1u);
  EXPECT_EQ(Play("key Space\n").code, 0);
  EXPECT_FALSE(fs::exists(Current()));
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(JournalledGame, ABadJournalIsKeptAsideWithOneLineAndANewGameStarts) {
  const host::JournalInput space = {host::JournalInputKind::Key, ' ', 57, 0};
  std::string damaged = Journal({{1, "title", {}, {space}}, {1, "main", {}, {}}});
  damaged[damaged.find(" title") + 2] = 'X';
  const std::string data = app::DataSetIdentity(dir_ / "data");
  struct Case {
    std::string journal, reason, problem;
    app::ResumeChoice choice = app::ResumeChoice::Ask;
  };
  const std::vector<Case> cases = {
      {"key Space\n", "foreign", "it is not a bourse journal"},
      {"bourse-journal 7\n", "future", "it is of a later format (7) than this bourse reads (1)"},
      {damaged, "damaged", "line 3 is damaged and more follows it"},
      {"bourse-journal 1\nstart version=1\n", "damaged", "its start facts are damaged"},
      {Journal({}, [](host::StartFacts& f) { f.dataSet = "0000000000000000"; }), "other-data",
       "it was recorded with other data files (0000000000000000, these are " + data + ")"},
      {Journal({}, [](host::StartFacts& f) { f.version = "0.0.0"; }), "other-version",
       "it was recorded by bourse 0.0.0 (this is " + app::ProgramVersion() + ")"},
      {Journal({{1, "tittle", {}, {space}}}), "diverged",
       "it could not be resumed: line 3 has fewer clock readings before \"tittle\" than the "
       "program made",
       app::ResumeChoice::Resume},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::remove_all(State());
    fs::create_directories(State());
    std::ofstream(Current(), std::ios::binary) << c.journal;
    const Outcome o = Play("key Space\nstate s.json\n", c.choice);
    ASSERT_EQ(Kept().size(), 1u);
    const std::string kept = Kept()[0].string();
    EXPECT_EQ(kept.substr(kept.size() - c.reason.size() - 9), "-" + c.reason + ".journal");
    EXPECT_EQ(o.err, "bourse: " + Current().string() + ": " + c.problem + "; kept as " + kept +
                         "; a new game starts\n");
    if (c.reason != "diverged") {
      EXPECT_EQ(ReadText(kept), c.journal);
    }
    EXPECT_EQ(Game("s.json")["waitPoint"], "main");
    EXPECT_EQ(Game("s.json")["game"]["month"], 0);
  }
}

// A game in another language is neither offered nor set aside: it waits for
// a game in its language, and this one is kept with the others.
TEST_F(JournalledGame, AnotherLanguagesGameWaitsForAGameInIt) {
  const std::string english = Journal({}, [](host::StartFacts& f) { f.language = "en"; });
  fs::create_directories(State());
  std::ofstream(Current(), std::ios::binary) << english;
  const Outcome o = Play("key Space\nkey Tab\nstate s.json\n");
  EXPECT_EQ(o.err, "bourse: " + Current().string() +
                       ": the unfinished game there waits: it was played in the game's \"en\" "
                       "texts (this game plays in \"ru\": give --lang en); this game is kept in " +
                       (State() / "games").string() + "\n");
  EXPECT_EQ(Game("s.json")["waitPoint"], "main");
  EXPECT_EQ(ReadText(Current()), english);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(host::ReadJournal(ReadText(Kept()[0])).journal.start.language, "ru");
}

// Every cut of a journal's last records, and a byte flipped in each of its
// records: the game resumed up to its last whole wait point, or the journal
// refused with its line and a new game; never a crash, a hang, or another
// game than the one the journal's whole records give.
TEST_F(JournalledGame, ACutOrFlippedJournalResumesUpToItsLastWholeWaitPointOrIsRefused) {
  // Its last records raise an order step by step: each whole record more is
  // another game.
  Play(std::string(SOME_PLAY) + "key Esc\nkey Up\nkey Up\nkey Up\n");
  const std::string whole = ReadText(Current());
  std::vector<size_t> ends;  // just past each line
  for (size_t at = whole.find('\n'); at != std::string::npos; at = whole.find('\n', at + 1)) {
    ends.push_back(at + 1);
  }
  const size_t records = ends.size() - 2;
  ASSERT_GT(records, 20u);
  auto resume = [&](const std::string& text) {
    fs::remove_all(State());
    fs::create_directories(State());
    std::ofstream(Current(), std::ios::binary) << text;
    return Play("state s.json\n", app::ResumeChoice::Resume);
  };
  // The game after its first m records, as a whole journal of them gives it.
  std::map<size_t, nlohmann::json> after;
  auto gameAfter = [&](size_t m) {
    if (!after.count(m)) {
      EXPECT_EQ(resume(whole.substr(0, ends[m + 1])).err, "");
      after[m] = Game("s.json");
    }
    return after[m];
  };
  for (size_t cut = ends[ends.size() - 8]; cut < whole.size(); ++cut) {
    const size_t m =
        static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin()) - 2;
    const nlohmann::json expected = gameAfter(m);
    const Outcome o = resume(whole.substr(0, cut));
    EXPECT_EQ(o.code, 0) << cut;
    EXPECT_EQ(o.err, "") << cut;
    EXPECT_EQ(Game("s.json"), expected) << "cut at " << cut;
  }
  std::set<std::string> games;
  for (const auto& [m, game] : after) games.insert(game.dump());
  EXPECT_GE(games.size(), 3u) << "the cuts gave too few games apart";
  for (size_t r = 0; r < records; ++r) {
    std::string flipped = whole;
    flipped[(ends[r + 1] + ends[r + 2]) / 2] ^= 1;
    const Outcome o = resume(flipped);
    EXPECT_EQ(o.code, 0) << r;
    if (r + 1 == records) {
      EXPECT_EQ(o.err, "") << r;
      EXPECT_EQ(Game("s.json"), gameAfter(records - 1));
    } else {
      EXPECT_NE(o.err.find(": line " + std::to_string(r + 3) + " is damaged and more follows it; "),
                std::string::npos)
          << o.err;
      EXPECT_EQ(Game("s.json")["waitPoint"], "title") << r;
    }
  }
}

}  // namespace
