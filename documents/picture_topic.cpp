/*
 * Copies a picture file straight into EGA video memory, row by row and plane by plane, through a
 * heap buffer of one plane row. What reaches the screen is cut to the window and the page, but
 * plane rows are read at full width to keep the file in step.
 */
#include "documents/picture_topic.h"

#include <algorithm>

#include "documents/document_errors.h"
#include "documents/document_state.h"
#include "platform/dos_file.h"
#include "platform/ega.h"
#include "platform/heap.h"
#include "text/adapter_reset.h"
#include "text/text_view.h"

namespace doc {
namespace {

constexpr int PICTURE_TOP = 20;  // rows of the title bar above the picture
// The frame's own pixel column: the leftmost bit of the first byte.
constexpr uint8_t FRAME_BIT = 0x80;

}  // namespace

std::string PictureFileName(std::string_view text) {
  // The first byte is skipped whatever it is. An empty text gives an empty name, which
  // PlainFileName refuses.
  size_t i = text.empty() ? 0 : 1;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t end = i;
  while (end < text.size() && text[end] != text::CHAR_CR && text[end] != text::CHAR_LF) ++end;
  return std::string(text.substr(i, end - i));
}

bool PlainFileName(std::string_view name) {
  // The colon is refused because it would introduce a DOS drive.
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

void ShowPictureTopic(const text::TextArea& area) {
  const Topic& t = Documents().topic;
  const std::string name = PictureFileName({reinterpret_cast<const char*>(t.text), t.textSize});
  pc::DosFile file;
  if (!PlainFileName(name) || pc::Reset(file, name) != 0) FatalFileNotFound(name);
  uint8_t header[TOPIC_PICTURE_HEADER];
  pc::BlockRead(file, header, sizeof header);
  const int widthBytes = header[0];
  const int height = header[1] | header[2] << 8;

  const auto& [x1, y1, x2, y2] = area.rect;
  // Whole bytes of 8 pixels that fit across: x1 = 0 and x2 = 639 give 617 / 8 + 1 = 78.
  const int fit = static_cast<uint8_t>((x2 - 22 - x1) / 8 + 1);
  const int column = x1 / 8;
  const int top = y1 + PICTURE_TOP;
  // Never past the page's right edge or bottom, whatever the area.
  const int drawn = std::max(0, std::min({widthBytes, fit, pc::BYTES_PER_ROW - column}));
  const int rows = std::max(0, std::min({height, y2 - 1 - top, pc::SCREEN_HEIGHT - top}));

  uint8_t* row = static_cast<uint8_t*>(pc::GetMem(widthBytes));
  for (int r = 0; r < rows; ++r) {
    const uint16_t at = text::VideoOffset(top + r, column);
    for (int q = 0; q < int{TOPIC_PICTURE_PLANES}; ++q) {
      pc::BlockRead(file, row, widthBytes);
      // Skipped only after the read, since the next plane's bytes follow in the file.
      if (drawn == 0) continue;
      // The read map takes a plane number, the map mask a bit per plane: plane 2 is 2 here and 1
      // << 2 = 4 below.
      pc::SetReadMap(static_cast<uint8_t>(q));
      const uint8_t screen = pc::VideoRead(pc::SEG_PAGE0, at);
      pc::SetMapMask(static_cast<uint8_t>(1 << q));
      // The top bit comes from the screen, the other seven from the picture: 0x80 and 0x0F give
      // 0x8F.
      pc::VideoWrite(pc::SEG_PAGE0, at,
                     static_cast<uint8_t>((screen & FRAME_BIT) | (row[0] & ~FRAME_BIT)));
      for (int i = 1; i < drawn; ++i) {
        pc::VideoWrite(pc::SEG_PAGE0, static_cast<uint16_t>(at + i), row[i]);
      }
    }
  }
  pc::Close(file);
  text::ResetAdapter();
  pc::FreeMem(row, widthBytes);
}

}  // namespace doc
