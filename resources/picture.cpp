#include "resources/picture.h"

#include "platform/dos_file.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"

namespace res {

namespace {

// Where the next output byte goes: plane, then column, then row.
struct PlaneCursor {
  int rows;
  int plane = 0;
  int column = 0;
  int row = 0;

  uint16_t Offset() const { return static_cast<uint16_t>(pc::BYTES_PER_ROW * row + column); }
  void Advance() {
    if (++row < rows) return;
    row = 0;
    if (++column < PICTURE_COLUMNS) return;
    column = 0;
    if (++plane < PICTURE_PLANES) pc::SetMapMask(static_cast<uint8_t>(1u << plane));
  }
};

uint32_t PageBytes(int rows) {
  return static_cast<uint32_t>(PICTURE_PLANES * PICTURE_COLUMNS * rows);
}

// Hands each output byte of the runs to `put`, until `limit` bytes are out
// or the data ends. Returns the bytes put.
template <typename Put>
uint32_t WalkRuns(const uint8_t* data, size_t size, uint32_t limit, Put put) {
  uint32_t written = 0;
  size_t i = 0;
  while (i < size && written < limit) {
    const uint8_t count = data[i++];
    const int n = count & ~PICTURE_REPEAT_BIT;
    if (n == 0) break;  // an empty run: damaged data, nothing sensible follows
    if (count & PICTURE_REPEAT_BIT) {
      if (i == size) break;
      const uint8_t value = data[i++];
      for (int k = 0; k < n && written < limit; ++k, ++written) put(value);
    } else {
      for (int k = 0; k < n && i < size && written < limit; ++k, ++written) put(data[i++]);
    }
  }
  return written;
}

}  // namespace

uint32_t DecodePicture(const uint8_t* data, size_t size, uint16_t segment, int rows) {
  PlaneCursor out{rows};
  pc::SetMapMask(1);
  return WalkRuns(data, size, PageBytes(rows), [&](uint8_t value) {
    pc::VideoWrite(segment, out.Offset(), value);
    out.Advance();
  });
}

void LoadPicture(std::string_view fileName, int page, uint8_t& status) {
  pc::DosFile file;
  if (pc::Reset(file, fileName) != 0) {
    status = PICTURE_CANNOT_OPEN;
    return;
  }
  // The whole size counts: cutting it to 16 bits would load a large picture
  // as garbage. A file shorter than its header has no data to read.
  const uint32_t fileSize = pc::FileSize(file);
  if (fileSize < PICTURE_HEADER_SIZE) {
    pc::Close(file);
    status = PICTURE_READ_ERROR;
    return;
  }
  pc::Seek(file, PICTURE_HEADER_SIZE);
  const size_t size = fileSize - PICTURE_HEADER_SIZE;
  if (pc::MaxAvail() <= size) {
    pc::Close(file);
    status = PICTURE_NO_MEMORY;
    return;
  }
  const size_t blockSize = size == 0 ? 1 : size;  // an empty picture still takes a block
  auto* block = static_cast<uint8_t*>(pc::GetMem(blockSize));
  size_t got = 0;
  pc::BlockRead(file, block, size, &got);
  if (got != size) {
    pc::FreeMem(block, blockSize);
    pc::Close(file);
    status = PICTURE_READ_ERROR;
    return;
  }
  pc::Close(file);

  const bool egaHigh = pc::BiosVideoMode() == pc::VIDEO_MODE_EGA_HI;
  const int rows = egaHigh ? PICTURE_ROWS : PICTURE_ROWS_LOW;
  // Data that does not make a whole page is damaged: it is not shown.
  if (WalkRuns(block, size, PageBytes(rows), [](uint8_t) {}) < PageBytes(rows)) {
    pc::FreeMem(block, blockSize);
    status = PICTURE_READ_ERROR;
    return;
  }
  status = PICTURE_LOADED;
  const uint16_t segment =
      page == 0 ? pc::SEG_PAGE0 : (egaHigh ? pc::SEG_PAGE1 : PICTURE_SEG_PAGE1_LOW);
  DecodePicture(block, size, segment, rows);
  pc::PutPixel(0, 0, pc::GetPixel(0, 0));
  pc::FreeMem(block, blockSize);
}

}  // namespace res
