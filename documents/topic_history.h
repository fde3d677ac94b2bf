// The topics of a browser run, oldest first, so that the reader can go back.
#pragma once

#include <array>
#include <cstdint>

namespace doc {

inline constexpr int HISTORY_SIZE = 30;

struct HistoryEntry {
  uint16_t position = 0;
  int16_t topLine = 1;
  int16_t cursorRow = 1;
  int32_t cursorOffset = 0;  // the cursor line, from the start of the text
  int16_t currentLink = 0;
};

struct TopicHistory {
  std::array<HistoryEntry, HISTORY_SIZE + 1> entries{};  // 1..depth; 0 unused
  int16_t depth = 0;

  HistoryEntry& top() { return entries[depth]; }
};

// A new entry on top; when full the oldest is forgotten. Returns it.
HistoryEntry& PushHistory(TopicHistory& h);

}  // namespace doc
