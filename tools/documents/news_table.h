// The table of what the news events do, as the measurement makes it and as
// the document tests read it back: the strength words and their per cent,
// how long news is felt, and each story's word and longest run.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "tools/documents/news_measure.h"

namespace docs {

// Price levels, by the company's price when the news broke.
struct PriceBand {
  const char* name;
  double from;  // inclusive
  double to;    // exclusive
};
inline constexpr int BAND_COUNT = 3;
inline constexpr std::array<PriceBand, BAND_COUNT> PRICE_BANDS = {{
    {"under5", 0, 5},
    {"5-20", 5, 20},
    {"20+", 20, std::numeric_limits<double>::infinity()},
}};
// The band whose mean first change decides a story's word.
inline constexpr int WORD_BAND = 1;

// The strength words, strongest first. A story's word is the first whose
// `from` its mean first change in WORD_BAND reaches, in size. The table
// names each by its Russian word; the English news says the English one.
struct Strength {
  const char* word;
  const char* english;
  double from;  // per cent
};
inline constexpr std::array<Strength, 4> STRENGTHS = {{
    {"очень резко", "very sharply", 31.0},
    {"резко", "sharply", 29.0},
    {"сильно", "strongly", 26.5},
    {"заметно", "noticeably", 0.0},
}};

// The table as text, from a measurement made with `options`.
std::string TableText(const Measurement& m, const MeasureOptions& options);

// What the document tests read back from the table.
struct StrengthRow {
  std::string word;
  std::array<int, BAND_COUNT> firstByBand{};  // mean first change, whole per cent
};
// Rises or falls, by price: the mean closes felt, or the mean per cent change
// over them.
struct RunRow {
  int outcome = 0;
  std::array<double, BAND_COUNT> byBand{};
};
struct StoryRow {
  int event = 0;
  std::string company;
  int outcome = 0;
  std::string word;  // empty: the news does nothing this way
  int longest = 0;   // the most closes felt
};
struct Table {
  std::array<double, BAND_COUNT> quiet{};  // mean size of a close's change without news
  std::vector<StrengthRow> strengths;
  std::vector<RunRow> felt;
  std::vector<RunRow> total;
  std::vector<StoryRow> stories;
};
// False with a message naming the line when the text is not such a table.
bool ReadTable(const std::string& text, Table& table, std::string& error);

const char* OutcomeName(int outcome);

}  // namespace docs
