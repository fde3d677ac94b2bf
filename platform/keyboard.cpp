/*
 * Keeps the key queue and the flag byte in one process-wide state that PushKey fills and ReadKey
 * drains. An extended key takes one buffer entry but two reads: ReadKey returns 0 and parks the
 * scan code, and the next read hands that out before it looks at the buffer. The shift bits travel
 * with each entry and reach the flag byte when that key is read.
 */
#include "platform/keyboard.h"

#include <deque>
#include <stdexcept>

#include "platform/host_api.h"
#include "platform/host_calls.h"
#include "platform/wait_point.h"

namespace pc {
namespace {

// The BIOS buffer holds 15 keys; further presses are lost, as they were.
inline constexpr size_t KBD_BUFFER_CAPACITY = 15;

struct KeyEntry {
  uint8_t character, scanCode, shiftKeys;
};

struct KeyboardState {
  std::deque<KeyEntry> buffer;
  uint8_t flags = 0;
  // The second byte of an extended key that ReadKey has begun.
  bool scanPending = false;
  uint8_t pendingScan = 0;
};

KeyboardState& Kbd() {
  static KeyboardState state;
  return state;
}

bool KeyWaiting() {
  return Kbd().scanPending || !Kbd().buffer.empty();
}

}  // namespace

bool KeyPressed() {
  return KeyWaiting();
}

uint8_t ReadKey(const char* waitPoint) {
  KeyboardState& k = Kbd();
  if (k.scanPending) {
    k.scanPending = false;
    return k.pendingScan;
  }
  while (k.buffer.empty()) {
    // Without a host no wait point could ever fill the buffer, so the loop would never end.
    if (UsingDefaultHost()) {
      throw std::logic_error("pc::ReadKey: waiting for a key, but no host is set to deliver one");
    }
    WaitPoint(waitPoint);
  }
  KeyEntry entry = k.buffer.front();
  k.buffer.pop_front();
  // The lock bits stay and the four shift bits are replaced: flags 0x25 and an entry with 0x02
  // give 0x22.
  k.flags = static_cast<uint8_t>((k.flags & ~KBD_SHIFT_KEYS) | (entry.shiftKeys & KBD_SHIFT_KEYS));
  if (entry.character != 0) return entry.character;
  k.scanPending = true;
  k.pendingScan = entry.scanCode;
  return 0;
}

WholeKey ReadWholeKey(const char* waitPoint) {
  WholeKey key;
  key.character = ReadKey(waitPoint);
  if (key.character == 0) key.scanCode = ReadKey(waitPoint);
  return key;
}

uint8_t GetKbdFlags() {
  return Kbd().flags;
}

void SetKbdFlags(uint8_t flags) {
  if (Kbd().flags == flags) return;
  Kbd().flags = flags;
  if (InputObserver* o = CurrentInputObserver()) o->KbdFlagsSet(flags);
}

void PushKey(uint8_t character, uint8_t scanCode, uint8_t shiftKeys) {
  KeyboardState& k = Kbd();
  if (k.buffer.size() >= KBD_BUFFER_CAPACITY) return;
  k.buffer.push_back({character, scanCode, shiftKeys});
  if (InputObserver* o = CurrentInputObserver()) o->KeyPushed(character, scanCode, shiftKeys);
}

bool KeyBufferEmpty() {
  return !KeyWaiting();
}

void ClearKeyboard() {
  Kbd() = KeyboardState{};
}

}  // namespace pc
