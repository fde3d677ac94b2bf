/*
 * Translates one line of marked-up UTF-8 into CP866 bytes with toggle codes, and records which
 * visible cells each link covers. A walker steps through the line, choosing a handler by the next
 * character; plain and escaped characters meet in Character(), which converts them and keeps the
 * cell count. A single state value says whether the walk is in plain text, a colour span, a hidden
 * stretch or a link label, and the handlers check it to refuse nesting. The first failure stops
 * the walk, and a line that ends outside plain text is refused too.
 */
#include "tools/documents/document_markup.h"

#include <array>
#include <cstdio>

#include "platform/cp866.h"

namespace docs {
namespace {

using text::MARK_COLOUR_1;
using text::MARK_COLOUR_12;
using text::MARK_COLOUR_14;
using text::MARK_COLOUR_14_B;
using text::MARK_COLOUR_5;
using text::MARK_COLOUR_7;
using text::MARK_HIDE;

struct SpanKind {
  std::string_view tag;
  uint8_t code;
};
// The colour written after '{', and its toggle byte.
constexpr std::array<SpanKind, 5> SPANS = {{{"7", MARK_COLOUR_7},
                                            {"14", MARK_COLOUR_14},
                                            {"12", MARK_COLOUR_12},
                                            {"5", MARK_COLOUR_5},
                                            {"1", MARK_COLOUR_1}}};
constexpr std::string_view HIDE_TAG = "hide";

struct Hint {
  char32_t c;
  const char* text;
};
// Characters a writer reaches for that the documents cannot show.
constexpr std::array<Hint, 12> HINTS = {{
    {0x00AB, "write \"...\" for quotes"},
    {0x00BB, "write \"...\" for quotes"},
    {0x201C, "write \"...\" for quotes"},
    {0x201D, "write \"...\" for quotes"},
    {0x201E, "write \"...\" for quotes"},
    {0x2018, "write ' for an apostrophe"},
    {0x2019, "write ' for an apostrophe"},
    {0x2013, "write \" - \" for a dash"},
    {0x2014, "write \" - \" for a dash"},
    {0x2212, "write - for a minus"},
    {0x2026, "write ... for an ellipsis"},
    {0x00A0, "the no-break space draws nothing: write a plain space"},
}};

// Control characters are named by code alone, such as U+0007, since printing them could upset the
// message; others appear in quotes with the code after them.
std::string Describe(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
  if (c < 0x20 || c == 0x7F) return code;
  std::string s = "'";
  pc::AppendUtf8(s, c);
  return s + "' (" + code + ")";
}

// Plain ASCII ranges, so the bytes of a multi-byte UTF-8 character are refused whatever the
// locale.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

enum class In { TEXT, SPAN, HIDDEN, LABEL };

// The walk over one line.
class LineMarker {
 public:
  LineMarker(std::string_view s, const TargetLookup& lookup, MarkedLine& out)
      : s_(s), lookup_(lookup), out_(out) {}

  // Clears the result first, so a MarkedLine can be reused. After a failure it still holds what
  // was converted before the bad spot.
  bool Run(std::string& error) {
    out_ = MarkedLine{};
    while (pos_ < s_.size()) {
      if (!Step()) {
        error = error_;
        return false;
      }
    }
    switch (in_) {
      case In::TEXT:
        return true;
      case In::SPAN:
        error = "colour span not closed on its line (a span ends with '}' on the same line)";
        return false;
      case In::HIDDEN:
        error = "{hide: not closed on its line";
        return false;
      case In::LABEL:
        error = "link not closed on its line (a link ends with ']]' on the same line)";
        return false;
    }
    return true;
  }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  // Gives NUL past the end, so a lookahead from the last character matches no bracket or escape.
  char At(size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

  bool Step() {
    const char c = s_[pos_];
    if (c == '\\') return Escape();
    if (c == '{') return OpenSpan();
    if (c == '}') return CloseSpan();
    if (c == '[' && At(pos_ + 1) == '[') return OpenLink();
    // Outside a label "]]" is ordinary text, as a single '[' or ']' is everywhere.
    if (c == ']' && At(pos_ + 1) == ']' && in_ == In::LABEL) return CloseLink();
    const auto decoded = pc::DecodeUtf8(s_.substr(pos_));
    if (!decoded) return Fail("not valid UTF-8");
    pos_ += decoded->length;
    return Character(decoded->codePoint);
  }

  // A backslash at the end of the line fails as well, because At() then gives NUL.
  bool Escape() {
    const char next = At(pos_ + 1);
    if (next != '{' && next != '}' && next != '[' && next != ']' && next != '\\') {
      return Fail("unknown escape: write \\\\ for a backslash, \\{ \\} \\[ \\] for brackets");
    }
    pos_ += 2;
    return Character(char32_t(next));
  }

  // Hidden characters go into the bytes but take no cell, so link positions after a hidden stretch
  // still match what is seen.
  bool Character(char32_t c) {
    uint8_t byte = 0;
    if (!TextCharacter(c, byte, error_)) return false;
    out_.bytes += char(byte);
    if (in_ != In::HIDDEN) ++out_.cells;
    if (in_ == In::LABEL) ++labelCells_;
    return true;
  }

  bool OpenSpan() {
    if (in_ == In::LABEL) return Fail("markup inside a link label");
    if (in_ != In::TEXT) return Fail("span inside a span (spans do not nest)");
    // The tag is everything up to the next colon: for "{14:abc}" it is "14" and the walk goes on
    // at 'a'. With no colon the tag is empty and matches no kind.
    const size_t colon = s_.find(':', pos_);
    const std::string_view tag = colon == std::string_view::npos
                                     ? std::string_view()
                                     : s_.substr(pos_ + 1, colon - pos_ - 1);
    if (tag == HIDE_TAG) {
      in_ = In::HIDDEN;
      out_.bytes += char(MARK_HIDE);
      pos_ = colon + 1;
      return true;
    }
    for (const SpanKind& k : SPANS) {
      if (tag == k.tag) {
        in_ = In::SPAN;
        // Kept because a span closes with the same byte that opened it.
        spanCode_ = k.code;
        out_.bytes += char(k.code);
        pos_ = colon + 1;
        return true;
      }
    }
    return Fail(
        "unknown markup after '{': a span starts {7: {14: {12: {5: {1: or {hide: "
        "(write \\{ for the character)");
  }

  bool CloseSpan() {
    if (in_ == In::SPAN) {
      out_.bytes += char(spanCode_);
    } else if (in_ == In::HIDDEN) {
      // The hidden stretch ends at a colour toggle; a second one closes the
      // span that toggle opened, so nothing shows.
      out_.bytes += char(MARK_COLOUR_14_B);
      out_.bytes += char(MARK_COLOUR_14_B);
    } else if (in_ == In::LABEL) {
      return Fail("markup inside a link label");
    } else {
      return Fail("'}' without its '{' (write \\} for the character)");
    }
    in_ = In::TEXT;
    ++pos_;
    return true;
  }

  // Checks the whole opening part, up to the bar, before writing any bytes. The label is then read
  // by Step() like other text, so escapes work in it.
  bool OpenLink() {
    if (in_ == In::LABEL) return Fail("link inside a link label");
    if (in_ != In::TEXT) return Fail("link inside a span");
    const size_t bar = s_.find('|', pos_ + 2);
    const size_t close = s_.find("]]", pos_ + 2);
    // A "]]" before the bar means the bar belongs to later text, as in "[[12]] a|b". A missing
    // "]]" is left for Run() to report at the end of the line.
    if (bar == std::string_view::npos || (close != std::string_view::npos && close < bar)) {
      return Fail("link without a label: write [[TARGET|label]]");
    }
    const std::string_view target = s_.substr(pos_ + 2, bar - pos_ - 2);
    if (!IsTopicName(target)) {
      return Fail("bad link target '" + std::string(target) +
                  "': a topic number or name (letters, digits, '-', '_')");
    }
    const std::optional<int> number = lookup_(target);
    if (!number) return Fail("link to an unknown topic '" + std::string(target) + "'");
    // Hidden: the target number; then the label as a colour-14 span.
    out_.bytes += char(MARK_HIDE);
    // The number found by the lookup is written, not the name in the source, so the compiled text
    // holds only numbers.
    out_.bytes += std::to_string(*number);
    out_.bytes += char(MARK_COLOUR_14_B);
    // Cells count from 1, so the label starts one past those already out. In "see [[12|Rates]]" 4
    // cells precede it: firstCell is 5, and CloseLink() sets lastCell to 9.
    link_ = LineLink{out_.cells + 1, 0, *number};
    labelCells_ = 0;
    in_ = In::LABEL;
    pos_ = bar + 1;
    return true;
  }

  bool CloseLink() {
    // An empty label would give a link whose last cell lies before its first.
    if (labelCells_ == 0) return Fail("link without a label: write [[TARGET|label]]");
    out_.bytes += char(MARK_COLOUR_14_B);
    link_.lastCell = out_.cells;
    out_.links.push_back(link_);
    in_ = In::TEXT;
    pos_ += 2;
    return true;
  }

  std::string_view s_;
  const TargetLookup& lookup_;
  MarkedLine& out_;
  size_t pos_ = 0;
  In in_ = In::TEXT;
  uint8_t spanCode_ = 0;
  LineLink link_;
  int labelCells_ = 0;
  std::string error_;
};

}  // namespace

// The order of the checks decides the message: tab and the hinted characters come first, so the
// writer is told what to type instead of getting a general refusal. The byte is set only on
// success.
bool TextCharacter(char32_t c, uint8_t& byte, std::string& error) {
  if (c == '\t') {
    error = "tab character: write spaces";
    return false;
  }
  for (const Hint& h : HINTS) {
    if (h.c == c) {
      error = "character " + Describe(c) + " not allowed: " + h.text;
      return false;
    }
  }
  if (c < 0x20 || c == 0x7F) {
    error = "control character " + Describe(c) + " in the text";
    return false;
  }
  const std::optional<uint8_t> b = pc::Cp866FromUnicode(c);
  if (!b) {
    error = "character " + Describe(c) + " is not in code page 866";
    return false;
  }
  byte = *b;
  return true;
}

bool IsTopicName(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

bool MarkUpLine(std::string_view utf8, const TargetLookup& lookup, MarkedLine& out,
                std::string& error) {
  return LineMarker(utf8, lookup, out).Run(error);
}

}  // namespace docs
