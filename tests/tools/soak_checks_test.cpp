// The soak's checks on real dumps of a played model game: a sound dump
// passes, each kind of damage is found, and a game's end is judged by which
// dumps were written.
#include "tools/soak/soak_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/state_json.h"
#include "hosts/headless/headless_exit_codes.h"
#include "tests/support/game_play.h"

namespace {

using nlohmann::json;

// The game after `months` closes as the program would dump it on the board.
json Played(int months) {
  // Clock, market and player are made anew on each call, so Played(1) and Played(2) are two
  // moments of one game. The end test depends on that, since the checks compare a dump with the
  // one before it.
  gameplay::SteppingClock clock;
  game::Market market(clock);
  game::GameState g;
  gameplay::StartGame(g, market);
  gameplay::ModestPlayer player(5);
  game::QuietMonthCloseUi ui;
  for (int m = 0; m < months; ++m) gameplay::PlayMonth(g, market, ui, player);
  // Only a full-length game is over, and it then waits at the report instead of the main board.
  g.gameOver = months == game::GAME_LENGTH;
  return json::parse(app::StateToJson(g, 0, {4, 2, {3, 4}}, g.gameOver ? "report" : "main"));
}

// One matching finding is enough: a single damage may break several rules at once.
bool Mentions(const std::vector<std::string>& findings, const std::string& text) {
  for (const std::string& f : findings) {
    if (f.find(text) != std::string::npos) return true;
  }
  return false;
}

// One change to a sound dump and a part of the finding it must cause. Cases with nullptr lie just
// inside a rule and guard against false alarms.
struct Damage {
  const char* what;
  std::function<void(json&)> apply;
  const char* finding;  // nullptr: nothing to find
};

TEST(SoakChecks, FindEachKindOfDamageInADump) {
  const json sound = Played(14);  // the window has rolled: month 14, entries 4..14
  // The undamaged dump must give no findings, or the cases below would prove nothing.
  EXPECT_EQ(soak::StateFindings(sound), std::vector<std::string>{});

  // Month 14 is the newest, so in the price window index 10 is month 14 and index 7 is month 11.
  // Holdings and cash are indexed by the month itself: index 14 is current and 15 lies beyond it.
  // Cash of -0.01 is a fault, while -1e-9 passes as rounding.
  const Damage damages[] = {
      {"a price a half above the last",
       [](json& s) {
         // A factor of 1.5 is above the 4/3 that one month may bring.
         auto& w = s["companies"][1]["priceWindow"];
         w[7] = w[6].get<double>() * 1.5;
       },
       "more than a third from"},
      {"a price clamped at a third, rounded to 40 bits",
       [](json& s) {
         // Exceeds 4/3 by one part in 2^40, so the check must leave room for rounding.
         auto& w = s["companies"][1]["priceWindow"];
         w[7] = w[6].get<double>() * (4.0 / 3.0) * (1 + 0x1p-40);
       },
       nullptr},
      {"a price back from under the floor",
       [](json& s) {
         // The step from 0.12 to 0.9 is far more than a third, but is accepted because the price
         // before it was under the floor. The price is set to 1.6 as well, to match the newest
         // entry.
         json& c = s["companies"][2];
         c["priceWindow"] = {0.2, 0.15, 0.12, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
         c["price"] = 1.6;
       },
       nullptr},
      {"a price above the cap",
       [](json& s) {
         // Both places change together, so that the price still equals the window's newest entry.
         s["companies"][3]["priceWindow"][10] = 9999.0;
         s["companies"][3]["price"] = 9999.0;
       },
       "outside"},
      {"a price that is not the window's newest", [](json& s) { s["companies"][0]["price"] = 1.5; },
       "not the newest"},
      {"negative holdings", [](json& s) { s["companies"][4]["holdings"][3] = -1; }, "holdings[3]"},
      {"holdings beyond the month", [](json& s) { s["companies"][4]["holdings"][15] = 7; },
       "beyond the month"},
      {"cash beyond the month", [](json& s) { s["game"]["cash"][20] = 1.0; }, "beyond the month"},
      {"cash below zero", [](json& s) { s["game"]["cash"][14] = -0.01; }, "cash[14]"},
      {"cash a hair below zero", [](json& s) { s["game"]["cash"][14] = -1e-9; }, nullptr},
      {"a period too many", [](json& s) { s["game"]["periodCount"] = 16; }, "periodCount"},
      {"negative supply", [](json& s) { s["companies"][5]["supply"] = -3; }, "supply"},
      {"a sale above the holdings",
       [](json& s) {
         // One share more than is held in month 14, the smallest excess there is.
         s["companies"][0]["sellQty"] = s["companies"][0]["holdings"][14].get<int>() + 1;
       },
       "above the holdings"},
      {"the order desk closed",
       [](json& s) {
         // Current window, depth and stack agree with each other here; what is wrong is the window
         // at the bottom of the stack.
         s["windows"] = {{"current", 3}, {"depth", 1}, {"stack", {3}}};
       },
       "does not start with"},
      {"the current window not on top", [](json& s) { s["windows"]["current"] = 3; }, "current"},
      {"a field missing", [](json& s) { s["game"].erase("cash"); }, "not shaped as a state"},
  };
  for (const Damage& d : damages) {
    // A fresh copy for each case, so damages do not add up.
    json s = sound;
    d.apply(s);
    const std::vector<std::string> findings = soak::StateFindings(s);
    if (d.finding == nullptr) {
      EXPECT_EQ(findings, std::vector<std::string>{}) << d.what;
    } else {
      EXPECT_TRUE(Mentions(findings, d.finding))
          << d.what << ": " << ::testing::PrintToString(findings);
    }
  }
}

// Two months confirmed, then F10 after the report: the dumps the plan asks
// for and what the run wrote.
soak::GamePlan Plan() {
  // The dumps are matched by position with the list given to Ran: d0 and d1 follow the two closes,
  // d2 comes before the last F10 and d3 after it.
  soak::GamePlan plan;
  plan.dumps = {{"d0", soak::DumpKind::Closed, 1},
                {"d1", soak::DumpKind::Closed, 2},
                {"d2", soak::DumpKind::BeforeEnd, 2},
                {"d3", soak::DumpKind::AfterEnd, 2}};
  return plan;
}

// Entry i stands for dump d<i>, and nullopt for one that was not written. Exit status, error
// output and leftovers keep their defaults.
soak::RunOutcome Ran(std::vector<std::optional<json>> dumps) {
  soak::RunOutcome run;
  run.dumps = std::move(dumps);
  return run;
}

// Takes the dump by value, so the caller's stays as it was. Marking a two-month game as over saves
// playing one to its full length.
json Over(json s) {
  s["game"]["gameOver"] = true;
  s["waitPoint"] = "report";
  return s;
}

// The one good ending has d2 showing a finished game and d3 missing, because F10 then ends the
// program. A gap before d2, a d3 that exists, or a missing d3 while the game is still on is a
// finding.
TEST(SoakChecks, JudgeTheEndByTheDumpsWritten) {
  const json one = Played(1), two = Played(2);
  struct Case {
    const char* what;
    soak::RunOutcome run;
    const char* finding;
  } cases[] = {
      {"F10 after the report ended it", Ran({one, two, Over(two), std::nullopt}), nullptr},
      {"F10 after the report did not end it", Ran({one, two, Over(two), Over(two)}),
       "did not end the program"},
      {"it ended in play", Ran({one, std::nullopt, std::nullopt, std::nullopt}), "ended before d1"},
      {"F10 with the game still on ended it", Ran({one, two, two, std::nullopt}),
       "ended before d3"},
      {"a dump after the end", Ran({one, std::nullopt, Over(two), std::nullopt}),
       "written after d1"},
      {"a confirmation closed no month", Ran({one, one, Over(one), std::nullopt}),
       "no month closed"},
      {"a history rewritten",
       Ran({one,
            [&] {
              // Month 0 was already in the first dump, so the second may not show other cash for
              // it.
              json s = two;
              s["game"]["cash"][0] = 99.0;
              return s;
            }(),
            Over(two), std::nullopt}),
       "cash of month 0 changed"},
      {"a close paid wrongly",
       Ran({one,
            [&] {
              // Cash and capital rise by the same 1, so they still fit each other; only working
              // out the month's close again shows the error.
              json s = two;
              s["game"]["cash"][2] = s["game"]["cash"][2].get<double>() + 1;
              s["game"]["capitalWindow"][2] = s["game"]["capitalWindow"][2].get<double>() + 1;
              return s;
            }(),
            Over(two), std::nullopt}),
       "not what the trades and dividends make"},
  };
  for (Case& c : cases) {
    const std::vector<std::string> findings = soak::CheckGame(Plan(), c.run);
    if (c.finding == nullptr) {
      EXPECT_EQ(findings, std::vector<std::string>{}) << c.what;
    } else {
      EXPECT_TRUE(Mentions(findings, c.finding))
          << c.what << ": " << ::testing::PrintToString(findings);
    }
  }

  // The dumps are those of the good ending, so the findings below come from the exit status, the
  // error output and the leftovers. All three must be reported, not just the first.
  soak::RunOutcome failed = Ran({one, two, Over(two), std::nullopt});
  failed.exitStatus = host::HEADLESS_EXIT_BAD_SCRIPT;
  failed.errorOutput = "==1==ERROR: AddressSanitizer: heap-buffer-overflow\n";
  failed.leftovers = {"data/bourse-x1Yz2a/"};
  const std::vector<std::string> findings = soak::CheckGame(Plan(), failed);
  EXPECT_TRUE(Mentions(findings, "exit status 65 (a bad script line"))
      << ::testing::PrintToString(findings);
  EXPECT_TRUE(Mentions(findings, "AddressSanitizer"));
  EXPECT_TRUE(Mentions(findings, "left behind: data/bourse-x1Yz2a/"));
}

}  // namespace
