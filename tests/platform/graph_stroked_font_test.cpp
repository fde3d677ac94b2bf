/*
 * Builds small stroked fonts in memory, registers them and checks the pixels their characters
 * draw. BuildChr turns a list of glyphs into a font image, RegisterBGIfont answers with a font
 * number from 1 up or a negative value, and SetTextStyle selects by that number before OutTextXY
 * draws. The fixture does this once for a three-letter font, and its tests vary scale, selection
 * and registration. The last test damages a good image in one place at a time and expects it to be
 * refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph.h"

namespace {

using gfxtest::Art;
using gfxtest::ArtOf;
using gfxtest::GraphTest;

using Bytes = std::vector<uint8_t>;

// One pen command of a glyph, stored as two bytes. The low seven bits of each are a coordinate and
// the two top bits tell the kind: 1 and 0 move, 1 and 1 draw, 0 and 0 end the list.
struct Command {
  uint8_t b1, b2;
};
// Coordinates are cut to seven bits in two's complement, so they range from -64 to 63. For x = -1
// the low bits are 7Fh and the byte becomes FFh.
Command MoveTo(int x, int y) {
  return {uint8_t(0x80 | (x & 0x7F)), uint8_t(y & 0x7F)};
}
Command DrawTo(int x, int y) {
  return {uint8_t(0x80 | (x & 0x7F)), uint8_t(0x80 | (y & 0x7F))};
}
constexpr Command END = {0, 0};

// The advance is in font units and goes into a one-byte width table, so it must stay below 256.
struct Glyph {
  int advance;
  std::vector<Command> commands;
};

constexpr size_t HEADER = 0x80;

// A CHR image: the file header padded to 80h, the stroke header, the
// offset and width tables and the strokes, each glyph's list as given.
Bytes BuildChr(const std::string& name, int first, int top, const std::vector<Glyph>& glyphs,
               const std::string& description = "test font") {
  Bytes data = {'+', uint8_t(glyphs.size()), uint8_t(glyphs.size() >> 8), 0, uint8_t(first)};
  // The strokes follow the 16-byte stroke header, two offset bytes per glyph and one width byte
  // per glyph: with three glyphs they start at 16 + 9 = 25.
  const size_t strokes = 16 + 3 * glyphs.size();
  data.insert(data.end(), {uint8_t(strokes), uint8_t(strokes >> 8), 0, uint8_t(top), 0,
                           uint8_t(-3 & 0xFF), 'T', 'E', 'S', 'T', 0});
  Bytes offsets, widths, body;
  for (const Glyph& g : glyphs) {
    // The offset is taken before the glyph's commands are added, and counts from the start of the
    // strokes. Three glyphs of three commands give 0, 6 and 12.
    offsets.push_back(uint8_t(body.size()));
    offsets.push_back(uint8_t(body.size() >> 8));
    widths.push_back(uint8_t(g.advance));
    for (Command c : g.commands) body.insert(body.end(), {c.b1, c.b2});
  }
  data.insert(data.end(), offsets.begin(), offsets.end());
  data.insert(data.end(), widths.begin(), widths.end());
  data.insert(data.end(), body.begin(), body.end());

  Bytes file = {'P', 'K', 8, 8, 'B', 'G', 'I', ' '};
  file.insert(file.end(), description.begin(), description.end());
  file.push_back(0x1A);
  file.insert(file.end(), {uint8_t(HEADER), 0});
  file.insert(file.end(), name.begin(), name.end());
  // With the nine letters of "test font" this size field lies at byte 24. It must match the bytes
  // after the header, or the image is refused as cut.
  file.insert(file.end(), {uint8_t(data.size()), uint8_t(data.size() >> 8), 1, 0, 1, 0});
  // This pads a short header but also cuts a long one. A description of 300 characters loses its
  // end here, and the 1Ah after it, which one of the damaged cases relies on.
  file.resize(HEADER, 0);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// "A" a baseline stroke 0..4, "B" a stem from the top (10) to the baseline,
// "C" a descender stroke at x = -1.
std::vector<Glyph> TestGlyphs() {
  return {{6, {MoveTo(0, 0), DrawTo(4, 0), END}},
          {4, {MoveTo(0, 10), DrawTo(0, 0), END}},
          {2, {MoveTo(-1, 0), DrawTo(-1, -2), END}}};
}

class StrokedFontTest : public GraphTest {
 protected:
  // Registers the font anew after the machine reset and selects it at its own size. The image is
  // held in a member, so its bytes stay in place while the test draws.
  void SetUp() override {
    GraphTest::SetUp();
    font = BuildChr("TEST", 'A', 10, TestGlyphs());
    ASSERT_EQ(pc::RegisterBGIfont(font.data(), font.size()), 1);
    pc::SetColor(15);
    pc::SetTextStyle(1, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  }
  Bytes font;
};

TEST_F(StrokedFontTest, PointsArePlacedFromTheTopByPenAndScale) {
  // The top of 10 puts the baseline at y = 60. A covers x = 100 to 104, and its advance of 6 puts
  // B's stem at x = 106.
  pc::OutTextXY(100, 50, "AB");
  // A on the baseline (10 units below the top), B's stem at pen 6.
  EXPECT_EQ(ArtOf(99, 49, 107, 61), (Art{
                                        ".........",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".......F.",
                                        ".FFFFF.F.",
                                        ".........",
                                    }));
  // Five pixels of A and eleven of B, so nothing was drawn outside the area compared above.
  EXPECT_EQ(gfxtest::CountColour(0, 15), 5 + 11);
}

TEST_F(StrokedFontTest, UserCharSizeScalesAcrossAndUpAndRoundsHalvesUpward) {
  const struct {
    int multX, divX, multY, divY;
    int aEnd, bX, baseline;  // A's right end, B's stem, the baseline row
  } cases[] = {
      {2, 1, 1, 2, 108, 112, 55},  // 4 * 2, 6 * 2; 10 / 2
      {1, 3, 1, 1, 101, 102, 60},  // 4 / 3 = 1.33 -> 1; 6 / 3
      {1, 4, 3, 4, 101, 102, 58},  // 1.0; 6 / 4 = 1.5 -> 2; 7.5 -> 8
  };
  for (const auto& c : cases) {
    SetUp();
    pc::SetUserCharSize(c.multX, c.divX, c.multY, c.divY);
    pc::OutTextXY(100, 50, "AB");
    EXPECT_EQ(pc::PixelAt(0, c.aEnd, c.baseline), 15) << c.divX;
    // In the second and third case B's stem stands right beside the end of A, at x = 102, so that
    // pixel is set; in the first, x = 109 is blank.
    EXPECT_EQ(pc::PixelAt(0, c.aEnd + 1, c.baseline), c.aEnd + 1 == c.bX ? 15 : 0) << c.divX;
    EXPECT_EQ(pc::PixelAt(0, c.bX, 50), 15) << c.divX;  // the top of B's stem
    EXPECT_EQ(pc::PixelAt(0, c.bX, 49), 0) << c.divX;
    EXPECT_EQ(pc::PixelAt(0, c.bX, c.baseline + 1), 0) << c.divX;
  }
  // Below the baseline and left of the origin: -0.5 rounds to 0, 6.0 stays.
  SetUp();
  // At half size the baseline lies 5 rows down, and the stroke's lower end, 12 units below the
  // top, 6 rows down: y = 55 to 56.
  pc::SetUserCharSize(1, 2, 1, 2);
  pc::OutTextXY(100, 50, "C");
  EXPECT_EQ(ArtOf(99, 54, 101, 57), (Art{"...", ".F.", ".F.", "..."}));
}

TEST_F(StrokedFontTest, CharactersOutsideTheFontDrawNothingAndDoNotAdvance) {
  // The literal is split because B is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  pc::OutTextXY(100, 50,
                "A \x01z\xFF"
                "B");
  const Art withGaps = ArtOf(90, 40, 130, 70);
  SetUp();
  pc::OutTextXY(100, 50, "AB");
  EXPECT_EQ(ArtOf(90, 40, 130, 70), withGaps);
}

TEST_F(StrokedFontTest, StrokesAreSolidAndThinWhateverTheLineStyle) {
  pc::SetLineStyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
  pc::SetColor(6);
  pc::OutTextXY(100, 50, "A");
  EXPECT_EQ(ArtOf(99, 59, 105, 61), (Art{".......", ".66666.", "......."}));
}

TEST_F(StrokedFontTest, AFixedSizeOfFourIsTheFontsOwnSize) {
  pc::SetTextStyle(1, pc::HORIZ_DIR, 4);
  pc::OutTextXY(100, 50, "AB");
  const Art fixed = ArtOf(90, 40, 130, 70);
  SetUp();
  pc::OutTextXY(100, 50, "AB");
  EXPECT_EQ(ArtOf(90, 40, 130, 70), fixed);
}

TEST_F(StrokedFontTest, ANameAlreadyRegisteredTakesItsPlaceAndNumber) {
  const Bytes other = BuildChr("OTHR", 'A', 10, TestGlyphs());
  EXPECT_EQ(pc::RegisterBGIfont(other.data(), other.size()), 2);
  const Bytes again = BuildChr("TEST", 'A', 20, TestGlyphs());
  EXPECT_EQ(pc::RegisterBGIfont(again.data(), again.size()), 1);
  // The font is selected again after its replacement, so that the text is drawn with the new
  // image.
  pc::SetTextStyle(1, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::OutTextXY(100, 50, "A");
  EXPECT_EQ(pc::PixelAt(0, 100, 70), 15);  // the new font's top of 20
  // Slots run out after ten names.
  std::vector<Bytes> more;
  // The characters '3' to ':' make eight names. With TEST and OTHR they fill slots 3 to 10.
  for (char c = '3'; c <= ':'; ++c)
    more.push_back(BuildChr(std::string("FNT") + c, 'A', 10, TestGlyphs()));
  for (size_t i = 0; i < more.size(); ++i) {
    EXPECT_EQ(pc::RegisterBGIfont(more[i].data(), more[i].size()), int(i) + 3);
  }
  const Bytes eleventh = BuildChr("LAST", 'A', 10, TestGlyphs());
  EXPECT_LT(pc::RegisterBGIfont(eleventh.data(), eleventh.size()), 0);
}

TEST_F(StrokedFontTest, AnUnregisteredFontNumberIsNotSelected) {
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  // Number 5 was not registered, so the bitmap font chosen just before stays in use. The stroked A
  // would have left row 50 blank, as its stroke lies on the baseline.
  pc::SetTextStyle(5, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::OutTextXY(100, 50, "A");
  EXPECT_EQ(pc::PixelAt(0, 102, 50), 15);  // the bitmap "A": 30h in its first row
}

TEST_F(StrokedFontTest, AStrokeListRunningOffTheEndIsCutThere) {
  // The last glyph's list has no end command and stops in mid-command.
  std::vector<Glyph> glyphs = TestGlyphs();
  glyphs.back().commands = {MoveTo(0, 0), DrawTo(3, 0), DrawTo(3, 5)};
  Bytes cut = BuildChr("CUTS", 'A', 10, glyphs);
  cut.pop_back();
  // The size field has to shrink with the data, otherwise the image is turned away at registration
  // and the cut stroke list is not reached.
  const size_t dataSize = cut.size() - HEADER;
  cut[8 + 9 + 1 + 6] = uint8_t(dataSize);  // the data size field, after "test font" and 1Ah
  cut[8 + 9 + 1 + 7] = uint8_t(dataSize >> 8);
  // Held in a block of exactly its size, so that a read past it is caught.
  std::vector<uint8_t> block(cut.begin(), cut.end());
  ASSERT_EQ(pc::RegisterBGIfont(block.data(), block.size()), 2);
  pc::SetTextStyle(2, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::OutTextXY(100, 50, "C");
  EXPECT_EQ(ArtOf(100, 60, 103, 60), Art{"FFFF"});
  // Four pixels in all: the half command at the end of the list drew nothing.
  EXPECT_EQ(gfxtest::CountColour(0, 15), 4);
}

TEST(StrokedFontImage, DamagedImagesAreRejected) {
  const Bytes good = BuildChr("GOOD", 'A', 10, TestGlyphs());
  const size_t h = HEADER;
  // Writes a 16-bit value low byte first, as the image stores its counts and offsets. In the cases
  // below, h + 1 is the character count, h + 4 the first code, h + 5 the start of the strokes and
  // h + 18 the second glyph's offset.
  auto set16 = [](Bytes& b, size_t at, int v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
  };
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }},
      {"cut in the file header", [](Bytes& b) { b.resize(20); }},
      {"cut in the stroke header", [&](Bytes& b) { b.resize(h + 10); }},
      {"cut in the strokes", [](Bytes& b) { b.pop_back(); }},
      {"wrong signature", [](Bytes& b) { b[2] = 9; }},
      {"not BGI", [](Bytes& b) { b[6] = 'X'; }},
      {"no 1Ah in the first 256 bytes",
       [](Bytes& b) { b = BuildChr("GOOD", 'A', 10, TestGlyphs(), std::string(300, 'x')); }},
      {"not a stroked font", [&](Bytes& b) { b[h] = '*'; }},
      {"header size past the end", [&](Bytes& b) { set16(b, 18, 0xF000); }},
      {"no characters", [&](Bytes& b) { set16(b, h + 1, 0); }},
      {"more characters than codes", [&](Bytes& b) { b[h + 4] = 254; }},
      {"tables past the data", [&](Bytes& b) { set16(b, h + 1, 200); }},
      {"strokes past the data", [&](Bytes& b) { set16(b, h + 5, 0x4000); }},
      {"a character past the data", [&](Bytes& b) { set16(b, h + 18, 0x300); }},
  };
  for (const auto& c : cases) {
    // Starting with no fonts registered means that a refusal comes from the damage and not from a
    // full table.
    pc::ResetGraph();
    Bytes damaged = good;
    c.damage(damaged);
    // Exactly sized, so that any read past the image is caught.
    std::vector<uint8_t> block(damaged.begin(), damaged.end());
    EXPECT_LT(pc::RegisterBGIfont(block.empty() ? nullptr : block.data(), block.size()), 0)
        << c.what;
  }
  // The undamaged image must pass, otherwise the refusals above would prove nothing.
  pc::ResetGraph();
  EXPECT_EQ(pc::RegisterBGIfont(good.data(), good.size()), 1);
  pc::ResetGraph();
}

}  // namespace
