// The table the news texts are worded from is what the market model does
// today: measured again, it must come out as kept with the document sources.
// A change of the model shows here as a changed table; remeasure, then mend
// the words the document tests point at.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tools/documents/news_measure.h"
#include "tools/documents/news_table.h"

namespace {

const std::string KEPT = std::string(BOURSE_SOURCE_DIR) + "/data/documents/news_effects.txt";

TEST(NewsEffects, TheKeptTableIsWhatTheModelDoes) {
  const docs::MeasureOptions defaults;
  const std::string measured = docs::TableText(docs::Measure(defaults), defaults);
  const std::string kept = ReadWholeFile(KEPT);
  if (measured == kept) return;
  size_t line = 1;
  size_t at = 0;
  while (at < measured.size() && at < kept.size() && measured[at] == kept[at]) {
    if (measured[at] == '\n') ++line;
    ++at;
  }
  const auto LineAt = [](const std::string& s, size_t at) {
    const size_t start = s.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
    return s.substr(from, s.find('\n', from) - from);
  };
  ADD_FAILURE() << KEPT << " differs from the measurement at line " << line
                << ":\n  kept:     " << LineAt(kept, at) << "\n  measured: " << LineAt(measured, at)
                << "\nRebuild it with build/normal/tools/news_effects and mend the news texts.";
}

// The reader the document tests use takes every row the table has.
TEST(NewsEffects, TheTableReadsBack) {
  docs::Table table;
  std::string error;
  ASSERT_TRUE(docs::ReadTable(ReadWholeFile(KEPT), table, error)) << error;
  EXPECT_EQ(table.strengths.size(), docs::STRENGTHS.size());
  EXPECT_EQ(table.felt.size(), 2u);
  EXPECT_EQ(table.total.size(), 2u);
  // Every event, GRotors and Texaco both for the one that moves two.
  std::set<std::pair<int, std::string>> shares;
  for (const docs::StoryRow& s : table.stories) shares.insert({s.event, s.company});
  EXPECT_EQ(shares.size(), 38u);

  EXPECT_FALSE(docs::ReadTable("story 10 BBS up 50.0 8 сильно\n", table, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

}  // namespace
