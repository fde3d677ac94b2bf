// bourse-headless's own failures: each ends with one line on stderr and an
// exit code of its own, apart from every code the game itself ends with; a
// script without end is refused, not read until memory runs out; a shot or
// state file never goes through a planted link or into a FIFO or device; a
// name that would look empty or split the line shows for what it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "hosts/headless/headless_exit_codes.h"
#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// The runner started by the shell in `scratch`'s directory: `command` is
// what follows the program's name, and `env` what goes before it, as the
// shell reads them.
RunResult Shell(const Scratch& scratch, const std::string& command, const std::string& env = "") {
  const std::string line = "cd " + Quoted(scratch.dir().string()) + " && env -u BOURSE_DATA " +
                           env + " " + Quoted(HeadlessBinary().string()) + " " + command +
                           " >stdout.txt 2>stderr.txt";
  const int status = std::system(line.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(scratch.file("stdout.txt"));
  result.err = ReadText(scratch.file("stderr.txt"));
  return result;
}

// The files in `dir` but the run's own script and output.
std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("script-", 0) != 0 && name.rfind("stdout-", 0) != 0 &&
        name.rfind("stderr-", 0) != 0) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RunnerFailures, EachHasAnExitCodeOfItsOwnAndOneLine) {
  struct Case {
    const char* name;
    std::string command;  // after "bourse-headless --data data"
    int exitCode;
    std::string err;  // the start of its one line
  };
  const Case cases[] = {
      {"a bad option", "--fly script.txt", host::HEADLESS_EXIT_USAGE,
       "bourse-headless: unknown option --fly"},
      {"a bad script line", "bad.txt", host::HEADLESS_EXIT_BAD_SCRIPT,
       "bourse-headless: script line 2: unknown command 'fly'"},
      {"a script without end", "/dev/zero", host::HEADLESS_EXIT_BAD_SCRIPT,
       "bourse-headless: the script '/dev/zero' is longer than 1048576 bytes"},
      {"an endless script on standard input", "- < /dev/zero", host::HEADLESS_EXIT_BAD_SCRIPT,
       "bourse-headless: the script '-' is longer than 1048576 bytes"},
      {"a missing script", "none.txt", host::HEADLESS_EXIT_NO_INPUT,
       "bourse-headless: cannot read the script 'none.txt'"},
      {"a directory as the script", "data", host::HEADLESS_EXIT_NO_INPUT,
       "bourse-headless: cannot read the script 'data'"},
      {"a shot that cannot be written", "noshot.txt", host::HEADLESS_EXIT_OUTPUT_FAILED,
       "bourse-headless: script line 2: cannot write "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    std::ofstream(scratch.file("bad.txt")) << "key Space\nfly away\n";
    std::ofstream(scratch.file("noshot.txt")) << "key Space\nshot no/such/dir/a.png\n";
    const RunResult run = Shell(scratch, "--data data " + c.command);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    // One line, but for the usage error's hint.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'),
              c.exitCode == host::HEADLESS_EXIT_USAGE ? 2 : 1)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Every code of the runner's own says what it means, and none is one the
  // game can end with.
  for (int code : {host::HEADLESS_EXIT_USAGE, host::HEADLESS_EXIT_BAD_SCRIPT,
                   host::HEADLESS_EXIT_NO_INPUT, host::HEADLESS_EXIT_OUTPUT_FAILED}) {
    EXPECT_FALSE(host::HeadlessExitMeaning(code).empty()) << code;
    EXPECT_FALSE(host::TheProgramsOwn(code)) << code;
  }
}

// What lies at a shot's or state's name is replaced only if it is a file;
// a link, a FIFO or a device is refused and left as it was, at once, and no
// temporary file stays beside it.
TEST(RunnerFailures, ShotAndStateNeverFollowALinkOrWriteIntoAFifo) {
  struct Target {
    const char* name;
    std::function<std::string(const Scratch&)> plant;  // the file name to write
    int exitCode;
  } targets[] = {
      {"a link to someone's file",
       [](const Scratch& s) {
         std::ofstream(s.file("precious.txt")) << "precious";
         fs::create_symlink(s.file("precious.txt"), s.file("out"));
         return std::string("out");
       },
       host::HEADLESS_EXIT_OUTPUT_FAILED},
      {"a link to nowhere",
       [](const Scratch& s) {
         fs::create_symlink(s.file("nowhere"), s.file("out"));
         return std::string("out");
       },
       host::HEADLESS_EXIT_OUTPUT_FAILED},
      {"a FIFO no one reads",
       [](const Scratch& s) {
         mkfifo(s.file("out").c_str(), 0600);
         return std::string("out");
       },
       host::HEADLESS_EXIT_OUTPUT_FAILED},
      {"a directory",
       [](const Scratch& s) {
         fs::create_directory(s.file("out"));
         return std::string("out");
       },
       host::HEADLESS_EXIT_OUTPUT_FAILED},
      {"a device", [](const Scratch&) { return std::string("/dev/full"); },
       host::HEADLESS_EXIT_OUTPUT_FAILED},
      {"a file of its own, replaced",
       [](const Scratch& s) {
         std::ofstream(s.file("out")) << "old";
         return std::string("out");
       },
       0},
  };
  for (const char* command : {"shot", "state"}) {
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(command) + " to " + t.name);
      Scratch scratch;
      const std::string name = t.plant(scratch);
      const auto before = FilesIn(scratch.dir());
      const fs::path at = name[0] == '/' ? fs::path(name) : scratch.file(name);
      const fs::file_type planted = fs::symlink_status(at).type();
      const RunResult run =
          scratch.Finish(scratch.Start(PAST_TITLE + std::string(command) + " " + name + "\n"), 30);
      EXPECT_EQ(run.exitCode, t.exitCode) << run.err;
      if (t.exitCode == 0) {
        EXPECT_EQ(run.err, "");
        EXPECT_NE(ReadText(scratch.file(name)), "old");
        continue;
      }
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
      EXPECT_NE(run.err.find("cannot write "), std::string::npos) << run.err;
      EXPECT_EQ(fs::symlink_status(at).type(), planted) << "what was there changed";
      EXPECT_EQ(FilesIn(scratch.dir()), before) << "a file was left beside it";
      if (fs::exists(scratch.file("precious.txt"))) {
        EXPECT_EQ(ReadText(scratch.file("precious.txt")), "precious");
      }
    }
  }
}

// The directory without game data is said as bourse says it, and a name
// that would look empty or run onto a second line is quoted, its control
// characters escaped.
TEST(RunnerFailures, DataDirectoriesAreNamedAsBourseNamesThem) {
  Scratch scratch;
  std::ofstream(scratch.file("run.txt")) << "key Space\n";
  fs::create_directory(scratch.file("empty"));
  fs::create_directory(scratch.file("a\nb"));
  struct Case {
    const char* name;
    std::string env, command;
    std::string err;
  } cases[] = {
      {"--data without game data", "", "--data empty run.txt",
       "bourse-headless: no game data (exch.pic) in empty, the directory --data names\n"},
      {"BOURSE_DATA a blank", "BOURSE_DATA=' '", "run.txt",
       "bourse-headless: no game data (exch.pic) in ' ', the directory BOURSE_DATA names\n"},
      {"a newline in --data", "", "--data 'a\nb' run.txt",
       "bourse-headless: no game data (exch.pic) in 'a\\x0Ab', the directory --data names\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = Shell(scratch, c.command, c.env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace scenario
