// The stroked font "RussFont.Fnt", in which the calendar draws.
#pragma once

namespace res {

inline constexpr char STROKED_FONT_FILE_NAME[] = "RussFont.Fnt";
// The number the graphics library gives the first stroked font registered.
inline constexpr int STROKED_FONT_RUSS = 1;

// Reads the font whole into a memory block that stays allocated for the run
// and registers it. A file that cannot be opened or read is the run-time I/O
// error; a font the graphics library rejects ends the program in text mode
// with a message (EXIT_FATAL).
void LoadStrokedFont();

}  // namespace res
