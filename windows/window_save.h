// The screen under an open window: saved to the heap or a file, put back.
#pragma once

#include <cstdint>
#include <string>

#include "windows/window_table.h"

namespace win {

// The largest free block below which a window's area goes to a file.
inline constexpr uint32_t SAVE_TO_FILE_BELOW = 265000;
// Areas of this many bytes or more are split into two buffers.
inline constexpr uint32_t SPLIT_SAVE_AT = 65000;

inline constexpr uint8_t STATUS_DONE = 0;
inline constexpr uint8_t STATUS_BAD_WINDOW = 4;

// Pointer hidden by the caller; status 0 saved, 4 bad window number.
void SaveWindowBackground(WindowId w, uint8_t& status);
void RestoreWindowBackground(WindowId w);

// The temporary file of window w: "win<n>.trm", in the run's private
// directory (platform/temp_directory.h).
std::string TempFileName(WindowId w);
// Bytes per plane row of w's saved area (window and shadow).
int SaveRowBytes(const WindowSlot& slot);
// Rows of w's saved area.
int SaveRows(const WindowSlot& slot);

}  // namespace win
