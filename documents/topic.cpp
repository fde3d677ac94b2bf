/*
 * Loads one topic record of the open document into heap blocks, in place of the topic loaded
 * before, and records the visit in the history. The record's extent is checked against the file
 * before its blocks are taken. The loaded flag is set once the record is complete, and FreeTopic
 * does nothing without it.
 */
#include "documents/topic.h"

#include "documents/document_errors.h"
#include "documents/document_state.h"
#include "documents/text_document.h"
#include "platform/heap.h"

namespace doc {
namespace {

// The run time's read buffer must fit before a topic is read.
constexpr size_t READ_BUFFER_FREE = 2049;

template <typename T>
T* TakeBlock(size_t bytes, std::string_view document) {
  return static_cast<T*>(TakeDocumentBlock(bytes, document));
}

}  // namespace

void LoadTopic(uint16_t position) {
  DocumentState& s = Documents();
  TextDocument& d = s.document;
  if (position == 0 || position > d.topicCount) FatalBadTopicNumber(d.name);
  // Released before the memory test below, so that the old topic's blocks can be used again.
  FreeTopic();
  Topic& t = s.topic;
  const int32_t offset = d.offsets[position - 1];
  t.topicKind = d.kinds[position - 1];
  if (pc::MaxAvail() < READ_BUFFER_FREE) FatalOutOfMemory(d.name);

  const uint32_t fileSize = pc::FileSize(d.file);
  const uint32_t start = DataAreaStart(d) + static_cast<uint32_t>(offset);
  // The sign is tested because the cast above hides it, and start before the subtraction so that
  // this cannot wrap.
  if (offset < 0 || start > fileSize || fileSize - start < TOPIC_RECORD_HEADER)
    DamagedDocument(d.name);
  pc::Seek(d.file, start);
  uint8_t header[TOPIC_RECORD_HEADER];
  pc::BlockRead(d.file, header, sizeof header);
  const uint16_t textSize = static_cast<uint16_t>(header[0] | header[1] << 8);
  const uint8_t links = header[4];
  const uint32_t arrayBytes = 2u * links;
  // With 3 links and 200 bytes of text, 5 * 6 + 200 = 230 bytes must follow the header.
  if (fileSize - start - TOPIC_RECORD_HEADER < TOPIC_LINK_ARRAYS * arrayBytes + textSize)
    DamagedDocument(d.name);

  t.textSize = textSize;
  t.lineCount = static_cast<int16_t>(header[2] | header[3] << 8);
  t.linkCount = links;
  if (links > 0) {
    t.linkLeft = TakeBlock<int16_t>(arrayBytes, d.name);
    t.linkTop = TakeBlock<int16_t>(arrayBytes, d.name);
    t.linkRight = TakeBlock<int16_t>(arrayBytes, d.name);
    t.linkBottom = TakeBlock<int16_t>(arrayBytes, d.name);
    t.linkTarget = TakeBlock<uint16_t>(arrayBytes, d.name);
    // The arrays lie in the file in this order, with the text right behind them.
    pc::BlockRead(d.file, t.linkLeft, arrayBytes);
    pc::BlockRead(d.file, t.linkTop, arrayBytes);
    pc::BlockRead(d.file, t.linkRight, arrayBytes);
    pc::BlockRead(d.file, t.linkBottom, arrayBytes);
    pc::BlockRead(d.file, t.linkTarget, arrayBytes);
  }
  t.text = TakeBlock<uint8_t>(textSize, d.name);
  pc::BlockRead(d.file, t.text, textSize);
  t.position = position;
  t.loaded = true;

  HistoryEntry& e = PushHistory(s.history);
  // Cleared first, so that the fields not set here hold their defaults.
  e = HistoryEntry{};
  e.position = position;
  e.currentLink = links > 0 ? 1 : 0;
}

void FreeTopic() {
  Topic& t = Documents().topic;
  if (!t.loaded) return;
  // The sizes must equal those taken in LoadTopic. ResetLinkState zeroes linkCount, so it has to
  // run after this function, or the five link blocks would not be released.
  const size_t arrayBytes = 2u * t.linkCount;
  if (t.linkCount > 0) {
    pc::FreeMem(t.linkLeft, arrayBytes);
    pc::FreeMem(t.linkTop, arrayBytes);
    pc::FreeMem(t.linkRight, arrayBytes);
    pc::FreeMem(t.linkBottom, arrayBytes);
    pc::FreeMem(t.linkTarget, arrayBytes);
  }
  pc::FreeMem(t.text, t.textSize);
  // Drops the pointers and the loaded flag together, so a second call returns at once.
  t = Topic{};
}

}  // namespace doc
