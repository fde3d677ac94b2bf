// A scripted host for the service tests: records the wait points, can
// deliver input at a given one, and keeps a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host_api.h"

struct FakeHost : pc::Host {
  std::vector<pc::WaitPointInfo> waitPoints;
  // Runs inside AtWaitPoint, with the wait point's number from 1.
  std::function<void(int waitPoint)> onWaitPoint;
  uint32_t clock = 0;
  std::vector<unsigned> delays;
  int graphicsStarted = 0, textRestored = 0;

  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    waitPoints.push_back(at);
    if (onWaitPoint) onWaitPoint(static_cast<int>(waitPoints.size()));
  }
  uint32_t TimeOfDayHundredths() override { return clock; }
  void Delay(unsigned ms) override {
    delays.push_back(ms);
    clock += ms / 10;
  }
  void GraphicsStarted() override { ++graphicsStarted; }
  void TextModeRestored() override { ++textRestored; }
};

// Installs the host for one test and takes it away again.
struct ScopedHost {
  explicit ScopedHost(pc::Host& host) { pc::SetHost(&host); }
  ~ScopedHost() { pc::SetHost(nullptr); }
};
