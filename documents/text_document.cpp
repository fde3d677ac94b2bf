/*
 * Opens a document and reads its three tables into heap blocks, which the lookups then use without
 * going back to the file. topicCount both sizes the blocks on release and bounds the lookups, so
 * once opening is done it must match the blocks held.
 */
#include "documents/text_document.h"

#include "documents/document_errors.h"
#include "documents/document_state.h"
#include "platform/heap.h"

namespace doc {
namespace {

void FreeTables(TextDocument& d) {
  pc::FreeMem(d.offsets, 4u * d.topicCount);
  pc::FreeMem(d.numbers, 2u * d.topicCount);
  pc::FreeMem(d.kinds, d.topicCount);
  d.offsets = nullptr;
  d.numbers = nullptr;
  d.kinds = nullptr;
  // Cleared last, because the sizes given to FreeMem above come from it.
  d.topicCount = 0;
}

}  // namespace

uint32_t DataAreaStart(const TextDocument& d) {
  // With 3 topics the records start at byte 2 + 7 * 3 = 23.
  return 2 + TOPIC_TABLE_BYTES * d.topicCount;
}

void OpenDocumentFile(std::string_view name) {
  TextDocument& d = Documents().document;
  // The old tables go first; otherwise their pointers would be overwritten below.
  if (d.documentOpen) CloseDocumentFile();
  if (pc::Reset(d.file, name) != 0) FatalBadFileName(name);
  d.name = name;
  uint16_t n = 0;
  pc::BlockRead(d.file, &n, sizeof n);
  d.topicCount = n;
  // Checked before taking memory, so a damaged count cannot exhaust the heap.
  if (DataAreaStart(d) > pc::FileSize(d.file)) {
    d.topicCount = 0;
    DamagedDocument(d.name);
  }
  // Counted only once all three are taken: a table that does not fit ends
  // the program with nothing half-made to release.
  d.topicCount = 0;
  d.offsets = static_cast<int32_t*>(TakeDocumentBlock(4u * n, d.name));
  d.numbers = static_cast<uint16_t*>(TakeDocumentBlock(2u * n, d.name));
  d.kinds = static_cast<uint8_t*>(TakeDocumentBlock(n, d.name));
  d.topicCount = n;
  // The tables follow the count in this order, so no Seek is needed between the reads.
  pc::BlockRead(d.file, d.offsets, 4u * n);
  pc::BlockRead(d.file, d.numbers, 2u * n);
  pc::BlockRead(d.file, d.kinds, n);
  d.documentOpen = true;
}

void ReopenDocumentFile(std::string_view name) {
  TextDocument& d = Documents().document;
  if (d.file.handle) pc::Close(d.file);
  if (pc::Reset(d.file, name) != 0) FatalBadFileName(name);
  d.name = name;
  // Uses the topicCount of the earlier open, so the name must be that of the same document.
  pc::Seek(d.file, DataAreaStart(d));
}

void CloseDocumentFile() {
  TextDocument& d = Documents().document;
  d.documentOpen = false;
  FreeTables(d);
  if (d.file.handle) pc::Close(d.file);
}

uint16_t FindTopic(uint16_t number) {
  const TextDocument& d = Documents().document;
  for (uint16_t p = 1; p <= d.topicCount; ++p) {
    if (d.numbers[p - 1] == number) return p;
  }
  return 0;
}

uint16_t TopicNumberAt(uint16_t position) {
  const TextDocument& d = Documents().document;
  // Position 0, FindTopic's answer for an unknown number, gives 0 here too.
  return position >= 1 && position <= d.topicCount ? d.numbers[position - 1] : 0;
}

uint8_t TopicKindAt(uint16_t position) {
  const TextDocument& d = Documents().document;
  return position >= 1 && position <= d.topicCount ? d.kinds[position - 1] : 0;
}

}  // namespace doc
