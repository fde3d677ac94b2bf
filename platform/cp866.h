// Code page 866 <-> Unicode by a table of our own, the same in every build
// (no iconv, which some C libraries lack or make large). The lower half is
// ASCII.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// UTF-8 source text -> the program's CP866 bytes. Characters CP866 lacks,
// and bytes that are not valid UTF-8, become '?'.
std::string Cp866(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view cp866);

// The Unicode code point of each byte 80h..FFh.
extern const std::array<char32_t, 128> CP866_UPPER_HALF;

// The byte of a code point, if code page 866 has it. Code points below 80h
// are their own bytes.
std::optional<uint8_t> Cp866FromUnicode(char32_t c);
char32_t Cp866ToUnicode(uint8_t byte);

// One UTF-8 sequence at the front of `utf8`: its code point and length, or
// nothing when the bytes there are not valid UTF-8 (a stray or cut byte, an
// overlong form, a surrogate).
struct DecodedUtf8 {
  char32_t codePoint;
  size_t length;
};
std::optional<DecodedUtf8> DecodeUtf8(std::string_view utf8);

void AppendUtf8(std::string& out, char32_t c);

}  // namespace pc
