// bourse-headless with journals: every golden game recorded half-way and
// replayed ends in the same state and picture; a replay goes on with a
// script and into a journal of its own; journals refused, cut short, of
// another version, or left by the program, each said in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_exit_codes.h"
#include "hosts/journal/journal_format.h"
#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// The script's first half, its shots and dumps left out, and its options.
struct HalfGame {
  std::string script;
  std::vector<std::string> options;
};

// Half is counted over all lines, the left out ones and the options line included: of 41 lines the
// first 20 are looked at. A first line "# args: --heap 150000" gives two options; they are split
// at blanks, so no option can contain one.
HalfGame FirstHalf(const fs::path& path) {
  std::istringstream in(ReadText(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  HalfGame half;
  const std::string args = "# args:";
  if (!lines.empty() && lines[0].rfind(args, 0) == 0) {
    std::istringstream words(lines[0].substr(args.size()));
    for (std::string w; words >> w;) half.options.push_back(w);
  }
  for (size_t i = 0; i < lines.size() / 2; ++i) {
    // Without these lines the recorded run writes only the picture and state that LOOK asks for.
    if (lines[i].rfind("shot ", 0) != 0 && lines[i].rfind("state ", 0) != 0) {
      half.script += lines[i] + "\n";
    }
  }
  return half;
}

// Ends both the recorded and the replayed run, so each writes the same two names.
constexpr const char* LOOK = "shot last.png\nstate last.json\n";

TEST(JournalReplay, EveryGoldenGameReplaysToTheSameStateAndPicture) {
  for (const auto& e :
       fs::directory_iterator(fs::path(BOURSE_SOURCE_DIR) / "tests/golden/scripts")) {
    SCOPED_TRACE(e.path().filename().string());
    HalfGame half = FirstHalf(e.path());
    // Separate directories keep the replay's last.json and last.png from being confused with the
    // recorded ones.
    Scratch played, replayed;
    half.options.insert(half.options.end(), {"--record", played.file("j.journal").string()});
    const RunResult a = played.Run(half.script + LOOK, half.options);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // The replay gets none of the game's own options, so whatever they change in the result has to
    // come from the journal.
    const RunResult b = replayed.Run(LOOK, {"--replay", played.file("j.journal").string()});
    ASSERT_EQ(b.exitCode, 0) << b.err;
    // Notices about a cut line or another version go to standard error even when the exit code is
    // 0, so it must be empty too.
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(ReadText(replayed.file("last.json")), ReadText(played.file("last.json")));
    // Whole files are compared, which covers the palette as well as the pixels.
    EXPECT_EQ(replayed.Shot("last.png").fileBytes, played.Shot("last.png").fileBytes);
  }
}

TEST(JournalReplay, AReplayGoesOnWithTheScriptAndIntoAJournalOfItsOwn) {
  Scratch s;
  ASSERT_EQ(
      s.Run("key Space\nkey Tab\nkey Up\n", {"--record", s.file("a.journal").string()}).exitCode,
      0);
  // The same journal twice: the runner's journals are the same for the
  // same run.
  ASSERT_EQ(
      s.Run("key Space\nkey Tab\nkey Up\n", {"--record", s.file("b.journal").string()}).exitCode,
      0);
  // Equal to the byte, so a clock time or the journal's own name inside it would fail here.
  EXPECT_EQ(ReadText(s.file("a.journal")), ReadText(s.file("b.journal")));
  // The yardstick: the three recorded keys and a fourth, played in one go without a journal.
  ASSERT_EQ(s.Run("key Space\nkey Tab\nkey Up\nkey Up\nstate whole.json\n").exitCode, 0);
  const std::string a = ReadText(s.file("a.journal"));
  // Three keys come from the journal and the fourth from the script, which should add up to the
  // run above.
  const RunResult more =
      s.Run("key Up\nstate more.json\n",
            {"--replay", s.file("a.journal").string(), "--record", s.file("c.journal").string()});
  ASSERT_EQ(more.exitCode, 0) << more.err;
  EXPECT_EQ(s.State("more.json")["game"], s.State("whole.json")["game"]);
  EXPECT_EQ(ReadText(s.file("a.journal")), a) << "the journal replayed was written to";
  const std::string c = ReadText(s.file("c.journal"));
  // The new journal repeats the replayed one byte for byte and then goes on with what the script
  // added.
  EXPECT_EQ(c.substr(0, a.size()), a);
  EXPECT_GT(c.size(), a.size());
  // Replayed without any key in the script, the new journal alone must reach the state after four
  // keys.
  ASSERT_EQ(s.Run("state again.json\n", {"--replay", s.file("c.journal").string()}).exitCode, 0);
  EXPECT_EQ(s.State("again.json")["game"], s.State("whole.json")["game"]);
}

TEST(JournalReplay, EachJournalThatCannotBeReplayedSaysSoInOneLine) {
  Scratch s;
  ASSERT_EQ(s.Run("key Space\nkey Tab\n", {"--record", s.file("good.journal").string()}).exitCode,
            0);
  const std::string good = ReadText(s.file("good.journal"));
  // Each call overwrites j.journal but runs in the same Scratch, so a change to the data files
  // lasts until it is undone.
  auto replay = [&](const std::string& text) {
    std::ofstream(s.file("j.journal"), std::ios::binary) << text;
    return s.Run(LOOK, {"--replay", s.file("j.journal").string()});
  };
  const std::string name = s.file("j.journal").string();

  // A plain script is refused as a journal.
  RunResult r = replay("key Space\n");
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_EQ(r.err, "bourse-headless: " + name + ": it is not a bourse journal\n");

  // The data files changed since: another data set.
  std::ofstream(s.data() / "message.txt", std::ios::app) << "\r\n";
  r = replay(good);
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_NE(r.err.find(": it was recorded with other data files ("), std::string::npos) << r.err;
  // Put back, or the journals below would be refused for their data files before their own fault
  // could show.
  fs::copy_file(BOURSE_DATA_DIR "/message.txt", s.data() / "message.txt",
                fs::copy_options::overwrite_existing);

  // Three bytes off the end leave the last line incomplete. Only that line is dropped; the rest is
  // replayed and the run succeeds.
  r = replay(good.substr(0, good.size() - 3));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "bourse-headless: " + name + ": its last line is cut short and left out\n");

  std::string other = good;
  // "version=" has eight characters, so this overwrites the first character of its value. Edited
  // in the text like this, the journal is refused as damaged, whereas the next test writes a
  // different version through FormatJournal and gets only a notice.
  other.replace(other.find("version=") + 8, 1, "9");
  r = replay(other);
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_EQ(r.err, "bourse-headless: " + name + ": its start facts are damaged\n");

  // Nothing was ever written under this name; an unreadable journal has an exit code different
  // from that of a refused one.
  r = s.Run(LOOK, {"--replay", s.file("none.journal").string()});
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_NO_INPUT);
  EXPECT_EQ(r.err,
            "bourse-headless: cannot read the journal " + s.file("none.journal").string() + "\n");
}

TEST(JournalReplay, AProgramThatLeavesItsJournalEndsWithItsLine) {
  Scratch s;
  // The first F10 and l lead to the report and the last F10 ends the program, so the journal
  // covers a run to its very end.
  ASSERT_EQ(
      s.Run("key Space\nkey F10\nkey l\nkey F10\n", {"--record", s.file("j.journal").string()})
          .exitCode,
      0);
  // Parsed into records, the journal can be changed in one place and written out again in a valid
  // form, so the replay gets past the reading and fails on the content.
  host::JournalRead read = host::ReadJournal(ReadText(s.file("j.journal")));
  ASSERT_EQ(read.fault, host::JournalFault::Sound) << read.problem;
  const std::string name = s.file("k.journal").string();
  auto replay = [&](const host::Journal& j) {
    std::ofstream(name, std::ios::binary) << host::FormatJournal(j);
    return s.Run(LOOK, {"--replay", name});
  };

  // The program waits in the title where the journal says "main".
  host::Journal changed = read.journal;
  changed.records[0].waitPoint = "main";
  RunResult r = replay(changed);
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_LEFT_JOURNAL);
  EXPECT_EQ(r.err, "bourse-headless: " + name +
                       ": the program leaves the journal: line 3 has the program wait in \"main\", "
                       "it waits in \"title\"\n");

  // The game ended by the report and F10, with more journal after it.
  changed = read.journal;
  changed.records.push_back({1, "main", std::vector<host::JournalCall>(10, {false, 1}), {}});
  r = replay(changed);
  EXPECT_EQ(r.exitCode, host::HEADLESS_EXIT_LEFT_JOURNAL);
  EXPECT_EQ(r.err, "bourse-headless: " + name +
                       ": the program leaves the journal: the program ended (exit code 0) before "
                       "line " +
                       std::to_string(changed.records.size() + 2) +
                       ", the journal's end is not reached\n");

  // Another version of the program: said, and replayed.
  changed = read.journal;
  // A different version alone does not stop a replay. Only the start of the notice is checked,
  // since the running program's version follows it.
  changed.start.version = "0.0.1";
  r = replay(changed);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find(": recorded by bourse 0.0.1 (this is "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace scenario
