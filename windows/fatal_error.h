// The window manager's fatal-error report.
#pragma once

#include <string>
#include <string_view>

namespace win {

inline constexpr int FATAL_BAD_WINDOW = 4;
inline constexpr int FATAL_WINDOW_EXISTS = 5;
inline constexpr int FATAL_NO_SUCH_WINDOW = 6;

// Text mode, the report lines while the message-line flag is set, exit status 1.
[[noreturn]] void FatalError(int code, std::string_view text);
[[noreturn]] void FatalBadWindow();  // error 4
// The report text of fatal error 4, 5 or 6 (CP866).
std::string WindowErrorText(int code);

}  // namespace win
