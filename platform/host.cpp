#include <chrono>
#include <thread>

#include "platform/host_api.h"
#include "platform/host_calls.h"

namespace pc {
namespace {

// Until a real host is set: nothing to show, no input to take, a real clock.
class DefaultHost : public Host {
 public:
  void AtWaitPoint(const WaitPointInfo&) override {}
  uint32_t TimeOfDayHundredths() override { return LocalTimeOfDayHundredths(); }
  void Delay(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  void GraphicsStarted() override {}
  void TextModeRestored() override {}
};

DefaultHost& TheDefaultHost() {
  static DefaultHost host;
  return host;
}

Host* current = nullptr;
InputObserver* observer = nullptr;

}  // namespace

Host& CurrentHost() {
  return current ? *current : TheDefaultHost();
}

void SetHost(Host* host) {
  current = host;
}

bool UsingDefaultHost() {
  return current == nullptr;
}

InputObserver* CurrentInputObserver() {
  return observer;
}

void SetInputObserver(InputObserver* newObserver) {
  observer = newObserver;
}

}  // namespace pc
