/*
 * Packs a page of the virtual EGA's memory into a run-length coded picture file. The page is first
 * laid out as one sequence of bytes, then cut into the cheapest mix of repeat and literal runs,
 * and the runs are put behind a header of fixed size. The functions keep no state between calls;
 * the caller passes the page's bytes on to the writer.
 */
#include "tools/pictures/pic_encoder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/ega.h"
#include "resources/picture.h"

namespace pics {

using res::PICTURE_MAX_RUN;

std::vector<uint8_t> PageBytes(int page) {
  const auto& ega = pc::Ega();
  const uint32_t base = page == 0 ? 0 : pc::PAGE1_OFFSET;
  std::vector<uint8_t> bytes;
  bytes.reserve(res::PICTURE_BYTES);
  for (int plane = 0; plane < res::PICTURE_PLANES; ++plane) {
    for (int column = 0; column < res::PICTURE_COLUMNS; ++column) {
      // Going down a column puts bytes from neighbouring rows side by side, so an area that is
      // even from top to bottom becomes a long repeat.
      for (int row = 0; row < res::PICTURE_ROWS; ++row) {
        bytes.push_back(ega.plane[plane][base + pc::BYTES_PER_ROW * row + column]);
      }
    }
  }
  return bytes;
}

std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> bytes) {
  // Shortest path from each position to the end: a repeat run costs 2 bytes
  // whatever its length, a literal run 1 + its length. Runs are at most 127
  // long, so each position looks at most 127 bytes ahead.
  const size_t n = bytes.size();
  std::vector<uint32_t> cost(n + 1, std::numeric_limits<uint32_t>::max());
  std::vector<int16_t> step(n + 1, 0);  // > 0 literal length, < 0 repeat length
  cost[n] = 0;
  // Going backwards means that cost[i + len] is already final. For 5 5 5 7 the best is a repeat of
  // three and a run of one, 2 + 2 = 4 bytes, against 5 for a single literal.
  for (size_t i = n; i-- > 0;) {
    size_t same = 1;
    while (same < static_cast<size_t>(PICTURE_MAX_RUN) && i + same < n &&
           bytes[i + same] == bytes[i]) {
      ++same;
    }
    // Only the longest repeat matters among equal-cost repeats starting here,
    // but a shorter one can end where a cheaper continuation begins.
    for (size_t len = 1; len <= same; ++len) {
      const uint32_t c = 2 + cost[i + len];
      if (c < cost[i]) {
        cost[i] = c;
        step[i] = static_cast<int16_t>(-static_cast<int>(len));
      }
    }
    const size_t maxLiteral = std::min<size_t>(PICTURE_MAX_RUN, n - i);
    for (size_t len = 1; len <= maxLiteral; ++len) {
      const uint32_t c = static_cast<uint32_t>(1 + len) + cost[i + len];
      // A tie keeps the repeat found above, so a lone last byte is stored as a repeat of length 1.
      if (c < cost[i]) {
        cost[i] = c;
        step[i] = static_cast<int16_t>(len);
      }
    }
  }
  std::vector<uint8_t> runs;
  // cost[0] is the exact size of the result. It is 0 for empty input, which gives no runs.
  runs.reserve(cost[0]);
  for (size_t i = 0; i < n;) {
    if (step[i] < 0) {
      const size_t len = static_cast<size_t>(-step[i]);
      runs.push_back(static_cast<uint8_t>(res::PICTURE_REPEAT_BIT | len));
      runs.push_back(bytes[i]);
      i += len;
    } else {
      const size_t len = static_cast<size_t>(step[i]);
      runs.push_back(static_cast<uint8_t>(len));
      runs.insert(runs.end(), bytes.begin() + i, bytes.begin() + i + len);
      i += len;
    }
  }
  return runs;
}

std::vector<uint8_t> EncodePictureFile(std::span<const uint8_t> bytes,
                                       std::string_view description) {
  static constexpr std::string_view kSignature =
      "bourse picture: EGA 640x350x16, 4 planes by columns, run-length coded\r\n";
  std::vector<uint8_t> file(res::PICTURE_HEADER_SIZE, 0);
  std::string header(kSignature);
  header += description;
  header += "\r\n\x1A";
  // A long description is cut off, and the header's last byte stays zero in any case.
  std::copy_n(header.begin(), std::min<size_t>(header.size(), res::PICTURE_HEADER_SIZE - 1),
              file.begin());
  const std::vector<uint8_t> runs = EncodeRuns(bytes);
  file.insert(file.end(), runs.begin(), runs.end());
  return file;
}

bool WritePictureFile(const char* path, std::span<const uint8_t> bytes,
                      std::string_view description) {
  const std::vector<uint8_t> file = EncodePictureFile(bytes, description);
  std::FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose stands first so that the file is closed after a short write too; it can also report an
  // error in writing out the buffer.
  return std::fclose(out) == 0 && written;
}

}  // namespace pics
