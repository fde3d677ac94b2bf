// The window commands the main loop dispatches on the current window.
#pragma once

namespace win {

void CloseWindowCommand();
void ScrollUpCommand();
void ScrollDownCommand();
void ThumbCommand();

}  // namespace win
