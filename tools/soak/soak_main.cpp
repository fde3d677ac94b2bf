// bourse-soak: plays N random games in bourse-headless and checks each (see
// tools/soak/soak, which finds the programs of a build tree).
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/soak/soak_figures.h"
#include "tools/soak/soak_game.h"

namespace fs = std::filesystem;

namespace {

// Heaps at which the screen under a window goes to memory while there is
// room (the default), in part or always to the temporary files, and about the
// least the game starts on (exch.pic takes most of it).
constexpr const char* DEFAULT_HEAPS = "0,300000,200000,60000";

// The defaults named in this text are set in Options, Parse and DEFAULT_HEAPS; a change there has
// to be repeated here.
constexpr const char* USAGE =
    "Usage: bourse-soak --headless PROGRAM --data DIR [options]\n"
    "\n"
    "Plays random games in bourse-headless, each from a script made from its seed,\n"
    "and checks the market after every month, the end and what is left behind.\n"
    "\n"
    "  --games N              games to play (default 100)\n"
    "  --jobs N               games at once (default 4)\n"
    "  --seed S               the first game's seed; game i has seed S + i (default 1)\n"
    "  --heaps LIST           heap sizes in bytes, 0 the default, taken in turn by the\n"
    "                         seed (default 0,300000,200000,60000)\n"
    "  --sanitized-headless PROGRAM\n"
    "                         the sanitizer build's bourse-headless, for a share of games\n"
    "  --sanitized PERCENT    that share (default 10 when the program is given)\n"
    "  --keep DIR             where failing games are kept (default soak-failures)\n"
    "  --timeout SECONDS      a game running longer is killed and fails (default 600)\n"
    "  --replay SEED          play that one game, keep it and print its findings\n"
    "  --quiet                only failures and the figures\n";

// The programs and the data directory have no default: Parse refuses a command line without
// --headless and --data.
struct Options {
  soak::Programs programs;
  soak::PlanOptions plan;
  int games = 100;
  int jobs = 4;
  uint64_t seed = 1;
  std::optional<uint64_t> replay;
  fs::path keep = "soak-failures";
  bool quiet = false;
};

// Accepts the text only when all of it is one number in the range of T. "12x" fails because the
// parse stops before the x, and an empty text, a leading plus or a negative number for an unsigned
// T fails too.
template <typename T>
bool Number(const char* text, T& value) {
  const std::string_view s = text;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the commas and refuses the list when a piece is not a number. For "0,300000" the
// pieces end at 1 and 8, and at = 9 then passes the length 8 and ends the loop. In "0," the last
// piece is empty, so the list is refused.
bool Heaps(const std::string& list, std::vector<size_t>& heaps) {
  heaps.clear();
  size_t at = 0;
  while (at <= list.size()) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    size_t heap = 0;
    if (!Number(list.substr(at, end - at).c_str(), heap)) return false;
    heaps.push_back(heap);
    at = end + 1;
  }
  return !heaps.empty();
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  Heaps(DEFAULT_HEAPS, o.plan.heaps);
  // -1 means the option was not given, which is different from a share of 0; the default is chosen
  // after the loop, when it is known whether there is a sanitizer build.
  int sanitized = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Steps over the option's value, or fails when the command line ends there. value was taken
    // before the step and still points to the right argument.
    auto need = [&]() {
      if (value == nullptr) return false;
      ++i;
      return true;
    };
    bool ok = true;
    if (arg == "--headless") {
      // The comma makes the assignment count as true, so ok is false only when the value is
      // missing.
      ok = need() && (o.programs.headless = value, true);
    } else if (arg == "--sanitized-headless") {
      ok = need() && (o.programs.sanitizedHeadless = value, true);
    } else if (arg == "--data") {
      ok = need() && (o.programs.data = value, true);
    } else if (arg == "--games") {
      ok = need() && Number(value, o.games) && o.games > 0;
    } else if (arg == "--jobs") {
      ok = need() && Number(value, o.jobs) && o.jobs > 0;
    } else if (arg == "--seed") {
      ok = need() && Number(value, o.seed);
    } else if (arg == "--heaps") {
      ok = need() && Heaps(value, o.plan.heaps);
    } else if (arg == "--sanitized") {
      ok = need() && Number(value, sanitized) && sanitized >= 0 && sanitized <= 100;
    } else if (arg == "--keep") {
      ok = need() && (o.keep = value, true);
    } else if (arg == "--timeout") {
      ok = need() && Number(value, o.programs.timeoutSeconds);
    } else if (arg == "--replay") {
      uint64_t seed = 0;
      ok = need() && Number(value, seed) && (o.replay = seed, true);
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      std::exit(0);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "bourse-soak: bad option %s\n%s", arg.c_str(), USAGE);
      return std::nullopt;
    }
  }
  if (o.programs.headless.empty() || o.programs.data.empty()) {
    std::fprintf(stderr, "bourse-soak: --headless and --data are needed\n%s", USAGE);
    return std::nullopt;
  }
  // The games run in directories of their own.
  o.programs.headless = fs::absolute(o.programs.headless);
  o.programs.data = fs::absolute(o.programs.data);
  if (!o.programs.sanitizedHeadless.empty()) {
    o.programs.sanitizedHeadless = fs::absolute(o.programs.sanitizedHeadless);
  }
  if (sanitized < 0) sanitized = o.programs.sanitizedHeadless.empty() ? 0 : 10;
  // Without a sanitizer build the share is 0 even if one was asked for, so the plans do not call
  // for a program that is not there.
  o.plan.sanitizedPercent = o.programs.sanitizedHeadless.empty() ? 0 : sanitized;
  // A replay overrides --games, --jobs and --seed wherever they stand. The heaps and the sanitizer
  // share still go into the plan, so a soak played with other values for them needs the same
  // options again.
  if (o.replay) {
    o.games = 1;
    o.jobs = 1;
    o.seed = *o.replay;
  }
  // More workers than games would each copy the data and then find nothing to play.
  o.jobs = std::min(o.jobs, o.games);
  return o;
}

// One line on the game's setup, for example "seed 7 (heap 300000, no mouse)". A negative earlyEnd
// means that no early end was planned.
std::string Describe(const soak::GamePlan& plan) {
  std::string s = "seed " + std::to_string(plan.seed) + " (heap " +
                  (plan.setup.heapBytes ? std::to_string(plan.setup.heapBytes) : "default");
  if (plan.setup.noMouse) s += ", no mouse";
  if (plan.setup.readOnlyData) s += ", read-only data";
  if (plan.setup.sanitized) s += ", sanitizer build";
  if (plan.earlyEnd >= 0) s += ", ends in month " + std::to_string(plan.earlyEnd);
  return s + ")";
}

}  // namespace

// Returns 0 when all games passed, 1 when one failed, 2 when the soak could not start, and 128 +
// the signal when it was stopped.
int main(int argc, char** argv) {
  std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) return 2;
  Options& o = *parsed;

  // A stop signal ends the games running and leaves no scratch behind: every
  // thread blocks the signals, and one takes them.
  sigset_t stops;
  sigemptyset(&stops);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, sig);
  // Has to come before the first thread is created, since threads inherit the mask. The programs
  // inherit it too, which is why Run clears it in the child.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  // Writing to a closed pipe then fails with an error, which the workers notice after flushing,
  // instead of ending the process at once.
  std::signal(SIGPIPE, SIG_IGN);
  std::atomic<bool> stop = false, finished = false;
  std::atomic<int> stopSignal = 0;
  o.programs.stop = &stop;
  std::thread watcher([&] {
    // A wait of a tenth of a second at most, so that the thread also sees finished when no signal
    // comes.
    const timespec tick = {0, 100'000'000};
    while (!finished) {
      const int sig = sigtimedwait(&stops, nullptr, &tick);
      if (sig > 0) {
        // The number is stored before the flag, so whoever sees stop set also finds the signal
        // that caused it.
        stopSignal = sig;
        stop = true;
      }
    }
  });

  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp writes the final name over the X's in this string, so root is the real path
  // afterwards.
  std::string root = (fs::path(tmp && *tmp ? tmp : "/tmp") / "soak-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) {
    std::perror("bourse-soak: a scratch directory");
    return 2;
  }
  // Games with read-only data may run as another user (soak_game.cpp).
  fs::permissions(root, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);

  // Shared by the workers: each increment hands an index to one of them, so no seed is played
  // twice and a fast worker simply takes more games.
  std::atomic<int> next = 0;
  std::mutex lock;
  soak::Figures figures;
  const auto start = std::chrono::steady_clock::now();
  // About twenty progress lines in a soak: every 5th game out of 100. Below 20 games the division
  // gives 0, and max raises it to 1, which also keeps the remainder below from dividing by zero.
  const int step = std::max(1, o.games / 20);
  auto work = [&](int job) {
    soak::Worker worker(fs::path(root) / ("w" + std::to_string(job)), o.programs.data);
    for (int i = next++; i < o.games && !stop; i = next++) {
      const uint64_t seed = o.seed + static_cast<uint64_t>(i);
      soak::GameResult game = soak::PlayGame(worker, o.programs, seed, o.plan);
      // The game was killed halfway, so it is neither counted nor kept.
      if (game.stopped) break;
      std::optional<fs::path> kept;
      // Done before the next PlayGame clears the worker's directory, and outside the lock, so that
      // copying does not hold up the other workers.
      if (!game.findings.empty() || o.replay) {
        kept = soak::KeepGame(game, worker, o.programs, o.keep);
      }
      // Held to the end of the round: it guards the figures and keeps the lines of different
      // workers from mixing.
      std::lock_guard<std::mutex> hold(lock);
      figures.Add(game);
      if (!game.findings.empty()) {
        std::printf(
            "FAILED %s: %s\n  kept in %s (%zu findings); replay: tools/soak/soak --replay %llu\n",
            Describe(game.plan).c_str(), game.findings.front().c_str(), kept->string().c_str(),
            game.findings.size(), static_cast<unsigned long long>(seed));
      } else if (o.replay) {
        std::printf("passed %s; kept in %s\n", Describe(game.plan).c_str(), kept->string().c_str());
      }
      if (o.replay) {
        for (const std::string& f : game.findings) std::printf("  %s\n", f.c_str());
      }
      // Counts finished games, not seeds, since the games end in a different order from the one
      // they were started in.
      if (!o.quiet && !o.replay && figures.games % step == 0) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        std::printf("%d/%d games, %d failed, %.0f s\n", figures.games, o.games, figures.failures,
                    spent.count());
      }
      // A reader gone (`| head`) stops the soak as a signal would, so that
      // the scratch goes too.
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        stopSignal = SIGPIPE;
        stop = true;
      }
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < o.jobs; ++j) threads.emplace_back(work, j);
  for (std::thread& t : threads) t.join();
  // Set only after all workers have ended, so that a signal is still taken while the last game
  // runs.
  finished = true;
  watcher.join();
  std::error_code ec;
  // No game is running any more, so nothing can write into the directory while it is removed.
  fs::remove_all(root, ec);

  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  if (stop) std::printf("stopped by signal %d\n", stopSignal.load());
  std::fputs(figures.Report(wall.count(), o.jobs).c_str(), stdout);
  // For example 130 after SIGINT, signal 2. A stop takes precedence over failures in the exit
  // code, while the figures above still show them.
  if (stop) return 128 + stopSignal;
  return figures.failures == 0 ? 0 : 1;
}
