// A hypertext document file: the topic count N and its three tables (offsets,
// topic numbers, kinds), read at open; the file stays open for the topics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_file.h"

namespace doc {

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

// Where the topic records start: 2 + 7N.
uint32_t DataAreaStart(const TextDocument& d);

// A file that cannot be opened is "Ошибка в задании имени файла: <name>";
// tables that run past the end of the file are a read error, tables larger
// than memory "Не хватает памяти для файла <name>".
void OpenDocumentFile(std::string_view name);
// The same file again, at the start of the data area; the tables stay.
void ReopenDocumentFile(std::string_view name);
// Tables released, file closed, documentOpen cleared. Nothing if not open.
void CloseDocumentFile();

// The first position 1..N holding topic `number`, or 0.
uint16_t FindTopic(uint16_t number);
// The number and kind at position 1..N; 0 for any other position.
uint16_t TopicNumberAt(uint16_t position);
uint8_t TopicKindAt(uint16_t position);

}  // namespace doc
