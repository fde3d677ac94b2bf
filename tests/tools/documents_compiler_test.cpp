/*
 * Runs the document compiler as a separate process on small sources and checks the bytes it writes
 * or the messages it stops with. Compile does one run in a scratch directory and brings back the
 * exit code, the errors and the output as values, so they outlive the directory. Topics decodes
 * those bytes for the tests that look at fields, while the layout test compares them raw. The
 * folder test starts the compiler itself, as it needs several sources and two runs in one
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tools/documents/document_file.h"

namespace {

// The result of one run. exitCode stays -1 when the process did not exit normally, and written
// tells an empty output file from none at all.
struct Compiled {
  int exitCode = -1;
  std::string errors;
  bool written = false;
  std::string bytes;
};

// Runs the compiler on one source file "src.txt" holding `source`.
Compiled Compile(const std::string& source, int width = 46) {
  // Becomes the current directory, so the relative names in the command and in the reads below
  // resolve there. The files must be read before the return, when the destructor removes them.
  ScratchDir dir;
  dir.Write("src.txt", source);
  const std::string command = std::string(BOURSE_DOCUMENT_COMPILER) + " --width " +
                              std::to_string(width) + " --out doc.dat src.txt 2>errors.txt";
  const int status = std::system(command.c_str());
  Compiled c;
  c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  c.errors = ReadWholeFile("errors.txt");
  c.written = std::filesystem::exists("doc.dat");
  if (c.written) c.bytes = ReadWholeFile("doc.dat");
  return c;
}

// A failed read is only recorded, since a function returning a value cannot use ASSERT; callers
// therefore assert the number of topics before indexing.
std::vector<docs::TopicRecord> Topics(const Compiled& c) {
  std::vector<docs::TopicRecord> topics;
  std::string error;
  EXPECT_TRUE(docs::ReadDocumentFile(c.bytes, topics, error)) << error;
  return topics;
}

// Joins whole strings, so a two-byte UTF-8 letter or a piece of markup is never cut. Zero or less
// gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Topics out of order in the source, a gap at position 2, a span and a
// link in a text topic, a picture topic with one rectangle.
TEST(DocumentCompiler, WritesTheDocumentLayout) {
  const Compiled c = Compile(
      "\xEF\xBB\xBF@# a comment, after a byte order mark\r\n"
      "@topic 3 picture pic.tpc\n"
      "@link 1 2 30 40 1\n"
      "\n"
      "@topic 1 text\n"
      "{14:Hi} [[3|go]]  \n"
      "\n");
  ASSERT_EQ(c.exitCode, 0) << c.errors;
  // 13 bytes, the 0D of textSize: the blanks after the link and the empty last line are gone. The
  // literal is split before the 3, which would otherwise be read as part of the hex escape.
  const std::string text1 =
      "\x02Hi\x02 \x04"
      "3\x05go\x05\r\n";
  // Offsets count from the end of the kinds, where the first record starts. Topic 1 takes 5 + 10 +
  // 13 = 28 bytes, so the gap is at 1C; the gap is a bare 5-byte head, so topic 3 is at 21.
  // Numbers are little-endian, and a record's links come before its text.
  const std::string expected =
      std::string("\x03\x00", 2) +                                           // N
      std::string("\x00\x00\x00\x00\x1C\x00\x00\x00\x21\x00\x00\x00", 12) +  // offsets
      std::string("\x01\x00\x02\x00\x03\x00", 6) +                           // numbers
      std::string("\x01\x01\x02", 3) +                                       // kinds
      // topic 1: textSize 13, one line, one link: cells 4..5 on line 1 -> 3
      std::string("\x0D\x00\x01\x00\x01", 5) +
      std::string("\x04\x00\x01\x00\x07\x00\x01\x00\x03\x00", 10) + text1 +
      std::string("\x00\x00\x00\x00\x00", 5) +  // topic 2, the gap
      // topic 3: the ignored byte, the name, CR LF; its rectangle -> 1
      std::string("\x0A\x00\x01\x00\x01", 5) +
      std::string("\x01\x00\x02\x00\x1E\x00\x28\x00\x01\x00", 10) + " pic.tpc\r\n";
  EXPECT_EQ(c.bytes, expected);
}

// A link's right edge is its left cell plus the label's cells plus one: ab at cell 1 gives 1 + 2 +
// 1 = 4. In the fourth case the braces and x fill cells 1 to 3, so the first link starts at 5 and
// ends at 8, which is also where the second one starts after its blank.
TEST(DocumentCompiler, LinkRecordsStandOnTheLabelsVisibleCells) {
  struct Case {
    const char* line;
    std::vector<std::pair<int, int>> cells;  // linkLeft, linkRight of each link
  };
  const std::vector<Case> cases = {
      {"[[1|ab]]", {{1, 4}}},
      {"{7:Ab} x [[1|cd]]", {{6, 9}}},        // span text takes cells, markup none
      {"{hide:secret}[[one|cd]]", {{1, 4}}},  // hidden text takes none; a named target
      {"\\{x\\} [[1|ёж]] [[1|b]]", {{5, 8}, {8, 10}}},
      {"Цена {12:растёт}: [[1|см. курсы \\[F4\\]]]", {{14, 29}}},
  };
  std::string source = "@topic 1 text one\n";
  for (const Case& k : cases) source += std::string(k.line) + "\n";
  const Compiled c = Compile(source);
  ASSERT_EQ(c.exitCode, 0) << c.errors;
  const auto topics = Topics(c);
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_EQ(topics[0].lineCount, cases.size());
  // Counts links through the whole topic, since the records are one flat list in line order. The
  // check after the loops then catches any link beyond the expected ones.
  size_t k = 0;
  for (size_t line = 0; line < cases.size(); ++line) {
    for (const auto& [left, right] : cases[line].cells) {
      SCOPED_TRACE(cases[line].line);
      ASSERT_LT(k, topics[0].links.size());
      const docs::LinkRecord& l = topics[0].links[k++];
      EXPECT_EQ(l.left, left);
      EXPECT_EQ(l.right, right);
      EXPECT_EQ(l.top, line + 1);
      EXPECT_EQ(l.bottom, line + 1);
      EXPECT_EQ(l.target, 1);
    }
  }
  EXPECT_EQ(k, topics[0].links.size());
}

// Cells are neither source bytes nor output bytes: 46 Cyrillic letters are 92 bytes of UTF-8 and
// still fit in 46, 100 hidden letters take nothing, and an escaped brace counts as one cell, so 40
// of them overflow a width of 39.
TEST(DocumentCompiler, WidthCountsVisibleCellsOnly) {
  struct Case {
    std::string line;
    int width;
    bool fits;
  };
  const std::vector<Case> cases = {
      {Repeat("ж", 46), 46, true},
      {Repeat("ж", 47), 46, false},
      {"{7:" + Repeat("a", 40) + "}" + Repeat("b", 6), 46, true},
      {"[[1|" + Repeat("a", 46) + "]]", 46, true},
      {"[[1|" + Repeat("a", 46) + "]]x", 46, false},
      {"{hide:" + Repeat("a", 100) + "}" + Repeat("b", 39), 39, true},
      {Repeat("\\{", 40), 39, false},
      {Repeat("a", 39) + "   ", 39, true},  // trailing blanks are dropped
  };
  for (const Case& k : cases) {
    const Compiled c = Compile("@topic 1 text\n" + k.line + "\n", k.width);
    EXPECT_EQ(c.exitCode == 0, k.fits) << k.line << ": " << c.errors;
    if (!k.fits) {
      EXPECT_NE(c.errors.find("src.txt:2: line of "), std::string::npos) << c.errors;
    }
  }
}

TEST(DocumentCompiler, TextIsCodePage866WithCrLfLines) {
  const Compiled c = Compile(
      "@topic 1 text\n"
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
      "абвгдежзийклмнопрстуфхцчшщъыьэюя\n"
      "Ёё №1 5° ─│┌┐ @\n"
      "\n"
      "@@ {12:x}\n"
      "\n");
  ASSERT_EQ(c.exitCode, 0) << c.errors;
  std::string expected;
  // The capitals are one run, 80 to 9F, but the small letters are split in code page 866: the
  // first 16 at A0 to AF, the other 16 at E0 to EF.
  for (int b = 0x80; b <= 0x9F; ++b) expected += char(b);
  expected += "\r\n";
  for (int b = 0xA0; b <= 0xAF; ++b) expected += char(b);
  for (int b = 0xE0; b <= 0xEF; ++b) expected += char(b);
  // A doubled @ at the start of a line gives one literal @ instead of a directive.
  expected +=
      "\r\n\xF0\xF1 \xFC"
      "1 5\xF8 \xC4\xB3\xDA\xBF @\r\n\r\n@ \x03x\x03\r\n";
  const auto topics = Topics(c);
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_EQ(topics[0].text, expected);
  EXPECT_EQ(topics[0].lineCount, 5);  // the blank line inside stays, the last one goes
}

struct BadSource {
  std::string source;
  std::string error;  // expected after "src.txt:"
};

TEST(DocumentCompiler, BadSourcesStopWithFileAndLine) {
  const std::string topic = "@topic 1 text one\n";
  const std::vector<BadSource> cases = {
      {topic + "[[7|x]]\n", "2: link to an unknown topic '7'"},
      {topic + "[[two|x]]\n", "2: link to an unknown topic 'two'"},
      {topic + "@topic 1 text\n", "2: topic 1 already defined at src.txt:1"},
      {topic + "@topic 2 text one\n", "2: topic name 'one' already used at src.txt:1"},
      {topic + "@topic 0 text\n", "2: topic number '0' not in 1..999"},
      {topic + "@topic 1000 text\n", "2: topic number '1000' not in 1..999"},
      {topic + "@topic 2 list\n", "2: topic kind 'list': text or picture"},
      {topic + "@topic 2 text 12\n", "2: topic name '12'"},
      {topic + "@topic 2 picture ../x.tpc\n",
       "2: picture file '../x.tpc' is not a plain file name"},
      {topic + "@title x\n", "2: unknown directive '@title'"},
      {"x\n" + topic, "1: text before the first @topic"},
      {topic + "@link 1 1 2 2 1\n", "2: @link outside a picture topic"},
      {"@topic 1 picture a.tpc\ntext\n", "2: text line in a picture topic"},
      {"@topic 1 picture a.tpc\n@link 5 5 4 9 1\n", "2: link rectangle empty"},
      {"@topic 1 picture a.tpc\n@link 1 1 9 9 7\n", "2: link to an unknown topic '7'"},
      {topic + "1 €\n", "2: character '€' (U+20AC) is not in code page 866"},
      {topic + "«x»\n", "2: character '«' (U+00AB) not allowed: write \"...\" for quotes"},
      {topic + "a — b\n", "2: character '—' (U+2014) not allowed: write \" - \" for a dash"},
      {topic + "a\xC2\xA0"
               "b\n",
       "2: character"},
      {topic + "a\tb\n", "2: tab character"},
      {topic + "\xD0x\n", "2: not valid UTF-8"},
      {topic + "{7:abc\n", "2: colour span not closed on its line"},
      {topic + "{7:abc\ndef}\n", "2: colour span not closed on its line"},
      {topic + "{hide:abc\n", "2: {hide: not closed on its line"},
      {topic + "[[1|abc\n", "2: link not closed on its line"},
      {topic + "{7:a{14:b}}\n", "2: span inside a span"},
      {topic + "{7:[[1|x]]}\n", "2: link inside a span"},
      {topic + "[[1|{7:x}]]\n", "2: markup inside a link label"},
      {topic + "[[1]]\n", "2: link without a label"},
      {topic + "[[1|]]\n", "2: link without a label"},
      {topic + "[[a b|x]]\n", "2: bad link target 'a b'"},
      {topic + "{9:x}\n", "2: unknown markup after '{'"},
      {topic + "a}\n", "2: '}' without its '{'"},
      {topic + "a\\nb\n", "2: unknown escape"},
      {topic + "{hide:" + Repeat("a", 251) + "}\n", "2: line of 256 bytes"},
      {topic + Repeat("[[1|x]]\n", 256), "257: more than 255 links in topic 1"},
      {topic + Repeat(Repeat("y", 40) + "\n", 1561), "1562: topic 1 has more than 65535 bytes"},
  };
  for (const BadSource& k : cases) {
    const Compiled c = Compile(k.source);
    SCOPED_TRACE(k.source.substr(0, 80));
    // Each bad source must also leave no output file behind. The message is searched for as a
    // substring, so a case may give just its beginning.
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_FALSE(c.written);
    EXPECT_NE(c.errors.find("src.txt:" + k.error), std::string::npos) << c.errors;
  }
}

// One step below the failing cases above: a line of 255 bytes, 255 links, and 1560 * 42 = 65520
// bytes of text.
TEST(DocumentCompiler, LimitsThemselvesAreAllowed) {
  const std::string topic = "@topic 1 text\n";
  for (const std::string& source :
       {topic + "{hide:" + Repeat("a", 250) + "}\n", topic + Repeat("[[1|x]]\n", 255),
        topic + Repeat(Repeat("y", 40) + "\n", 1560)}) {
    const Compiled c = Compile(source);
    EXPECT_EQ(c.exitCode, 0) << c.errors;
  }
}

TEST(DocumentCompiler, ReadsFoldersInNameOrderAndReportsEveryError) {
  ScratchDir dir;
  std::filesystem::create_directory("doc");
  // The two files link to each other, one by name and one by number, so targets can only be
  // resolved once the whole folder has been read.
  dir.Write("doc/b.txt", "@topic 2 text\n[[first|back]]\n");
  dir.Write("doc/a.txt", "@topic 1 text first\n[[2|on]]\n");
  // Must be passed over: its line of 12 cells would not fit the width of 10 and would fail the
  // run.
  dir.Write("doc/notes.md", "not a source\n");
  const std::string compiler = BOURSE_DOCUMENT_COMPILER;
  ASSERT_EQ(std::system((compiler + " --width 10 --out doc.dat doc").c_str()), 0);
  std::vector<docs::TopicRecord> topics;
  std::string error;
  ASSERT_TRUE(docs::ReadDocumentFile(ReadWholeFile("doc.dat"), topics, error)) << error;
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].links.at(0).target, 2);
  EXPECT_EQ(topics[1].links.at(0).target, 1);

  dir.Write("doc/c.txt", "@topic 3 text\n{7:x\n[[9|y]]\n");
  // A new output name, because doc.dat from the first run is still there and would spoil the check
  // that nothing was written.
  const int status = std::system((compiler + " --width 10 --out bad.dat doc 2>errors.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string errors = ReadWholeFile("errors.txt");
  EXPECT_NE(errors.find("doc/c.txt:2: colour span"), std::string::npos) << errors;
  EXPECT_NE(errors.find("doc/c.txt:3: link to an unknown topic '9'"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists("bad.dat"));
}

}  // namespace
