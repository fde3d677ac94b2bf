// The one seam between the virtual PC and the real machine. The virtual PC
// calls the host from its polling services, so the program stays a plain
// polling program and the host gets a chance to take events and present.
#pragma once

#include <cstdint>

namespace pc {

enum class PollKind : uint8_t {
  Keyboard,  // KeyPressed, and each turn of a blocking ReadKey
  Mouse,     // mouse services 3, 5, 6, 0Bh
};

class Host {
 public:
  virtual ~Host() = default;
  // Takes pending events into the keyboard buffer and mouse state, and may
  // present the visible page. `found` is whether the poll then finds input
  // (a key waiting; for the mouse, a button down): a poll that finds nothing
  // may wait briefly, one that finds a held button may pace the loop.
  virtual void Poll(PollKind kind) = 0;
  virtual void PollResult(PollKind kind, bool found) = 0;
  virtual uint32_t TimeOfDayHundredths() = 0;
  virtual void Delay(unsigned ms) = 0;
  virtual void GraphicsStarted() = 0;    // InitGraph: the picture appears
  virtual void TextModeRestored() = 0;   // RestoreCrtMode: the picture goes
};

// The host in force; a do-nothing host with a real clock until one is set.
Host& CurrentHost();
void SetHost(Host* host);  // nullptr: back to the do-nothing host
// True while no host is set: no input can ever arrive.
bool UsingDefaultHost();

}  // namespace pc
