// A hypertext document file opened, its tables read and looked up, closed
// (the record, TextDocument, is in document_state.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "documents/document_state.h"

namespace doc {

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
