// How the real bourse starts before its window: the command line, where it
// finds its data from wherever it is started, and what it says without a
// display. A run that finds its data is seen playing in that directory
// (SDL's dummy driver, ended by SIGTERM); a run that must not open a window
// has no display to open one on, so that a window attempted would show as
// the SDL host's own error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/scratch.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using e2e::Scratch;

const fs::path BUILT_PROGRAM = fs::path(BOURSE_BINARY_DIR) / "bourse";

// What a run's environment has besides the test's own: the variables set
// ("NAME=value") and, in every run, no BOURSE_DATA unless set here.
struct Launch {
  fs::path directory;
  std::vector<std::string> args = {};
  std::vector<std::string> env = {};
  fs::path program = BUILT_PROGRAM;
  // Every video driver SDL has, not x11 alone.
  bool anyDriver = false;
};

// The settings file goes to the scratch directory, never the tester's own.
pid_t Start(const Launch& run, const fs::path& out, const fs::path& err, const Scratch& scratch) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(run.directory.c_str()) != 0) _exit(126);
    unsetenv("BOURSE_DATA");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_CONFIG_HOME", (scratch.dir() / "config").c_str(), 1);
    if (run.anyDriver) {
      unsetenv("SDL_VIDEODRIVER");
      unsetenv("XDG_RUNTIME_DIR");
    } else {
      setenv("SDL_VIDEODRIVER", "x11", 1);  // and no display: no window can open
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Its journals in the test's scratch directory, not the tester's home.
    setenv("XDG_STATE_HOME", (scratch.dir() / "state").c_str(), 1);
    for (const std::string& e : run.env) putenv(const_cast<char*>(e.c_str()));
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv = {const_cast<char*>(run.program.c_str())};
    for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(run.program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

struct Result {
  int code = -1;
  std::string out, err;
};

// A run that ends by itself.
Result RunToEnd(const Launch& run, const Scratch& scratch) {
  const fs::path out = scratch.dir() / "out.txt", err = scratch.dir() / "err.txt";
  Result r;
  r.code = Finish(Start(run, out, err, scratch), 20);
  r.out = ReadText(out);
  r.err = ReadText(err);
  return r;
}

std::string CurrentDirectoryOf(pid_t pid) {
  std::error_code ec;
  return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec).string();
}

// A run on SDL's dummy driver that must settle in `expected` and play
// there until SIGTERM ends it as the game's own exit does.
void ExpectPlaysIn(Launch run, const fs::path& expected, const Scratch& scratch) {
  run.env.push_back("SDL_VIDEODRIVER=dummy");
  const fs::path out = scratch.dir() / "out.txt", err = scratch.dir() / "err.txt";
  const pid_t pid = Start(run, out, err, scratch);
  std::string cwd;
  for (int i = 0; i < 500 && cwd != expected.string(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cwd = CurrentDirectoryOf(pid);
  }
  EXPECT_EQ(cwd, expected.string());
  // Still playing a moment later: the data was all there.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  EXPECT_EQ(Finish(pid, 20), 128 + SIGTERM) << ReadText(err);
  EXPECT_EQ(ReadText(err), "");
}

TEST(BourseStart, FindsTheDataFromWhereverItIsStarted) {
  const Scratch scratch;
  const fs::path elsewhere = scratch.Dir("elsewhere");
  const fs::path builtData = fs::canonical(BOURSE_DATA_DIR);
  {
    SCOPED_TRACE("from another folder: the build's data");
    ExpectPlaysIn({elsewhere}, builtData, scratch);
  }
  {
    SCOPED_TRACE("from a folder with data of its own: that data");
    const fs::path own = scratch.DataCopy("own");
    ExpectPlaysIn({own}, own, scratch);
  }
  {
    SCOPED_TRACE("BOURSE_DATA over the current directory's data");
    const fs::path named = scratch.DataCopy("named");
    ExpectPlaysIn({scratch.dir() / "own", {}, {"BOURSE_DATA=" + named.string()}}, named, scratch);
  }
  {
    SCOPED_TRACE("--data over BOURSE_DATA, relative to the current directory");
    ExpectPlaysIn({scratch.dir(), {"--data", "own"}, {"BOURSE_DATA=" + builtData.string()}},
                  scratch.dir() / "own", scratch);
  }
}

// The English set is the folder en/ of the data directory; the locale picks
// it where --lang does not.
TEST(BourseStart, PlaysInTheSetOfTheLanguageChosen) {
  const Scratch scratch;
  const fs::path elsewhere = scratch.Dir("elsewhere");
  const fs::path builtData = fs::canonical(BOURSE_DATA_DIR);
  struct Case {
    const char* what;
    std::vector<std::string> args, env;
    fs::path set;
  };
  const Case cases[] = {
      {"--lang en", {"--lang", "en"}, {}, builtData / "en"},
      {"an English locale", {}, {"LANG=en_GB.UTF-8"}, builtData / "en"},
      {"LC_ALL over LANG", {}, {"LC_ALL=C", "LANG=ru_RU.UTF-8"}, builtData / "en"},
      {"--lang ru over the locale", {"--lang=ru"}, {"LC_ALL=en_US.UTF-8"}, builtData},
      {"a Russian locale", {}, {"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, builtData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectPlaysIn({elsewhere, c.args, c.env}, c.set, scratch);
  }
}

TEST(BourseStart, CopyOfTheProgramFindsTheDataInstalledBesideIt) {
  const Scratch scratch;
  const fs::path bin = scratch.Dir("tree/bin");
  fs::copy_file(BUILT_PROGRAM, bin / "bourse");
  const fs::path elsewhere = scratch.Dir("elsewhere");
  const Launch run = {elsewhere, {}, {}, bin / "bourse"};

  const Result none = RunToEnd(run, scratch);
  EXPECT_EQ(none.code, 1);
  // No build's data directory beside it: not named among the places.
  const std::string places =
      elsewhere.string() + ", " + (scratch.dir() / "tree/share/bourse").string();
  EXPECT_EQ(none.err, "bourse: no game data (exch.pic) in " + places +
                          "; name the directory with --data DIR or BOURSE_DATA\n");
  EXPECT_EQ(none.out, "");

  const fs::path installed = scratch.DataCopy("tree/share/bourse");
  ExpectPlaysIn(run, installed, scratch);
}

// Command lines that end before any window: what they print and their code.
struct Ending {
  const char* what;
  std::vector<std::string> args;
  bool variableToEmpty;  // BOURSE_DATA names an empty directory
  int code;
  std::string out;  // the start of standard output
  std::string err;  // standard error, exactly; EMPTY is replaced by its path
};

TEST(BourseStart, EndsBeforeAnyWindow) {
  const Scratch scratch;
  const fs::path empty = scratch.Dir("empty");
  const fs::path run = scratch.Dir("run");
  const std::vector<Ending> endings = {
      {"--help",
       {"--help"},
       false,
       0,
       "Usage: bourse [--data DIR] [--lang ru|en] [--scale sharp|integer] [--fullscreen] "
       "[--window WxH] [--new]",
       ""},
      {"--version", {"--version"}, false, 0, "bourse " BOURSE_VERSION "\n", ""},
      {"--data without game data",
       {"--data", "EMPTY"},
       false,
       1,
       "",
       "bourse: no game data (exch.pic) in EMPTY, the directory --data names\n"},
      {"--lang en and data with no English set",
       {"--lang", "en", "--data", "EMPTY"},
       false,
       1,
       "",
       "bourse: no English game data (en/exch.pic) in EMPTY, the directory --data names\n"},
      {"--lang with no language of the game",
       {"--lang=de"},
       false,
       2,
       "",
       "bourse: --lang needs ru or en\nTry 'bourse --help'.\n"},
      {"BOURSE_DATA without game data",
       {},
       true,
       1,
       "",
       "bourse: no game data (exch.pic) in EMPTY, the directory BOURSE_DATA names\n"},
      {"--data a blank, which would look empty",
       {"--data", " "},
       false,
       1,
       "",
       "bourse: no game data (exch.pic) in ' ', the directory --data names\n"},
      {"--data with a newline, which would split the line",
       {"--data", "a\nb"},
       false,
       1,
       "",
       "bourse: no game data (exch.pic) in 'a\\x0Ab', the directory --data names\n"},
      {"--data with no directory",
       {"--data"},
       false,
       2,
       "",
       "bourse: --data needs a directory\nTry 'bourse --help'.\n"},
      {"--scale with neither sharp nor integer",
       {"--scale=smooth"},
       false,
       2,
       "",
       "bourse: --scale needs sharp or integer\nTry 'bourse --help'.\n"},
      {"--window without a size",
       {"--window", "1280"},
       false,
       2,
       "",
       "bourse: --window needs a size WxH, such as 1280x960\nTry 'bourse --help'.\n"},
      {"an unknown option",
       {"--windowed"},
       false,
       2,
       "",
       "bourse: unknown option --windowed\nTry 'bourse --help'.\n"},
  };
  auto placeEmpty = [&](std::string s) {
    if (const size_t at = s.find("EMPTY"); at != std::string::npos) {
      s.replace(at, 5, empty.string());
    }
    return s;
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    Launch r = {run};
    for (const std::string& a : e.args) r.args.push_back(placeEmpty(a));
    if (e.variableToEmpty) r.env.push_back("BOURSE_DATA=" + empty.string());
    const Result result = RunToEnd(r, scratch);
    EXPECT_EQ(result.code, e.code);
    EXPECT_EQ(result.out.substr(0, e.out.size()), e.out);
    EXPECT_EQ(result.err, placeEmpty(e.err));
  }
}

TEST(BourseStart, HelpSaysWhereTheDataIsLookedFor) {
  const Scratch scratch;
  const Result help = RunToEnd({scratch.dir(), {"--help"}}, scratch);
  ASSERT_EQ(help.code, 0);
  for (const std::string& line :
       {std::string("  --data DIR"), std::string("BOURSE_DATA"), "  " + scratch.dir().string(),
        "  " + fs::canonical(BOURSE_DATA_DIR).string(), std::string("\nKeys: F1 help")}) {
    EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
  }
}

// Without a display, whatever video drivers SDL has: one line saying so,
// exit 1 at once, and nothing run unseen. (The harness's own runs rely on
// it: with the data found, a window is attempted and fails here.)
TEST(BourseStart, WithoutADisplayOneLineAndExitOneAtOnce) {
  const Scratch scratch;
  const auto start = std::chrono::steady_clock::now();
  const Result r = RunToEnd({scratch.dir(), {}, {}, BUILT_PROGRAM, true}, scratch);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.code, 1);
  EXPECT_LT(seconds, 1.0);
  const std::string line =
      "bourse: no display to open the window on: DISPLAY is not set (video drivers tried: x11";
  EXPECT_EQ(r.err.rfind(line, 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.err.find("offscreen"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace e2e
