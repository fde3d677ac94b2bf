// The seam between the virtual PC and the real machine: everything a host
// may call on the virtual PC, and the Host interface the virtual PC calls.
// A host (the desktop window, the scripted runner, a web page) is written
// against this header alone; it brings the two pure helpers a host needs:
// platform/bios_keys.h (keys to BIOS buffer entries) and platform/cp866.h
// (code page 866 <-> UTF-8).
//
// Wait points. The program is a single-threaded polling program of its
// time: it asks the keyboard and the mouse whether there is input, over and
// over. Every polling loop marks the top of each of its passes with a wait
// point (platform/wait_point.h): the main loop, the modal waits, each turn of
// a ReadKey that finds the buffer empty. The polls themselves (KeyPressed,
// the mouse services) never call the host. The virtual PC calls the host
// only from inside its own services, on the program's thread, and only
// these ways:
//   - Host::AtWaitPoint at every wait point;
//   - Host::Delay from Delay, Host::TimeOfDayHundredths from the clock;
//   - Host::GraphicsStarted from InitGraph, Host::TextModeRestored from
//     RestoreCrtMode.
// The host changes what the program sees (keys, the flag byte, the pointer,
// the buttons) only inside AtWaitPoint: between two wait points the
// program's input holds still, so new input always reaches the first poll of
// a pass. It may read the viewers and present inside any of its members.
// Nothing touches the virtual PC from another thread or from a signal
// handler: the stop signals only raise a flag, and the host acts on it at
// its next call (the one exception: a second stop signal, below).
//
// When a host may sleep at a wait point (so that a resting program costs
// nothing): not while a key is waiting, not after a pass that changed the
// picture (WaitPointInfo::pictureChanged), and not right after the wait
// point that took input in (the pass that handles input and the pass after
// it run first). Then it sleeps until the next event, the loop's deadline,
// or a changed frame falling due; nothing else wakes it. With the left
// button held it paces the passes that change the picture to a steady rate,
// and sleeps until the next event when they change nothing.
//
// Ending. The program ends only through Halt (or RunError), which runs the
// exit hooks once and throws ProgramExit. Only the front door catches
// ProgramExit (app::Run, or a test's driver) and turns it into the exit
// code. A host that ends the program (its window closed, a stop signal, a
// failed screenshot) calls Halt from inside one of its members and lets the
// exception pass through the program. Nothing catches (...), which would
// swallow the exit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/bios_keys.h"
#include "platform/cp866.h"
#include "platform/keyboard_flags.h"
#include "platform/mouse_buttons.h"
#include "platform/screen_size.h"
#include "platform/status_line.h"
#include "platform/system.h"

namespace pc {

// ---- What the virtual PC calls ---------------------------------------------

// One wait point as the host hears it.
struct WaitPointInfo {
  // The loop's name ("main", "offers", "quit", ...), a string literal.
  const char* name = "";
  // The loop ends by itself at `deadline` (time of day in hundredths, as
  // TimeOfDayHundredths counts) unless input ends it first.
  bool timed = false;
  uint32_t deadline = 0;
  // The pass since the previous wait point changed the visible picture
  // (video memory of the visible page, the palette, the page or the mode);
  // drawing what was already there does not count.
  bool pictureChanged = false;
};

class Host {
 public:
  virtual ~Host() = default;

  // The top of a pass of a polling loop: the only place where the host takes
  // events into the keyboard buffer and the mouse state; it presents a
  // changed picture there and may sleep (see "When a host may sleep" above).
  // It may Halt. It must not call the mouse queries: the count of them tells
  // it whether the program has looked (MouseQueryCount).
  virtual void AtWaitPoint(const WaitPointInfo& at) = 0;

  // The time of day in hundredths since midnight (the clock's only source).
  virtual uint32_t TimeOfDayHundredths() = 0;
  // The program's Delay(ms): lets exactly that much time pass. The host may
  // present meanwhile (the picture before a pause is on the screen during
  // it) and may Halt, but takes no input.
  virtual void Delay(unsigned ms) = 0;

  // InitGraph set the graphics mode: the picture appears (a window opens).
  virtual void GraphicsStarted() = 0;
  // RestoreCrtMode left it: the picture goes; text output follows.
  virtual void TextModeRestored() = 0;
};

// The host the virtual PC calls from now on. nullptr: back to the built-in
// one (nothing shown, no input ever, the real clock, Delay sleeps). The
// front door sets its host before the program runs and clears it after;
// the host must live until then.
void SetHost(Host* host);

// ---- Setting the machine up (the front door, before the program) ---------

// A real-mode program's heap.
inline constexpr size_t DEFAULT_HEAP_BUDGET = 400 * 1024;
// Replaces the heap with an empty one of `bytes`; blocks taken before are
// gone. The program's memory decisions depend on it, so the front door sets
// it once, before the program starts.
void SetHeapBudget(size_t bytes);

// The stop signals SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1 and
// SIGUSR2 raise the stop flag (nothing more happens in the handler); a host
// checks it at each of its calls and ends the program with
// Halt(StopExitCode()), 128 + the signal's number, so that a stopped run
// does not look like success. A second stop signal before the program has
// ended removes the temporary files and ends it at once, from the handler.
// A stop signal already ignored when they are installed stays ignored;
// SIGPIPE and SIGXFSZ are ignored (a write past a file-size limit fails as
// on a full disk). Installing them also removes the private temporary
// directories of this user's earlier runs that no process holds any more.
void InstallStopSignals();
bool StopRequested();
int StopExitCode();  // 0 while no stop signal came
void ClearStopRequest();

// The real machine's local time of day, in hundredths since midnight, for a
// host's TimeOfDayHundredths.
uint32_t LocalTimeOfDayHundredths();

// ---- Keyboard -------------------------------------------------------------

// One key press into the BIOS buffer (15 entries; a press into a full
// buffer is lost, as it was). `character` 0 marks an extended key, read as
// 0 then `scanCode`. `shiftKeys` (KBD_SHIFT_KEYS bits) are the modifiers
// held at the press; they go into the flag byte when the program reads the
// key, so it sees the state of that press.
void PushKey(uint8_t character, uint8_t scanCode, uint8_t shiftKeys);
// True when the program has read every key (both bytes of an extended one).
bool KeyBufferEmpty();
// An empty buffer and a clear flag byte.
void ClearKeyboard();
// The flag byte: GetKbdFlags / SetKbdFlags (platform/keyboard_flags.h), for
// the locks; the shift keys come with each key as above.

// ---- Mouse ----------------------------------------------------------------

// Whether a mouse driver is installed (the program asks through service 0).
// Setting it also resets the driver.
void MouseSetPresent(bool present);
bool MouseDriverPresent();
// The pointer to screen pixel (x, y), clamped to the range the program set;
// counts motion and reports the event to the program's handler.
void MouseMoveTo(int x, int y);
// MOUSE_LEFT or MOUSE_RIGHT down or up; counts presses and releases where
// the pointer is. A button already in that state is left alone.
void MouseButton(int button, bool down);

// How many mouse queries (services 3, 5, 6, 0Bh) the program has made; never
// runs backwards. A host compares it across wait points to know whether the
// program has looked at a button change yet.
uint64_t MouseQueryCount();

// The pointer as a viewer sees it, without a poll.
struct PointerView {
  int x = 0, y = 0;    // screen pixels
  int buttons = 0;     // MOUSE_LEFT_DOWN | MOUSE_RIGHT_DOWN
  bool shown = false;  // a driver is there and the program shows its cursor
};
PointerView ViewPointer();

// ---- The picture ----------------------------------------------------------

// Bumped by every change a viewer could see (video memory, the palette, the
// visible page, the mode); never runs backwards. Present when it differs
// from the number of the frame presented last.
uint64_t FrameGeneration();
// The visible page as SCREEN_WIDTH * SCREEN_HEIGHT colour indices 0..15,
// row by row.
void RenderVisiblePage(uint8_t* out);
// The adapter's 16 palette registers as 0xRRGGBB.
std::array<uint32_t, 16> PaletteRgb();

// ---- What the program says ------------------------------------------------

// StatusLine() (platform/status_line.h): a short UTF-8 text the program
// sets when a month closes (the month now and the cash) and when the report
// is shown (the capital at the start and now); lines apart by '\n', "" until
// then. A host that shows things outside the picture (a live region for a
// screen reader, the page's end screen) may read it in any of its members;
// it changes nothing the program does, and hosts that have no use for it
// ignore it.

// ---- Ending the program ---------------------------------------------------

// Halt(code) and ProgramExit (platform/system.h), as above.

}  // namespace pc
