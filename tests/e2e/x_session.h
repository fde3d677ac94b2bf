// A private X server (Xvfb) and a program run on it, for the end-to-end test
// of the real game window.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The cursor the X server shows where the pointer is: ARGB pixels.
struct CursorImage {
  int width = 0, height = 0, xhot = 0, yhot = 0;
  std::vector<uint32_t> pixels;
  // Some pixel of it can be seen.
  bool visible() const;
};

// What a launched program gets besides the display and the session's
// settings directory.
struct LaunchOptions {
  std::vector<std::string> args = {};
  std::vector<std::string> env = {};  // "NAME=value"
  std::filesystem::path err = {};     // its standard error, when given
};

// A grab of a window's contents.
struct WindowImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Whether `done` comes to hold within `seconds`, asked every 50 ms.
template <typename F>
bool Within(double seconds, F done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

class XSession {
 public:
  XSession();  // starts Xvfb on a display of its own; ok() tells whether it came up
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool ok() const { return display_ != nullptr; }
  const std::string& displayName() const { return name_; }

  // Starts `program` in `directory` on this display, with XDG_CONFIG_HOME
  // the session's own (configHome()).
  pid_t Launch(const std::filesystem::path& program, const std::filesystem::path& directory,
               const LaunchOptions& options = {});
  const std::filesystem::path& configHome() const { return config_; }
  // The first mapped top-level window, waiting up to `seconds`; 0 if none.
  Window WaitForWindow(double seconds);
  WindowImage Grab(Window w);
  // The grab once the picture holds still (two grabs 200 ms apart agree),
  // waiting up to `seconds`.
  WindowImage Settled(Window w, double seconds = 10);
  // Gives w the keyboard focus and types one key through xdotool.
  bool Key(Window w, const std::string& keyName);
  // Puts the pointer on (x, y) of w, then runs xdotool's `actions` there
  // ("mousedown 1 sleep 0.005 mouseup 1").
  bool Pointer(Window w, int x, int y, const std::string& actions);
  // The pointer onto (x, y) of w.
  bool MovePointer(Window w, int x, int y);
  CursorImage Cursor();
  // The window's size and its title (_NET_WM_NAME, UTF-8).
  bool Size(Window w, int& width, int& height);
  std::string Title(Window w);
  // Asks the window to close, as a window manager's close button does.
  void RequestClose(Window w);
  // Waits up to `seconds` for the launched program; its exit code, or -1.
  int WaitForExit(double seconds);

 private:
  bool StartServer(int number);
  void StopServer();

  pid_t server_ = -1;
  pid_t program_ = -1;
  std::string name_;
  std::filesystem::path config_;
  Display* display_ = nullptr;
};

}  // namespace e2e
