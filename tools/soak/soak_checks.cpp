/*
 * Judges a played game by the state dumps it left, returning what is wrong as lines of text.
 * CheckGame walks the planned dumps and those of the run in step: each dump read goes through
 * CheckState and Histories, then through the checks of its kind, up to the first gap. Histories
 * and the last closed dump carry values from one dump to the next, so dumps must come in the order
 * of play. StateFindings applies just the checks that need a single state. All of them report into
 * one Findings, which drops repeats.
 */
#include "tools/soak/soak_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "game/game_state.h"
#include "game/market_move.h"
#include "game/order_desk.h"
#include "hosts/headless/headless_exit_codes.h"
#include "windows/window_table.h"

namespace soak {
namespace {

using Json = nlohmann::json;

// Real48 keeps 40 bits: a price clamped to a third of the last one may land
// that much beyond it.
constexpr double PRICE_ROUNDING = 1e-9;
// A price that falls through the floor comes back as 0.1 + Random(10) / 10.
constexpr double FLOOR_JUMP_TOP = game::PRICE_FLOOR + 0.9;
// Relative to the amount: the checks multiply it by the expected sum, or by 1 if that is smaller,
// so 50000 may be off by 0.00005.
constexpr double CAPITAL_ROUNDING = 1e-9;

// The loops a state dump can name once the plan has closed the windows.
constexpr const char* WAIT_MAIN = "main";
constexpr const char* WAIT_REPORT = "report";

// Twelve significant digits: two values that differ further down are still unequal to the checks
// but read alike in a finding.
std::string Num(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.12g", v);
  return s;
}

// Each finding once, at the first dump that shows it: a broken price stays
// in the window for ten more months.
class Findings {
 public:
  // Names the dump that later findings are put down to; an empty name leaves them without a
  // prefix.
  void Where(std::string where) { where_ = std::move(where); }
  void Add(const std::string& what) {
    // The set holds the text without the dump's name, or the same finding from a later dump would
    // count as new. Two findings stay apart only if their texts differ, hence the months and
    // values in them.
    if (seen_.insert(what).second) list_.push_back(where_.empty() ? what : where_ + ": " + what);
  }
  // Hands the list over and leaves it moved from, so this is the last call on the object.
  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::string where_;
  std::set<std::string> seen_;
  std::vector<std::string> list_;
};

// `c` counts from 1, while the name table counts from 0.
std::string CompanyName(int c) {
  return "company " + std::to_string(c) + " (" + game::COMPANY_NAMES[c - 1] + ")";
}

// The period of priceWindow entry j: the newest entry is periodCount - 1.
int PeriodOf(int j, int newest, int periodCount) {
  // With periodCount 15 and newest 10, entry 10 is month 14 and entry 0 is month 4.
  return periodCount - 1 - (newest - j);
}

// Entries up to the newest must lie within floor and cap and within a third of the entry before;
// those beyond it must still be 0.
void CheckPrices(const Json& c, const std::string& name, int periodCount, Findings& f) {
  const Json& window = c.at("priceWindow");
  // The newest entry moves up with the periods until the window is full, then stays at the last
  // place. A periodCount of 0 gives -1, and every entry counts as beyond the newest.
  const int newest = std::min(periodCount - 1, game::WINDOW_LAST);
  for (int j = 0; j < static_cast<int>(window.size()); ++j) {
    const double p = window[j];
    const std::string period = "month " + std::to_string(PeriodOf(j, newest, periodCount));
    if (j > newest) {
      if (p != 0) f.Add(name + ": priceWindow[" + std::to_string(j) + "] set beyond the newest");
      continue;
    }
    if (p < game::PRICE_FLOOR || p > game::PRICE_CAP) {
      f.Add(name + ": price " + Num(p) + " of " + period + " outside " + Num(game::PRICE_FLOOR) +
            " .. " + Num(game::PRICE_CAP));
    }
    // The oldest entry has no predecessor in the window to be compared with.
    if (j == 0) continue;
    const double last = window[j - 1];
    // The jump is allowed only where a fall of a third could have passed the floor. With a floor
    // of 0.1, a last price of 0.12 could fall to 0.08, so a new price of 1.0 is accepted; after
    // 0.3, which falls to 0.2 at most, it is not.
    const bool floorJump = p <= FLOOR_JUMP_TOP && last - last / 3 < game::PRICE_FLOOR;
    // The third is taken of the earlier price, both ways: after 30, anything from 20 to 40 passes.
    if (!floorJump && std::fabs(p - last) > last / 3 + PRICE_ROUNDING * std::max(1.0, last)) {
      f.Add(name + ": price " + Num(p) + " of " + period + " more than a third from " + Num(last));
    }
  }
  // The bounds come first because they guard the index. The comparison is exact: both fields
  // should hold the same number, not two calculations of it.
  if (newest >= 0 && newest < static_cast<int>(window.size()) &&
      c.at("price").get<double>() != window[newest].get<double>()) {
    f.Add(name + ": price " + Num(c.at("price")) + " is not the newest of its window " +
          Num(window[newest]));
  }
}

// `index` counts from 1. `month` may be out of range here, since CheckState reports a bad month
// and goes on.
void CheckCompany(const Json& c, int index, int month, int periodCount, Findings& f) {
  const std::string name = CompanyName(index);
  CheckPrices(c, name, periodCount, f);
  const Json& holdings = c.at("holdings");
  for (int k = 0; k < static_cast<int>(holdings.size()); ++k) {
    const int h = holdings[k];
    if (k > month && h != 0)
      f.Add(name + ": holdings[" + std::to_string(k) + "] set beyond the month");
    if (h < 0) f.Add(name + ": holdings[" + std::to_string(k) + "] = " + std::to_string(h));
  }
  for (const char* field : {"supply", "demand", "holdQty", "buyQty", "sellQty", "offered"}) {
    if (c.at(field).get<double>() < 0) f.Add(name + ": " + field + " " + Num(c.at(field)));
  }
  const int mode = c.at("orderMode");
  if (mode < game::ORDER_NONE || mode > game::ORDER_SELL) {
    f.Add(name + ": orderMode " + std::to_string(mode));
  }
  // Holdings are indexed by month, so the sell order is compared only when the month has an entry.
  if (month >= 0 && month < static_cast<int>(holdings.size()) &&
      c.at("sellQty").get<int>() > holdings[month].get<int>()) {
    f.Add(name + ": sellQty " + Num(c.at("sellQty")) + " above the holdings " +
          Num(holdings[month]));
  }
  for (const char* field : {"holdPrice", "buyPrice", "sellPrice"}) {
    const double p = c.at(field);
    if (p < 0 || p > game::PRICE_MAX) f.Add(name + ": " + field + " " + Num(p));
  }
}

void CheckWindows(const Json& w, Findings& f) {
  const Json& stack = w.at("stack");
  std::set<int> seen;
  for (const Json& id : stack) {
    const int v = id;
    // The insert fails on an id already in the stack, so this one test catches both unknown and
    // repeated windows.
    if (v < win::WIN_FIRST || v > win::WIN_LAST || !seen.insert(v).second) {
      f.Add("window stack " + stack.dump() + " holds " + std::to_string(v) + " wrongly");
    }
  }
  if (stack.size() < 2 || stack[0] != win::WIN_QUOTES || stack[1] != win::WIN_TRADING) {
    f.Add("window stack " + stack.dump() + " does not start with the quotes and the order desk");
  }
  // An empty stack has no top to compare `current` with; its depth must still be 0.
  if (w.at("depth").get<size_t>() != stack.size() ||
      (!stack.empty() && w.at("current") != stack.back())) {
    f.Add("window stack " + stack.dump() + ": depth " + w.at("depth").dump() + ", current " +
          w.at("current").dump());
  }
}

void CheckState(const Json& s, Findings& f) {
  const Json& g = s.at("game");
  const int month = g.at("month");
  const int periodCount = g.at("periodCount");
  if (month < 0 || month > game::GAME_LENGTH) f.Add("month " + std::to_string(month));
  // Months count from 0, so month 0 already has one period, with its opening price.
  if (periodCount != month + 1) {
    f.Add("periodCount " + std::to_string(periodCount) + " in month " + std::to_string(month));
  }
  // Month 0 gives 1, month 11 gives 12 and month 12 gives 1 again.
  if (g.at("monthOfYear") != month % 12 + 1) {
    f.Add("monthOfYear " + g.at("monthOfYear").dump() + " in month " + std::to_string(month));
  }
  const Json& cash = g.at("cash");
  for (int k = 0; k < static_cast<int>(cash.size()); ++k) {
    const double v = cash[k];
    if (k > month && v != 0) f.Add("cash[" + std::to_string(k) + "] set beyond the month");
    if (v < -CASH_ROUNDING) f.Add("cash[" + std::to_string(k) + "] = " + Num(v));
  }
  const Json& capital = g.at("capitalWindow");
  // In month 3 the entries from 4 on must be 0; once the window is full the loop has nothing to
  // look at.
  for (int k = std::min(month, game::WINDOW_LAST) + 1; k < static_cast<int>(capital.size()); ++k) {
    if (capital[k] != 0) f.Add("capitalWindow[" + std::to_string(k) + "] set beyond the newest");
  }
  const Json& companies = s.at("companies");
  if (companies.size() != game::COMPANY_COUNT) f.Add("not six companies");
  for (size_t i = 0; i < companies.size(); ++i) {
    CheckCompany(companies[i], static_cast<int>(i) + 1, month, periodCount, f);
  }
  CheckWindows(s.at("windows"), f);
}

bool GameOver(const Json& s) {
  return s.at("game").at("gameOver");
}
int Month(const Json& s) {
  return s.at("game").at("month");
}

// What is final once written: the cash of every month before the current
// one, the holdings and prices up to it.
class Histories {
 public:
  void Check(const Json& s, Findings& f) {
    const Json& g = s.at("game");
    const int month = g.at("month");
    const int periodCount = g.at("periodCount");
    // The current month is left out: its cash may still change before the close.
    for (int k = 0; k < month && k < static_cast<int>(g.at("cash").size()); ++k) {
      Same(cash_, k, g.at("cash")[k].get<double>(), "cash", f);
    }
    const Json& companies = s.at("companies");
    for (size_t i = 0; i < companies.size() && i < holdings_.size(); ++i) {
      const Json& c = companies[i];
      const std::string name = CompanyName(static_cast<int>(i) + 1);
      for (int k = 0; k <= month && k < static_cast<int>(c.at("holdings").size()); ++k) {
        Same(holdings_[i], k, c.at("holdings")[k].get<double>(), name + ": holdings", f);
      }
      const Json& window = c.at("priceWindow");
      const int newest = std::min(periodCount - 1, game::WINDOW_LAST);
      for (int j = 0; j <= newest && j < static_cast<int>(window.size()); ++j) {
        // Keyed by period, not by place in the window: once the window shifts, the same price
        // turns up one entry lower in the next month.
        Same(prices_[i], PeriodOf(j, newest, periodCount), window[j].get<double>(),
             name + ": price", f);
      }
    }
  }

 private:
  static void Same(std::map<int, double>& known, int month, double value, const std::string& what,
                   Findings& f) {
    // The first value seen for a month is stored, and later ones must equal it exactly.
    auto [at, fresh] = known.emplace(month, value);
    if (!fresh && at->second != value) {
      f.Add(what + " of month " + std::to_string(month) + " changed from " + Num(at->second) +
            " to " + Num(value));
      // The new value becomes the known one, so a single change is reported once and not again
      // against every later dump.
      at->second = value;
    }
  }

  std::map<int, double> cash_;
  std::array<std::map<int, double>, game::COMPANY_COUNT> holdings_, prices_;
};

// Both the mode and a quantity are needed: a buy order for no shares does not count.
bool BuyOrderStands(const Json& s) {
  for (const Json& c : s.at("companies")) {
    if (c.at("orderMode") == game::ORDER_BUY && c.at("buyQty") != 0) return true;
  }
  return false;
}

// Cash and holdings are indexed by month, the two windows by their newest entry. Cash of 1000 and
// 10 shares at 25 must give a capital of 1250.
void CheckCapital(const Json& s, Findings& f) {
  const Json& g = s.at("game");
  const int month = g.at("month");
  const int newest = std::min(month, game::WINDOW_LAST);
  double expected = g.at("cash")[month];
  for (const Json& c : s.at("companies")) {
    expected += c.at("holdings")[month].get<double>() * c.at("priceWindow")[newest].get<double>();
  }
  const double capital = g.at("capitalWindow")[newest];
  if (std::fabs(capital - expected) > CAPITAL_ROUNDING * std::max(1.0, std::fabs(expected))) {
    f.Add("capital " + Num(capital) + " is not the cash and the shares, " + Num(expected));
  }
}

// One close settled: shares bought at the bid, sold at the ask, and in the
// close into December the dividends of the month before on what is held now.
void CheckSettlement(const Json& s, const Json& before, Findings& f) {
  const Json& g = s.at("game");
  const int month = g.at("month");
  double expected = g.at("cash")[month - 1];
  for (size_t i = 0; i < s.at("companies").size(); ++i) {
    const Json& c = s.at("companies")[i];
    const int traded = c.at("holdings")[month].get<int>() - c.at("holdings")[month - 1].get<int>();
    // The sign of `traded` does both sides: 10 bought at 5 take 50 off, 10 sold at 4 are -10 and
    // add 40. With no trade the price chosen does not matter.
    expected -= traded * c.at(traded > 0 ? "execBuyPrice" : "execSellPrice").get<double>();
  }
  if (g.at("monthOfYear") == 12) {
    for (size_t i = 0; i < s.at("companies").size(); ++i) {
      // The dividend is read from the earlier dump, the holdings from this one, so shares bought
      // in this very close earn it too.
      expected += s.at("companies")[i].at("holdings")[month].get<double>() *
                  before.at("companies")[i].at("dividend").get<double>();
    }
  }
  const double cash = g.at("cash")[month];
  if (std::fabs(cash - expected) > CAPITAL_ROUNDING * std::max(1.0, std::fabs(expected))) {
    f.Add("cash " + Num(cash) + " after the close of month " + std::to_string(month) +
          " is not what the trades and dividends make, " + Num(expected));
  }
}

// Just after a month was confirmed and its offers closed; `last` is the dump
// of the confirmation before, if any.
void CheckClosed(const Json& s, const Dump& d, const Json* last, Findings& f) {
  const bool over = GameOver(s);
  const Json& stack = s.at("windows").at("stack");
  if (stack != Json::array({win::WIN_QUOTES, win::WIN_TRADING})) {
    f.Add("windows " + stack.dump() + " still open");
  }
  const std::string loop = s.at("waitPoint");
  if (loop != (over ? WAIT_REPORT : WAIT_MAIN)) f.Add("waits in '" + loop + "'");
  const int month = Month(s);
  // Without an earlier confirmation the game counts as standing at month 0, so the first close
  // must reach month 1 at least.
  const int lastMonth = last ? Month(*last) : 0;
  if (!over && month <= lastMonth) {
    f.Add("no month closed: still month " + std::to_string(month));
  }
  if (d.confirms == game::GAME_LENGTH && !over) f.Add("no report after the 50th month");
  if (!over) {
    for (size_t i = 0; i < s.at("companies").size(); ++i) {
      const Json& c = s.at("companies")[i];
      if (c.at("orderMode") != game::ORDER_NONE || c.at("buyQty") != 0 || c.at("sellQty") != 0 ||
          c.at("holdQty") != 0) {
        f.Add(CompanyName(static_cast<int>(i) + 1) + ": orders not reset by the close");
      }
    }
  }
  if (!BuyOrderStands(s)) CheckCapital(s, f);
  // Settlement can be worked out across one close only; if more months passed between the dumps,
  // it is not checked.
  if (last && month == lastMonth + 1) CheckSettlement(s, *last, f);
}

void CheckAfterNo(const Json& s, const Json* before, Findings& f) {
  if (GameOver(s)) f.Add("the game is over after the answer no");
  if (s.at("windows").at("stack") != Json::array({win::WIN_QUOTES, win::WIN_TRADING})) {
    f.Add("F10 left windows " + s.at("windows").at("stack").dump() + " open");
  }
  // The checks above need this dump alone; those below compare it with the one before.
  if (before == nullptr) return;
  const int month = Month(s);
  if (month != Month(*before) ||
      s.at("game").at("cash")[month] != before->at("game").at("cash")[month]) {
    f.Add("the answer no changed the month or the cash");
  }
  for (size_t i = 0; i < s.at("companies").size(); ++i) {
    const Json& now = s.at("companies")[i];
    const Json& then = before->at("companies")[i];
    for (const char* field :
         {"orderMode", "buyQty", "buyPrice", "sellQty", "sellPrice", "holdings"}) {
      if (now.at(field) != then.at(field)) {
        f.Add(CompanyName(static_cast<int>(i) + 1) + ": the answer no changed " + field);
      }
    }
  }
}

// Joins at most `most` lines with bars, each cut to 200 bytes, so that a finding stays on one
// line: two lines "a" and "b" become "a | b".
std::string FirstLines(const std::string& text, size_t most) {
  std::string out;
  size_t lines = 0, at = 0;
  while (at < text.size() && lines < most) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    out += (lines ? " | " : "") + text.substr(at, std::min<size_t>(end - at, 200));
    at = end + 1;
    ++lines;
  }
  return out;
}

}  // namespace

std::vector<std::string> StateFindings(const Json& state) {
  Findings f;
  try {
    CheckState(state, f);
  } catch (const Json::exception& e) {
    // A missing field or a wrong type throws and ends the checks; what was found before it is
    // kept.
    f.Add(std::string("the dump is not shaped as a state: ") + e.what());
  }
  return f.Take();
}

std::vector<std::string> CheckGame(const GamePlan& plan, const RunOutcome& run) {
  Findings f;
  // A killed game's exit status says nothing more, so only the timeout is reported.
  if (run.timedOut) {
    f.Add("the game did not end in time and was killed");
  } else if (run.exitStatus != 0) {
    // The runner's own codes stand apart from the game's: say which it was.
    const std::string meaning = host::HeadlessExitMeaning(run.exitStatus);
    f.Add("exit status " + std::to_string(run.exitStatus) +
          (meaning.empty() ? "" : " (" + meaning + ")"));
  }
  if (!run.errorOutput.empty()) f.Add("standard error: " + FirstLines(run.errorOutput, 4));
  for (const std::string& file : run.leftovers) f.Add("left behind: " + file);
  for (const std::string& file : run.unreadable) f.Add("not a JSON state: " + file);

  Histories histories;
  const Json* lastClosed = nullptr;
  // The plan's size stands for "none missing".
  size_t firstMissing = plan.dumps.size();
  for (size_t i = 0; i < plan.dumps.size() && i < run.dumps.size(); ++i) {
    const Dump& d = plan.dumps[i];
    if (!run.dumps[i]) {
      firstMissing = std::min(firstMissing, i);
      continue;
    }
    f.Where(d.file);
    // Once a dump is missing, later ones are reported but not checked, as the values carried over
    // would no longer be from the step before.
    if (firstMissing < i) {
      f.Add("written after " + plan.dumps[firstMissing].file + " was not");
      continue;
    }
    const Json& s = *run.dumps[i];
    try {
      CheckState(s, f);
      histories.Check(s, f);
      switch (d.kind) {
        case DumpKind::Closed:
          CheckClosed(s, d, lastClosed, f);
          // Set after the check, which needs the confirmation before this one. It points into
          // `run`, so nothing is copied.
          lastClosed = &s;
          break;
        case DumpKind::AfterYes:
          if (!GameOver(s) || s.at("waitPoint") != WAIT_REPORT) f.Add("no report after yes");
          break;
        case DumpKind::AfterNo:
          // Compared with the dump just before it in the plan, whatever its kind.
          CheckAfterNo(s, i > 0 && run.dumps[i - 1] ? &*run.dumps[i - 1] : nullptr, f);
          break;
        // The program should have ended by now, so the mere presence of this dump is the finding.
        case DumpKind::AfterEnd:
          f.Add("F10 after the report did not end the program");
          break;
        case DumpKind::BeforeEnd:
        case DumpKind::Check:
          break;
      }
    } catch (const Json::exception& e) {
      f.Add(std::string("the dump is not shaped as a state: ") + e.what());
    }
  }
  f.Where("");
  // The program ends only at an F10 given after the report.
  if (firstMissing < plan.dumps.size() && !run.timedOut) {
    // A gap is in order only straight after a BeforeEnd dump that shows the game over. The test on
    // `firstMissing` comes first because a gap at the very start has no dump before it.
    const bool atEnd = firstMissing > 0 &&
                       plan.dumps[firstMissing - 1].kind == DumpKind::BeforeEnd &&
                       run.dumps[firstMissing - 1] && GameOver(*run.dumps[firstMissing - 1]);
    if (!atEnd) {
      f.Add("the program ended before " + plan.dumps[firstMissing].file +
            ", not at an F10 after the report");
    }
  }
  return f.Take();
}

}  // namespace soak
