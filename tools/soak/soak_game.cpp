/*
 * Plays one planned game as a child process inside a worker's directories and collects what it
 * left. PlayGame empties the game directory, writes the script, runs the program, then reads the
 * dumps, sweeps the strays and hands everything to CheckGame. KeepGame copies from that same game
 * directory, so it has to run before the worker plays again. Workers on different threads share
 * only the fork lock and a notice that is printed once. Games with read-only data run under
 * another user when the soak is root, which needs a copied program and a check that this user can
 * reach it.
 */
#include "tools/soak/soak_game.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace soak {
namespace fs = std::filesystem;

namespace {

constexpr const char* SCRIPT_FILE = "script.txt";
constexpr const char* OUT_FILE = "stdout.txt";
constexpr const char* ERR_FILE = "stderr.txt";
constexpr const char* FINDINGS_FILE = "findings.txt";
constexpr const char* REPLAY_FILE = "replay.sh";
// The shell's convention: a run ended by SIGKILL, signal 9, is reported as 137.
constexpr int EXIT_SIGNALLED = 128;
// Whom a game with read-only data runs as when the soak runs as root, for
// whom no directory is read-only.
constexpr uid_t NOBODY = 65534;
// Used by the replay script; its ids must stay equal to NOBODY, so that a replay runs as the same
// user as the game did.
constexpr const char* AS_NOBODY = "setpriv --reuid=65534 --regid=65534 --clear-groups";
constexpr const char* PROGRAM_COPIES = "bin";
constexpr fs::perms PROGRAM_DIRECTORY = fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec;
// Mode 555: files can be listed and opened, but an unprivileged process cannot create or remove
// one in the directory.
constexpr fs::perms READ_ONLY_DIRECTORY = fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Builds the command line for both the run and the replay script, so the two cannot drift apart. A
// heap of 0 passes no option and leaves the program its default; 300000 adds --heap 300000. The
// script's name is relative, so the program must start in the directory that holds it.
std::vector<std::string> Arguments(const GamePlan& plan, const fs::path& headless,
                                   const fs::path& data) {
  std::vector<std::string> args = {headless.string(), "--data", data.string(), "--clock",
                                   plan.setup.clock};
  if (plan.setup.heapBytes != 0) {
    args.push_back("--heap");
    args.push_back(std::to_string(plan.setup.heapBytes));
  }
  if (plan.setup.noMouse) args.push_back("--no-mouse");
  args.push_back(SCRIPT_FILE);
  return args;
}

// The soak's own environment with TMPDIR replaced. Sanitizer options that the caller has set are
// kept; the defaults here fill in only for a variable that is absent.
std::vector<std::string> Environment(const fs::path& tmp) {
  std::vector<std::string> env;
  bool asan = false, ubsan = false;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string_view v = *e;
    // The old entry has to go, since with two of the same name it is open which one the program
    // reads.
    if (v.starts_with("TMPDIR=")) continue;
    asan = asan || v.starts_with("ASAN_OPTIONS=");
    ubsan = ubsan || v.starts_with("UBSAN_OPTIONS=");
    env.emplace_back(v);
  }
  env.push_back("TMPDIR=" + tmp.string());
  if (!asan) env.push_back("ASAN_OPTIONS=detect_leaks=1");
  if (!ubsan) env.push_back("UBSAN_OPTIONS=print_stacktrace=1");
  return env;
}

// Held around every fork and every copy of a program: a child forked while
// another worker writes a copy would keep its descriptor open, and the copy
// could not be run then (ETXTBSY).
std::mutex& ForkLock() {
  static std::mutex lock;
  return lock;
}

pid_t Fork() {
  std::lock_guard<std::mutex> hold(ForkLock());
  return fork();
}

// The pointers borrow the strings' buffers: the strings must stay alive and unchanged until execve
// has used them. The closing null is the end mark execve needs.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Runs the program in `dir` with its output in files there; the exit code,
// or 128 + the signal that ended it.
// As nobody when `unprivileged` and the soak runs as root.
int Run(std::vector<std::string> args, std::vector<std::string> env, const fs::path& dir,
        bool unprivileged, const Programs& programs, bool& timedOut) {
  const bool asNobody = unprivileged && geteuid() == 0;
  // Everything that allocates is prepared before the fork, because another thread may hold the
  // allocator's lock at that moment and the child would wait for it forever.
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  const std::string dirName = dir.string();
  const std::string out = (dir / OUT_FILE).string(), err = (dir / ERR_FILE).string();
  timedOut = false;
  const pid_t pid = Fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec; the stop signals
    // the soak blocks and the SIGPIPE it ignores go back to their defaults.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    // A setup step that fails ends the child with 126 and a failed execve with 127, as in a shell.
    // The caller gets these like any exit code of the program.
    if (chdir(dirName.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    // Opened before the change of user, so the child needs no rights of its own on these files; it
    // writes through the descriptors it already has.
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || o < 0 || e < 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    // The groups go first and the user last: once setuid has given up root, the process may no
    // longer change its groups.
    if (asNobody && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
      _exit(126);
    }
    execve(argv[0], argv.data(), envp.data());
    // _exit skips the exit handlers and the stdio buffers inherited from the soak, whose pending
    // output would otherwise be written twice.
    _exit(127);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  // Polls instead of blocking in waitpid, so that the time limit and the stop flag are noticed
  // while the program runs.
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return -1;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const bool stop = programs.stop != nullptr && programs.stop->load();
    // The kill is sent once, and the loop goes on until waitpid has reaped the child, so no zombie
    // stays. A stop of the soak sets timedOut too; PlayGame tells the two apart by looking at the
    // stop flag itself.
    if (!timedOut && (stop || spent.count() > programs.timeoutSeconds)) {
      kill(pid, SIGKILL);
      timedOut = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return EXIT_SIGNALLED + WTERMSIG(status);
  return -1;
}

// What a game played as nobody runs: a copy of the program in the worker's
// directory, which nobody can reach wherever the build lies (a checkout in
// a directory closed to others, as under root's home).
fs::path ProgramForNobody(const fs::path& program, const Worker& worker, bool sanitized) {
  // This directory lies beside data, tmp and game, so neither the sweeps nor the clearing before a
  // game touches the copies. The two builds have different names and can exist side by side.
  const fs::path dir = worker.root() / PROGRAM_COPIES;
  const fs::path copy = dir / (sanitized ? "bourse-headless-sanitized" : "bourse-headless");
  std::lock_guard<std::mutex> hold(ForkLock());
  // Copied once for each build and used again by the worker's later games.
  if (!fs::exists(copy)) {
    fs::create_directories(dir);
    // Set explicitly, since the umask may have removed the rights of others from the new
    // directory.
    fs::permissions(dir, PROGRAM_DIRECTORY);
    fs::copy_file(program, copy);
    fs::permissions(copy, PROGRAM_DIRECTORY);
  }
  return copy;
}

// Whether nobody can run `program` and reach what the game reads and writes.
bool NobodyCanPlay(const fs::path& program, const Worker& worker) {
  const std::string paths[] = {program.string(), worker.data().string(), worker.game().string(),
                               worker.tmp().string()};
  // The test needs a process of its own: a change of user would hold for the whole soak and could
  // not be taken back.
  const pid_t pid = Fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(1);
    // access judges by the real user id, which setuid has changed along with the effective one.
    // The data has to be readable, while game and tmp have to be writable.
    const bool ok =
        access(paths[0].c_str(), X_OK) == 0 && access(paths[1].c_str(), R_OK | X_OK) == 0 &&
        access(paths[2].c_str(), W_OK | X_OK) == 0 && access(paths[3].c_str(), W_OK | X_OK) == 0;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that was killed or could not change its user counts as a no.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Removes whatever is in `dir` that `keep` does not name, reporting it.
void Sweep(const fs::path& dir, const std::set<std::string>& keep, const std::string& label,
           std::vector<std::string>& leftovers) {
  std::error_code ec;
  // With the error code given, a directory that cannot be opened yields no entries instead of an
  // exception.
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (keep.count(name)) continue;
    // The slash at the end marks a directory in the finding.
    leftovers.push_back(label + "/" + name + (e.is_directory() ? "/" : ""));
    fs::remove_all(e.path(), ec);
  }
}

}  // namespace

Worker::Worker(const fs::path& root, const fs::path& data)
    : root_(root), data_(root / "data"), tmp_(root / "tmp"), game_(root / "game") {
  fs::create_directories(tmp_);
  fs::create_directories(game_);
  fs::create_directories(data_);
  // What a game run as nobody writes to (see Run).
  if (geteuid() == 0) {
    // Others need the search right on the whole way down to the game's directories, not only on
    // the last one.
    for (const fs::path& dir : {root_, tmp_, game_}) {
      fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    }
    if (chown(tmp_.c_str(), NOBODY, NOBODY) != 0 || chown(game_.c_str(), NOBODY, NOBODY) != 0) {
      throw fs::filesystem_error("cannot hand to nobody", game_,
                                 std::error_code(errno, std::generic_category()));
    }
  }
  for (const fs::directory_entry& e : fs::directory_iterator(data)) {
    // Only regular files at the top of the data directory are copied; subdirectories are left out.
    if (!e.is_regular_file()) continue;
    fs::copy_file(e.path(), data_ / e.path().filename(), fs::copy_options::overwrite_existing);
    // The size comes from the source file and is what PlayGame compares the copy with after each
    // game.
    dataFiles_[e.path().filename().string()] = e.file_size();
  }
}

GameResult PlayGame(Worker& worker, const Programs& programs, uint64_t seed,
                    const PlanOptions& options) {
  GameResult result;
  result.plan = PlanGame(seed, options);
  const GamePlan& plan = result.plan;
  std::error_code ec;
  // Dumps of the game before would otherwise be taken for dumps of this one.
  for (const fs::directory_entry& e : fs::directory_iterator(worker.game())) {
    fs::remove_all(e.path(), ec);
  }
  WriteText(worker.game() / SCRIPT_FILE, plan.script);

  // A plan that asks for the sanitizer build gets the plain one when none was given. KeepGame
  // repeats this condition, so that the replay names the program that ran.
  const bool sanitized = plan.setup.sanitized && !programs.sanitizedHeadless.empty();
  fs::path program = sanitized ? programs.sanitizedHeadless : programs.headless;
  bool unprivileged = plan.setup.readOnlyData;
  if (unprivileged && geteuid() == 0) {
    const fs::path copy = ProgramForNobody(program, worker, sanitized);
    if (NobodyCanPlay(copy, worker)) {
      program = copy;
    } else {
      // Without a reachable copy the game is still played, with the original program and as root.
      unprivileged = false;
      static std::once_flag told;
      std::call_once(told, [&] {
        std::fprintf(stderr,
                     "bourse-soak: the user nobody cannot reach %s: games with read-only data "
                     "are played as root, for whom no directory is read-only\n",
                     worker.root().c_str());
      });
    }
  }
  if (plan.setup.readOnlyData) fs::permissions(worker.data(), READ_ONLY_DIRECTORY, ec);
  const auto start = std::chrono::steady_clock::now();
  RunOutcome& run = result.run;
  run.exitStatus = Run(Arguments(plan, program, worker.data()), Environment(worker.tmp()),
                       worker.game(), unprivileged, programs, run.timedOut);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Write permission comes back before the sweep below, which may have to delete strays from this
  // directory.
  fs::permissions(worker.data(), fs::perms::owner_all, fs::perm_options::add, ec);
  run.errorOutput = ReadText(worker.game() / ERR_FILE);
  // A stopped game has no findings and its dumps are not read; the caller must look at stopped
  // before it counts the game.
  if (programs.stop != nullptr && programs.stop->load()) {
    result.stopped = true;
    return result;
  }

  std::set<std::string> known = {SCRIPT_FILE, OUT_FILE, ERR_FILE};
  for (const Dump& d : plan.dumps) {
    known.insert(d.file);
    const fs::path path = worker.game() / d.file;
    if (!fs::exists(path)) {
      // Every planned dump gets a slot, empty or not, so that dumps[i] matches plan.dumps[i]. The
      // checks and the figures go by that position.
      run.dumps.emplace_back();
      continue;
    }
    try {
      run.dumps.emplace_back(nlohmann::json::parse(ReadText(path)));
    } catch (const nlohmann::json::exception&) {
      run.unreadable.push_back(d.file);
      // The parse threw before anything was added, so this empty slot keeps the positions in step.
      run.dumps.emplace_back();
    }
  }
  std::set<std::string> dataNames;
  for (const auto& [name, size] : worker.dataFiles()) {
    dataNames.insert(name);
    // A file the game deleted is reported here as well: file_size then returns its error value,
    // the largest uintmax_t, which differs from the recorded size.
    if (fs::file_size(worker.data() / name, ec) != size) {
      run.leftovers.push_back("data/" + name + " changed");
    }
  }
  // The sweeps must come before CheckGame, which gets their leftovers in run. They also clear
  // strays that would be blamed on the worker's next game.
  Sweep(worker.data(), dataNames, "data", run.leftovers);
  Sweep(worker.tmp(), {}, "$TMPDIR", run.leftovers);
  Sweep(worker.game(), known, "the run's directory", run.leftovers);
  result.findings = CheckGame(plan, run);
  return result;
}

fs::path KeepGame(const GameResult& result, const Worker& worker, const Programs& programs,
                  const fs::path& keep) {
  const fs::path dir = keep / ("seed-" + std::to_string(result.plan.seed));
  std::error_code ec;
  // An earlier copy of the same seed is replaced, not mixed with the new one.
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  for (const fs::directory_entry& e : fs::directory_iterator(worker.game())) {
    fs::copy(e.path(), dir / e.path().filename(), fs::copy_options::recursive, ec);
  }
  std::string findings;
  for (const std::string& f : result.findings) findings += f + "\n";
  WriteText(dir / FINDINGS_FILE, findings);
  const bool sanitized = result.plan.setup.sanitized && !programs.sanitizedHeadless.empty();
  // Absolute paths, because the replay script changes to its own folder before it runs anything.
  const fs::path data = fs::absolute(programs.data);
  const bool readOnly = result.plan.setup.readOnlyData;
  const fs::path program = fs::absolute(sanitized ? programs.sanitizedHeadless : programs.headless);
  std::string line;
  // With read-only data the two paths are known only when the script runs, so marker words stand
  // in for them here and become shell variables below.
  for (const std::string& a : Arguments(result.plan, readOnly ? fs::path("PROGRAM") : program,
                                        readOnly ? fs::path("DATA") : data)) {
    // The variables need double quotes to be expanded; the other words are put in single quotes
    // and reach the program as they are, for example '--heap' '300000'.
    const std::string word = a == "DATA"      ? "\"$data\""
                             : a == "PROGRAM" ? "\"$bin/" + program.filename().string() + "\""
                                              : "'" + a + "'";
    line += (line.empty() ? "" : " ") + word;
  }
  std::string replay = "#!/bin/sh\n# Soak game " + std::to_string(result.plan.seed) +
                       " again: the same script, the same dumps.\n"
                       "cd \"$(dirname \"$0\")\" || exit 2\n";
  if (readOnly) {
    // As in the soak: a copy of the data in a directory the game cannot
    // write (as root: played as nobody), so that its temporary files go to
    // $TMPDIR, and a copy of the program where nobody can reach it. Where
    // nobody cannot reach this directory, as root.
    replay += std::string("as=\nif [ \"$(id -u)\" = 0 ]; then\n  as='") + AS_NOBODY +
              "'\n  chown -R " + std::to_string(NOBODY) +
              " . || exit 2\n"
              "  $as test -w \"$PWD\" || { echo \"nobody cannot reach $PWD: played as root\" >&2; "
              "as=; }\nfi\n"
              "data=$(mktemp -d) || exit 2\ncp '" +
              data.string() + "'/* \"$data\" && chmod 555 \"$data\" || exit 2\n" +
              "bin=$(mktemp -d) || exit 2\ncp '" + program.string() +
              "' \"$bin\" && chmod 755 \"$bin\" || exit 2\n$as " + line +
              "\nstatus=$?\nchmod 755 \"$data\" && rm -rf \"$data\" \"$bin\"\nexit $status\n";
  } else {
    // exec puts the program in the shell's place, so its exit code or signal is what the caller of
    // the script sees.
    replay += "exec " + line + "\n";
  }
  WriteText(dir / REPLAY_FILE, replay);
  fs::permissions(dir / REPLAY_FILE, fs::perms::owner_exec | fs::perms::group_exec,
                  fs::perm_options::add, ec);
  return dir;
}

}  // namespace soak
