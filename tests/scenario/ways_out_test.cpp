// Every way out of the program, with windows open over temporary files (a
// small heap sends every saved background to a file): each leaves no file or
// directory behind and ends with its own exit status.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

// No block of 265,000 bytes: every window's background goes to a file.
const std::vector<std::string> SMALL_HEAP = {"--heap", "150000"};

struct OpenWindows {
  const char* name;
  const char* keys;
  size_t files;  // temporary files while they are open
};
constexpr OpenWindows WINDOW_SETS[] = {
    {"the company list", "key F3\n", 1},
    {"the three board charts", "key F4\nkey F5\nkey F6\n", 3},
    {"the company chart over the list", "key F3\nkey Enter\n", 2},
    {"the offers over the list and a chart", "key F3\nkey F4\nkey F7\n", 3},
};

TEST(WaysOut, AStopSignalEndsWithItsStatusAndLeavesNothing) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const OpenWindows& w : WINDOW_SETS) {
      SCOPED_TRACE(std::string(w.name) + ", signal " + std::to_string(signal));
      Scratch scratch;
      const auto run = scratch.Start(PAST_TITLE + std::string(w.keys) + LongWait(), SMALL_HEAP);
      const bool open = scratch.AwaitTemporaryFiles(w.files);
      kill(run.pid, signal);
      const RunResult result = scratch.Finish(run, 30);
      EXPECT_TRUE(open) << "the windows' files never appeared";
      EXPECT_EQ(result.exitCode, 128 + signal) << result.err;
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
    }
  }
}

std::string FiftyMonths() {
  std::string s;
  for (int m = 0; m < 50; ++m)
    s += m < 12 ? "key Enter\nkey Esc\n" : "key Enter\nkey Enter\nkey Esc\n";
  return s;
}

void LimitFileSize() {
  const rlimit limit = {4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_IGN);  // a write past it fails instead
}

// As `ulimit -f` leaves it: a write past the limit raises SIGXFSZ, whose
// default would end the program on the spot and leave its files.
void LimitFileSizeOnly() {
  const rlimit limit = {4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);
}

TEST(WaysOut, ChosenEndsAndErrorsEndWithTheirStatusAndLeaveNothing) {
  struct Way {
    const char* name;
    std::string before, after;  // around the windows' keys
    void (*prepare)();
    int exitCode;
    const char* report;  // the start of standard error
  };
  const Way ways[] = {
      {"the quit answer, then F10", PAST_TITLE, "key F10\nkey д\nkey F10\n", nullptr, 0, ""},
      {"F10 after the report of the 50th month", PAST_TITLE + FiftyMonths() + "key Space\n",
       "key F10\n", nullptr, 0, ""},
      {"a full disk under the windows' files", PAST_TITLE, "key Esc\n", LimitFileSize, 101,
       "Runtime error 101: "},
      {"a file-size limit under the windows' files", PAST_TITLE, "key Esc\n", LimitFileSizeOnly,
       101, "Runtime error 101: "},
  };
  for (const Way& way : ways) {
    for (const OpenWindows& w : WINDOW_SETS) {
      if (std::string(w.keys).find("F7") != std::string::npos) continue;  // takes the next key
      SCOPED_TRACE(std::string(way.name) + ", with " + w.name);
      Scratch scratch;
      const auto run = scratch.Start(way.before + w.keys + "state open.json\n" + way.after,
                                     SMALL_HEAP, "run", way.prepare);
      const RunResult result = scratch.Finish(run, 60);
      EXPECT_EQ(result.exitCode, way.exitCode) << result.err;
      EXPECT_EQ(result.err.rfind(way.report, 0), 0u) << result.err;
      if (way.exitCode == 0) {
        EXPECT_GE(scratch.State("open.json")["windows"]["depth"], 3);
      } else {
        EXPECT_NE(result.err.find("/win"), std::string::npos) << result.err;
      }
      EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
    }
  }
}

// Two games in one data directory (two players of one installation) each
// keep their own files: eight at once, windows opening and closing over
// files of the same names.
TEST(WaysOut, GamesSharingADataDirectoryLeaveEachOtherAlone) {
  Scratch scratch;
  std::vector<Scratch::Started> runs;
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i);
    runs.push_back(scratch.Start(std::string(PAST_TITLE) +
                                     "key F3\nkey Enter\nkey F4\nkey F5\nkey F6\nshot open" + n +
                                     ".png\nkey Esc\nkey Esc\nkey Esc\nkey Esc\nkey Esc\nshot "
                                     "closed" +
                                     n + ".png\n",
                                 SMALL_HEAP, n));
  }
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const RunResult result = scratch.Finish(runs[i], 60);
    EXPECT_EQ(result.exitCode, 0) << result.err;
  }
  const Screenshot open = scratch.Shot("open0.png"), closed = scratch.Shot("closed0.png");
  for (int i = 1; i < 8; ++i) {
    SCOPED_TRACE(i);
    const std::string n = std::to_string(i);
    EXPECT_EQ(scratch.Shot("open" + n + ".png").fileBytes, open.fileBytes);
    EXPECT_EQ(scratch.Shot("closed" + n + ".png").fileBytes, closed.fileBytes);
  }
  EXPECT_NE(open.fileBytes, closed.fileBytes);
  EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
}

// Nothing of ours touches the terminal's settings: run on a pseudo-terminal
// and stopped there, the program leaves them as they were.
TEST(WaysOut, TheTerminalIsLeftAsItWas) {
  if (std::system("script --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  Scratch scratch;
  std::ofstream(scratch.file("script.txt")) << PAST_TITLE << "key F3\n" << LongWait();
  std::ofstream(scratch.file("on_a_terminal.sh"))
      << "stty -g >stty.before\n"
      << "'" << HeadlessBinary().string()
      << "' --data data --heap 150000 script.txt >/dev/null 2>&1 &\n"
         "pid=$!\n"
         "i=0\n"
         "while ! ls data/bourse-*/win*.trm >/dev/null 2>&1 && [ $i -lt 1500 ]; do\n"
         "  sleep 0.02; i=$((i + 1))\n"
         "done\n"
         "kill -TERM $pid\n"
         "wait $pid\n"
         "echo $? >status\n"
         "stty -g >stty.after\n";
  const std::string command = "cd '" + scratch.dir().string() +
                              "' && script -qec 'sh on_a_terminal.sh' /dev/null >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto read = [&](const char* name) {
    std::ifstream in(scratch.file(name));
    std::string line;
    std::getline(in, line);
    return line;
  };
  EXPECT_EQ(read("status"), std::to_string(128 + SIGTERM));
  EXPECT_FALSE(read("stty.before").empty());
  EXPECT_EQ(read("stty.after"), read("stty.before"));
  EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace scenario
