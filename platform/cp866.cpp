/*
 * Converts text between CP866, Unicode code points and UTF-8. Bytes below 80h stand for
 * themselves; the upper half is read straight from CP866_UPPER_HALF in one direction and found by
 * binary search in its sorted inverse in the other. Cp866 decodes one UTF-8 sequence at a time and
 * looks up its byte, putting '?' for what it can't convert and going on; Cp866ToUtf8 maps each
 * byte to a code point and encodes that.
 */
#include "platform/cp866.h"

#include <algorithm>
#include <utility>

namespace pc {

const std::array<char32_t, 128> CP866_UPPER_HALF = {
    // 80h..AFh: А..Я, а..п
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // B0h..DFh: shades, box drawing, blocks
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // E0h..EFh: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F,
    // F0h..FFh: Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ and the no-break space
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x2116, 0x00A4, 0x25A0, 0x00A0};

namespace {

// CP866_UPPER_HALF inverted and sorted, built once.
using Entry = std::pair<char32_t, uint8_t>;
const std::array<Entry, 128>& ByCodePoint() {
  // Built on the first call; the language runs this initialisation once even when several threads
  // arrive together.
  static const std::array<Entry, 128> table = [] {
    std::array<Entry, 128> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = {CP866_UPPER_HALF[i], uint8_t(0x80 + i)};
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

// How many bytes a sequence that is not valid UTF-8 spans: its lead byte and
// the continuation bytes that follow it, up to the length the lead promises.
size_t InvalidSequenceLength(std::string_view s) {
  const auto lead = uint8_t(s[0]);
  // Needs a non-empty view. A stray continuation byte, or a value from F8h up, counts as one byte.
  const size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  for (size_t i = 1; i < n; ++i) {
    // Stops before the first byte that doesn't belong, so that it is decoded afresh: E2h 82h 41h
    // spans 2 and the letter A survives.
    if (i >= s.size() || (uint8_t(s[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

}  // namespace

std::optional<uint8_t> Cp866FromUnicode(char32_t c) {
  if (c < 0x80) return uint8_t(c);
  const auto& table = ByCodePoint();
  // Upper-half bytes are 80h or more, so a pair with byte 0 sorts just before the entry for c, and
  // the search lands on that entry if it exists.
  auto it = std::lower_bound(table.begin(), table.end(), Entry{c, 0});
  if (it == table.end() || it->first != c) return std::nullopt;
  return it->second;
}

char32_t Cp866ToUnicode(uint8_t byte) {
  return byte < 0x80 ? char32_t(byte) : CP866_UPPER_HALF[byte - 0x80];
}

std::optional<DecodedUtf8> DecodeUtf8(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto byte = [&](size_t i) { return uint8_t(s[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return DecodedUtf8{lead, 1};
  size_t length = 0;
  // The smallest code point that needs this length; anything lower is an overlong form. C0h 80h
  // would decode to 0, below 0x80, and is refused.
  char32_t c = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (s.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2h 82h ACh goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return DecodedUtf8{c, length};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // For example 0x410 becomes D0h 90h.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string Cp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<DecodedUtf8> d = DecodeUtf8(utf8);
    if (!d) {
      out += '?';
      // The length is at least 1, so the loop moves on even over bad bytes.
      utf8.remove_prefix(InvalidSequenceLength(utf8));
      continue;
    }
    out += char(Cp866FromUnicode(d->codePoint).value_or('?'));
    utf8.remove_prefix(d->length);
  }
  return out;
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  // Only a first guess: box-drawing characters take three bytes each, and the string grows as
  // needed.
  out.reserve(cp866.size() * 2);
  for (char b : cp866) AppendUtf8(out, Cp866ToUnicode(uint8_t(b)));
  return out;
}

}  // namespace pc
