/*
 * Saves the screen under a window and its shadow, plane by plane, and puts it back later. The save
 * picks a file, one heap buffer or two, and records the choice in the slot; the restore follows
 * that record. Area and row size are worked out again from the slot's rect, so the rect must not
 * change between the two: a move has to restore first, then place the window and save anew.
 */
#include "windows/window_save.h"

#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/system.h"
#include "platform/temp_directory.h"
#include "text/adapter_reset.h"
#include "windows/fatal_error.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace win {
namespace {

// Byte 0 of a memory buffer holds W; the rows follow.
constexpr size_t BUFFER_HEADER = 1;

// Rows y1..y2 of the area, each as W bytes of plane 0, then planes 1, 2, 3.
void ReadArea(const WindowSlot& s, int y1, int y2, uint8_t* out) {
  // out needs room for 4 * W bytes per row.
  const int w = SaveRowBytes(s);
  const int column = s.rect.x1 / 8;
  for (int y = y1; y <= y2; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      pc::SetReadMap(static_cast<uint8_t>(plane));
      for (int b = 0; b < w; ++b)
        *out++ = pc::VideoRead(pc::SEG_PAGE0, text::VideoOffset(y, column + b));
    }
  }
}

void WriteArea(const WindowSlot& s, int y1, int y2, const uint8_t* in) {
  const int w = SaveRowBytes(s);
  const int column = s.rect.x1 / 8;
  for (int y = y1; y <= y2; ++y) {
    for (int plane = 0; plane < 4; ++plane) {
      // The mask is one bit per plane, so each byte reaches only its own plane. The last plane's
      // mask stays set, which is why the restore paths call ResetAdapter after writing.
      pc::SetMapMask(static_cast<uint8_t>(1 << plane));
      for (int b = 0; b < w; ++b)
        pc::VideoWrite(pc::SEG_PAGE0, text::VideoOffset(y, column + b), *in++);
    }
  }
}

uint8_t* SaveToBuffer(const WindowSlot& s, int y1, int y2, uint16_t& size) {
  const int w = SaveRowBytes(s);
  // The size is kept in 16 bits, which is why SaveWindowBackground splits large areas.
  size = static_cast<uint16_t>(pc::ImageSize(s.rect.x1, y1, s.rect.x2 + SHADOW, y2));
  auto* buffer = static_cast<uint8_t*>(pc::GetMem(size));
  buffer[0] = static_cast<uint8_t>(w);
  ReadArea(s, y1, y2, buffer + BUFFER_HEADER);
  return buffer;
}

void RestoreFromBuffer(const WindowSlot& s, int y1, int y2, uint8_t*& buffer, uint16_t& size) {
  if (buffer == nullptr) return;
  WriteArea(s, y1, y2, buffer + BUFFER_HEADER);
  text::ResetAdapter();
  pc::FreeMem(buffer, size);
  // With the pointer null and the size 0, a repeated restore finds nothing to do.
  buffer = nullptr;
  size = 0;
}

// A new file in the run's private directory, which also erases it on every
// way out.
void CreateTempFile(pc::DosFile& f, WindowSlot& s) {
  const std::string name = TempFileName(s.id);
  std::string path;
  if (const int error = pc::TempFilePath(name, path); error != 0) pc::RunError(error, name);
  if (const int error = pc::RewriteNew(f, path); error != 0) pc::RunError(error, path);
  s.saveFilePath = path;
}

// Holds only one row in memory at a time, as this path is taken when the heap is short.
void SaveToFile(WindowSlot& s) {
  pc::DosFile f;
  CreateTempFile(f, s);
  s.savedToFile = true;
  const int w = SaveRowBytes(s);
  std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
  for (int y = s.rect.y1; y <= s.rect.y2 + SHADOW; ++y) {
    ReadArea(s, y, y, row.data());
    pc::BlockWrite(f, row.data(), row.size());
  }
  pc::Close(f);
}

void RestoreFromFile(WindowSlot& s) {
  s.savedToFile = false;
  pc::DosFile f;
  if (const int error = pc::Reset(f, s.saveFilePath); error != 0) {
    pc::RunError(error, s.saveFilePath);
  }
  const int w = SaveRowBytes(s);
  std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
  // Must read rows in the order and length SaveToFile wrote them.
  for (int y = s.rect.y1; y <= s.rect.y2 + SHADOW; ++y) {
    pc::BlockRead(f, row.data(), row.size());
    WriteArea(s, y, y, row.data());
  }
  text::ResetAdapter();
  pc::Close(f);
  if (const int error = pc::Erase(s.saveFilePath); error != 0) {
    pc::RunError(error, s.saveFilePath);
  }
}

}  // namespace

std::string TempFileName(WindowId w) {
  return "win" + std::to_string(w) + ".trm";
}

// The 6 is one for the inclusive right edge plus 5 of shadow: x1 = 8 and x2 = 202 give 200 / 8 =
// 25 bytes.
int SaveRowBytes(const WindowSlot& s) {
  return (s.rect.x2 + 6 - s.rect.x1) / 8;
}

int SaveRows(const WindowSlot& s) {
  return s.rect.y2 - s.rect.y1 + 6;
}

void SaveWindowBackground(WindowId w, uint8_t& status) {
  if (!ValidWindow(w)) {
    status = STATUS_BAD_WINDOW;
    FatalBadWindow();
  }
  WindowSlot& s = Slot(w);
  const int rows = SaveRows(s);
  const uint32_t total = static_cast<uint32_t>(SaveRowBytes(s)) * rows * 4 + 6;
  const int y1 = s.rect.y1;
  const int y2 = s.rect.y2 + SHADOW;
  if (pc::MaxAvail() < SAVE_TO_FILE_BELOW) {
    SaveToFile(s);
    // Size 0 tells the restore that there is no second buffer.
    s.saveSize2 = 0;
  } else if (total < SPLIT_SAVE_AT) {
    s.saveBuffer1 = SaveToBuffer(s, y1, y2, s.saveSize1);
    s.saveSize2 = 0;
  } else {
    // The first part takes rows 0..half, so an odd count gives it one more: 201 rows split into
    // 101 and 100.
    const int half = rows / 2;
    s.saveBuffer1 = SaveToBuffer(s, y1, y1 + half, s.saveSize1);
    s.saveBuffer2 = SaveToBuffer(s, y1 + half + 1, y2, s.saveSize2);
  }
  status = STATUS_DONE;
  text::ResetAdapter();
}

void RestoreWindowBackground(WindowId w) {
  if (!ValidWindow(w)) FatalBadWindow();
  text::ResetAdapter();
  WindowSlot& s = Slot(w);
  const int y1 = s.rect.y1;
  const int y2 = s.rect.y2 + SHADOW;
  // Goes by what the save recorded, not by the free memory now, which may have changed since.
  if (s.savedToFile) {
    RestoreFromFile(s);
  } else if (s.saveSize2 == 0) {
    RestoreFromBuffer(s, y1, y2, s.saveBuffer1, s.saveSize1);
  } else {
    // Must split at the same row as the save did.
    const int half = SaveRows(s) / 2;
    RestoreFromBuffer(s, y1, y1 + half, s.saveBuffer1, s.saveSize1);
    RestoreFromBuffer(s, y1 + half + 1, y2, s.saveBuffer2, s.saveSize2);
  }
}

}  // namespace win
