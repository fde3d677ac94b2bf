/*
 * Turns a measurement into the text table and reads such a text back into a Table. TableText first
 * folds the observations into groups, one for each event, company and outcome, and the section
 * writers then print those groups, pooled or one by one, into a single Text. ReadTable goes by the
 * first word of a line, so headings starting with "#" and the "measure" rows pass through it
 * unread. Writers and reader agree on the order of the columns by hand: a change to a row's format
 * needs the same change in ReadTable.
 */
#include "tools/documents/news_table.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

#include "game/game_state.h"

namespace docs {

namespace {

// Running sums, from which means and deviations follow without keeping the observations. The means
// divide by n, so they mean something only after an observation has been added.
struct Stats {
  int n = 0;
  double first = 0, firstSquares = 0;  // in the news's direction
  double felt = 0;
  int feltMost = 0;
  double total = 0, totalSquares = 0;

  void Add(const Observation& o) {
    // A fall's change is negated, so a push of -30 per cent counts as a strength of 30, and a
    // price that moved against its news counts below zero. The total further down keeps its own
    // sign.
    const double f = o.direction == OUTCOME_FALL ? -o.first : o.first;
    n += 1;
    first += f;
    firstSquares += f * f;
    felt += o.felt;
    feltMost = std::max(feltMost, o.felt);
    total += o.total;
    totalSquares += o.total * o.total;
  }
  double FirstMean() const { return first / n; }
  double FirstSd() const { return Sd(first, firstSquares); }
  double FeltMean() const { return felt / n; }
  double TotalMean() const { return total / n; }
  double TotalSd() const { return Sd(total, totalSquares); }
  // The deviation over all n values, as the root of the mean square less the squared mean: 1 and 3
  // give 10 / 2 - 2 * 2 = 1. Rounding can take the difference for equal values just below zero,
  // where the root would be NaN, hence the max.
  double Sd(double sum, double squares) const {
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
  }
};

// The upper bound is exclusive: a price of 4.99 is in band 0, 5 in band 1 and 20 in band 2. The
// return after the loop serves a price that compares below no bound.
int BandOf(double price) {
  for (int b = 0; b < BAND_COUNT; ++b) {
    if (price < PRICE_BANDS[b].to) return b;
  }
  return BAND_COUNT - 1;
}

// One company's share of one event, one way it went.
struct Group {
  int event = 0;
  int company = 0;
  int outcome = 0;
  // Copied from each observation in turn, so the last one added decides it.
  int direction = 0;
  int draws = 0;  // of this event and company, every way
  Stats all;
  // The same observations as in `all`, split by price: the counts of the bands add up to all.n.
  std::array<Stats, BAND_COUNT> bands;
  const char* word = nullptr;  // null: the news does nothing this way
};

// Rises, then falls, then the draws that came to nothing.
int OutcomeRank(int outcome) {
  // This rank is the last part of the key in Groups and so sets the order of the rows; the raw
  // values would put falls, at -1, before rises.
  return outcome == OUTCOME_RISE ? 0 : outcome == OUTCOME_FALL ? 1 : 2;
}

// The thresholds descend, so the first one reached is the strongest: a mean of 30 misses 31 and
// takes the word at 29. A mean below zero reaches none and gets the last word. The pointer
// returned is the one held in STRENGTHS, which StrengthLines relies on.
const char* WordFor(double firstMean) {
  for (const Strength& s : STRENGTHS) {
    if (firstMean >= s.from) return s.word;
  }
  return STRENGTHS.back().word;
}

// One pass fills the groups and counts the draws of each event and company over all outcomes. The
// count is complete only after that pass, so it is copied into the groups in the second loop. The
// maps keep their keys sorted, which gives rows by event, then company, then outcome.
std::vector<Group> Groups(const Measurement& m) {
  std::map<std::tuple<int, int, int>, Group> groups;
  std::map<std::pair<int, int>, int> draws;
  for (const Observation& o : m.observations) {
    Group& g = groups[{o.event, o.company, OutcomeRank(o.outcome)}];
    g.event = o.event;
    g.company = o.company;
    g.outcome = o.outcome;
    g.direction = o.direction;
    g.all.Add(o);
    g.bands[BandOf(o.price)].Add(o);
    draws[{o.event, o.company}] += 1;
  }
  std::vector<Group> out;
  for (auto& [key, g] : groups) {
    g.draws = draws[{g.event, g.company}];
    // When no close was written in any of its draws, the group keeps a null word, shown as "-".
    if (g.all.feltMost > 0) {
      // The word band decides, but a story with no draw at those prices is judged by all its
      // draws.
      const Stats& s = g.bands[WORD_BAND].n > 0 ? g.bands[WORD_BAND] : g.all;
      g.word = WordFor(s.FirstMean());
    }
    out.push_back(g);
  }
  return out;
}

class Text {
 public:
  // The hidden `this` is argument 1 of a member function, so the format is argument 2 and its
  // values begin at 3.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    // The output is cut at 511 bytes. The newline is added separately, so a cut line still ends as
    // a line.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    text_ += buffer;
    text_ += '\n';
  }
  void Blank() { text_ += '\n'; }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// Companies count from 1, the array from 0. ReadTable splits rows at blanks, so a name with a
// blank in it would shift the columns after it.
const char* CompanyName(int c) {
  return game::COMPANY_NAMES[c - 1];
}

void Header(Text& t, const Measurement& m, const MeasureOptions& o) {
  t.Line("# What the news events do to their companies' prices, measured by");
  t.Line("# tools/documents/news_effects on the game's own market model: %d games", o.games);
  // The last seed is included: 1000 games from seed 1 use seeds 1 to 1000.
  t.Line("# (seeds %u to %u) of a player who only holds. At every news turn of each", o.firstSeed,
         o.firstSeed + o.games - 1);
  t.Line("# game, every event whose window of closes ends within the game is set off");
  t.Line("# on a copy of the game, which has no other news. %zu draws, %zu quiet closes.",
         m.observations.size(), m.quiet.size());
  t.Line("# Rebuild: build/normal/tools/news_effects > data/documents/news_effects.txt");
  t.Line("#");
  t.Line("# first  per cent change of the company's price at the first close the news");
  t.Line("#        writes, in the news's direction: mean and standard deviation");
  t.Line("# felt   closes in a row, from that one, whose price shock the news wrote");
  t.Line("#        (in the others the usual random shock): mean and most");
  t.Line("# total  per cent change of the price over those closes: mean and deviation");
  t.Line("# Prices: the company's price when the news broke, under 5, 5 to 20, 20 up.");
}

// Sums are pooled, not the groups' means, so each draw weighs the same however many its story has.
void StrengthLines(Text& t, const std::vector<Group>& groups) {
  t.Blank();
  t.Line("## Strength words. A story's word is the first whose \"from\" its mean first");
  t.Line("## change at prices %s reaches; the three columns are the mean first change",
         PRICE_BANDS[WORD_BAND].name);
  t.Line("## of every story with the word, by price, in whole per cent.");
  t.Line("##        from under5 5-20  20+  word");
  for (const Strength& s : STRENGTHS) {
    std::array<Stats, BAND_COUNT> pooled;
    for (const Group& g : groups) {
      // Comparing pointers is enough, because WordFor hands out the pointers stored in STRENGTHS.
      // A null word matches none of them.
      if (g.word != s.word) continue;
      for (int b = 0; b < BAND_COUNT; ++b) {
        // FirstMean needs just these two sums; the other fields of the pooled Stats stay zero and
        // must not be printed.
        pooled[b].n += g.bands[b].n;
        pooled[b].first += g.bands[b].first;
      }
    }
    // A word that no story earned at the deciding prices gets no row.
    if (pooled[WORD_BAND].n == 0) continue;
    t.Line("strength %5.1f %5.0f %4.0f %4.0f  %s", s.from, pooled[0].FirstMean(),
           pooled[1].FirstMean(), pooled[2].FirstMean(), s.word);
  }
}

// Pools the groups by outcome and price. Chance events that came to nothing match neither outcome
// and are left out. The totals keep their sign, so a falling price shows as a negative mean.
void RunLines(Text& t, const std::vector<Group>& groups) {
  t.Blank();
  t.Line("## Every story that came true, by price: the mean closes felt, and the mean");
  t.Line("## per cent change over them.");
  t.Line("##          under5 5-20  20+");
  std::array<std::array<Stats, BAND_COUNT>, 2> pooled;
  const std::array<int, 2> outcomes = {OUTCOME_RISE, OUTCOME_FALL};
  for (const Group& g : groups) {
    for (int k = 0; k < 2; ++k) {
      if (g.outcome != outcomes[k]) continue;
      for (int b = 0; b < BAND_COUNT; ++b) {
        pooled[k][b].n += g.bands[b].n;
        pooled[k][b].felt += g.bands[b].felt;
        pooled[k][b].total += g.bands[b].total;
      }
    }
  }
  for (int k = 0; k < 2; ++k) {
    const auto& p = pooled[k];
    t.Line("felt %-4s %6.1f %4.1f %4.1f", OutcomeName(outcomes[k]), p[0].FeltMean(),
           p[1].FeltMean(), p[2].FeltMean());
  }
  for (int k = 0; k < 2; ++k) {
    const auto& p = pooled[k];
    t.Line("total %-4s %5.0f %4.0f %4.0f", OutcomeName(outcomes[k]), p[0].TotalMean(),
           p[1].TotalMean(), p[2].TotalMean());
  }
}

void QuietLine(Text& t, const Measurement& m) {
  std::array<double, BAND_COUNT> size{};
  std::array<int, BAND_COUNT> n{};
  for (const QuietClose& q : m.quiet) {
    const int b = BandOf(q.price);
    // The size is summed because rises and falls would cancel: +4 and -4 average 4 here, not 0.
    size[b] += std::fabs(q.change);
    n[b] += 1;
  }
  t.Blank();
  t.Line("## A close without news: the mean size of the price's change, per cent.");
  t.Line("##          under5 5-20  20+");
  t.Line("quiet     %6.1f %4.1f %4.1f", size[0] / n[0], size[1] / n[1], size[2] / n[2]);
}

// The word stands last because it may itself contain a blank; ReadTable takes six columns and then
// the whole rest as the word. The share is out of all draws of the event and company: 30 rises in
// 120 draws print 25.0.
void StoryLines(Text& t, const std::vector<Group>& groups) {
  t.Blank();
  t.Line("## The stories: each event's company and outcome, the share of draws that");
  t.Line("## went this way, the strength word its text must use and the most closes");
  t.Line("## it was felt (\"до N месяцев\"); \"-\": the news does nothing this way.");
  t.Line("##    event company outcome share longest word");
  for (const Group& g : groups) {
    t.Line("story %4d  %-7s %-4s   %5.1f  %4d   %s", g.event, CompanyName(g.company),
           OutcomeName(g.outcome), 100.0 * g.all.n / g.draws, g.all.feltMost,
           g.word ? g.word : "-");
  }
}

void MeasureLine(Text& t, const Group& g, const char* band, const Stats& s) {
  // An empty cell prints its count of 0 and stops, as its means would divide by zero.
  if (s.n == 0) {
    t.Line("measure %4d  %-7s %-4s %-6s %6d", g.event, CompanyName(g.company),
           OutcomeName(g.outcome), band, 0);
    return;
  }
  t.Line("measure %4d  %-7s %-4s %-6s %6d %6.1f %5.1f %5.2f %3d %6.1f %5.1f", g.event,
         CompanyName(g.company), OutcomeName(g.outcome), band, s.n, s.FirstMean(), s.FirstSd(),
         s.FeltMean(), s.feltMost, s.TotalMean(), s.TotalSd());
}

void MeasureLines(Text& t, const std::vector<Group>& groups) {
  t.Blank();
  t.Line("## The measurements, every price and by price.");
  t.Line("##      event company out prices      n   first    sd  felt most  total    sd");
  for (const Group& g : groups) {
    MeasureLine(t, g, "all", g.all);
    for (int b = 0; b < BAND_COUNT; ++b) MeasureLine(t, g, PRICE_BANDS[b].name, g.bands[b]);
  }
}

// The words of a line; the rest of the line after `count` of them, trimmed.
std::vector<std::string> Words(const std::string& line, size_t count, std::string& rest) {
  // With a count of 5, "strength 31.0 33 32 30  очень резко" gives five words and leaves "очень
  // резко" in `rest`.
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (words.size() < count && in >> w) words.push_back(w);
  // If the words used up the line, the stream is at its end and getline leaves its string alone.
  // Without the clear, `rest` would keep the text of the caller's previous call.
  rest.clear();
  std::getline(in, rest);
  const size_t start = rest.find_first_not_of(' ');
  rest = start == std::string::npos ? std::string() : rest.substr(start);
  return words;
}

// Searches through OutcomeName, so that reading and writing share one set of names. An unknown
// name leaves `outcome` as it was.
bool Outcome(const std::string& name, int& outcome) {
  for (const int o : {OUTCOME_RISE, OUTCOME_FALL, OUTCOME_NONE}) {
    if (name == OutcomeName(o)) {
      outcome = o;
      return true;
    }
  }
  return false;
}

}  // namespace

const char* OutcomeName(int outcome) {
  return outcome == OUTCOME_RISE ? "rise" : outcome == OUTCOME_FALL ? "fall" : "none";
}

std::string TableText(const Measurement& m, const MeasureOptions& options) {
  const std::vector<Group> groups = Groups(m);
  Text t;
  Header(t, m, options);
  StrengthLines(t, groups);
  RunLines(t, groups);
  QuietLine(t, m);
  StoryLines(t, groups);
  MeasureLines(t, groups);
  return t.str();
}

// The table is emptied first and filled row by row, so after a failure it may hold the rows before
// the bad one. Use it only when the result is true.
bool ReadTable(const std::string& text, Table& table, std::string& error) {
  table = {};
  bool hasQuiet = false;
  std::istringstream in(text);
  std::string line;
  // Blank and heading lines count too, so the number in a message is the line's place in the text.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string rest;
    const std::vector<std::string> head = Words(line, 1, rest);
    if (head.empty()) continue;
    bool ok = true;
    // std::stoi and std::stod throw on a word that is no number or is out of range; the catch
    // turns that into a bad row.
    try {
      if (head[0] == "strength") {
        const std::vector<std::string> w = Words(line, 5, rest);
        StrengthRow row;
        ok = w.size() == 5 && !rest.empty();
        // Testing `ok` in the loop condition keeps a short row from being indexed past its end.
        // The threshold in w[1] is not kept.
        for (int b = 0; ok && b < BAND_COUNT; ++b) row.firstByBand[b] = std::stoi(w[2 + b]);
        row.word = rest;
        if (ok) table.strengths.push_back(row);
      } else if (head[0] == "felt" || head[0] == "total") {
        const std::vector<std::string> w = Words(line, 5, rest);
        RunRow row;
        ok = w.size() == 5 && rest.empty() && Outcome(w[1], row.outcome);
        for (int b = 0; ok && b < BAND_COUNT; ++b) row.byBand[b] = std::stod(w[2 + b]);
        // Both kinds of row have the same shape, and the first word picks the list.
        if (ok) (head[0] == "felt" ? table.felt : table.total).push_back(row);
      } else if (head[0] == "quiet") {
        const std::vector<std::string> w = Words(line, 4, rest);
        ok = w.size() == 4 && rest.empty();
        for (int b = 0; ok && b < BAND_COUNT; ++b) table.quiet[b] = std::stod(w[1 + b]);
        hasQuiet = ok;
      } else if (head[0] == "story") {
        const std::vector<std::string> w = Words(line, 6, rest);
        StoryRow row;
        // The share in w[4] has to be present but is not converted or kept.
        ok = w.size() == 6 && !rest.empty() && Outcome(w[3], row.outcome);
        if (ok) {
          row.event = std::stoi(w[1]);
          row.company = w[2];
          row.longest = std::stoi(w[5]);
          row.word = rest == "-" ? std::string() : rest;
          table.stories.push_back(row);
        }
      }
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": not a " + head[0] + " row: " + line;
      return false;
    }
  }
  // Catches a text that has no bad row but lacks a whole section. The quiet row needs its own
  // flag, because an array of zeros does not tell whether one was read.
  if (!hasQuiet || table.strengths.empty() || table.felt.empty() || table.total.empty() ||
      table.stories.empty()) {
    error = "no quiet, strength, felt, total or story rows";
    return false;
  }
  return true;
}

}  // namespace docs
