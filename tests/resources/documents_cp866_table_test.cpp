/*
 * Checks the tools' own code page 866 table and their UTF-8 decoder. The table is compared with
 * the platform's conversion, so the tools and the program agree on every upper byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "tools/cp866_table.h"

namespace {

// The table against the system's converter, for every byte of the upper half.
TEST(Cp866Table, AgreesWithIconvOnEveryUpperByte) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, char(b));
    EXPECT_EQ(cp866::ToUtf8(byte), pc::Cp866ToUtf8(byte));
    // Going to Unicode and back must give the same byte, so no two upper bytes may share a
    // character.
    ASSERT_EQ(cp866::FromUnicode(cp866::ToUnicode(uint8_t(b))), uint8_t(b));
  }
  EXPECT_EQ(cp866::FromUnicode(U'A'), uint8_t('A'));
  EXPECT_FALSE(cp866::FromUnicode(U'€'));
  EXPECT_FALSE(cp866::FromUnicode(U'«'));
}

TEST(Cp866Table, DecodesOnlyValidUtf8) {
  struct Case {
    std::string bytes;
    char32_t codePoint;  // 0: rejected
    size_t length;
  };
  // The overlong pair would decode to 0x2F, a slash, which has a one-byte form.
  const Case cases[] = {
      {"A", U'A', 1},         {"ё", U'ё', 2}, {"№", U'№', 3}, {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xD1", 0, 0},          // cut short
      {"\x80", 0, 0},          // a continuation byte first
      {"\xC0\xAF", 0, 0},      // overlong
      {"\xED\xA0\x80", 0, 0},  // a surrogate
      {"\xD1x", 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bytes);
    const auto d = cp866::DecodeUtf8(k.bytes);
    if (k.codePoint == 0) {
      EXPECT_FALSE(d);
    } else {
      ASSERT_TRUE(d);
      EXPECT_EQ(d->codePoint, k.codePoint);
      EXPECT_EQ(d->length, k.length);
    }
  }
}

}  // namespace
