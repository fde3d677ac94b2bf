/*
 * Encodes pages into runs and decodes them again through the game's own picture reader, so the two
 * must agree on the format. Sizes of short inputs pin how tightly runs are packed, and a whole
 * file is written and loaded back.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/resources/pictures_support.h"
#include "tests/support/scratch_dir.h"
#include "tools/pictures/pic_encoder.h"

namespace {

std::vector<uint8_t> Decoded(const std::vector<uint8_t>& runs) {
  FreshMachine();
  res::DecodePicture(runs.data(), runs.size(), pc::SEG_PAGE0, res::PICTURE_ROWS);
  return pics::PageBytes(0);
}

// Every run well formed: a count of 1..127 and its bytes.
void ExpectWellFormed(const std::vector<uint8_t>& runs) {
  // A set high bit marks a repeat, two bytes long with its value; otherwise n literal bytes follow
  // the count. Stepping past the end means that the last run is cut short.
  for (size_t i = 0; i < runs.size();) {
    const int n = runs[i] & 0x7F;
    ASSERT_GE(n, 1) << "at " << i;
    i += runs[i] & 0x80 ? 2 : 1 + n;
    ASSERT_LE(i, runs.size());
  }
}

TEST(PicEncoder, RoundTripsRandomAndBlockyPages) {
  std::mt19937 random(11);
  std::vector<uint8_t> noise(res::PICTURE_BYTES), blocks(res::PICTURE_BYTES);
  for (auto& b : noise) b = uint8_t(random());
  for (size_t i = 0; i < blocks.size();) {  // runs of 1..300 equal bytes
    // The cap keeps the last block inside the page. Blocks above 127 bytes need more than one run.
    const size_t n = std::min<size_t>(1 + random() % 300, blocks.size() - i);
    std::fill_n(blocks.begin() + i, n, uint8_t(random() % 4));
    i += n;
  }
  for (const auto* page : {&noise, &blocks}) {
    const std::vector<uint8_t> runs = pics::EncodeRuns(*page);
    ExpectWellFormed(runs);
    EXPECT_EQ(Decoded(runs), *page);
  }
}

TEST(PicEncoder, PacksAsTightlyAsTheFormatAllows) {
  struct Case {
    std::vector<uint8_t> bytes;
    // A repeat costs 2 bytes and a literal run 1 plus its length. So 1 2 2 3 takes 5 as one
    // literal but 6 when split, and 128 nines take 127 + 1, two repeats.
    size_t size;
  } cases[] = {
      {std::vector<uint8_t>(res::PICTURE_BYTES, 0), 2 * ((res::PICTURE_BYTES + 126) / 127)},
      {{1, 2, 2, 3}, 5},        // a pair stays inside its literal run
      {{1, 2, 2, 2, 3}, 6},     // a triple: the same either way
      {{1, 2, 2, 2, 2, 3}, 6},  // four: literal 1, repeat 2, literal 3
      {std::vector<uint8_t>(128, 9), 4},
  };
  for (const Case& c : cases) EXPECT_EQ(pics::EncodeRuns(c.bytes).size(), c.size);
}

TEST(PicEncoder, FileIsHeaderThenRunsAndLoads) {
  ScratchDir dir;
  std::vector<uint8_t> page(res::PICTURE_BYTES);
  for (size_t i = 0; i < page.size(); ++i) page[i] = uint8_t(i / 1000);
  ASSERT_TRUE(pics::WritePictureFile("p.pic", page, "a test"));
  const std::string file = ReadWholeFile("p.pic");
  const std::vector<uint8_t> runs = pics::EncodeRuns(page);
  // Must hold before the substr below, which throws if the file is shorter than the header.
  ASSERT_EQ(file.size(), res::PICTURE_HEADER_SIZE + runs.size());
  EXPECT_NE(file.substr(0, 200).find("a test"), std::string::npos);
  EXPECT_EQ(file.substr(res::PICTURE_HEADER_SIZE), std::string(runs.begin(), runs.end()));
  FreshMachine();
  uint8_t status = 0xFF;
  res::LoadPicture("p.pic", 0, status);
  EXPECT_EQ(status, res::PICTURE_LOADED);
  EXPECT_EQ(pics::PageBytes(0), page);
}

}  // namespace
