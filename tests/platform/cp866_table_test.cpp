#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>

#include "platform/cp866.h"

namespace {

// The C library's converter, as the program used before it had its own
// table: the reference the table must agree with.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // `in` converted; what cannot be converted becomes one '?' per sequence
  // skipped by `skip`.
  template <typename Skip>
  std::string operator()(std::string_view in, Skip skip) {
    std::string out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
      char buffer[256];
      char* dst = buffer;
      size_t room = sizeof buffer;
      size_t rc = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, dst - buffer);
      if (rc != size_t(-1) || errno == E2BIG) continue;
      size_t n = std::min(left, skip(std::string_view(src, left)));
      src += n;
      left -= n;
      out += '?';
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

size_t Utf8Skip(std::string_view s) {
  const auto lead = uint8_t(s[0]);
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  for (size_t i = 1; i < n; ++i) {
    if (i >= s.size() || (uint8_t(s[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

// glibc drops the Unicode tag characters instead of marking them; the
// table marks them like any other character CP866 lacks.
bool IsTagCharacter(char32_t c) {
  return c >= 0xE0000 && c <= 0xE007F;
}

TEST(Cp866Table, AgreesWithIconvOnEveryByteAndCodePoint) {
  Iconv toUtf8("UTF-8", "CP866"), toCp866("CP866", "UTF-8");
  ASSERT_TRUE(toUtf8.ok() && toCp866.ok());
  for (int b = 0; b <= 0xFF; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, char(b));
    EXPECT_EQ(pc::Cp866ToUtf8(byte), toUtf8(byte, Utf8Skip));
    ASSERT_EQ(pc::Cp866FromUnicode(pc::Cp866ToUnicode(uint8_t(b))), uint8_t(b));
  }
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || IsTagCharacter(c)) continue;
    std::string utf8;
    pc::AppendUtf8(utf8, c);
    ASSERT_EQ(pc::Cp866(utf8), toCp866(utf8, Utf8Skip)) << std::hex << uint32_t(c);
  }
  EXPECT_EQ(pc::Cp866("\U000E0041"), "?");
}

// Random byte strings, many of them broken UTF-8: the same '?' marks in the
// same places as the reference.
TEST(Cp866Table, MarksBrokenUtf8AsIconvDoes) {
  Iconv toCp866("CP866", "UTF-8");
  ASSERT_TRUE(toCp866.ok());
  std::mt19937 random(866);
  const std::string pieces[] = {"a",
                                "Д",
                                "ё",
                                "─",
                                "€",
                                "\xD0",
                                "\x80",
                                "\xE2\x94",
                                "\xF0\x9F\x98\x80",
                                "\xC0\xAF",
                                "\xED\xA0\x80",
                                "\xFF",
                                "\xF4\x90\x80\x80"};
  for (int i = 0; i < 20000; ++i) {
    std::string s;
    for (int n = random() % 8; n > 0; --n) s += pieces[random() % std::size(pieces)];
    ASSERT_EQ(pc::Cp866(s), toCp866(s, Utf8Skip)) << testing::PrintToString(s);
  }
}

TEST(Cp866Table, DecodesOnlyValidUtf8) {
  struct Case {
    std::string bytes;
    char32_t codePoint;  // 0: rejected
    size_t length;
  };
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
    const auto d = pc::DecodeUtf8(k.bytes);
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
