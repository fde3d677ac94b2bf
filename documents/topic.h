// The loaded topic read from the open document and released (the record,
// Topic, is in document_state.h).
#pragma once

#include <cstdint>

#include "documents/document_state.h"

namespace doc {

// Reads the record at `position` of the open document and pushes a history
// entry for it. Position 0 or past N is "Ошибка в задании номера Topic:
// <document>"; too little memory is "Не хватает памяти для файла
// <document>"; a record that runs past the end of the file is a read error.
void LoadTopic(uint16_t position);
// Releases the link arrays and the text. Nothing if no topic is loaded.
void FreeTopic();

}  // namespace doc
