// app::Run, the one way every program runs: what it sets up before the
// program, the exit code it makes of the program's end, and the host unset
// however the run ends.
#include "app/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "platform/wait_point.h"

namespace {

namespace fs = std::filesystem;

struct CountingHost : pc::Host {
  int waitPoints = 0;
  void AtWaitPoint(const pc::WaitPointInfo&) override { ++waitPoints; }
  uint32_t TimeOfDayHundredths() override { return 0; }
  void Delay(unsigned) override {}
  void GraphicsStarted() override {}
  void TextModeRestored() override {}
};

class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    start_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("bourse_run_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    dir_ = fs::canonical(dir_);
  }
  void TearDown() override {
    fs::current_path(start_);
    fs::remove_all(dir_);
    pc::ResetMachine();
  }
  fs::path start_, dir_;
};

TEST_F(Run, SetsTheMachineUpAndRunsTheProgramInTheDataDirectory) {
  CountingHost host;
  app::RunOptions options;
  options.dataDirectory = dir_;
  options.heapBytes = 123456;
  options.mouse = false;
  fs::path ranIn;
  bool mouse = true, stop = false;
  options.program = [&] {
    ranIn = fs::current_path();
    mouse = pc::MouseDriverPresent();
    std::raise(SIGUSR1);  // only a flag once the stop signals are installed
    stop = pc::StopRequested();
    pc::ClearStopRequest();
    pc::WaitPoint("main");
  };
  EXPECT_EQ(app::Run(host, options), 0);  // the program's return is Halt(0)
  EXPECT_EQ(ranIn, dir_);
  EXPECT_EQ(pc::MemAvail(), 123456u);
  EXPECT_FALSE(mouse);
  EXPECT_TRUE(stop);
  EXPECT_EQ(host.waitPoints, 1);
  pc::WaitPoint("main");  // the host is no longer in force
  EXPECT_EQ(host.waitPoints, 1);

  options.mouse = true;
  options.program = [&] { mouse = pc::MouseDriverPresent(); };
  app::Run(host, options);
  EXPECT_TRUE(mouse);
}

TEST_F(Run, TheProgramsExitIsTheExitCodeAndTheHostGoesHoweverItEnds) {
  CountingHost host;
  app::RunOptions options;
  options.program = [] {
    pc::WaitPoint("main");
    pc::Halt(7);
  };
  EXPECT_EQ(app::Run(host, options), 7);
  EXPECT_EQ(fs::current_path(), start_);  // no directory named: it stays

  options.program = [] { throw std::runtime_error("not an exit"); };
  EXPECT_THROW(app::Run(host, options), std::runtime_error);
  pc::WaitPoint("main");
  EXPECT_EQ(host.waitPoints, 1);
}

TEST_F(Run, ADirectoryThatCannotBeEnteredIsSaidAndRunsNothing) {
  CountingHost host;
  app::RunOptions options;
  options.name = "bourse-headless";
  options.dataDirectory = dir_ / "missing";
  options.directoryFailure = 2;
  bool ran = false;
  options.program = [&] { ran = true; };
  testing::internal::CaptureStderr();
  EXPECT_EQ(app::Run(host, options), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "bourse-headless: cannot enter the data directory " + (dir_ / "missing").string() +
                ": No such file or directory\n");
  EXPECT_FALSE(ran);
}

}  // namespace
