// The font compilers: the CHR file they write, and clear errors for bad
// sources.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace {

// Compiles a font of two glyphs and checks the file field by field. A has two strokes and a
// negative point, B has none, which shows that an empty glyph still gets an end command.
TEST(ChrWriter, WritesTheStrokedFontLayout) {
  ScratchDir dir;
  dir.Write("font.txt",
            "name TEST\n"
            "description tiny\n"
            "top 10\nbaseline 0\nbottom -3\n"
            "glyph 41 6 A\n"
            "  0,0 5,10\n"
            "  -3,-7 1,2\n"
            "glyph 42 4\n");
  ASSERT_EQ(RunTool("chr_writer", "font.txt font.chr").exitCode, 0);
  const std::string f = ReadWholeFile(dir.Path() / "font.chr");
  // Reads bytes as unsigned, so values from 80 up do not turn negative; at() throws on a file that
  // is too short, which fails the test. Words are little-endian.
  const auto at = [&](size_t i) { return int(uint8_t(f.at(i))); };
  const auto word = [&](size_t i) { return at(i) | at(i + 1) << 8; };

  EXPECT_EQ(f.substr(0, 8), std::string("PK\x08\x08"
                                        "BGI ",
                                        8));
  EXPECT_EQ(f.substr(8, 5), "tiny\x1A");
  const size_t h = size_t(word(13));
  EXPECT_EQ(h, 0x80u);
  EXPECT_EQ(f.substr(15, 4), "TEST");
  EXPECT_EQ(size_t(word(19)), f.size() - h);

  EXPECT_EQ(f.at(h), '+');
  EXPECT_EQ(word(h + 1), 2);           // characters
  EXPECT_EQ(at(h + 4), 0x41);          // first code
  // A 16-byte head, then for each of the two characters a 2-byte offset and a 1-byte advance: 16 +
  // 6 = 22, where the strokes start.
  EXPECT_EQ(word(h + 5), 16 + 3 * 2);  // stroke definitions
  EXPECT_EQ(at(h + 8), 10);            // top
  EXPECT_EQ(at(h + 9), 0);             // baseline
  EXPECT_EQ(int8_t(at(h + 10)), -3);   // bottom
  EXPECT_EQ(word(h + 16), 0);          // offset of A
  EXPECT_EQ(word(h + 18), 10);         // offset of B: A's 4 commands + end
  EXPECT_EQ(at(h + 20), 6);            // advances
  EXPECT_EQ(at(h + 21), 4);

  const size_t s = h + 22;
  // A command is two bytes, x then y, each with 7 bits of coordinate. The top bit is set in x
  // alone for a move and in both for a line: -3 is 7D, with the bit FD, and -7 stays 79.
  const int expected[] = {
      0x80, 0x00,  // move to (0, 0)
      0x85, 0x8A,  // line to (5, 10)
      0xFD, 0x79,  // move to (-3, -7): 7-bit signed
      0x81, 0x82,  // line to (1, 2)
      0x00, 0x00,  // end of A
      0x00, 0x00,  // B: nothing but the end
  };
  ASSERT_EQ(f.size(), s + std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(at(s + i), expected[i]) << i;
}

// One source that a tool must refuse. An error starting with a colon and a number names the line;
// the others concern the file as a whole.
struct BadSource {
  const char* tool;
  const char* mode;  // words before SOURCE OUT
  const char* source;
  const char* error;  // expected in the message, right after "src.txt"
};

// Each source breaks one rule: the first has a row of 7 cells instead of 8, and the point 70,0
// lies beyond 63, the largest 7-bit signed value.
const BadSource BAD_SOURCES[] = {
    {"glyph_compiler", "font", "height 2\nrange 00 01\nglyph 00\n#......\n", ":4: expected a row"},
    {"glyph_compiler", "font", "height 2\nrange 00 01\nglyph 00\n........\n........\n",
     ": glyph 01 missing"},
    {"glyph_compiler", "font", "height 2\nrange 00 01\nglyph 02\n", ":3: glyph code outside"},
    {"glyph_compiler", "font", "height 2\nrange 00 01\nglyph 00\n........\n",
     ": file ends inside a glyph"},
    {"glyph_compiler", "table", "height 2\nrange 00 00\nglyph 00\n........\n........\n",
     ": the upper glyph table needs height 8"},
    {"chr_writer", "", "name ABCD\nglyph 20 5\n  0,0 70,0\n", ":3: point '70,0' outside"},
    {"chr_writer", "", "name ABCD\nglyph 20 5\nglyph 22 5\n", ":3: glyph codes must follow"},
    {"chr_writer", "", "name ABCD\nglyph 20 5\n  1,1\n", ":3: a stroke needs two points"},
    {"chr_writer", "", "name ABC\n", ":1: the name has 4 characters"},
    {"chr_writer", "", "name ABCD\n  1,1 2,2\n", ":2: stroke before the first glyph"},
};

TEST(FontTools, BadSourcesGetAClearError) {
  for (const BadSource& b : BAD_SOURCES) {
    // A fresh directory for each case, so no output or message of an earlier tool run is left to
    // be read.
    ScratchDir dir;
    dir.Write("src.txt", b.source);
    const ToolRun run = RunTool(b.tool, std::string(b.mode) + " src.txt out.bin");
    EXPECT_EQ(run.exitCode, 1) << b.tool << ": " << b.source;
    EXPECT_NE(run.errors.find(std::string("src.txt") + b.error), std::string::npos)
        << b.tool << " said: " << run.errors;
  }
}

// One byte for each row of 8 pixels, 14 rows to a glyph: 3584 bytes.
TEST(BuiltBitmapFont, HoldsAllGlyphsOf8x14) {
  EXPECT_EQ(ReadWholeFile(std::string(BOURSE_DATA_DIR) + "/ega!font.fnt").size(), 256u * 14u);
}

}  // namespace
