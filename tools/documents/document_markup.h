// One text line of a document source: the inline markup (colour spans,
// hidden stretches, links, escapes) turned into the line's CP866 bytes with
// its markup codes, and where its links stand in the visible cells.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_view.h"

namespace docs {

// A link's label: its first and last visible cell (1-based) and the topic
// number it leads to.
struct LineLink {
  int firstCell = 0;
  int lastCell = 0;
  int target = 0;
};

struct MarkedLine {
  std::string bytes;  // CP866, markup codes included, no line end
  int cells = 0;      // visible cells
  std::vector<LineLink> links;
};

// A link target as written (a number or a topic name) -> its topic number,
// or nothing when the document has no such topic.
using TargetLookup = std::function<std::optional<int>(std::string_view)>;

// False with `error` when the line is bad: bad UTF-8, a character outside
// code page 866, or markup that is unclosed, nested, unknown or empty.
bool MarkUpLine(std::string_view utf8, const TargetLookup& lookup, MarkedLine& out,
                std::string& error);

// A character of running text, as a CP866 byte; false with `error` for one
// the documents cannot show.
bool TextCharacter(char32_t c, uint8_t& byte, std::string& error);

// A link target or topic name as written: a number or a word of letters,
// digits, '-' and '_'.
bool IsTopicName(std::string_view s);

}  // namespace docs
