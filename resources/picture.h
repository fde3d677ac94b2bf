// The .pic picture files: a 2048-byte header nobody reads, then run-length
// coded bytes for the four EGA planes of a 640x350 page, plane by plane,
// each plane column by column (0..79), each column row by row (0..349).
//
// Runs: a count byte n with bit 7 clear is followed by n literal bytes; with
// bit 7 set, by one byte repeated n & 7Fh times. Decoding stops once the
// page is full, even inside a run, or when the data is used up; a count
// byte of 00h or 80h (an empty run) also ends it, so damaged data can never
// make the decoder read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace res {

inline constexpr uint32_t PICTURE_HEADER_SIZE = 2048;
inline constexpr int PICTURE_PLANES = 4;
inline constexpr int PICTURE_COLUMNS = 80;
inline constexpr int PICTURE_ROWS = 350;
inline constexpr uint32_t PICTURE_PLANE_BYTES = PICTURE_COLUMNS * PICTURE_ROWS;  // 28,000
inline constexpr uint32_t PICTURE_BYTES = PICTURE_PLANES * PICTURE_PLANE_BYTES;  // 112,000
inline constexpr uint8_t PICTURE_REPEAT_BIT = 0x80;
inline constexpr int PICTURE_MAX_RUN = 127;

// Outside the 640x350 mode a plane is taken as 200 rows and page 1 moves.
inline constexpr int PICTURE_ROWS_LOW = 200;
inline constexpr uint16_t PICTURE_SEG_PAGE1_LOW = 0xA400;

// LoadPicture statuses.
inline constexpr uint8_t PICTURE_LOADED = 0;
inline constexpr uint8_t PICTURE_CANNOT_OPEN = 1;
inline constexpr uint8_t PICTURE_READ_ERROR = 2;
inline constexpr uint8_t PICTURE_NO_MEMORY = 7;

// Decodes a picture file into page 0 or 1 through the adapter's planes. A
// picture that cannot be loaded leaves the page as it was; data that does
// not fill the whole page (damaged, cut short, empty) is a read error,
// status 2. A failing seek, size query or close of the open file is a
// run-time I/O error.
void LoadPicture(std::string_view fileName, int page, uint8_t& status);

// The decoding step alone: run-length data straight into video memory at
// `segment`, `rows` pixel rows per plane. Returns the bytes written.
uint32_t DecodePicture(const uint8_t* data, size_t size, uint16_t segment, int rows);

}  // namespace res
