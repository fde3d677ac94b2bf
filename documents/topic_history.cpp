/*
 * Pushes onto a bounded stack: when full, entries 2..30 move down to 1..29, and the returned top
 * keeps its old contents.
 */
#include "documents/topic_history.h"

#include <algorithm>

namespace doc {

HistoryEntry& PushHistory(TopicHistory& h) {
  if (h.depth < HISTORY_SIZE) {
    ++h.depth;
  } else {
    std::copy(h.entries.begin() + 2, h.entries.end(), h.entries.begin() + 1);
  }
  return h.top();
}

}  // namespace doc
