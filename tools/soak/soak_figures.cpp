/*
 * Sums the results of finished games into running totals and turns them into the closing text. Add
 * takes one GameResult, reads its plan for the setup and the commands, and walks its dumps for the
 * month reached, the end of the game, the windows and the documents. Report only reads the totals,
 * so it can run after no game at all. Neither takes a lock, so callers on several threads must
 * serialize them.
 */
#include "tools/soak/soak_figures.h"

#include <algorithm>
#include <cstdio>

#include "game/game_state.h"

namespace soak {

void Figures::Add(const GameResult& game) {
  const GamePlan& plan = game.plan;
  games += 1;
  failures += game.findings.empty() ? 0 : 1;
  sanitized += plan.setup.sanitized ? 1 : 0;
  noMouse += plan.setup.noMouse ? 1 : 0;
  readOnlyData += plan.setup.readOnlyData ? 1 : 0;
  heaps[plan.setup.heapBytes] += 1;
  commands += plan.commandCount;
  for (const auto& [verb, n] : plan.commands) verbs[verb] += n;
  seconds += game.seconds;
  int lastMonth = 0;
  bool over = false, early = false, quit = false;
  // dumps[i] belongs to plan.dumps[i]; the lookup of the dump before relies on that pairing.
  for (size_t i = 0; i < game.run.dumps.size(); ++i) {
    const auto& dump = game.run.dumps[i];
    if (!dump) {
      // The first dump not written follows the F10 that ended the program.
      quit = quit || (i > 0 && game.run.dumps[i - 1] &&
                      plan.dumps[i - 1].kind == DumpKind::BeforeEnd && over);
      continue;
    }
    // A field that is absent or of the wrong type throws and ends the reading of this dump only;
    // what was counted from it before the throw stays counted.
    try {
      const nlohmann::json& g = dump->at("game");
      lastMonth = std::max(lastMonth, g.at("month").get<int>());
      // Only the first dump with gameOver set decides whether the end was early; later dumps show
      // the same end again.
      if (g.at("gameOver").get<bool>() && !over) {
        over = true;
        early = g.at("month").get<int>() < game::GAME_LENGTH;
      }
      waitPoints[dump->at("waitPoint").get<std::string>()] += 1;
      for (const nlohmann::json& w : dump->at("windows").at("stack")) windows.insert(w.get<int>());
      const nlohmann::json& d = dump->at("document");
      if (!d.is_null()) {
        topics[d.at("name").get<std::string>()].insert(d.at("topic").get<int>());
        deepestHistory = std::max(deepestHistory, d.at("depth").get<int>());
      }
    } catch (const nlohmann::json::exception&) {
      // Reported by the checks.
    }
  }
  months += lastMonth;
  fiftyMonths += lastMonth == game::GAME_LENGTH ? 1 : 0;
  reports += over ? 1 : 0;
  earlyEnds += early ? 1 : 0;
  quitAfterReport += quit ? 1 : 0;
}

std::string Figures::Report(double wallSeconds, int jobs) const {
  std::string r;
  char line[256];
  // With no games the average is given as 0, which avoids a division by zero.
  std::snprintf(line, sizeof line,
                "games %d, failed %d; %.0f s on %d jobs (%.0f s of runs, %.2f s a game)\n", games,
                failures, wallSeconds, jobs, seconds, games ? seconds / games : 0.0);
  r += line;
  r += "heaps:";
  for (const auto& [heap, n] : heaps) {
    r +=
        " " + (heap == 0 ? std::string("default") : std::to_string(heap)) + " " + std::to_string(n);
  }
  std::snprintf(line, sizeof line, "; sanitizer build %d, no mouse %d, read-only data %d\n",
                sanitized, noMouse, readOnlyData);
  r += line;
  std::snprintf(line, sizeof line,
                "months closed %ld (%.1f a game); 50th month closed %d; report shown %d (early end "
                "%d); ended by F10 after the report %d\n",
                months, games ? double(months) / games : 0.0, fiftyMonths, reports, earlyEnds,
                quitAfterReport);
  r += line;
  r += "commands " + std::to_string(commands) + ":";
  for (const auto& [verb, n] : verbs) r += " " + verb + " " + std::to_string(n);
  r += "\ndumps by wait point:";
  for (const auto& [name, n] : waitPoints) r += " " + name + " " + std::to_string(n);
  r += "\nwindows seen open:";
  for (int w : windows) r += " " + std::to_string(w);
  r += "\ndocument topics seen:";
  // The number after a document's name is how many different topics were seen, not how often:
  // topics 3, 3 and 5 count as 2.
  for (const auto& [name, set] : topics) r += " " + name + " " + std::to_string(set.size());
  r += "; deepest history " + std::to_string(deepestHistory) + "\n";
  return r;
}

}  // namespace soak
