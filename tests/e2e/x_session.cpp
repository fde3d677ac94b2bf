/*
 * Runs a private Xvfb server and one program on it, then drives and observes that program over an
 * Xlib connection and with xdotool commands. The constructor starts the server and connects;
 * Launch forks the program, WaitForWindow finds the window that the input and query methods take,
 * and WaitForExit reaps the program. The methods share the two process ids, the display's name and
 * connection, and a temporary configuration directory. When no server could be started the
 * connection stays null, and the methods that talk to the display need a live one.
 */
#include "tests/e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SERVER_ATTEMPTS = 20;
constexpr int FIRST_DISPLAY = 1000;  // above the numbers servers pick for themselves
constexpr int DISPLAY_CHOICES = 30000;

void Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int ChannelValue(unsigned long pixel, unsigned long mask) {
  // An empty mask has no set bit for the loop below to stop at.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // The field's largest value stretches any depth to 0..255: mask 0xF800 gives shift 11 and max
  // 31, so a field of 16 becomes 131 and 31 becomes 255.
  const unsigned long max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

// A window may go between finding it and asking about it (a program's
// start-up makes and destroys windows); Xlib's own handler would end the
// test there and leave the server and the program running. The call that
// failed reports it instead.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool CursorImage::visible() const {
  for (uint32_t p : pixels) {
    // The top byte is alpha: a cursor whose pixels are all fully transparent counts as hidden, and
    // so does an image without pixels.
    if (p >> 24) return true;
  }
  return false;
}

XSession::XSession() {
  XSetErrorHandler(IgnoreXError);
  std::string pattern = (std::filesystem::temp_directory_path() / "bourse-config-XXXXXX").string();
  // mkdtemp fills in the X's in the string's own buffer. On failure config_ stays empty, and the
  // destructor then removes nothing.
  if (mkdtemp(pattern.data())) config_ = pattern;
  std::mt19937 pick(std::random_device{}());
  for (int attempt = 0; attempt < SERVER_ATTEMPTS && !display_; ++attempt) {
    // Draws from 1000 to 30999; a taken number costs one attempt and the next draws afresh.
    const int number = FIRST_DISPLAY + static_cast<int>(pick() % DISPLAY_CHOICES);
    if (!StartServer(number)) continue;
    name_ = ":" + std::to_string(number);
    for (int i = 0; i < 50 && display_ == nullptr; ++i) {
      display_ = XOpenDisplay(name_.c_str());
      if (!display_) Sleep(100);
    }
    // After 50 tries 100 ms apart the server is stopped, so that the next attempt, which
    // overwrites server_, leaves none running.
    if (!display_) StopServer();
  }
}

// Our own server on display `number`, or false when that display is taken:
// the server tells its number once it listens and dies when it cannot, so a
// number read back is ours (other X servers run on this machine, and two
// servers that pick a free number at once can pick the same one).
bool XSession::StartServer(int number) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    const std::string display = ":" + std::to_string(number);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
           "1280x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would never reach end of file when
  // the server dies without telling a number.
  close(fds[1]);
  std::string told;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') told += c;
  close(fds[0]);
  // A failed fork or a dead server leaves told empty, and a dead child still has to be reaped by
  // StopServer.
  if (server_ > 0 && told == std::to_string(number)) return true;
  StopServer();
  return false;
}

void XSession::StopServer() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    // Blocks until the server is gone; the reset to -1 then makes a second call do nothing.
    waitpid(server_, nullptr, 0);
  }
  server_ = -1;
}

XSession::~XSession() {
  // WaitForExit sets program_ to -1 once it has reaped the program, so this kills only one not yet
  // waited for. It goes before the server its window depends on.
  if (program_ > 0) {
    kill(program_, SIGKILL);
    waitpid(program_, nullptr, 0);
  }
  if (display_) XCloseDisplay(display_);
  StopServer();
  // With an error code remove_all reports failure there instead of throwing out of the destructor.
  std::error_code ec;
  if (!config_.empty()) std::filesystem::remove_all(config_, ec);
}

pid_t XSession::Launch(const std::filesystem::path& program, const std::filesystem::path& directory,
                       const LaunchOptions& options) {
  // There is room for one program id: reap the previous program with WaitForExit before launching
  // another.
  program_ = fork();
  if (program_ == 0) {
    // In the child, 126 means the directory or the error file could not be opened and 127 that
    // exec failed. _exit keeps the test's own exit handlers from running here.
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    // putenv keeps the pointer, not a copy, which holds because the strings live until exec.
    // Coming last, these entries can replace the settings above.
    for (const std::string& e : options.env) putenv(const_cast<char*>(e.c_str()));
    if (!options.err.empty() && !freopen(options.err.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return program_;
}

Window XSession::WaitForWindow(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    // No window manager is started here, so the program's windows stay direct children of the root
    // and one level of the tree is enough.
    Window root = DefaultRootWindow(display_), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display_, root, &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
            a.width > 100 && a.height > 100) {
          found = children[i];
        }
      }
      if (children) XFree(children);
    }
    if (found) return found;
    Sleep(100);
  }
  return 0;
}

WindowImage XSession::Grab(Window w) {
  WindowImage image;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, w, &a)) return image;
  // Fails with null if the window went or shrank after its size was read; the image is then
  // returned without pixels.
  XImage* x = XGetImage(display_, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!x) return image;
  image.width = a.width;
  image.height = a.height;
  image.pixels.resize(static_cast<size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int px = 0; px < a.width; ++px) {
      const unsigned long p = XGetPixel(x, px, y);
      image.pixels[static_cast<size_t>(y) * a.width + px] = {ChannelValue(p, x->red_mask),
                                                             ChannelValue(p, x->green_mask),
                                                             ChannelValue(p, x->blue_mask)};
    }
  }
  XDestroyImage(x);
  return image;
}

WindowImage XSession::Settled(Window w, double seconds) {
  auto same = [](const WindowImage& a, const WindowImage& b) {
    // Sizes are compared first because std::equal reads b for the whole length of a.
    return a.width == b.width && a.height == b.height &&
           std::equal(
               a.pixels.begin(), a.pixels.end(), b.pixels.begin(),
               [](const Rgb& p, const Rgb& q) { return p.r == q.r && p.g == q.g && p.b == q.b; });
  };
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  WindowImage image = Grab(w);
  while (Clock::now() < end) {
    Sleep(200);
    WindowImage next = Grab(w);
    // Two grabs 200 ms apart that agree count as settled. If time runs out first, the latest grab
    // is returned although the picture is still changing.
    if (same(image, next)) break;
    image = std::move(next);
  }
  return image;
}

bool XSession::Key(Window w, const std::string& keyName) {
  XSetInputFocus(display_, w, RevertToParent, CurrentTime);
  // xdotool has its own connection, so the server must have handled the focus change before the
  // key is sent, or the key could miss the window.
  XSync(display_, False);
  const std::string command = "DISPLAY=" + name_ + " xdotool key " + keyName;
  return std::system(command.c_str()) == 0;
}

bool XSession::Pointer(Window w, int x, int y, const std::string& actions) {
  // The actions run in the same xdotool command, after the move. A "mousedown 1" without its
  // "mouseup 1" keeps the button held into later calls, which is how a drag is built.
  const std::string command = "DISPLAY=" + name_ + " xdotool mousemove --window " +
                              std::to_string(w) + " " + std::to_string(x) + " " +
                              std::to_string(y) + " " + actions;
  return std::system(command.c_str()) == 0;
}

bool XSession::MovePointer(Window w, int x, int y) {
  // With no source window the warp happens wherever the pointer is; x and y count from the corner
  // of w.
  XWarpPointer(display_, None, w, 0, 0, 0, 0, x, y);
  XSync(display_, False);
  return true;
}

CursorImage XSession::Cursor() {
  CursorImage image;
  int event, error;
  // Xlib's XFixes calls need the extension on the server; without it the result is an image
  // without pixels, which is not visible.
  if (!XFixesQueryExtension(display_, &event, &error)) return image;
  XFixesCursorImage* c = XFixesGetCursorImage(display_);
  if (!c) return image;
  image.width = c->width;
  image.height = c->height;
  image.xhot = c->xhot;
  image.yhot = c->yhot;
  // Xlib hands the 32-bit pixels over in longs.
  for (int i = 0; i < c->width * c->height; ++i) {
    image.pixels.push_back(static_cast<uint32_t>(c->pixels[i]));
  }
  XFree(c);
  return image;
}

bool XSession::Size(Window w, int& width, int& height) {
  XWindowAttributes a;
  // On failure width and height keep the caller's values.
  if (!XGetWindowAttributes(display_, w, &a)) return false;
  width = a.width;
  height = a.height;
  return true;
}

std::string XSession::Title(Window w) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  // The length 1024 counts 32-bit units, so up to 4096 bytes are read, while count is in bytes for
  // this 8-bit type. A missing property gives an empty title.
  if (XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display_, "UTF8_STRING", False), &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return title;
}

void XSession::RequestClose(Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // An empty event mask delivers the message to the client that created the window, as a window
  // manager's close button would. The program closes itself, so WaitForExit follows.
  XSendEvent(display_, w, False, NoEventMask, &e);
  // Without the flush the event could stay in Xlib's buffer while the caller waits for the exit.
  XFlush(display_);
}

int XSession::WaitForExit(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    int status = 0;
    const pid_t r = waitpid(program_, &status, WNOHANG);
    if (r == program_) {
      program_ = -1;
      // A program that catches SIGTERM and exits with 143 gives 143; one killed by the signal
      // gives -1, the same as a timeout. After a timeout program_ stays set and the destructor
      // ends it.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Sleep(50);
  }
  return -1;
}

}  // namespace e2e
