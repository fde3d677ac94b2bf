// The headless script: parsed whole before the program starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class ScriptOp : uint8_t { Key, ScrollLock, Move, Down, Up, Click, Wait, Shot, State };

struct ScriptCommand {
  ScriptOp op = ScriptOp::Key;
  int line = 0;  // in the script, from 1
  // Key: the buffer entry.
  uint8_t character = 0, scanCode = 0, shiftKeys = 0;
  bool on = false;   // ScrollLock
  int x = 0, y = 0;  // Move, Click
  int button = 0;    // Down, Up, Click: MOUSE_LEFT or MOUSE_RIGHT
  uint32_t ms = 0;   // Wait
  std::string file;  // Shot, State, as written
};

struct ScriptError {
  int line = 0;  // 0: the script as a whole
  std::string message;
  bool unreadable = false;  // the file could not be read (else what it holds is at fault)
};

// A script is read whole before the program starts, and one longer than
// this is refused unread: a script without end (/dev/zero, `yes |`) must
// not take all memory first.
inline constexpr size_t HEADLESS_SCRIPT_MAX_BYTES = 1 << 20;

struct Script {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;
};

// `text` expands into one Key command per character.
Script ParseScript(std::string_view text);
// Reads and parses SCRIPT ("-": standard input), at most
// HEADLESS_SCRIPT_MAX_BYTES of it.
Script LoadScript(const std::string& path);
// "script line N: message", for stderr.
std::string DescribeScriptError(const ScriptError& error);

}  // namespace host
