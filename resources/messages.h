// The message file "message.txt": window titles and other texts, one per
// line, named elsewhere as message line n.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace res {

inline constexpr int MESSAGE_LINE_COUNT = 40;
inline constexpr size_t MESSAGE_LINE_LENGTH = 70;  // longer lines are cut
inline constexpr size_t MESSAGE_READ_LENGTH = 255;

inline constexpr uint8_t MESSAGES_DONE = 0;
inline constexpr uint8_t MESSAGES_CANNOT_READ = 1;  // cannot open, or a line cannot be read
inline constexpr uint8_t MESSAGES_TOO_MANY = 8;     // more than 40 lines

inline constexpr char MESSAGE_FILE_NAME[] = "message.txt";
// 40 lines of 70 characters take about 3 KiB; a file past this size is not
// a message file, and would be read to its end line by line.
inline constexpr uint32_t MESSAGE_FILE_MAX_SIZE = 65536;

// Lines 1..40 (CP866); entry 0 is unused, so that line n is MessageLines[n].
// All empty until the file is read.
extern std::array<std::string, MESSAGE_LINE_COUNT + 1> MessageLines;

// Fills MessageLines from the file. Lines read before a failure stay.
void ReadMessages(std::string_view fileName, uint8_t& status);
// Every line empty and the flag clear, as before the file is read.
void ResetMessages();

// The message-line flag: set when the file was read to its end without
// error. The fatal-error report prints message lines only while it is set;
// the window table set-up clears it right after reading the file.
bool MessageFlag();
void SetMessageFlag();
void ClearMessageFlag();

}  // namespace res
