/*
 * Raises stop signals in the test process itself and checks the request and exit status they
 * leave, then lets a child process end on a second signal. Signal handlers and the pending request
 * are process-wide, so the request is cleared between signals and the machine is reset around each
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/dos_file.h"
#include "platform/host_api.h"
#include "platform/machine_reset.h"
#include "platform/temp_directory.h"

namespace {

namespace fs = std::filesystem;

class StopSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine();
    char pattern[] = "/tmp/bourse-signals-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    pc::ResetMachine();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(StopSignals, EachStopSignalAsksForItsOwnExitStatusAndSigpipeAndSigxfszAreIgnored) {
  pc::InstallStopSignals();
  EXPECT_EQ(pc::StopExitCode(), 0);
  for (int n : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2}) {
    SCOPED_TRACE(n);
    std::raise(n);
    EXPECT_TRUE(pc::StopRequested());
    // A shell reports death by signal n the same way: SIGINT, 2, gives 130.
    EXPECT_EQ(pc::StopExitCode(), 128 + n);
    // Left pending, this request would make the next raise a second signal, which ends the
    // program.
    pc::ClearStopRequest();
  }
  std::raise(SIGPIPE);  // still here
  std::raise(SIGXFSZ);
  EXPECT_FALSE(pc::StopRequested());
}

TEST_F(StopSignals, ASignalIgnoredBeforehandStaysIgnored) {
  std::signal(SIGHUP, SIG_IGN);  // as nohup leaves it
  pc::InstallStopSignals();
  std::raise(SIGHUP);
  EXPECT_FALSE(pc::StopRequested());
  std::signal(SIGHUP, SIG_DFL);
  pc::InstallStopSignals();
}

// The first signal is left to the host; when a second comes before the
// program has ended, the handler itself removes the files and ends it.
TEST_F(StopSignals, ASecondSignalEndsTheProgramAtOnceAndTakesTheFilesAlong) {
  // The body runs in a child, so its chdir and exit do not reach the test process; codes 10 to 13
  // tell which step failed.
  EXPECT_EXIT(
      {
        if (chdir(dir_.c_str()) != 0) _exit(10);
        pc::InstallStopSignals();
        std::string path;
        pc::DosFile f;
        if (pc::TempFilePath("win1.trm", path) != 0 || pc::RewriteNew(f, path) != 0) _exit(11);
        std::raise(SIGTERM);
        if (pc::StopExitCode() != 128 + SIGTERM) _exit(12);
        std::raise(SIGHUP);
        _exit(13);
      },
      ::testing::ExitedWithCode(128 + SIGHUP), "");
  EXPECT_TRUE(fs::is_empty(dir_)) << fs::directory_iterator(dir_)->path();
}

}  // namespace
