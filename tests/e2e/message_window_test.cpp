// A fatal message in the desktop window: started from a desktop's launcher,
// with standard output and error closed (`bourse >&- 2>&-`), the game shows
// what it would have printed as a text screen in its window, where the
// player can read it, until a key; one SIGTERM ends it as well, and nothing
// goes into the display's connection or a data file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/e2e/child_process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/x_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int TEXT_COLUMNS = 80, TEXT_ROWS = 25;

// The program on `x`'s display in `dir`, its standard output and error closed.
pid_t StartClosed(const XSession& x, const fs::path& dir) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("DISPLAY", x.displayName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Its settings and journals the session's, not the tester's home's.
    setenv("XDG_CONFIG_HOME", x.configHome().c_str(), 1);
    setenv("XDG_STATE_HOME", x.stateHome().c_str(), 1);
    unsetenv("BOURSE_DATA");
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    const std::string program = std::string(BOURSE_BINARY_DIR) + "/bourse";
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Which cells of the text screen's first two rows hold ink, as '#' and ' ':
// the 4:3 picture letterboxed in the window, 80 x 25 cells.
std::string InkedCells(const WindowImage& image) {
  double w = image.width, h = image.height;
  if (w * 3 > h * 4) w = h * 4 / 3;
  h = w * 3 / 4;
  const double left = (image.width - w) / 2, top = (image.height - h) / 2;
  std::string cells;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < TEXT_COLUMNS; ++column) {
      bool ink = false;
      for (int y = int(top + h * row / TEXT_ROWS); y < int(top + h * (row + 1) / TEXT_ROWS); ++y) {
        for (int x = int(left + w * column / TEXT_COLUMNS);
             x < int(left + w * (column + 1) / TEXT_COLUMNS); ++x) {
          ink = ink || image.at(x, y).r > 100;
        }
      }
      cells += ink ? '#' : ' ';
    }
  }
  return cells;
}

// The cells a line of `characters` inks (every one but a blank) on the
// first row, as InkedCells gives them.
std::string LineCells(const std::u32string& characters) {
  std::string cells(2 * TEXT_COLUMNS, ' ');
  for (size_t i = 0; i < characters.size(); ++i) cells[i] = characters[i] == U' ' ? ' ' : '#';
  return cells;
}

// The first window to show the text screen's line, within `seconds`.
bool AwaitLine(XSession& x, const std::string& cells, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const Window w = x.WaitForWindow(1);
    if (w != 0 && InkedCells(x.Grab(w)) == cells) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(MessageWindow, AMissingFileIsShownBeforeTheTitleUntilAKey) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  const fs::path data = scratch.DataCopy("data");
  fs::remove(data / "message.txt");
  const pid_t pid = StartClosed(x, data);
  EXPECT_TRUE(AwaitLine(x, LineCells(U"Файл message.txt не найден"), 20))
      << "the message did not show";
  // It waits for the player.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0);
  ASSERT_TRUE(x.Key(x.WaitForWindow(1), "space"));
  EXPECT_EQ(Finish(pid, 10), 1);
}

// As the hostile probe found it: help.dat gone under a running game, F1.
TEST(MessageWindow, ADocumentGoneMidGameIsShownAndOneSigtermEndsIt) {
  XSession x;
  if (!x.ok()) GTEST_SKIP() << "Xvfb did not start";
  const Scratch scratch;
  const fs::path data = scratch.DataCopy("data");
  const pid_t pid = StartClosed(x, data);
  const Window game = x.WaitForWindow(20);
  ASSERT_NE(game, 0u) << "no window appeared";
  ASSERT_TRUE(x.Key(game, "space"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto before = fs::file_size(data / "main.dat");
  fs::remove(data / "help.dat");
  ASSERT_TRUE(x.Key(game, "F1"));
  EXPECT_TRUE(AwaitLine(x, LineCells(U"Ошибка в задании имени файла: help.dat"), 20))
      << "the message did not show";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0);
  kill(pid, SIGTERM);
  EXPECT_EQ(Finish(pid, 10), 1);
  EXPECT_EQ(fs::file_size(data / "main.dat"), before);
}

}  // namespace
}  // namespace e2e
