// A host for the targets that drive a modal loop: it types its keys one at a
// time, each once the program has read the one before, lets time pass at
// every wait point, and fails the run if the program stops taking keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/host_api.h"

namespace fuzz {

class KeyHost : public pc::Host {
 public:
  // The keys to type from now on, with the shift keys held for each.
  struct Key {
    pc::PcKey key;
    uint8_t shiftKeys = 0;
  };
  void Type(std::initializer_list<Key> keys);

  void AtWaitPoint(const pc::WaitPointInfo& at) override;
  uint32_t TimeOfDayHundredths() override { return clock_; }
  void Delay(unsigned ms) override { clock_ += ms / 10; }
  void GraphicsStarted() override {}
  void TextModeRestored() override {}

 private:
  std::vector<pc::BiosKey> keys_;
  std::vector<uint8_t> shifts_;
  size_t next_ = 0;
  uint32_t clock_ = 0;
  uint32_t stalled_ = 0;  // wait points since a key was last taken
};

// Sets `host` for the life of the object, and clears it after.
struct HostInForce {
  explicit HostInForce(pc::Host& host) { pc::SetHost(&host); }
  ~HostInForce() { pc::SetHost(nullptr); }
  HostInForce(const HostInForce&) = delete;
  HostInForce& operator=(const HostInForce&) = delete;
};

}  // namespace fuzz
