// The figures of a soak: how much was played and what of the program it
// reached, summed over the games.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "tools/soak/soak_game.h"

namespace soak {

struct Figures {
  int games = 0;
  int failures = 0;
  int sanitized = 0;
  int noMouse = 0;
  int readOnlyData = 0;
  std::map<size_t, int> heaps;  // games by heap (0: default)
  long commands = 0;
  std::map<std::string, long> verbs;
  long months = 0;          // month closes, the last dump's month summed
  int fiftyMonths = 0;      // games that closed their 50th month
  int reports = 0;          // games that showed the report
  int earlyEnds = 0;        // games ended by F10 and yes before month 50
  int quitAfterReport = 0;  // games that F10 ended after the report
  double seconds = 0;       // spent in the runs, summed
  std::map<std::string, long> waitPoints;
  std::set<int> windows;
  std::map<std::string, std::set<int>> topics;  // by document
  int deepestHistory = 0;

  void Add(const GameResult& game);
  std::string Report(double wallSeconds, int jobs) const;
};

}  // namespace soak
