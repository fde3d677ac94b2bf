#include <unistd.h>

#include <csignal>

#include "platform/host_api.h"
#include "platform/temp_directory.h"

namespace pc {
namespace {

// 128 + n: the shell's own way of telling that signal n ended a program.
constexpr int SIGNAL_EXIT_BASE = 128;

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2};

// The first stop signal, 0 while there is none.
volatile std::sig_atomic_t stopSignal = 0;

// The first signal only asks: the host ends the program at its next call,
// through the exit hooks. A second one means that did not happen (the
// program is stuck, or its way out is): the files go and the program ends
// here, with nothing but what a signal handler may do.
void OnStopSignal(int n) {
  if (stopSignal != 0) {
    RemoveTempDirectoryFromSignal();
    _exit(SIGNAL_EXIT_BASE + n);
  }
  stopSignal = n;
}

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // One handler at a time: a second signal comes after the first has been
  // noted, and so ends the program.
  for (int n : STOP_SIGNALS) sigaddset(&action.sa_mask, n);
  for (int n : STOP_SIGNALS) {
    // A signal the caller has us ignore stays ignored (nohup, a background
    // job's Ctrl+C).
    struct sigaction old {};
    if (sigaction(n, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(n, &action, nullptr);
  }
  // A closed pipe, and a file past the size limit (ulimit -f), are failed
  // writes, reported where they happen: the run-time error removes the
  // temporary files, as for a full disk.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // What no handler could clear up (SIGKILL, the OOM killer, a power cut)
  // the next run does.
  RemoveStaleTempDirectories();
}

bool StopRequested() {
  return stopSignal != 0;
}

int StopExitCode() {
  return stopSignal != 0 ? SIGNAL_EXIT_BASE + stopSignal : 0;
}

void ClearStopRequest() {
  stopSignal = 0;
}

}  // namespace pc
