// bourse-headless's runner: the script read where it was started, the
// program run in the data directory, and what it says of a bad script.
#include "app/headless_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/headless/headless_exit_codes.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/wait_point.h"

namespace {

namespace fs = std::filesystem;

// Takes the title's key, then waits in its main loop for ever.
void Program() {
  pc::ReadKey("title");
  // This loop has no exit of its own, so the run has to be ended from inside a wait, once the
  // script has no more commands.
  for (;;) pc::WaitPoint("main");
}

// Gives the test a scratch directory with the process id in its name, so test processes running at
// once don't share files. TearDown deletes it but leaves the current directory alone, so a test
// that changes that must put it back.
class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bourse_headless_run_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Headless, RunnerReadsTheScriptHereAndRunsThere) {
  fs::path data = dir_ / "data";
  fs::create_directories(data);
  // The marker is only in the data directory and the scripts are only in its parent, so each file
  // shows which directory was current when it was looked up.
  std::ofstream(data / "marker.txt") << "m";
  std::ofstream(dir_ / "run.txt") << "key x\nshot out.png\n";
  std::ofstream(dir_ / "bad.txt") << "key x\n\nfly away\n";
  fs::path before = fs::current_path();
  fs::current_path(dir_);

  app::HeadlessOptions options;
  options.dataDir = data.string();
  options.scriptPath = "run.txt";
  options.heapBytes = 100000;
  bool sawData = false;
  int code = app::RunHeadless(options, [&] {
    // A relative name, found only if the runner has entered the data directory before calling the
    // program.
    sawData = fs::exists("marker.txt");
    Program();
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(sawData);
  // The shot's relative path is taken from the directory the run was started in, not from the data
  // directory.
  EXPECT_TRUE(fs::exists(dir_ / "out.png"));

  // Back to the starting directory, so that the relative script names below are found whatever
  // directory the run ended in.
  fs::current_path(dir_);
  options.scriptPath = "bad.txt";
  testing::internal::CaptureStderr();
  bool ran = false;
  code = app::RunHeadless(options, [&] { ran = true; });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, host::HEADLESS_EXIT_BAD_SCRIPT);
  EXPECT_FALSE(ran);
  EXPECT_EQ(err, "bourse-headless: script line 3: unknown command 'fly'\n");

  options.scriptPath = "data";  // a directory reads as nothing, but is not an empty script
  testing::internal::CaptureStderr();
  code = app::RunHeadless(options, [&] { ran = true; });
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, host::HEADLESS_EXIT_NO_INPUT);
  EXPECT_FALSE(ran);
  EXPECT_EQ(err, "bourse-headless: cannot read the script 'data': Is a directory\n");

  const app::GameDataSearch found = {
      app::DataChoice::Search, lang::Language::Russian, "/d", {"/d"}};
  const char* argv[] = {"bourse-headless", "--help"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(app::HeadlessMain(2, argv, found, [] {}), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Usage: bourse-headless"),
            std::string::npos);
  const char* bad[] = {"bourse-headless", "--fly", "run.txt"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::HeadlessMain(3, bad, found, [] {}), host::HEADLESS_EXIT_USAGE);
  // Ends the capture and drops the text; only the exit code matters here.
  testing::internal::GetCapturedStderr();
  fs::current_path(before);
  // The first run set a budget of 100000, which would otherwise stay in force for later tests in
  // this process.
  pc::SetHeapBudget(pc::DEFAULT_HEAP_BUDGET);
}

}  // namespace
