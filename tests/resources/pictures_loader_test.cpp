/*
 * Feeds run-length data to the picture decoder, directly and through files, and reads the result
 * back from the simulated EGA planes. The data unpacks to four planes in turn, each column by
 * column from the top down, while the planes themselves are laid out by rows. Tests call
 * FreshMachine before they use the shared adapter, and many fill the planes with a marker to tell
 * written bytes from untouched ones. The file tests also check the status and that the heap block
 * is given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "pictures_support.h"
#include "platform/host_api.h"
#include "resources/palettes.h"
#include "tests/support/scratch_dir.h"

namespace {

// None of the runs decoded over this marker write the same value, so a stray write shows.
constexpr uint8_t UNTOUCHED = 0x5A;

// A run opens with a count byte whose low seven bits are the count. With the top bit set, the next
// byte is repeated; otherwise that many bytes are copied as they stand. So 83h 00h gives three
// zeros, and 02h FFh 0Fh gives FFh 0Fh.
struct DecodeCase {
  const char* name;
  std::vector<uint8_t> runs;
  std::vector<uint8_t> output;  // the bytes written, in order
};

// Runs on their own, and the damaged data that must stop the decoder.
const DecodeCase DECODE_CASES[] = {
    {"repeat", {0x83, 0x00}, {0x00, 0x00, 0x00}},
    {"literal", {0x02, 0xFF, 0x0F}, {0xFF, 0x0F}},
    {"runs in turn", {0x81, 0x11, 0x01, 0x22, 0x82, 0x33}, {0x11, 0x22, 0x33, 0x33}},
    {"literal cut by the end of data", {0x01, 0x44, 0x05, 0x11, 0x22}, {0x44, 0x11, 0x22}},
    {"repeat without its value", {0x01, 0x44, 0x85}, {0x44}},
    {"count 00h ends decoding", {0x01, 0x44, 0x00, 0x01, 0x55}, {0x44}},
    {"count 80h ends decoding", {0x01, 0x44, 0x80, 0x66, 0x01, 0x55}, {0x44}},
    {"no data", {}, {}},
};

TEST(DecodePicture, RunsAndDamagedData) {
  for (const DecodeCase& c : DECODE_CASES) {
    SCOPED_TRACE(c.name);
    FreshMachine();
    FillPlanes(UNTOUCHED);
    const uint32_t written = res::DecodePicture(c.runs.data(), c.runs.size(), pc::SEG_PAGE0, 350);
    ASSERT_EQ(written, c.output.size());
    for (uint32_t k = 0; k < c.output.size(); ++k) EXPECT_EQ(PageByte(0, k), c.output[k]) << k;
    // The byte after the output must keep the marker, or more was written than the returned count
    // says.
    EXPECT_EQ(PageByte(0, uint32_t(c.output.size())), UNTOUCHED);
  }
}

TEST(DecodePicture, FillsPlanesByColumnsOfRows) {
  FreshMachine();
  // Row 349 of column 0 of plane 0, then row 0 of column 1; the last byte
  // of plane 0, then the first of plane 1.
  std::vector<uint8_t> runs;
  // Splits a repeat into runs of at most 127, the most that seven bits can count: 349 becomes 127,
  // 127 and 95.
  const auto repeat = [&](int n, uint8_t v) {
    for (; n > 0; n -= 127) runs.insert(runs.end(), {uint8_t(0x80 | std::min(n, 127)), v});
  };
  repeat(349, 0);
  runs.insert(runs.end(), {0x02, 0xA1, 0xA2});
  // A plane is 80 columns of 350 rows, 28000 bytes. 351 are out already and one is held back, so
  // B1h lands on byte 27999 and B2h opens plane 1.
  repeat(28000 - 351 - 1, 0);
  runs.insert(runs.end(), {0x02, 0xB1, 0xB2});
  res::DecodePicture(runs.data(), runs.size(), pc::SEG_PAGE0, 350);
  const auto& plane = pc::Ega().plane;
  // Data byte 349 is the foot of column 0, at 80 * 349 in memory; byte 350 is the top of column 1,
  // at offset 1.
  EXPECT_EQ(plane[0][80 * 349 + 0], 0xA1);
  EXPECT_EQ(plane[0][1], 0xA2);
  EXPECT_EQ(plane[0][80 * 349 + 79], 0xB1);
  EXPECT_EQ(plane[1][0], 0xB2);
  EXPECT_EQ(plane[1][1], 0x00);  // never written: the other planes stay as they were
  EXPECT_EQ(plane[2][0], 0x00);
}

TEST(DecodePicture, RunCrossingTheEndOfPlaneThreeIsCut) {
  FreshMachine();
  FillPlanes(UNTOUCHED);
  std::vector<uint8_t> runs;
  // Fills all but the last two of the page's 112000 bytes: 881 full runs make 111887, and the run
  // after the loop adds the other 111.
  for (uint32_t n = 0; n + 127 <= res::PICTURE_BYTES - 2; n += 127)
    runs.insert(runs.end(), {0xFF, 0x11});
  const uint32_t rest = (res::PICTURE_BYTES - 2) % 127;
  runs.insert(runs.end(), {uint8_t(0x80 | rest), 0x11});
  runs.insert(runs.end(), {0x85, 0x77, 0x01, 0x99});  // five bytes, room for two
  EXPECT_EQ(res::DecodePicture(runs.data(), runs.size(), pc::SEG_PAGE0, 350), res::PICTURE_BYTES);
  const auto& plane = pc::Ega().plane;
  // The last two bytes in data order are rows 348 and 349 of column 79, one above the other.
  EXPECT_EQ(plane[3][80 * 348 + 79], 0x77);
  EXPECT_EQ(plane[3][80 * 349 + 79], 0x77);
  EXPECT_EQ(plane[0][0], 0x11);  // nothing wrapped round
  for (int p = 0; p < 4; ++p) EXPECT_EQ(plane[p][res::PICTURE_PLANE_BYTES], UNTOUCHED);
  EXPECT_EQ(plane[0][pc::PAGE1_OFFSET], UNTOUCHED);
}

TEST(DecodePicture, TwoHundredRowPlanes) {
  FreshMachine();
  FillPlanes(UNTOUCHED);
  std::vector<uint8_t> runs = {0xFF, 0x00, 0xC9, 0x00, 0x01, 0x42};  // 127 + 73 zeros, then 42h
  res::DecodePicture(runs.data(), runs.size(), res::PICTURE_SEG_PAGE1_LOW, res::PICTURE_ROWS_LOW);
  const auto& plane = pc::Ega().plane;
  // The low page starts at 0x4000 in each plane. With 200 rows to a column, byte 199 is the foot
  // of column 0 and byte 200 the top of column 1.
  EXPECT_EQ(plane[0][0x4000 + 80 * 199], 0x00);
  EXPECT_EQ(plane[0][0x4000 + 1], 0x42);
  EXPECT_EQ(plane[0][0x4000 + 80 * 200], UNTOUCHED);
}

// Every byte as a literal: more than 65,536 bytes of data for one page.
std::vector<uint8_t> LiteralRuns(const std::vector<uint8_t>& bytes) {
  // Each 127 bytes cost one count byte more, so a page of 112000 becomes 882 runs and 112882
  // bytes.
  std::vector<uint8_t> runs;
  for (size_t i = 0; i < bytes.size(); i += 127) {
    const size_t n = std::min<size_t>(127, bytes.size() - i);
    runs.push_back(uint8_t(n));
    runs.insert(runs.end(), bytes.begin() + i, bytes.begin() + i + n);
  }
  return runs;
}

std::vector<uint8_t> RandomPage(unsigned seed) {
  // A fixed seed gives the same page on every run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(res::PICTURE_BYTES);
  for (auto& b : bytes) b = uint8_t(random());
  return bytes;
}

TEST(LoadPicture, DataOf64KiBOrMoreIsDecodedWhole) {
  ScratchDir dir;
  FreshMachine();
  const std::vector<uint8_t> page = RandomPage(7);
  const std::vector<uint8_t> runs = LiteralRuns(page);
  ASSERT_GT(runs.size(), 65536u);
  dir.Write("big.pic", PicFile(runs));
  uint8_t status = 0xFF;
  res::LoadPicture("big.pic", 0, status);
  ASSERT_EQ(status, res::PICTURE_LOADED);
  for (uint32_t k = 0; k < res::PICTURE_BYTES; ++k) ASSERT_EQ(PageByte(0, k), page[k]) << k;
}

TEST(LoadPicture, IntoPageOneLeavesPageZeroAndTheAdapterState) {
  ScratchDir dir;
  FreshMachine();
  const std::vector<uint8_t> page = RandomPage(3);
  dir.Write("p.pic", PicFile(LiteralRuns(page)));
  for (uint32_t k = 0; k < res::PICTURE_BYTES; ++k) PageByte(0, k) = uint8_t(k * 7);
  // Set to something other than 0, so that the check of readMap below shows the load changed it.
  pc::SetReadMap(2);
  const size_t freeBefore = pc::MaxAvail();
  uint8_t status = 0xFF;
  res::LoadPicture("p.pic", 1, status);
  ASSERT_EQ(status, res::PICTURE_LOADED);
  for (uint32_t k = 0; k < res::PICTURE_BYTES; ++k) {
    ASSERT_EQ(PageByte(0, k), uint8_t(k * 7)) << k;
    ASSERT_EQ(PageByte(1, k), page[k]) << k;
  }
  const auto& ega = pc::Ega();
  EXPECT_EQ(ega.mapMask, 0x0F);
  EXPECT_EQ(ega.writeMode, 0);
  EXPECT_EQ(ega.readMap, 0);
  EXPECT_EQ(pc::MaxAvail(), freeBefore);  // the data block is returned
}

TEST(LoadPicture, FailuresLeaveThePageAsItWas) {
  ScratchDir dir;
  dir.Write("short.pic", std::string(100, '\0'));  // shorter than its header
  dir.Write("empty.pic", PicFile({}));
  dir.Write("cut.pic", PicFile(std::vector<uint8_t>(200, 0x81)));    // 100 bytes of a page
  dir.Write("broken.pic", PicFile({0x85, 0x01, 0x00, 0x81, 0x02}));  // an empty run
  struct Case {
    const char* file;
    uint8_t status;
  } cases[] = {{"missing.pic", res::PICTURE_CANNOT_OPEN},
               {"short.pic", res::PICTURE_READ_ERROR},
               {"empty.pic", res::PICTURE_READ_ERROR},
               {"cut.pic", res::PICTURE_READ_ERROR},
               {"broken.pic", res::PICTURE_READ_ERROR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FreshMachine();
    FillPlanes(UNTOUCHED);
    const size_t freeBefore = pc::MaxAvail();
    uint8_t status = 0xFF;
    res::LoadPicture(c.file, 0, status);
    EXPECT_EQ(status, c.status);
    // cut.pic starts with 100 good bytes, so the marker survives only if the data is found
    // incomplete before anything reaches the page.
    EXPECT_EQ(PageByte(0, 0), UNTOUCHED);
    EXPECT_EQ(pc::MaxAvail(), freeBefore);
  }
}

TEST(LoadPicture, NeedsALargestFreeBlockLargerThanTheData) {
  ScratchDir dir;
  FreshMachine();
  pc::SetHeapBudget(4096);
  const size_t largest = pc::MaxAvail();
  // Data exactly as large as the largest block is refused; one byte less
  // loads: a whole page of 01h in runs of 127, then bytes past the page.
  std::vector<uint8_t> page;
  // Each pair gives PICTURE_MAX_RUN bytes, so the loop stops at the first pair that completes the
  // page.
  while (page.size() / 2 * res::PICTURE_MAX_RUN < res::PICTURE_BYTES)
    page.insert(page.end(), {0xFF, 0x01});
  ASSERT_LT(page.size(), largest);
  // The filler after the full page only brings the data to the wanted size; the load still
  // succeeds with it there.
  page.resize(largest - 1, 0x01);
  dir.Write("fits.pic", PicFile(page));
  page.push_back(0x01);
  dir.Write("too-big.pic", PicFile(page));
  FillPlanes(UNTOUCHED);
  uint8_t status = 0xFF;
  res::LoadPicture("too-big.pic", 0, status);
  EXPECT_EQ(status, res::PICTURE_NO_MEMORY);
  EXPECT_EQ(PageByte(0, 0), UNTOUCHED);
  res::LoadPicture("fits.pic", 0, status);
  EXPECT_EQ(status, res::PICTURE_LOADED);
  EXPECT_EQ(PageByte(0, res::PICTURE_BYTES - 1), 0x01);
  EXPECT_EQ(pc::MaxAvail(), largest);
}

TEST(Palettes, TablesAndTheAdapter) {
  // The two palettes differ only in entries 0 and 15, which trade the values 0 and 63.
  const uint8_t first[16] = {0, 62, 4, 2, 61, 59, 56, 57, 1, 7, 3, 5, 58, 60, 14, 63};
  const uint8_t game[16] = {63, 62, 4, 2, 61, 59, 56, 57, 1, 7, 3, 5, 58, 60, 14, 0};
  EXPECT_TRUE(std::equal(first, first + 16, res::FIRST_PALETTE));
  EXPECT_TRUE(std::equal(game, game + 16, res::GAME_PALETTE));
  FreshMachine();
  res::SetFirstPalette();
  EXPECT_TRUE(std::equal(first, first + 16, pc::Ega().palette));
  res::SetGamePalette();
  EXPECT_TRUE(std::equal(game, game + 16, pc::Ega().palette));
  EXPECT_EQ(pc::EgaColourRgb(pc::Ega().palette[res::COLOUR_WHITE]), 0xFFFFFFu);
  EXPECT_EQ(pc::EgaColourRgb(pc::Ega().palette[res::COLOUR_BLACK]), 0x000000u);
}

}  // namespace
