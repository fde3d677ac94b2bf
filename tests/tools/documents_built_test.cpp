#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/languages.h"
#include "tests/support/scratch_dir.h"
#include "tools/documents/document_file.h"

namespace {

// Each language's sources and built set.
class LanguageDocuments : public testing::TestWithParam<lang::LanguageInfo> {
 protected:
  static std::string Data() { return testsupport::BuiltDataSet(GetParam()); }
  static std::string Sources() {
    const std::string folder = GetParam().dataFolder;
    return std::string(BOURSE_SOURCE_DIR) + "/data" + (folder.empty() ? "" : "/" + folder);
  }
};
BOURSE_EACH_LANGUAGE(LanguageDocuments);

// What WIN_HELP, placed at (104, 100, 506, 260), shows of a picture.
constexpr size_t HELP_FIT_BYTES = (506 - 22 - 104) / 8 + 1;
constexpr size_t HELP_ROWS = 260 - 1 - (100 + 20);

struct Rect {
  int x1, y1, x2, y2;
  bool operator<(const Rect& o) const {
    return std::tie(x1, y1, x2, y2) < std::tie(o.x1, o.y1, o.x2, o.y2);
  }
};

// The named parts of the picture's source and their rectangles.
std::map<std::string, Rect> PictureParts(const std::string& sources) {
  std::ifstream in(sources + "/topic_pictures/screen.txt");
  std::map<std::string, Rect> parts;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    Rect r;
    if (words >> name && name[0] != '#' && words >> r.x1 >> r.y1 >> r.x2 >> r.y2) parts[name] = r;
  }
  return parts;
}

TEST_P(LanguageDocuments, ScreenPictureFitsTheHelpWindowAndSparesTheFrameColumn) {
  const std::string p = ReadWholeFile(Data() + "/screen.tpc");
  ASSERT_GE(p.size(), 3u);
  const size_t widthBytes = uint8_t(p[0]);
  const size_t height = uint8_t(p[1]) | size_t(uint8_t(p[2])) << 8;
  EXPECT_LE(widthBytes, HELP_FIT_BYTES);
  EXPECT_LE(height, HELP_ROWS);
  ASSERT_EQ(p.size(), 3 + height * 4 * widthBytes);
  std::set<int> colours;
  for (size_t row = 0; row < height; ++row) {
    for (size_t x = 0; x < widthBytes * 8; ++x) {
      int colour = 0;
      for (int q = 0; q < 4; ++q) {
        const uint8_t b = uint8_t(p[3 + (row * 4 + size_t(q)) * widthBytes + x / 8]);
        if (b & (0x80 >> (x % 8))) colour |= 1 << q;
      }
      if (x == 0) {
        ASSERT_EQ(colour, 0) << "row " << row;
      }
      colours.insert(colour);
    }
  }
  EXPECT_GE(colours.size(), 8u);
}

// Topic 40 compiled from its source, with stand-ins for the topics it leads
// to: one rectangle on each part it names, leading where that part is
// explained.
TEST_P(LanguageDocuments, ScreenTopicLinksLieOnThePicturesParts) {
  const std::map<std::string, int> expected = {{"quotes", 21}, {"trading", 30}, {"commands", 39},
                                               {"tablo", 21},  {"torgi", 30},   {"calendar", 11}};
  const std::map<std::string, Rect> parts = PictureParts(Sources());
  ScratchDir dir;
  dir.Write("stubs.txt", "@topic 11 text\n@topic 21 text\n@topic 30 text\n@topic 39 text\n");
  const std::string command = std::string(BOURSE_DOCUMENT_COMPILER) + " --width 46 --out doc.dat " +
                              Sources() + "/documents/help/40_screen.txt stubs.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::vector<docs::TopicRecord> topics;
  std::string error;
  ASSERT_TRUE(docs::ReadDocumentFile(ReadWholeFile("doc.dat"), topics, error)) << error;
  ASSERT_GE(topics.size(), 40u);
  const docs::TopicRecord& t = topics[39];
  EXPECT_EQ(t.kind, 2);
  EXPECT_EQ(docs::PictureFileName(t.text), "screen.tpc");
  std::map<Rect, int> links;
  for (const docs::LinkRecord& l : t.links) links[{l.left, l.top, l.right, l.bottom}] = l.target;
  EXPECT_EQ(links.size(), expected.size());
  for (const auto& [part, target] : expected) {
    SCOPED_TRACE(part);
    ASSERT_TRUE(parts.count(part));
    ASSERT_TRUE(links.count(parts.at(part)));
    EXPECT_EQ(links.at(parts.at(part)), target);
  }
}

// Once the writers' topics are in: every picture a topic names comes with
// the data, and the overview leads to the screen in miniature.
TEST_P(LanguageDocuments, HelpShowsTheScreenPicture) {
  if (!std::filesystem::exists(Data() + "/help.dat")) GTEST_SKIP() << "help.dat is not built yet";
  std::vector<docs::TopicRecord> topics;
  std::string error;
  ASSERT_TRUE(docs::ReadDocumentFile(ReadWholeFile(Data() + "/help.dat"), topics, error)) << error;
  ASSERT_GE(topics.size(), 40u);
  EXPECT_EQ(topics[39].kind, 2);
  bool overviewLinks = false;
  for (const docs::LinkRecord& l : topics.at(9).links) overviewLinks |= l.target == 40;
  EXPECT_TRUE(overviewLinks);
  for (const docs::TopicRecord& t : topics) {
    if (t.kind != 2) continue;
    EXPECT_TRUE(std::filesystem::exists(Data() + "/" + docs::PictureFileName(t.text)))
        << "topic " << t.number;
  }
}

}  // namespace

namespace {

std::vector<docs::TopicRecord> BuiltTopics(const lang::LanguageInfo& language, const char* file) {
  std::vector<docs::TopicRecord> topics;
  std::string error;
  EXPECT_TRUE(docs::ReadDocumentFile(
      ReadWholeFile(testsupport::BuiltDataSet(language) + "/" + file), topics, error))
      << error;
  return topics;
}

// A translation has the topics of the Russian documents at the same numbers,
// each of the same kind and leading to the same topics, and picture topics
// with the same file and rectangles: the program opens topics by number, and
// a player follows the same ways in either language.
TEST(TranslatedDocuments, SameTopicsKindsAndLinksAsTheRussian) {
  for (const char* file : {"help.dat", "main.dat"}) {
    SCOPED_TRACE(file);
    const std::vector<docs::TopicRecord> russian = BuiltTopics(lang::LANGUAGES[0], file);
    for (const lang::LanguageInfo& language : lang::LANGUAGES) {
      SCOPED_TRACE(language.name);
      const std::vector<docs::TopicRecord> topics = BuiltTopics(language, file);
      ASSERT_EQ(topics.size(), russian.size());
      for (size_t p = 0; p < topics.size(); ++p) {
        SCOPED_TRACE("topic " + std::to_string(russian[p].number));
        const docs::TopicRecord &t = topics[p], &r = russian[p];
        EXPECT_EQ(t.number, r.number);
        EXPECT_EQ(t.kind, r.kind);
        EXPECT_EQ(t.text.empty(), r.text.empty());
        std::set<int> targets, russianTargets;
        for (const docs::LinkRecord& l : t.links) targets.insert(l.target);
        for (const docs::LinkRecord& l : r.links) russianTargets.insert(l.target);
        EXPECT_EQ(targets, russianTargets);
        if (r.kind != 2) continue;
        EXPECT_EQ(docs::PictureFileName(t.text), docs::PictureFileName(r.text));
        ASSERT_EQ(t.links.size(), r.links.size());
        for (size_t k = 0; k < t.links.size(); ++k) {
          EXPECT_EQ(std::tie(t.links[k].left, t.links[k].top, t.links[k].right, t.links[k].bottom,
                             t.links[k].target),
                    std::tie(r.links[k].left, r.links[k].top, r.links[k].right, r.links[k].bottom,
                             r.links[k].target));
        }
      }
    }
  }
}

}  // namespace
