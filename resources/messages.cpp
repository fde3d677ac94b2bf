/*
 * Reads the message file into MessageLines line by line and reports the outcome in `status`. Each
 * read starts by clearing the lines and the flag, and of its exits only the one at end of file
 * sets the flag again.
 */
#include "resources/messages.h"

#include "platform/dos_file.h"

namespace res {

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
  pc::DosFile file;
  if (pc::ResetText(file, fileName) != 0) {
    status = MESSAGES_CANNOT_READ;
    return;
  }
  int count = 0;
  std::string line;
  for (;;) {
    if (pc::Eof(file)) {
      pc::Close(file);
      status = MESSAGES_DONE;
      SetMessageFlag();
      return;
    }
    if (pc::ReadLn(file, line, MESSAGE_READ_LENGTH) != 0) {
      pc::Close(file);
      status = MESSAGES_CANNOT_READ;
      return;
    }
    // Tested after the read, so a file of exactly 40 lines reaches its end first and succeeds; a
    // 41st is read but not stored.
    if (count == MESSAGE_LINE_COUNT) {
      pc::Close(file);
      status = MESSAGES_TOO_MANY;
      return;
    }
    MessageLines[++count] = line.substr(0, MESSAGE_LINE_LENGTH);
  }
}

}  // namespace res
