// The news texts say what the measured table of the news events says
// (data/documents/news_effects.txt, which tests/resources holds to the
// model): each story's strength word and "до N месяцев" ("up to N months"),
// and the scale, the durations and the sizes that topic 9 gives, in every
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/news_events.h"
#include "tests/documents/source_text.h"
#include "tools/documents/news_table.h"

namespace {

using doctext::DOCUMENT_SOURCES;

docs::Table MeasuredTable() {
  docs::Table table;
  std::string error;
  EXPECT_TRUE(
      docs::ReadTable(doctext::ReadFile(DOCUMENT_SOURCES + "/news_effects.txt"), table, error))
      << error;
  return table;
}

// How a language words the news: where its sources are, how a forecast
// starts, its strength words (by the table's Russian word) and the ending a
// word may change, the phrase before a longest run and its number words, and
// the words and phrases of topic 9.
struct Wording {
  const char* name;
  std::string sources;  // the folder of its documents
  const char* forecast;
  const char* (*word)(const docs::Strength&);
  const char* ending;             // a word is found by its stem, the word less this
  std::vector<std::string> upTo;  // "до", or "up", "to": then N, then a month word
  const char* monthWord;          // how that word starts
  std::map<std::string, int> numbers;
  std::map<int, std::string> outcomes;  // topic 9's row labels: rise, fall
  std::string quiet, rise, fall;        // before topic 9's "A-B %"
  std::vector<const char*> oldWords;    // of the old, uncalibrated scale
};

const Wording RUSSIAN = {
    .name = "Russian",
    .sources = DOCUMENT_SOURCES,
    .forecast = "Прогноз.",
    .word = [](const docs::Strength& s) { return s.word; },
    .ending = "о",  // "сильного" is "сильно"
    .upTo = {"до"},
    .monthWord = "месяц",
    .numbers = {{"двух", 2},
                {"трёх", 3},
                {"четырёх", 4},
                {"пяти", 5},
                {"шести", 6},
                {"семи", 7},
                {"восьми", 8},
                {"девяти", 9},
                {"десяти", 10},
                {"одиннадцати", 11},
                {"двенадцати", 12}},
    .outcomes = {{docs::OUTCOME_RISE, "рост"}, {docs::OUTCOME_FALL, "падение"}},
    .quiet = "месяц меняется в среднем на ",
    .rise = "рост прибавляет к курсу в среднем ",
    .fall = "падение отнимает ",
    .oldWords = {"умерен", "небольш", "незначит", "немн", "около", "полугод"},
};

const Wording ENGLISH = {
    .name = "English",
    .sources = std::string(BOURSE_SOURCE_DIR) + "/data/en/documents",
    .forecast = "Forecast.",
    .word = [](const docs::Strength& s) { return s.english; },
    .ending = "ly",  // "strong" and "sharp" as well
    .upTo = {"up", "to"},
    .monthWord = "month",
    .numbers = {{"two", 2},
                {"three", 3},
                {"four", 4},
                {"five", 5},
                {"six", 6},
                {"seven", 7},
                {"eight", 8},
                {"nine", 9},
                {"ten", 10},
                {"eleven", 11},
                {"twelve", 12}},
    .outcomes = {{docs::OUTCOME_RISE, "rise"}, {docs::OUTCOME_FALL, "fall"}},
    .quiet = "moves by an average of ",
    .rise = "a rise adds an average of ",
    .fall = "a fall takes away ",
    .oldWords = {"moderate", "slight", "somewhat", "about", "half a year"},
};

void PrintTo(const Wording* w, std::ostream* out) {
  *out << w->name;
}

class NewsWords : public testing::TestWithParam<const Wording*> {
 protected:
  static const Wording& W() { return *GetParam(); }
  static std::map<int, std::vector<std::string>> NewsTopics() {
    return doctext::ReadTopics({W().sources + "/main/news.txt"});
  }
  static std::string Word(const docs::Strength& s) { return W().word(s); }
  // The language's word for the table's (Russian) word.
  static std::string WordOf(const std::string& tableWord) {
    for (const docs::Strength& s : docs::STRENGTHS) {
      if (tableWord == s.word) return Word(s);
    }
    return tableWord;
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, NewsWords, testing::Values(&RUSSIAN, &ENGLISH),
                         [](const testing::TestParamInfo<const Wording*>& info) {
                           return std::string(info.param->name);
                         });

// A story's forecast: the paragraph that starts with the forecast's word.
std::string Forecast(const Wording& w, const std::vector<std::string>& lines) {
  for (const std::string& p : doctext::Paragraphs(lines)) {
    if (p.rfind(w.forecast, 0) == 0) return p;
  }
  return {};
}

// Where each strength word stands in `text`: a word is found by its stem,
// and "резко" ("sharply") never inside "очень резко" ("very sharply").
std::multimap<std::string, size_t> StrengthWords(const Wording& w, const std::string& text) {
  std::multimap<std::string, size_t> found;
  for (const docs::Strength& s : docs::STRENGTHS) {
    const std::string word = w.word(s);
    const std::string stem = word.substr(0, word.size() - std::string(w.ending).size());
    for (size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
      bool inLonger = false;
      for (const docs::Strength& longer : docs::STRENGTHS) {
        const std::string l = w.word(longer);
        if (l.size() > word.size() && l.compare(l.size() - word.size(), word.size(), word) == 0) {
          const size_t prefix = l.size() - word.size();
          inLonger |= at >= prefix && text.compare(at - prefix, prefix, l, 0, prefix) == 0;
        }
      }
      if (!inLonger) found.insert({word, at});
    }
  }
  return found;
}

// The clause around `at`: between the punctuation marks on either side.
std::string ClauseAt(const std::string& text, size_t at) {
  const size_t start = text.find_last_of(".,;:", at);
  const size_t end = text.find_first_of(".,;:", at);
  const size_t from = start == std::string::npos ? 0 : start + 1;
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Every "до N месяцев" ("up to N months") of a text, N written as a word.
std::set<int> LongestRuns(const Wording& w, const std::string& text) {
  std::set<int> runs;
  std::istringstream words(text);
  std::vector<std::string> all;
  for (std::string word; words >> word;) all.push_back(word);
  const size_t k = w.upTo.size();
  for (size_t i = 0; i + k + 1 < all.size(); ++i) {
    if (!std::equal(w.upTo.begin(), w.upTo.end(), all.begin() + long(i))) continue;
    if (all[i + k + 1].rfind(w.monthWord, 0) != 0) continue;
    const auto n = w.numbers.find(all[i + k]);
    runs.insert(n == w.numbers.end() ? -1 : n->second);
  }
  return runs;
}

TEST_P(NewsWords, EveryStoryUsesItsMeasuredWordAndLongestRun) {
  const docs::Table table = MeasuredTable();
  const auto topics = NewsTopics();
  std::map<int, std::vector<docs::StoryRow>> rows;
  for (const docs::StoryRow& r : table.stories) rows[r.event].push_back(r);

  for (const game::NewsEvent& event : game::NEWS_EVENTS) {
    SCOPED_TRACE("news topic " + std::to_string(event.number));
    ASSERT_TRUE(topics.count(event.number));
    ASSERT_TRUE(rows.count(event.number));
    const std::string forecast = Forecast(W(), topics.at(event.number));
    ASSERT_FALSE(forecast.empty()) << "no \"" << W().forecast << "\" paragraph";

    std::set<std::string> expectedWords;
    std::set<int> expectedRuns;
    std::map<std::string, std::set<std::string>> companiesOfWord;
    std::set<std::string> companies;
    for (const docs::StoryRow& r : rows.at(event.number)) {
      companies.insert(r.company);
      if (!r.word.empty()) {
        expectedWords.insert(WordOf(r.word));
        companiesOfWord[WordOf(r.word)].insert(r.company);
      }
      if (r.longest >= 2) expectedRuns.insert(r.longest);
    }

    const std::multimap<std::string, size_t> found = StrengthWords(W(), forecast);
    std::set<std::string> foundWords;
    for (const auto& [word, at] : found) {
      foundWords.insert(word);
      // Where the story moves two companies, a word stands by its own.
      const auto owners = companiesOfWord.find(word);
      if (companies.size() < 2 || owners == companiesOfWord.end() || owners->second.size() != 1) {
        continue;
      }
      const std::string clause = ClauseAt(forecast, at);
      for (const std::string& c : companies) {
        if (clause.find(c) == std::string::npos) continue;
        EXPECT_EQ(c, *owners->second.begin()) << "\"" << word << "\" in: " << clause;
      }
    }
    EXPECT_EQ(foundWords, expectedWords) << forecast;
    EXPECT_EQ(LongestRuns(W(), forecast), expectedRuns) << forecast;
    // The words of the old, uncalibrated scale and its "около N месяцев".
    for (const char* old : W().oldWords) {
      EXPECT_EQ(forecast.find(old), std::string::npos) << old << " in: " << forecast;
    }
  }
}

int Rounded(double v) {
  return static_cast<int>(std::lround(std::fabs(v)));
}

// "A-B" from the smallest and largest of the three price bands, rounded.
std::string Range(const std::array<double, docs::BAND_COUNT>& values) {
  int lo = Rounded(values[0]), hi = lo;
  for (double v : values) {
    lo = std::min(lo, Rounded(v));
    hi = std::max(hi, Rounded(v));
  }
  return std::to_string(lo) + "-" + std::to_string(hi);
}

// A row of one of topic 9's little tables: its label, then its numbers.
std::map<std::string, std::vector<std::string>> TableRows(const std::vector<std::string>& lines) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string label;
    std::vector<std::string> numbers;
    for (std::string w; words >> w;) {
      if (std::isdigit(static_cast<unsigned char>(w[0]))) {
        numbers.push_back(w);
      } else if (numbers.empty()) {
        label += (label.empty() ? "" : " ") + w;
      }
    }
    if (numbers.size() == docs::BAND_COUNT) rows[label] = numbers;
  }
  return rows;
}

std::string OneDecimal(double v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

TEST_P(NewsWords, HowToReadTheNewsGivesTheMeasuredFigures) {
  const docs::Table table = MeasuredTable();
  const std::vector<std::string> lines = NewsTopics().at(9);
  const std::map<std::string, std::vector<std::string>> rows = TableRows(lines);

  for (const docs::StrengthRow& s : table.strengths) {
    const std::string word = WordOf(s.word);
    SCOPED_TRACE(word);
    ASSERT_TRUE(rows.count(word));
    for (int b = 0; b < docs::BAND_COUNT; ++b) {
      EXPECT_EQ(rows.at(word)[b], std::to_string(s.firstByBand[b]));
    }
  }
  for (const docs::RunRow& r : table.felt) {
    const std::string& label = W().outcomes.at(r.outcome);
    SCOPED_TRACE(label);
    ASSERT_TRUE(rows.count(label));
    for (int b = 0; b < docs::BAND_COUNT; ++b) {
      EXPECT_EQ(rows.at(label)[b], OneDecimal(r.byBand[b]));
    }
  }

  const std::string text = doctext::Joined(lines);
  std::map<int, std::string> totals;
  for (const docs::RunRow& r : table.total) totals[r.outcome] = Range(r.byBand) + " %";
  for (const std::string& says :
       {W().quiet + Range(table.quiet) + " %", W().rise + totals.at(docs::OUTCOME_RISE),
        W().fall + totals.at(docs::OUTCOME_FALL)}) {
    EXPECT_NE(text.find(says), std::string::npos) << "topic 9 does not say: " << says;
  }
}

}  // namespace
