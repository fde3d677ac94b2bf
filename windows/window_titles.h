// The window manager's use of the message file: the titles and the lines the
// fatal-error report prints.
#pragma once

#include <string_view>

namespace win {

// Reads the message file, then clears the flag that lets the fatal-error
// report print message lines.
void ReadWindowTitles();
std::string_view WindowTitleLine(int n);  // 1..40; empty otherwise
bool MessageLinesPrintable();

}  // namespace win
