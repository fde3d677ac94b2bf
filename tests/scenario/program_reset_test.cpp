// The whole program run twice in one process, with the two resets between:
// the second run must come out exactly as the first, so nothing of a run
// survives the resets.
#include "shell/program_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/state_dump.h"
#include "platform/machine_reset.h"
#include "shell/main_loop.h"
#include "tests/scenario/headless_run.h"

namespace {

namespace fs = std::filesystem;
using scenario::ReadBytes;
using scenario::Scratch;

struct RunOutcome {
  int code = -1;
  std::vector<uint8_t> shot, state;
  std::vector<std::string> temporaryFiles;
};

// Orders, a month close and its offers, the company list and a chart, a
// window dragged, the quit question refused; the run ends with windows open.
// The backgrounds of windows are kept in files on a small heap.
std::string Script(const Scratch& scratch) {
  return "key Space\nkey Up\nkey Tab\nkey Up\nkey Enter\nkey Space\n"
         "key F3\nkey Down\nkey Down\nkey Enter\n"
         "move 200 108\ndown\nmove 240 140\nup\n"
         "key F10\nkey Н\n"
         "shot " +
         scratch.file("run.png").string() + "\nstate " + scratch.file("run.json").string() +
         "\nkey F4\nkey F3\n";
}

RunOutcome RunOnce(const Scratch& scratch) {
  app::HeadlessOptions options;
  options.dataDir = scratch.data().string();
  options.scriptPath = scratch.file("script.txt").string();
  // Short of memory, so the windows left open keep their backgrounds in files.
  options.heapBytes = 200000;
  const fs::path startDir = fs::current_path();
  RunOutcome run;
  run.code = app::RunHeadless(
      options, [] { shell::RunProgram(); }, app::DumpState);
  fs::current_path(startDir);  // the runner works in the data directory
  run.shot = ReadBytes(scratch.file("run.png"));
  run.state = ReadBytes(scratch.file("run.json"));
  run.temporaryFiles = scratch.TemporaryFiles();
  fs::remove(scratch.file("run.png"));
  fs::remove(scratch.file("run.json"));
  return run;
}

TEST(ProgramReset, ASecondRunInOneProcessComesOutAsTheFirst) {
  const Scratch scratch;
  std::ofstream(scratch.file("script.txt"), std::ios::binary) << Script(scratch);

  pc::ResetMachine();
  shell::ResetProgram();
  const RunOutcome first = RunOnce(scratch);
  ASSERT_EQ(first.code, 0);
  ASSERT_FALSE(first.shot.empty());
  ASSERT_FALSE(first.state.empty());
  EXPECT_TRUE(first.temporaryFiles.empty());

  pc::ResetMachine();
  shell::ResetProgram();
  const RunOutcome second = RunOnce(scratch);
  EXPECT_EQ(second.code, 0);
  EXPECT_TRUE(second.shot == first.shot) << "the screenshots differ";
  EXPECT_EQ(std::string(second.state.begin(), second.state.end()),
            std::string(first.state.begin(), first.state.end()));
  EXPECT_TRUE(second.temporaryFiles.empty()) << "a window's background file was left behind";

  pc::ResetMachine();
  shell::ResetProgram();
}

}  // namespace
