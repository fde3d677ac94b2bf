// A game killed where no handler runs (SIGKILL, as the OOM killer sends it,
// or a power cut) leaves its private directory behind; the next game's start
// removes it, and leaves a running game's directory alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

const std::vector<std::string> SMALL_HEAP = {"--heap", "150000"};

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// What is left of the temporary files once those under `dir` are gone.
std::vector<std::string> Without(const std::vector<std::string>& names, const std::string& dir) {
  std::vector<std::string> rest;
  std::copy_if(names.begin(), names.end(), std::back_inserter(rest),
               [&](const std::string& n) { return n.rfind(dir, 0) != 0; });
  return Sorted(rest);
}

TEST(LeftBehind, TheNextStartRemovesAKilledGamesDirectoryAndNoRunningOnes) {
  Scratch scratch;
  const auto running = scratch.Start(PAST_TITLE + std::string("key F4\nkey F5\n") + LongWait(),
                                     SMALL_HEAP, "running");
  ASSERT_TRUE(scratch.AwaitTemporaryFiles(2));
  const std::vector<std::string> runningFiles = Sorted(scratch.TemporaryFiles());

  const auto killed =
      scratch.Start(PAST_TITLE + std::string("key F3\n") + LongWait(), SMALL_HEAP, "killed");
  ASSERT_TRUE(scratch.AwaitTemporaryFiles(3));
  kill(killed.pid, SIGKILL);
  scratch.Finish(killed);
  const std::vector<std::string> killedFiles = Without(scratch.TemporaryFiles(), runningFiles[0]);
  ASSERT_FALSE(killedFiles.empty());
  ASSERT_TRUE(std::count(killedFiles.begin(), killedFiles.end(), killedFiles[0] + "win10.trm"))
      << "no directory left with the company list's file in it";

  const RunResult next = scratch.Run(PAST_TITLE);
  EXPECT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(Sorted(scratch.TemporaryFiles()), runningFiles);

  kill(running.pid, SIGTERM);
  EXPECT_EQ(scratch.Finish(running).exitCode, 128 + SIGTERM);
  EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace scenario
