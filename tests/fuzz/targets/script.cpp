// A headless script read as bourse-headless reads it. What it accepts must
// be safe for the runner to carry out; what it refuses, a readable message.
#include <algorithm>
#include <string>

#include "hosts/headless/headless_script.h"
#include "platform/host_api.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr char FILE_NAME[] = "script.txt";
constexpr size_t LONGEST_MESSAGE = 300;
constexpr uint32_t LONGEST_WAIT_MS = 24u * 3600 * 1000;

bool IsControl(char c) {
  // Where char is signed, a byte such as 0xC3 is negative and would pass for a control below 0x20;
  // unsigned, it is let through.
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && c != '\t') || b == 0x7F;
}

// Well-formed UTF-8 with no control character (C0 but tab, DEL, C1).
bool Readable(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (IsControl(s[i])) return false;
      ++i;
      continue;
    }
    // The lead byte gives the length. Stray continuation bytes get 0, as do 0xC0 and 0xC1, which
    // could only spell ASCII the long way, and 0xF5 upwards, which lie beyond Unicode.
    const size_t n = b >= 0xC2 && b < 0xE0   ? 2
                     : b >= 0xE0 && b < 0xF0 ? 3
                     : b >= 0xF0 && b < 0xF5 ? 4
                                             : 0;
    // Checked before the loop below, which reads up to s[i + n - 1].
    if (n == 0 || i + n > s.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. C3 A9 gives
    // 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t code = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      code = code << 6 | (c & 0x3F);
    }
    // Indexed by length, the smallest code that needs it: E0 80 80 decodes to 0, below 0x800, and
    // is refused as overlong.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // C1 controls take two bytes, so the ASCII branch can't catch them: C2 85 is 0x85.
    if (code <= 0x9F) return false;
    i += n;
  }
  return true;
}

bool OnScreen(int x, int y) {
  return x >= 0 && x < pc::SCREEN_WIDTH && y >= 0 && y < pc::SCREEN_HEIGHT;
}

bool AButton(int b) {
  return b == pc::MOUSE_LEFT || b == pc::MOUSE_RIGHT;
}

void CheckCommand(const host::ScriptCommand& c) {
  using host::ScriptOp;
  fuzz::Require(c.line >= 1, "every command has its line");
  switch (c.op) {
    case ScriptOp::Key:
      // Either field may be zero by itself; only both zero would name no key.
      fuzz::Require(c.character != 0 || c.scanCode != 0, "a key is a character or a scan code");
      break;
    case ScriptOp::Move:
      fuzz::Require(OnScreen(c.x, c.y), "a move stays on the screen");
      break;
    case ScriptOp::Click:
      fuzz::Require(OnScreen(c.x, c.y), "a click stays on the screen");
      fuzz::Require(AButton(c.button), "a click has a button");
      break;
    case ScriptOp::Down:
    case ScriptOp::Up:
      fuzz::Require(AButton(c.button), "a press has a button");
      break;
    case ScriptOp::Wait:
      fuzz::Require(c.ms <= LONGEST_WAIT_MS, "a wait is at most a day");
      break;
    case ScriptOp::Shot:
    case ScriptOp::State:
      // Tested byte by byte, so tabs and bytes from 0x80 up are accepted, and UTF-8 is not checked
      // here.
      fuzz::Require(std::none_of(c.file.begin(), c.file.end(), IsControl),
                    "a file name has no control byte");
      // The empty test goes first, as front() and back() need at least one character.
      fuzz::Require(!c.file.empty() && c.file.front() != ' ' && c.file.back() != ' ',
                    "a file name is trimmed");
      break;
    case ScriptOp::ScrollLock:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterScratchDir();
  fuzz::WriteInput(FILE_NAME, data, size);
  const host::Script script = host::LoadScript(FILE_NAME);
  if (script.error) {
    fuzz::Require(script.commands.empty(), "a refused script runs nothing");
    const std::string message = host::DescribeScriptError(*script.error);
    fuzz::Require(message.size() <= LONGEST_MESSAGE, "an error message is short");
    // A message cut in the middle of a multi-byte character fails here too.
    fuzz::Require(Readable(message), "an error message has no control or broken bytes");
    return 0;
  }
  // The commands are only inspected, not carried out.
  for (const host::ScriptCommand& c : script.commands) CheckCommand(c);
  return 0;
}
