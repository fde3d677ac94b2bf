// The loaded topic: its kind, text and link records, each in a heap block of
// its own. One at a time.
#pragma once

#include <cstdint>

namespace doc {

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

// Reads the record at `position` of the open document and pushes a history
// entry for it. Position 0 or past N is "Ошибка в задании номера Topic:
// <document>"; too little memory is "Не хватает памяти для файла
// <document>"; a record that runs past the end of the file is a read error.
void LoadTopic(uint16_t position);
// Releases the link arrays and the text. Nothing if no topic is loaded.
void FreeTopic();

}  // namespace doc
