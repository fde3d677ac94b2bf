// The one process-wide document state: the open document, its loaded topic,
// the link selection and the history of the browser run. Its records are
// here; the operations on each are in text_document.h, topic.h,
// link_state.h and topic_history.h.
#pragma once

#include <cstdint>
#include <string>

#include "documents/topic_history.h"
#include "platform/dos_file.h"

namespace doc {

// A hypertext document file: the topic count N and its three tables
// (offsets, topic numbers, kinds), read at open; the file stays open for the
// topics.
inline constexpr uint8_t TOPIC_TEXT = 1;
inline constexpr uint8_t TOPIC_PICTURE = 2;
// The tables' bytes for each topic: its offset (4), number (2) and kind (1).
inline constexpr uint32_t TOPIC_TABLE_BYTES = 4 + 2 + 1;

struct TextDocument {
  pc::DosFile file;
  std::string name;
  bool documentOpen = false;
  uint16_t topicCount = 0;  // N
  // Heap blocks of N entries each; position p is entry p - 1.
  int32_t* offsets = nullptr;
  uint16_t* numbers = nullptr;
  uint8_t* kinds = nullptr;
};

// The loaded topic: its kind, text and link records, each in a heap block of
// its own. One at a time.
// A topic record: textSize, lineCount and L, then five arrays of L 16-bit
// link values, then the text.
inline constexpr uint32_t TOPIC_RECORD_HEADER = 5;
inline constexpr uint32_t TOPIC_LINK_ARRAYS = 5;

struct Topic {
  bool loaded = false;
  uint16_t position = 0;
  uint8_t topicKind = 0;
  uint16_t textSize = 0;
  int16_t lineCount = 0;
  uint8_t linkCount = 0;  // L
  // L entries each. linkTop and linkBottom are rows of the window: they move
  // with the view's top line (ShiftLinkRows).
  int16_t* linkLeft = nullptr;
  int16_t* linkTop = nullptr;
  int16_t* linkRight = nullptr;
  int16_t* linkBottom = nullptr;
  uint16_t* linkTarget = nullptr;
  uint8_t* text = nullptr;
};

// The selected link of the loaded topic.
struct LinkState {
  int16_t currentLink = 0;  // 1-based; 0 none
  bool linkShown = false;   // drawn highlighted
};

struct DocumentState {
  TextDocument document;
  Topic topic;
  LinkState links;
  TopicHistory history;
};

DocumentState& Documents();
// Back to the program's start: the file closed, every block forgotten (the
// heap is reset with it).
void ResetDocuments();

}  // namespace doc
