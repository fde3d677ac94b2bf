// Opening and closing windows over a saved screen area, the lit panel
// buttons, and the window manager's fatal-error report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "windows/window_table.h"

namespace win {

// The largest free block below which a window's area goes to a file.
inline constexpr uint32_t SAVE_TO_FILE_BELOW = 265000;
// Areas of this many bytes or more are split into two buffers.
inline constexpr uint32_t SPLIT_SAVE_AT = 65000;

inline constexpr uint8_t STATUS_DONE = 0;
inline constexpr uint8_t STATUS_BAD_WINDOW = 4;

inline constexpr int FATAL_BAD_WINDOW = 4;
inline constexpr int FATAL_WINDOW_EXISTS = 5;
inline constexpr int FATAL_NO_SUCH_WINDOW = 6;

// Push w, make it current, mark it open, light its panel button.
void ActivateWindow(WindowId w);
// Pointer hidden by the caller; status 0 saved, 4 bad window number.
void SaveWindowBackground(WindowId w, uint8_t& status);
void RestoreWindowBackground(WindowId w);
// Mark closed, unlight the button, clear the menu command's busy flag. The
// caller pops the stack.
void DeactivateWindow(WindowId w);
// The whole close of the top window; a chart window that becomes current is
// redrawn, and the new current window's title bar drawn active.
void CloseCurrentWindow();

// The temporary file of window w: "win<n>.trm".
std::string TempFileName(WindowId w);
// Bytes per plane row of w's saved area (window and shadow).
int SaveRowBytes(const WindowSlot& slot);
// Rows of w's saved area.
int SaveRows(const WindowSlot& slot);

// Text mode, the report lines while the message-line flag is set, exit status 1.
[[noreturn]] void FatalError(int code, std::string_view text);
[[noreturn]] void FatalBadWindow();  // error 4
// The report text of fatal error 4, 5 or 6 (CP866).
const std::string& WindowErrorText(int code);

}  // namespace win
