/*
 * Turns an arbitrary byte string into text that fits on one line of a message. NeedsQuotes scans
 * the name to choose plain or quoted output, then ShownName walks it character by character,
 * copying, escaping or writing hex. Both measure with PrintableLength, so they agree on what is
 * printable.
 */
#include "platform/shown_name.h"

#include "platform/cp866.h"

namespace pc {
namespace {

constexpr char QUOTE = '\'';
constexpr char BACKSLASH = '\\';
constexpr char32_t C1_FIRST = 0x80, C1_LAST = 0x9F;

bool IsControl(unsigned char b) {
  return b < 0x20 || b == 0x7F;
}

// Length of the printable character at the front of `s`, or 0 for a byte
// that is none (a control, a C1 control, a stray or cut UTF-8 sequence).
size_t PrintableLength(std::string_view s, bool cp866) {
  const auto lead = static_cast<unsigned char>(s[0]);
  // In code page 866 a byte is a whole character, and those from 0x80 up count as printable.
  if (lead < 0x80 || cp866) return IsControl(lead) ? 0 : 1;
  const std::optional<DecodedUtf8> c = DecodeUtf8(s);
  if (!c || (c->codePoint >= C1_FIRST && c->codePoint <= C1_LAST)) return 0;
  return c->length;
}

bool NeedsQuotes(std::string_view name, bool cp866) {
  if (name.empty()) return true;
  for (size_t i = 0; i < name.size();) {
    const char c = name[i];
    if (c == ' ' || c == QUOTE || c == '"' || c == BACKSLASH) return true;
    const size_t n = PrintableLength(name.substr(i), cp866);
    if (n == 0) return true;
    i += n;
  }
  return false;
}

}  // namespace

std::string ShownName(std::string_view name, ShownNameRules rules) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  // A name that will be cut gets quotes, so the dots stand outside it: with a limit of 3, abcdef
  // becomes 'abc'...
  const bool quoted = rules.quoted || NeedsQuotes(name, rules.cp866) ||
                      (rules.maxCharacters != 0 && name.size() > rules.maxCharacters);
  std::string out = quoted ? std::string(1, QUOTE) : std::string();
  size_t shown = 0;
  while (!name.empty() && (rules.maxCharacters == 0 || shown < rules.maxCharacters)) {
    size_t n = PrintableLength(name, rules.cp866);
    if (n == 0) {
      const auto b = static_cast<unsigned char>(name[0]);
      // Byte 0x0A splits into 0 and 10 and gives \x0A. One byte is consumed, so decoding resumes
      // at the next.
      out += {BACKSLASH, 'x', HEX[b >> 4], HEX[b & 0xF]};
      n = 1;
    } else if (name[0] == QUOTE || name[0] == BACKSLASH) {
      out += {BACKSLASH, name[0]};
    } else {
      out.append(name.substr(0, n));
    }
    name.remove_prefix(n);
    ++shown;
  }
  if (quoted) out.push_back(QUOTE);
  if (!name.empty()) out += "...";
  return out;
}

}  // namespace pc
