// A short line of plain text the program publishes for viewers outside the
// picture (a screen reader, a page around the canvas): the month and the
// cash after a month close, the capital at the start and now in the report.
// It draws nothing and changes nothing the program does.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// UTF-8; lines apart by '\n'. Replaces the line before.
void SetStatusLine(std::string_view utf8);
// The line set last; "" at power-on.
const std::string& StatusLine();

// Power-on: no line (part of ResetMachine).
void ClearStatusLine();

}  // namespace pc
