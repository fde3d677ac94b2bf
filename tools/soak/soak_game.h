// One soak game on bourse-headless: a worker's own copy of the data and its
// own temporary directory, the run as a subprocess, what it wrote read back
// and checked, and a failing game kept so that it can be replayed.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/soak/soak_checks.h"
#include "tools/soak/soak_script.h"

namespace soak {

struct Programs {
  std::filesystem::path headless;
  std::filesystem::path sanitizedHeadless;  // empty: none
  std::filesystem::path data;               // the data files to copy
  double timeoutSeconds = 600;
  // Set when the soak is stopped: the game running is killed and dropped.
  const std::atomic<bool>* stop = nullptr;
};

// A directory a game runs in: data/ (its copy), tmp/ ($TMPDIR), game/ (the
// script and what the run writes).
class Worker {
 public:
  Worker(const std::filesystem::path& root, const std::filesystem::path& data);

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& data() const { return data_; }
  const std::filesystem::path& tmp() const { return tmp_; }
  const std::filesystem::path& game() const { return game_; }
  // What the data directory held at the start: name and size.
  const std::map<std::string, uintmax_t>& dataFiles() const { return dataFiles_; }

 private:
  std::filesystem::path root_, data_, tmp_, game_;
  std::map<std::string, uintmax_t> dataFiles_;
};

struct GameResult {
  GamePlan plan;
  RunOutcome run;
  std::vector<std::string> findings;
  double seconds = 0;
  bool stopped = false;  // killed because the soak was stopped
};

GameResult PlayGame(Worker& worker, const Programs& programs, uint64_t seed,
                    const PlanOptions& options);

// Copies the game's script, dumps and output into keep/seed-N with its
// findings and a script that reruns it; returns that folder.
std::filesystem::path KeepGame(const GameResult& result, const Worker& worker,
                               const Programs& programs, const std::filesystem::path& keep);

}  // namespace soak
