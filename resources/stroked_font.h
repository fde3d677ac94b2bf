// The stroked font "RussFont.Fnt", in which the calendar draws.
#pragma once

#include <cstdint>

namespace res {

inline constexpr char STROKED_FONT_FILE_NAME[] = "RussFont.Fnt";
// The number the graphics library gives the first stroked font registered.
inline constexpr int STROKED_FONT_RUSS = 1;
// The most a stroked font file can hold: the graphics library takes it into
// one 64 KiB segment.
inline constexpr uint32_t STROKED_FONT_MAX_SIZE = 65535;

// Reads the font whole into a memory block that stays allocated for the run
// and registers it. A file that cannot be opened or read is the run-time I/O
// error; a font the graphics library rejects ends the program in text mode
// with "файл RussFont.Fnt не найден" (EXIT_FATAL). Start-up's check has made
// sure of both before the title.
void LoadStrokedFont();

}  // namespace res
