// Started with standard input, output or error closed (`bourse >&-`), the
// program never writes into a data file: a message it cannot show goes
// nowhere, and the data files stay byte for byte what they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenario/document_fixtures.h"
#include "tests/scenario/headless_run.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

// Reads each file whole and keys it by name, so comparing two of these maps shows a changed byte
// as well as a file added, removed or renamed.
std::map<std::string, std::vector<uint8_t>> DataFiles(const Scratch& scratch) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const fs::directory_entry& e : fs::directory_iterator(scratch.data())) {
    files[e.path().filename().string()] = ReadBytes(e.path());
  }
  return files;
}

// POSIX gives a newly opened file the lowest free descriptor. With 1 closed, the next file opened
// can become number 1, and text meant for standard output would land in it.
void CloseOutput() {
  close(STDOUT_FILENO);
}
void CloseError() {
  close(STDERR_FILENO);
}
void CloseAll() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(fd);
}
// And a file-size limit, under which the windows' files cannot be written.
template <void (*Close)()>
void CloseAndLimit() {
  // The soft and hard limits are equal, so an unprivileged process cannot raise its limit again; a
  // write past byte 4096 fails.
  const rlimit limit = {4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  // The default action of SIGXFSZ kills the process. Ignored, it lets the write return an error,
  // which the program can turn into its own exit status, 101 in the table below.
  signal(SIGXFSZ, SIG_IGN);
  Close();
}

// Every kind of fatal message, each with the three ways of closing.
TEST(ClosedStreams, AMessageNeverLandsInADataFile) {
  struct Fault {
    const char* name;
    std::function<void(const Scratch&)> damage;
    const char* keys;
    int exitCode;
    bool limit = false;  // the windows' files past the file-size limit
  } faults[] = {
      {"help.dat missing, before the title",
       [](const Scratch& s) { fs::remove(s.data() / "help.dat"); }, "", 1},
      {"help.dat cut to a byte, before the title",
       [](const Scratch& s) { fs::resize_file(s.data() / "help.dat", 1); }, "", 1},
      {"the picture topic's file missing, before the title",
       [](const Scratch& s) { fs::remove(s.data() / "screen.tpc"); }, "", 1},
      {"the exchange picture too large, in graphics",
       [](const Scratch& s) { fs::resize_file(s.data() / "exch.pic", 500000); }, "", 1},
      // With help.dat open.
      {"help.dat lacking the topic F1 opens",
       [](const Scratch& s) {
         // The rewritten document keeps topics 0 to 8, so the fault shows only once F1 asks for a
         // later one.
         EditDocument(s.data() / "help.dat", [](auto& topics) { topics.resize(9); });
       },
       "key F1\n", 1},
      {"the run-time error of a window's file", [](const Scratch&) {}, "key F3\n", 101, true},
  };
  struct Closing {
    const char* name;
    void (*close)();
    void (*closeAndLimit)();
  } closings[] = {{"stdout", CloseOutput, CloseAndLimit<CloseOutput>},
                  {"stderr", CloseError, CloseAndLimit<CloseError>},
                  {"all three", CloseAll, CloseAndLimit<CloseAll>}};
  for (const Fault& f : faults) {
    for (const Closing& c : closings) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.name + " closed");
      Scratch scratch;
      f.damage(scratch);
      // Taken after the damage, so the damage itself does not count as a change.
      const auto before = DataFiles(scratch);
      const RunResult result =
          scratch.Finish(scratch.Start(PAST_TITLE + std::string(f.keys), {"--heap", "150000"},
                                       "run", f.limit ? c.closeAndLimit : c.close));
      EXPECT_EQ(result.exitCode, f.exitCode) << result.err;
      // Comparing inside EXPECT_TRUE keeps a failure to one line instead of printing the files'
      // bytes.
      EXPECT_TRUE(DataFiles(scratch) == before) << "a data file changed";
      EXPECT_EQ(scratch.TemporaryFiles(), std::vector<std::string>{});
    }
  }
}

// The descriptor a data file would have taken is the null device's.
TEST(ClosedStreams, TheirNumbersAreTheNullDevicesWhileADocumentIsOpen) {
  Scratch scratch;
  const auto run =
      scratch.Start(PAST_TITLE + std::string("key F1\n") + LongWait(), {}, "run", CloseAll);
  const fs::path fds = "/proc/" + std::to_string(run.pid) + "/fd";
  // The links under /proc hold resolved paths, so help.dat's path must be resolved too or the two
  // might never match.
  const fs::path help = fs::canonical(scratch.data() / "help.dat");
  bool helpOpen = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!helpOpen && std::chrono::steady_clock::now() < end) {
    std::error_code ec;
    for (fs::directory_iterator e(fds, ec), last; !ec && e != last; e.increment(ec)) {
      // A descriptor can close between the listing and this read. The error then ends this scan
      // without throwing, and the outer loop scans again 10 ms later until the deadline.
      helpOpen = helpOpen || fs::read_symlink(e->path(), ec) == help;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> standard;
  for (int fd = 0; fd < 3; ++fd) {
    std::error_code ec;
    // A link that cannot be read leaves an empty string, which fails the comparison below.
    standard.push_back(fs::read_symlink(fds / std::to_string(fd), ec).string());
  }
  // The program is stopped and collected before the checks, whatever they find. SIGTERM is 15, so
  // the status expected is 143.
  kill(run.pid, SIGTERM);
  const RunResult result = scratch.Finish(run, 30);
  EXPECT_TRUE(helpOpen) << "help.dat was never opened";
  EXPECT_EQ(standard, (std::vector<std::string>{"/dev/null", "/dev/null", "/dev/null"}));
  EXPECT_EQ(result.exitCode, 128 + SIGTERM);
}

}  // namespace
}  // namespace scenario
