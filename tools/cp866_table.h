// Code page 866 <-> Unicode by a table of our own (no iconv), for the tools
// and for any build that lacks iconv. The lower half is ASCII.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp866 {

// The Unicode code point of each byte 80h..FFh.
extern const std::array<char32_t, 128> UPPER_HALF;

// The byte of a code point, if code page 866 has it. Code points below 80h
// are their own bytes.
std::optional<uint8_t> FromUnicode(char32_t c);
char32_t ToUnicode(uint8_t byte);

// One UTF-8 sequence at the front of `utf8`: its code point and length, or
// nothing when the bytes there are not valid UTF-8 (a stray or cut byte, an
// overlong form, a surrogate).
struct Decoded {
  char32_t codePoint;
  size_t length;
};
std::optional<Decoded> DecodeUtf8(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t c);
std::string ToUtf8(std::string_view cp866);

}  // namespace cp866
