/*
 * Loads a text file into an array of lines counted from 1. Each read first empties the lines and
 * clears the flag, and raises the flag only on reaching the end of the file.
 */
#include "resources/messages.h"

#include "platform/dos_file.h"

namespace pc {

std::array<std::string, MESSAGE_LINE_COUNT + 1> MessageLines;

namespace {
bool messageFlag = false;
}

bool MessageFlag() {
  return messageFlag;
}
void SetMessageFlag() {
  messageFlag = true;
}
void ClearMessageFlag() {
  messageFlag = false;
}

void ResetMessages() {
  for (std::string& line : MessageLines) line.clear();
  ClearMessageFlag();
}

void ReadMessages(std::string_view fileName, uint8_t& status) {
  ResetMessages();
  DosFile file;
  if (ResetText(file, fileName) != 0) {
    status = MESSAGES_CANNOT_READ;
    return;
  }
  int count = 0;
  std::string line;
  for (;;) {
    if (Eof(file)) {
      Close(file);
      status = MESSAGES_DONE;
      SetMessageFlag();
      return;
    }
    if (ReadLn(file, line, MESSAGE_READ_LENGTH) != 0) {
      Close(file);
      status = MESSAGES_CANNOT_READ;
      return;
    }
    // Checked after one more line has been read, so a file of exactly 40 lines meets Eof first and
    // succeeds, while a 41st line ends in MESSAGES_TOO_MANY.
    if (count == MESSAGE_LINE_COUNT) {
      Close(file);
      status = MESSAGES_TOO_MANY;
      return;
    }
    MessageLines[++count] = line.substr(0, MESSAGE_LINE_LENGTH);
  }
}

}  // namespace pc
