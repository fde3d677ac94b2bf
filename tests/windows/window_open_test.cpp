/*
 * Opens windows over a filled board, closes them again and checks what is left on the screen, in
 * the heap and on disk. Open() follows the order a command needs: redraw the current title bar as
 * inactive, activate the new window, save the screen under it, then draw its frame.
 * CloseCurrentWindow() puts the area back from buffers or a file and takes the window off the
 * stack. The heap budget set before an open decides where the area goes, and the table and input
 * state are shared by all these calls.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/dos_file.h"
#include "platform/temp_directory.h"
#include "tests/windows/window_test_support.h"
#include "windows/fatal_error.h"
#include "windows/window_activate.h"
#include "windows/window_frame.h"
#include "windows/window_save.h"
#include "windows/window_table.h"

namespace {

using namespace win;
using wintest::Page;
using wintest::SnapshotPage0;

class WindowOpenTest : public wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetUpTable();
    wintest::FillBoard();
  }

  // The opening sequence of a command, with a frame drawn over the area.
  static void Open(WindowId w) {
    // The area to be saved can hold part of this window, so its title bar changes first. The frame
    // comes last: drawn before SaveWindowBackground(), it would be saved as background and come
    // back on closing.
    if (CurrentWindow() != 0) DrawTitleBar(CurrentWindow(), 0);
    ActivateWindow(w);
    uint8_t status = 99;
    SaveWindowBackground(w, status);
    EXPECT_EQ(status, STATUS_DONE);
    DrawWindowFrame(w);
  }

  // Where the run keeps temporary file `name`; empty while it has no directory.
  static std::filesystem::path TempFile(const char* name) {
    // An empty path never exists, so the checks for a missing file also hold before a directory
    // has been made, as in the cases that use buffers alone.
    const std::string d = pc::TempDirectory();
    return d.empty() ? std::filesystem::path() : std::filesystem::path(d) / name;
  }
};

// Each way of saving the area gives the board back byte for byte.
TEST_F(WindowOpenTest, SaveAndRestoreLeaveTheScreenIdentical) {
  // W counts the byte columns x1 / 8 to x2 / 8, R is y2 - y1 + 6 rows, and a buffer takes 4 * W *
  // R + 6 bytes: (104,100,506,260) gives 4 * 51 * 166 + 6 = 33870. When two buffers are needed the
  // first takes R / 2 + 1 rows, so 350 rows split into 176 and 174, and 325 into 163 and 162. The
  // heap sizes sit on both sides of a limit: 265000 still saves to memory, 264999 goes to a file.
  struct Case {
    const char* name;
    size_t heap;
    pc::Rect rect;
    bool toFile;
    uint16_t size1, size2;
  } cases[] = {
      {"one buffer", pc::DEFAULT_HEAP_BUDGET, {104, 100, 506, 260}, false, 33870, 0},
      {"largest block 265000", 265000, {104, 100, 506, 260}, false, 33870, 0},
      {"two buffers, 176 and 174 rows",
       pc::DEFAULT_HEAP_BUDGET,
       {0, 0, 634, 344},
       false,
       6 + 4 * 176 * 80,
       6 + 4 * 174 * 80},
      {"W x R = 16200 in one buffer", pc::DEFAULT_HEAP_BUDGET, {0, 0, 394, 318}, false, 64806, 0},
      {"W x R = 16250 in two",
       pc::DEFAULT_HEAP_BUDGET,
       {0, 0, 394, 319},
       false,
       6 + 4 * 163 * 50,
       6 + 4 * 162 * 50},
      {"temporary file", 264999, {104, 100, 506, 260}, true, 0, 0},
      {"large temporary file", 264999, {0, 0, 634, 344}, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pc::SetHeapBudget(c.heap);
    const Page before = SnapshotPage0();
    PlaceWindow(WIN_HELP, c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2);
    Open(WIN_HELP);
    // A reference, not a copy, so the checks after closing see the slot's buffer pointers cleared.
    const WindowSlot& s = Slot(WIN_HELP);
    EXPECT_EQ(s.savedToFile, c.toFile);
    EXPECT_EQ(std::filesystem::exists(TempFile("win1.trm")), c.toFile);
    if (!c.toFile) {
      EXPECT_EQ(s.saveSize1, c.size1);
      EXPECT_EQ(s.saveSize2, c.size2);
    }
    // Unless opening changes the page, the comparison after closing would prove nothing.
    EXPECT_FALSE(wintest::SamePage(SnapshotPage0(), before));
    CloseCurrentWindow();
    EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
    EXPECT_FALSE(std::filesystem::exists(TempFile("win1.trm")));
    EXPECT_EQ(s.saveBuffer1, nullptr);
    EXPECT_EQ(s.saveBuffer2, nullptr);
    // The heap counts in units of 8 bytes, so 264999 shows as 264992. A smaller figure would mean
    // a buffer was not given back.
    EXPECT_EQ(pc::MemAvail(), c.heap / 8 * 8);
  }
}

// Each row holds its four planes one after another, 25 bytes each, so row 1, plane 2, byte 3 is at
// (1 * 4 + 2) * 25 + 3 = 153. No frame is drawn here.
TEST_F(WindowOpenTest, TemporaryFileHoldsTheRowsPlaneByPlane) {
  pc::SetHeapBudget(200000);
  const Page before = SnapshotPage0();
  ActivateWindow(WIN_COMPANY_LIST);  // (336,100,530,220): W 25, R 126
  uint8_t status;
  SaveWindowBackground(WIN_COMPANY_LIST, status);
  const std::filesystem::path file = Slot(WIN_COMPANY_LIST).saveFilePath;
  EXPECT_EQ(file, TempFile("win10.trm"));
  ASSERT_TRUE(std::filesystem::exists(file));
  // Columns 336 / 8 = 42 to 530 / 8 = 66 make 25, and 220 - 100 + 6 makes 126 rows. The file has
  // no header, so this product is its whole size.
  EXPECT_EQ(std::filesystem::file_size(file), 126u * 4 * 25);
  std::vector<char> bytes(126 * 4 * 25);
  FILE* f = fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  fclose(f);
  // Second row (y 101), plane 2, byte 3: column 42 + 3.
  EXPECT_EQ(static_cast<uint8_t>(bytes[(1 * 4 + 2) * 25 + 3]), before[2 * 28000 + 101 * 80 + 45]);
  RestoreWindowBackground(WIN_COMPANY_LIST);
}

// The files go into a directory of the run's own, made in the current
// directory when first needed, for its owner alone; every way out removes it.
TEST_F(WindowOpenTest, TemporaryFilesLiveInAPrivateDirectoryThatExitRemoves) {
  namespace fs = std::filesystem;
  Open(WIN_HELP);
  CloseCurrentWindow();
  EXPECT_EQ(pc::TempDirectory(), "") << "made although nothing went to a file";

  pc::SetHeapBudget(100000);
  Open(WIN_HELP);
  // Neither window is closed before the halt, so the exit itself has to remove both files.
  Open(WIN_COMPANY_LIST);
  const fs::path tempDir = pc::TempDirectory();
  EXPECT_EQ(tempDir.parent_path(), fs::current_path());
  EXPECT_EQ(tempDir.filename().string().rfind("bourse-", 0), 0u) << tempDir;
  // symlink_status() does not follow a link, so this looks at the entry itself. Group and others
  // must have no bits at all.
  EXPECT_EQ(fs::symlink_status(tempDir).permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_TRUE(fs::exists(TempFile("win1.trm")));
  ASSERT_TRUE(fs::exists(TempFile("win10.trm")));
  EXPECT_THROW(pc::Halt(0), pc::ProgramExit);
  EXPECT_FALSE(fs::exists(tempDir));
  EXPECT_EQ(pc::TempDirectory(), "");
}

TEST_F(WindowOpenTest, AFatalErrorWithWindowsOpenRemovesTheirFiles) {
  pc::SetHeapBudget(100000);
  Open(WIN_HELP);
  Open(WIN_COMPANY_LIST);
  const std::filesystem::path tempDir = pc::TempDirectory();
  ASSERT_TRUE(std::filesystem::exists(tempDir / "win10.trm"));
  // Stays -1 if FatalBadWindow() returns normally, which then fails the comparison below.
  int code = -1;
  try {
    FatalBadWindow();
  } catch (const pc::ProgramExit& e) {
    code = e.code;
  }
  EXPECT_EQ(code, pc::EXIT_FATAL);
  EXPECT_FALSE(std::filesystem::exists(tempDir));
}

// Whatever lies in the shared places under our file names (another user's
// link, a stale file) is neither written through nor in the way.
TEST_F(WindowOpenTest, ForeignFilesUnderTheNamesAreLeftAlone) {
  namespace fs = std::filesystem;
  pc::SetHeapBudget(100000);
  std::ofstream("victim") << "keep";
  // Both save names are now taken in the working directory. The sizes 4 and 5 at the end show that
  // neither the link's target nor the stale file was written.
  fs::create_symlink(dir / "victim", "win1.trm");
  std::ofstream("win10.trm") << "stale";
  const Page before = SnapshotPage0();
  Open(WIN_HELP);
  Open(WIN_COMPANY_LIST);
  CloseCurrentWindow();
  CloseCurrentWindow();
  EXPECT_TRUE(wintest::SamePage(SnapshotPage0(), before));
  EXPECT_EQ(fs::file_size("victim"), 4u);
  EXPECT_EQ(fs::file_size("win10.trm"), 5u);
}

TEST_F(WindowOpenTest, UnwritableDirectorySendsTheFileToTheTemporaryDirectory) {
  pc::SetHeapBudget(100000);
  const Page before = SnapshotPage0();
  // A current directory that has been removed takes no files, even from root.
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  // Needs the absolute path: the process is inside "gone" here, so a relative name would be looked
  // up in that directory.
  std::filesystem::remove(dir / "gone");
  Open(WIN_HELP);
  const std::filesystem::path path = Slot(WIN_HELP).saveFilePath;
  // Two levels up, because the run's own directory lies between the file and the system's
  // temporary directory.
  EXPECT_EQ(path.parent_path().parent_path(), std::filesystem::temp_directory_path());
  EXPECT_EQ(path.parent_path(), pc::TempDirectory());
  EXPECT_TRUE(std::filesystem::exists(path));
  CloseCurrentWindow();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(wintest::SamePage(SnapshotPage0(), before));
  EXPECT_THROW(pc::Halt(0), pc::ProgramExit);
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

// Neither the current directory nor a $TMPDIR that names no directory takes
// the files: they go to /tmp.
TEST_F(WindowOpenTest, WithoutAUsableTmpdirTheFileGoesToTmp) {
  pc::SetHeapBudget(100000);
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(dir / "gone");
  const std::string missing = (dir / "no-such-dir").string();
  const char* old = std::getenv("TMPDIR");
  // Copied before setenv(), which may invalidate the string getenv() returned.
  const std::string saved = old ? old : "";
  setenv("TMPDIR", missing.c_str(), 1);
  Open(WIN_HELP);
  // The directory is chosen during Open(), so the variable can go back before the checks. One that
  // was unset is removed again, since an empty value is not the same as none.
  if (old) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  const std::filesystem::path path = Slot(WIN_HELP).saveFilePath;
  EXPECT_EQ(path.parent_path().parent_path(), "/tmp");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_THROW(pc::Halt(0), pc::ProgramExit);
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(WindowOpenTest, OpeningLightsTheButtonAndClosingRestoresIt) {
  const Page before = SnapshotPage0();
  Open(WIN_COMPANY_LIST);
  // Opposite corners are tested, so a fill that stops short at either end fails.
  const pc::Rect b = PANEL_BUTTONS[2].rect;
  EXPECT_EQ(pc::PixelAt(0, b.x1, b.y1), BUTTON_LIT_COLOUR);
  EXPECT_EQ(pc::PixelAt(0, b.x2, b.y2), BUTTON_LIT_COLOUR);
  CloseCurrentWindow();
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
}

// Item 7 lights the button at index 7, and the window has to remember that item: closing restores
// its button and sets menuItem to MENU_NONE, although the item is 1 by then. An item that lights
// no button leaves nothing to undo, so the newer item 5 survives the close.
TEST_F(WindowOpenTest, DocumentRestoresTheButtonOfTheItemThatOpenedIt) {
  const Page before = SnapshotPage0();
  Input().menuItem = 7;
  Open(WIN_DOCUMENT);
  const pc::Rect b8 = PANEL_BUTTONS[7].rect;
  const pc::Rect b2 = PANEL_BUTTONS[1].rect;
  EXPECT_EQ(pc::PixelAt(0, b8.x1 + 3, b8.y1 + 3), BUTTON_LIT_COLOUR);
  EXPECT_NE(pc::PixelAt(0, b2.x1 + 3, b2.y1 + 3), pc::PixelAt(0, b8.x1 + 3, b8.y1 + 3));
  Input().menuItem = 1;  // another command chosen meanwhile
  CloseCurrentWindow();
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
  EXPECT_EQ(Input().menuItem, MENU_NONE);

  Input().menuItem = 4;  // lights none
  Open(WIN_DOCUMENT);
  Input().menuItem = 5;
  CloseCurrentWindow();
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
  EXPECT_EQ(Input().menuItem, 5);
}

TEST_F(WindowOpenTest, ActivateResetsTheInputTargetAndMarksOpen) {
  const Page before = SnapshotPage0();
  // Other values are put in first, so that the reset by ActivateWindow() can be seen.
  Input().inputTarget = TARGET_MENU;
  Input().windowPart = PART_CLOSE;
  ActivateWindow(WIN_QUOTES);
  EXPECT_EQ(Input().inputTarget, TARGET_WINDOW);
  EXPECT_EQ(Input().windowPart, PART_NONE);
  EXPECT_TRUE(Slot(WIN_QUOTES).isOpen);
  EXPECT_EQ(CurrentWindow(), WIN_QUOTES);
  // The permanent windows' buttons are copied to page 1 but not lit.
  EXPECT_TRUE(wintest::SamePage(wintest::SnapshotPage0(), before));
}

// Number 6 lies within 1 to 11 but the table does not define it, so a range check alone would let
// it pass.
TEST_F(WindowOpenTest, ActivatingAnUndefinedWindowOverOthersIsFatal) {
  ActivateWindow(WIN_QUOTES);
  EXPECT_THROW(ActivateWindow(6), pc::ProgramExit);
}

// The chart and WIN_TRADING are both CONTENT_DRAWN, yet drawContent runs only for the chart when
// it becomes current; after the second close the list still has one entry.
TEST_F(WindowOpenTest, CloseRedrawsAChartThatBecomesCurrentAndItsTitleBar) {
  std::vector<WindowId> drawn, closed;
  Windows().hooks.drawContent = [&](WindowId w) { drawn.push_back(w); };
  Windows().hooks.windowClosed = [&](WindowId w) { closed.push_back(w); };
  ActivateWindow(WIN_QUOTES);
  ActivateWindow(WIN_TRADING);
  DrawWindowFrame(WIN_TRADING);
  Open(WIN_HOLDINGS_CHART);
  Open(WIN_HELP);
  EXPECT_EQ(Windows().stack.depth, 4);

  CloseCurrentWindow();
  EXPECT_EQ(CurrentWindow(), WIN_HOLDINGS_CHART);
  EXPECT_EQ(closed, std::vector<WindowId>{WIN_HELP});
  EXPECT_FALSE(Slot(WIN_HELP).isOpen);
  EXPECT_EQ(drawn, std::vector<WindowId>{WIN_HOLDINGS_CHART});
  const pc::Rect& h = Slot(WIN_HOLDINGS_CHART).rect;
  // This is pixel (94, 75), outside the area saved for WIN_HELP, which starts at (104, 100).
  // Restoring the background cannot light it, so the title bar must have been drawn again.
  EXPECT_EQ(pc::PixelAt(0, h.x1 + 30, h.y1 + 5), ACTIVE_STRIPE_COLOUR);

  CloseCurrentWindow();
  EXPECT_EQ(CurrentWindow(), WIN_TRADING);
  EXPECT_EQ(drawn.size(), 1u);
  const pc::Rect& t = Slot(WIN_TRADING).rect;
  EXPECT_EQ(pc::PixelAt(0, t.x1 + 30, t.y1 + 5), ACTIVE_STRIPE_COLOUR);
}

// The status is written before the exit is thrown, so the caller's variable already holds the
// error. 0 and 12 lie just outside the valid numbers 1 to 11.
TEST_F(WindowOpenTest, BadWindowNumbersAreFatal) {
  uint8_t status = 0;
  EXPECT_THROW(SaveWindowBackground(0, status), pc::ProgramExit);
  EXPECT_EQ(status, STATUS_BAD_WINDOW);
  EXPECT_THROW(RestoreWindowBackground(12), pc::ProgramExit);
}

}  // namespace
