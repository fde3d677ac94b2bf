// Shared set-up for the window and text tests: a clean virtual PC, a test
// host with a virtual clock and a scripted mouse, a board to draw over, and a
// private working directory for temporary files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/heap.h"
#include "platform/host_api.h"
#include "platform/keyboard.h"
#include "platform/machine_reset.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/temp_directory.h"
#include "text/bitmap_font.h"
#include "windows/input_state.h"
#include "windows/window_manager.h"
#include "windows/window_table.h"

namespace wintest {

// Ticks its clock at every wait point and runs one scripted action there.
class TestHost : public pc::Host {
 public:
  uint32_t clock = 10 * 360000;
  std::deque<std::function<void()>> script;
  long waitPoints = 0;
  std::string lastWaitPoint;

  void AtWaitPoint(const pc::WaitPointInfo& at) override {
    ++clock;
    lastWaitPoint = at.name;
    // A loop that waits for input the test never gives must fail, not hang.
    if (++waitPoints > 2'000'000) throw std::runtime_error("test host: too many wait points");
    if (!script.empty()) {
      auto action = std::move(script.front());
      script.pop_front();
      action();
    }
  }
  uint32_t TimeOfDayHundredths() override { return clock; }
  void Delay(unsigned ms) override { clock += ms / 10; }
  void GraphicsStarted() override {}
  void TextModeRestored() override {}

  // Script steps, each taken at one wait point.
  void Then(std::function<void()> action) { script.push_back(std::move(action)); }
  void Idle(int waitPoints) {
    for (int i = 0; i < waitPoints; ++i) Then([] {});
  }
  void MoveTo(int x, int y) {
    Then([x, y] { pc::MouseMoveTo(x, y); });
  }
  void Release() {
    Then([] { pc::MouseButton(pc::MOUSE_LEFT, false); });
  }
};

using Page = std::vector<uint8_t>;

// Every plane byte of page 0.
inline Page SnapshotPage0() {
  Page page;
  const size_t bytes = size_t{pc::BYTES_PER_ROW} * pc::SCREEN_HEIGHT;
  for (int p = 0; p < 4; ++p) {
    const uint8_t* plane = pc::Ega().plane[p];
    page.insert(page.end(), plane, plane + bytes);
  }
  return page;
}

// Equal pages; otherwise where they first differ.
inline ::testing::AssertionResult SamePage(const Page& a, const Page& b) {
  const size_t bytes = size_t{pc::BYTES_PER_ROW} * pc::SCREEN_HEIGHT;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      const size_t at = i % bytes;
      return ::testing::AssertionFailure()
             << "plane " << i / bytes << " row " << at / pc::BYTES_PER_ROW << " byte column "
             << at % pc::BYTES_PER_ROW << ": " << int(a[i]) << " != " << int(b[i]);
    }
  }
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "sizes differ";
  return ::testing::AssertionSuccess();
}

// A busy picture on page 0, with page 1 holding a clean copy of it as the
// exchange picture does, so that a restore that misses a byte shows.
inline void FillBoard() {
  uint32_t seed = 12345;
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = pc::Ega().plane[p];
    for (uint32_t i = 0; i < pc::PAGE1_OFFSET; ++i) {
      seed = seed * 1103515245u + 12345u;
      plane[i] = plane[pc::PAGE1_OFFSET + i] = static_cast<uint8_t>(seed >> 16);
    }
  }
}

// A font whose glyph c has row k = c + 16 k + 1 (mod 256), so cells differ.
inline void InstallTestFont() {
  text::BitmapFont& font = text::Font();
  font.size = 256 * 14;
  font.glyphs = static_cast<uint8_t*>(pc::GetMem(font.size));
  for (uint32_t i = 0; i < font.size; ++i) {
    font.glyphs[i] = static_cast<uint8_t>(i / 14 + 16 * (i % 14) + 1);
  }
}

inline uint8_t GlyphRow(uint8_t c, int k) {
  return static_cast<uint8_t>(c + 16 * k + 1);
}

// Plane byte of page 0 at pixel row y, byte column `column`.
inline uint8_t PlaneByte(int plane, int y, int column) {
  return pc::Ega().plane[plane][y * pc::BYTES_PER_ROW + column];
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::SetHost(&host);
    pc::ResetMachine();
    pc::InitGraph();
    text::ResetFont();
    win::ResetWindows();
    win::ResetInput();
    char pattern[] = "/tmp/bourse-win-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    pc::RemoveTempDirectory();  // wherever it went
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
    pc::ClearExitHooks();
    pc::SetHost(nullptr);
  }

  void WithMouse() {
    pc::MouseSetPresent(true);
    win::Input().mousePresent = true;
  }

  // The window table as set-up builds it, with no message file (no titles).
  void SetUpTable() { win::SetUpWindowTable(); }

  TestHost host;
  std::filesystem::path dir, oldDir;
};

}  // namespace wintest
