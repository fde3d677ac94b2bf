// The browser as a command runs it: in the window just opened, back to the
// window it is given, the time of every pass handed up, the pointer shown for
// the reader.
#include "browser/document_browser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "browser/browser_state.h"
#include "platform/ega.h"
#include "tests/documents/document_test_support.h"
#include "windows/window_activate.h"
#include "windows/window_save.h"

namespace {

constexpr char DOC[] = "doc.dat";

class BrowserTest : public doctest::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    browser::ResetBrowser();
    SetUpTable();
    wintest::InstallTestFont();
    doctest::WriteFile(DOC, docs::DocumentFileBytes({doctest::TextTopic(1, "one\r\ntwo\r\n")}));
  }
  void TearDown() override {
    browser::ResetBrowser();
    DocumentTest::TearDown();
  }
};

TEST_F(BrowserTest, ReturnsToTheWindowItIsGiven) {
  win::ActivateWindow(win::WIN_QUOTES);
  win::ActivateWindow(win::WIN_COMPANY_LIST);
  win::ActivateWindow(win::WIN_HELP);
  uint8_t status = 0;
  win::SaveWindowBackground(win::WIN_HELP, status);
  pc::MouseHideCursor();  // as the command leaves it
  host.Idle(2);
  host.Then([] { pc::PushKey(27, 1, 0); });  // Esc
  std::vector<uint32_t> times;

  browser::BrowseDocument({DOC, 1, win::WIN_QUOTES, [&](uint32_t t) { times.push_back(t); }});

  EXPECT_FALSE(browser::Browser().browserActive);
  // Not the list that lies below: the window it was given, drawn active.
  EXPECT_EQ(win::CurrentWindow(), win::WIN_QUOTES);
  EXPECT_EQ(win::Windows().stack.depth, 3) << "the caller pops";
  const pc::Rect q = win::Slot(win::WIN_QUOTES).rect;
  EXPECT_EQ(pc::PixelAt(0, q.x1 + 30, q.y1 + 5), win::ACTIVE_STRIPE_COLOUR);
  EXPECT_EQ(times.size(), 3u);
  EXPECT_EQ(times.back(), host.clock);
  EXPECT_TRUE(pc::MouseCursorShown());
}

}  // namespace
