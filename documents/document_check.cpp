/*
 * Follows a document on disk from its topic count through the tables to each record, and from a
 * picture topic on to its picture file, stopping at the first fault. Faults come back as values,
 * so the caller decides how the program ends. Sizes and positions taken from the file are compared
 * with its real length before anything relies on them.
 */
#include "documents/document_check.h"

#include <vector>

#include "documents/picture_topic.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "lang/texts.h"
#include "platform/dos_file.h"

namespace doc {
namespace {

using lang::FileProblem;

constexpr uint32_t COUNT_BYTES = 2;  // N

// Works from the last byte down, low byte first in the file: the bytes 34 12 (hex) give 0x12, then
// 0x1234.
uint32_t Little(const uint8_t* at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// `count` bytes at `position`, or false where the file has fewer.
bool ReadAt(pc::DosFile& f, uint32_t position, void* buffer, size_t count) {
  // The position is tested first so that the subtraction cannot wrap below zero.
  if (position > pc::FileSize(f) || pc::FileSize(f) - position < count) return false;
  pc::Seek(f, position);
  size_t got = 0;
  pc::BlockRead(f, buffer, count, &got);
  return got == count;
}

std::optional<DocumentFault> CheckPicture(const std::string& name, std::string_view document) {
  // A bad name is a fault of the document that holds it; a missing or short picture is reported
  // under its own name.
  if (!PlainFileName(name)) return DocumentFault{FileProblem::Damaged, std::string(document)};
  pc::DosFile f;
  if (pc::Reset(f, name) != 0) return DocumentFault{FileProblem::NotFound, name};
  uint8_t header[TOPIC_PICTURE_HEADER];
  // The header read comes first and proves there are 3 bytes to subtract. A width of 10 and a
  // height of 50 need 4 * 10 * 50 = 2000 bytes after it.
  const bool whole = ReadAt(f, 0, header, sizeof header) &&
                     pc::FileSize(f) - TOPIC_PICTURE_HEADER >=
                         uint64_t{TOPIC_PICTURE_PLANES} * header[0] * Little(header + 1, 2);
  pc::Close(f);
  if (!whole) return DocumentFault{FileProblem::Damaged, name};
  return std::nullopt;
}

// The record at `start`, and for a picture topic its picture file.
std::optional<DocumentFault> CheckTopic(pc::DosFile& f, uint32_t start, uint8_t kind,
                                        std::string_view document) {
  const DocumentFault damaged{FileProblem::Damaged, std::string(document)};
  uint8_t header[TOPIC_RECORD_HEADER];
  if (!ReadAt(f, start, header, sizeof header)) return damaged;
  const uint32_t textSize = Little(header, 2);
  // Summed in 64 bits so that a start near the 32-bit limit cannot wrap and pass the size test.
  // Start 100 with 3 links puts the text at 100 + 5 + 5 * 2 * 3 = 135.
  const uint64_t textStart =
      uint64_t{start} + TOPIC_RECORD_HEADER + TOPIC_LINK_ARRAYS * 2 * header[4];
  if (textStart + textSize > pc::FileSize(f)) return damaged;
  if (kind != TOPIC_PICTURE) return std::nullopt;
  std::vector<uint8_t> text(textSize);
  ReadAt(f, static_cast<uint32_t>(textStart), text.data(), textSize);
  return CheckPicture(PictureFileName({reinterpret_cast<const char*>(text.data()), textSize}),
                      document);
}

}  // namespace

std::optional<DocumentFault> CheckDocument(std::string_view name, size_t memory) {
  const std::string document(name);
  const DocumentFault damaged{FileProblem::Damaged, document};
  pc::DosFile f;
  if (pc::Reset(f, name) != 0) return DocumentFault{FileProblem::NotFound, document};
  uint8_t count[COUNT_BYTES];
  if (!ReadAt(f, 0, count, sizeof count)) return damaged;
  const uint32_t n = Little(count, COUNT_BYTES);
  const uint32_t dataArea = COUNT_BYTES + TOPIC_TABLE_BYTES * n;
  if (dataArea > pc::FileSize(f)) return damaged;
  // Tested after the file size, so a count the file cannot hold is reported as damage, not as lack
  // of memory.
  if (TOPIC_TABLE_BYTES * n > memory) return DocumentFault{FileProblem::NoMemory, document};
  // The offsets (4 bytes each), the topic numbers (2) and the kinds (1).
  std::vector<uint8_t> offsets(4 * n), kinds(n);
  ReadAt(f, COUNT_BYTES, offsets.data(), offsets.size());
  ReadAt(f, COUNT_BYTES + (4 + 2) * n, kinds.data(), kinds.size());
  for (uint32_t p = 0; p < n; ++p) {
    const auto offset = static_cast<int32_t>(Little(&offsets[4 * p], 4));
    // The sign is tested before the cast below, which would turn a negative offset into a huge
    // one.
    if (offset < 0) return damaged;
    if (auto fault = CheckTopic(f, dataArea + static_cast<uint32_t>(offset), kinds[p], name)) {
      return fault;
    }
  }
  pc::Close(f);
  return std::nullopt;
}

}  // namespace doc
