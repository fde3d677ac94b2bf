/*
 * Writes one game as lines of text out of a single stream of seeded draws, and records beside them
 * the state dumps and the count of each verb. PlanGame makes a Player, whose constructor draws the
 * setup and whose Play lays out the months. Between the plan's fixed steps run segments of random
 * actions picked by weight. Random keys go through Key, which counts the presses that may have
 * confirmed a month; the plan's fixed keys go straight to Line. Random aims pass through Free,
 * which keeps them off the end button, while Centre lets the plan hit it.
 */
#include "tools/soak/soak_script.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/game_state.h"
#include "platform/screen_size.h"
#include "tools/soak/soak_random.h"
#include "tools/soak/soak_screen.h"
#include "windows/window_table.h"

namespace soak {
namespace {

struct Point {
  int x, y;
};

using pc::SCREEN_HEIGHT;
using pc::SCREEN_WIDTH;

// Panel button 10 is F10's: random input keeps off it, so that only the plan
// ends the game.
constexpr int END_BUTTON = 10;
// At most seven windows are open above the order desk at once (one document,
// the list, four charts, the offers); one Esc more leaves any loop of its own.
constexpr int ESC_LIMIT = 8;

// F10 is left out on purpose; OTHER_KEYS has it only with Shift or Alt held.
constexpr std::array<const char*, 9> FUNCTION_KEYS = {"F1", "F2", "F3", "F4", "F5",
                                                      "F6", "F7", "F8", "F9"};
constexpr std::array<const char*, 6> DESK_KEYS = {"Tab", "Shift+Tab", "Up", "Down", "PgUp", "PgDn"};
constexpr std::array<const char*, 4> ARROWS = {"Up", "Down", "Left", "Right"};
constexpr std::array<const char*, 20> OTHER_KEYS = {
    "Home",      "End",        "Ins",        "Del",         "Space",       "Backspace", "Alt+F1",
    "Shift+Up",  "Shift+Down", "Shift+Left", "Shift+Right", "Ctrl+Left",   "Alt+x",     "Alt+7",
    "Shift+F10", "Alt+F10",    "Ctrl+F1",    "Shift+Esc",   "Shift+Enter", "Ctrl+Tab"};
// The quit question's yes: Д, д, and L, l where the Russian layout has Д.
constexpr std::array<const char*, 4> YES_KEYS = {"Д", "д", "L", "l"};
constexpr std::array<const char*, 10> NO_KEYS = {"Н",     "н",     "n",  "N", "Esc",
                                                 "Enter", "Space", "F1", "y", "Ы"};
// Keys that close F7's offers and do little else wherever they land.
constexpr std::array<const char*, 5> QUIET_KEYS = {"Space", "x", "Ж", "Left", "Home"};

// One or two bytes, so only codes below 0x800 come out right; the highest passed here is 0x451.
// For Д, 0x414: 0xC0 | 0x10 gives 0xD0, and 0x80 | 0x14 gives 0x94.
std::string Utf8(unsigned code) {
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

pc::Rect Grown(const pc::Rect& r, int by) {
  return {static_cast<int16_t>(r.x1 - by), static_cast<int16_t>(r.y1 - by),
          static_cast<int16_t>(r.x2 + by), static_cast<int16_t>(r.y2 + by)};
}

// Spread over the day, and in one game of seven the last seconds before
// midnight, which the game's clock then passes.
std::string ClockOf(uint64_t seed) {
  // LAST_SECONDS is 900 hundredths, or nine seconds, so a late game starts between 23:59:51.00 and
  // 23:59:59.99. Seed 0 gives s = 0, which 7 divides, and so starts at 23:59:51.00.
  constexpr unsigned DAY = 24 * 360000, LAST_SECONDS = 900;  // hundredths
  // The product is taken first and then shifted: the low bits of a product depend only on the low
  // bits of the seed, so they are dropped before the remainders are taken.
  const uint64_t s = seed * 0x9E3779B97F4A7C15ull >> 20;
  const unsigned hundredths = s % 7 == 0
                                  ? DAY - LAST_SECONDS + static_cast<unsigned>(s % LAST_SECONDS)
                                  : static_cast<unsigned>(s % DAY);
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", hundredths / 360000,
                hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
  return text;
}

// One game in eight, drawn from the seed apart from the script's own draws.
bool ReadOnlyDataOf(uint64_t seed) {
  return (seed * 0xD1B54A32D192ED03ull >> 40) % 8 == 0;
}

class Player {
 public:
  // The order of the draws is part of what a seed means: one more draw here, or two swapped,
  // changes the whole script after it. The clock and the read-only flag are worked out from the
  // seed itself and use up no draw. The list of heaps must not be empty, as its size is a divisor.
  Player(uint64_t seed, const PlanOptions& options) : rng_(seed) {
    plan_.seed = seed;
    plan_.setup.heapBytes = options.heaps[seed % options.heaps.size()];
    plan_.setup.noMouse = rng_.Percent(10);
    plan_.setup.sanitized = rng_.Percent(options.sanitizedPercent);
    plan_.setup.clock = ClockOf(seed);
    plan_.setup.readOnlyData = ReadOnlyDataOf(seed);
    mouse_ = !plan_.setup.noMouse;
    // Month numbers count from 0 here, so 0 ends the game before the plan has confirmed anything,
    // and -1 matches no month of the loop in Play.
    plan_.earlyEnd = rng_.Percent(25) ? rng_.Below(game::GAME_LENGTH) : -1;
    static constexpr std::array<int, 5> SEGMENT_MAX = {2, 5, 8, 12, 30};
    segmentMax_ = rng_.Pick(std::span<const int>(SEGMENT_MAX));
  }

  // Adds to plan_ and to the counters without clearing them, so a Player is good for one call.
  GamePlan Play() {
    Comment("seed " + std::to_string(plan_.seed) + ": the title waits for any key");
    Pointless();
    RandomKey();
    for (int m = 0; m < game::GAME_LENGTH; ++m) {
      if (m == plan_.earlyEnd) {
        Comment("the game ended early");
        AskQuit(true);
        break;
      }
      Comment("month " + std::to_string(m + 1) + " of the plan");
      Segment(segmentMax_);
      // Once the last month is closed, F10 ends the program instead of asking. Random presses may
      // have closed months too, so they are added to the plan's own. With a game of 50 months, 30
      // confirmed and 18 possible make 48 and the question may come; one more possible press makes
      // 49 and it may not.
      if (rng_.Percent(4) && confirms_ + mayConfirm_ < game::GAME_LENGTH - 1) {
        Comment("the quit question, answered no");
        AskQuit(false);
        Segment(segmentMax_ / 2);
      }
      // Orders and the confirmation need the order desk in front, so whatever the segment left
      // open is closed first.
      CloseWindows();
      for (int n = rng_.Percent(70) ? rng_.Between(1, 2) : 0; n > 0; --n) PlaceOrder();
      ConfirmMonth();
    }
    Comment("after the report");
    Segment(2 * segmentMax_);
    EndProgram();
    return plan_;
  }

 private:
  // --- script lines ---
  void Line(const std::string& verb, const std::string& rest = "") {
    // An empty rest leaves the verb alone on its line: "down" is the left button, "down right" the
    // right one. Comment lines are written elsewhere and are not counted as commands.
    plan_.script += verb;
    if (!rest.empty()) plan_.script += " " + rest;
    plan_.script += "\n";
    plan_.commands[verb] += 1;
    plan_.commandCount += 1;
  }
  void Comment(const std::string& text) { plan_.script += "# " + text + "\n"; }
  void Key(const std::string& name) {
    // Ctrl+M is the same control code as Enter. The count runs high on purpose, since an Enter
    // that only follows a link is counted as well; what matters is that a possible confirmation is
    // not missed by the check in Play.
    if (name == "Enter" || name == "Ctrl+m" || name == "Ctrl+M") mayConfirm_ += 1;
    Line("key", name);
  }
  static std::string At(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  void Click(Point p, bool right = false) { Line("click", At(p) + (right ? " right" : "")); }
  void Move(Point p) { Line("move", At(p)); }
  void Down(bool right = false) { Line("down", right ? "right" : ""); }
  void Up(bool right = false) { Line("up", right ? "right" : ""); }
  void Wait(int ms) { Line("wait", std::to_string(ms)); }
  void ScrollLock(bool on) { Line("scrolllock", on ? "on" : "off"); }
  void State(DumpKind kind) {
    char name[48];
    // The number is the dump's place in the list, taken before it is added, so names do not repeat
    // and sort in script order: the first may be d000-check.json.
    std::snprintf(name, sizeof name, "d%03zu-%s.json", plan_.dumps.size(), DumpKindName(kind));
    plan_.dumps.push_back({name, kind, confirms_});
    Line("state", name);
  }

  // --- aims ---
  Point In(const pc::Rect& r) { return Free({rng_.Between(r.x1, r.x2), rng_.Between(r.y1, r.y2)}); }
  // The order desk counts a hit only strictly inside its rectangles.
  Point StrictlyIn(const pc::Rect& r) {
    // Needs a rectangle at least two units from edge to edge each way, or Below gets a count of
    // zero or less. The braces fix the order of the two draws, x before y; plain function
    // arguments would not.
    return Free({rng_.Between(r.x1 + 1, r.x2 - 1), rng_.Between(r.y1 + 1, r.y2 - 1)});
  }
  // Draws nothing and does not go through Free, which is how PressEnd can reach the end button.
  static Point Centre(const pc::Rect& r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }
  Point Anywhere() { return Free({rng_.Below(SCREEN_WIDTH), rng_.Below(SCREEN_HEIGHT)}); }
  Point Free(Point p) {
    // The margin of 2 keeps near misses off the button too. A point that falls there is drawn
    // again over the upper half of the screen, so it may end up outside the rectangle it was meant
    // for.
    const pc::Rect near = Grown(Places().panelButtons[END_BUTTON - 1], 2);
    while (near.Contains(p.x, p.y)) p = {rng_.Below(SCREEN_WIDTH), rng_.Below(SCREEN_HEIGHT / 2)};
    return p;
  }
  // Only the right and bottom edges are held to the screen here. A rectangle grown past the left
  // or top needs Clamped around the result.
  Point OnEdge(const pc::Rect& r) {
    switch (rng_.Below(4)) {
      case 0:
        return Free({rng_.Between(r.x1, r.x2), r.y1});
      case 1:
        return Free({rng_.Between(r.x1, r.x2), std::min<int>(r.y2, SCREEN_HEIGHT - 1)});
      case 2:
        return Free({r.x1, rng_.Between(r.y1, r.y2)});
      default:
        return Free({std::min<int>(r.x2, SCREEN_WIDTH - 1), rng_.Between(r.y1, r.y2)});
    }
  }
  Point Clamped(Point p) {
    // Clamping comes first, because it can push a point onto the end button; what Free draws
    // instead is on the screen already.
    return Free({std::clamp(p.x, 0, SCREEN_WIDTH - 1), std::clamp(p.y, 0, SCREEN_HEIGHT - 1)});
  }
  const WindowPlace& AnyWindow() {
    const auto& w = Places().windows;
    return w[static_cast<size_t>(rng_.Below(static_cast<int>(w.size())))];
  }
  // A part of window w as it lies at its first place.
  Point PartOf(const WindowPlace& w) {
    static constexpr std::array<int, 9> WEIGHTS = {4, 2, 3, 2, 2, 2, 6, 2, 2};
    // The weights add up to 25. A window without a scroll bar has no boxes or thumb to aim at, so
    // those three cases fall to its inside, which then gets 2 + 2 + 2 + 6 = 12 of 25 instead of 6.
    switch (Weighted(rng_, WEIGHTS)) {
      case 0:
        return In(w.closeBox);
      case 1:
        return In(w.zoomBox);
      case 2:
        return In(w.dragBar);
      case 3:
        return w.hasVScroll ? In(w.upBox) : In(w.inside);
      case 4:
        return w.hasVScroll ? In(w.downBox) : In(w.inside);
      case 5:
        return w.hasVScroll ? In(w.vThumb) : In(w.inside);
      case 6:
        return In(w.inside);
      case 7:
        return OnEdge(w.rect);
      default:
        // One to three pixels outside the frame: the near miss that should not count as a hit on
        // the window.
        return Clamped(OnEdge(Grown(w.rect, rng_.Between(1, 3))));
    }
  }

  // --- random input ---
  void Segment(int most) {
    // Zero is a fair draw, so a month may pass with no random input at all.
    const int actions = rng_.Between(0, most);
    for (int i = 0; i < actions; ++i) RandomAction();
  }

  // Each row is one action with its weight, and a new action needs only a new row and the array's
  // size. The weights add up to 102; a draw of 45 passes the first two rows, 45 - 22 - 20 = 3, and
  // 3 is below 12, so the desk session runs.
  void RandomAction() {
    struct Choice {
      int weight;
      void (Player::*act)();
    };
    static constexpr std::array<Choice, 14> CHOICES = {{
        {22, &Player::RandomKey},
        {20, &Player::RandomClick},
        {12, &Player::DeskSession},
        {9, &Player::DocumentSession},
        {5, &Player::ListSession},
        {5, &Player::ChartCommand},
        {3, &Player::OffersCommand},
        {8, &Player::Drag},
        {5, &Player::ScrollLockMoves},
        {3, &Player::RandomWait},
        {4, &Player::CheckDump},
        {2, &Player::Text},
        {2, &Player::RandomMove},
        {2, &Player::DoubleClick},
    }};
    std::array<int, CHOICES.size()> weights;
    for (size_t i = 0; i < CHOICES.size(); ++i) weights[i] = CHOICES[i].weight;
    (this->*CHOICES[Weighted(rng_, weights)].act)();
  }

  // Now and then a long one, past midnight in the games that start late.
  void RandomWait() { Wait(rng_.Percent(10) ? rng_.Between(1500, 90000) : rng_.Between(10, 1500)); }
  void CheckDump() { State(DumpKind::Check); }
  void RandomMove() { Move(Anywhere()); }

  std::string AnyCharacter() {
    // From 33 on, so a space does not come from here; it would read as a separator in a script
    // line.
    if (rng_.Percent(50)) return std::string(1, static_cast<char>(rng_.Between(33, 126)));
    // The 64 letters from А to я are one run from U+0410. Ё and ё lie outside it, so 64 and 65
    // stand for U+0401 and U+0451.
    const int code = rng_.Below(66);
    return Utf8(code < 64 ? 0x410 + code : code == 64 ? 0x401 : 0x451);
  }

  void RandomKey() {
    // These add up to 100, so each weight is a percentage.
    static constexpr std::array<int, 9> WEIGHTS = {20, 30, 5, 8, 5, 12, 10, 6, 4};
    switch (Weighted(rng_, WEIGHTS)) {
      case 0:
        Key(rng_.Pick(std::span<const char* const>(FUNCTION_KEYS)));
        break;
      case 1:
        Key(rng_.Pick(std::span<const char* const>(DESK_KEYS)));
        break;
      case 2:
        Key("Enter");
        break;
      case 3:
        Key("Esc");
        break;
      case 4:
        Key(rng_.Pick(std::span<const char* const>(ARROWS)));
        break;
      case 5:
        Key(rng_.Pick(std::span<const char* const>(OTHER_KEYS)));
        break;
      case 6:
        Key(AnyCharacter());
        break;
      case 7:
        Key(std::string(rng_.Percent(50) ? "Ctrl+" : "Alt+") +
            static_cast<char>(rng_.Between('a', 'z')));
        break;
      default:
        Key("Alt+F1");
        break;
    }
  }

  void Text() {
    std::string s;
    for (int n = rng_.Between(1, 5); n > 0; --n) {
      std::string c = AnyCharacter();
      // The script's comment lines begin with #, so a text is kept free of it. The swap comes
      // after the draw and leaves the later draws as they were.
      s += c == "#" ? "?" : c;
    }
    Line("text", s);
  }

  void RandomClick() {
    const ScreenPlaces& p = Places();
    const bool right = rng_.Percent(15);
    static constexpr std::array<int, 5> WEIGHTS = {12, 12, 8, 30, 8};
    switch (Weighted(rng_, WEIGHTS)) {
      case 0: {
        // Eleven numbers for twelve buttons: 10 becomes 11 and 11 becomes 12, which skips the end
        // button and leaves the others equally likely.
        int b = rng_.Between(1, 11);
        if (b >= END_BUTTON) b += 1;
        Click(In(p.panelButtons[b - 1]), right);
        break;
      }
      case 1:
        Click(StrictlyIn(rng_.Pick(std::span<const pc::Rect>(p.tradeCells))), right);
        break;
      case 2: {
        const int b = rng_.Between(1, 7);
        // Buttons 6 and 7 are the ones ConfirmMonth presses. Only a left click is counted as a
        // possible confirmation.
        if (b >= 6 && !right) mayConfirm_ += 1;
        Click(StrictlyIn(p.tradeButtons[b - 1]), right);
        break;
      }
      case 3: {
        Click(PartOf(AnyWindow()), right);
        break;
      }
      default:
        Click(Anywhere(), right);
        break;
    }
  }

  void DoubleClick() {
    // One point drawn once and clicked twice with no wait between. It aims at the list's first
    // place whether or not the list is open.
    const Point at = In(PlaceOf(win::WIN_COMPANY_LIST).inside);
    Click(at);
    Click(at);
  }

  void DeskSession() {
    const ScreenPlaces& p = Places();
    for (int n = rng_.Between(1, 10); n > 0; --n) {
      static constexpr std::array<int, 6> WEIGHTS = {10, 8, 6, 10, 2, 1};
      switch (Weighted(rng_, WEIGHTS)) {
        case 0:
          Click(StrictlyIn(rng_.Pick(std::span<const pc::Rect>(p.tradeCells))));
          break;
        case 1:
          // Buttons 1 to 5 only; 6 and 7 have their own rare case below, where the press is
          // counted.
          Click(StrictlyIn(p.tradeButtons[static_cast<size_t>(rng_.Below(5))]));
          break;
        case 2:
          Hold(p.tradeButtons[static_cast<size_t>(rng_.Below(2))]);
          break;
        case 3:
          Key(rng_.Pick(std::span<const char* const>(DESK_KEYS)));
          break;
        case 4:
          Key("Enter");
          break;
        default:
          mayConfirm_ += 1;
          Click(StrictlyIn(p.tradeButtons[static_cast<size_t>(rng_.Between(5, 6))]));
          break;
      }
    }
  }

  // An order on the open order desk, by mouse: mode, bid or ask, quantity.
  // By keys, whose cursor is not known here: the same three steps six cells
  // apart, which make an order when they start on a mode cell.
  void PlaceOrder() {
    Comment("an order");
    const ScreenPlaces& p = Places();
    const int company = rng_.Between(1, 6);
    const bool buy = rng_.Percent(60);
    auto cell = [&](int column) {
      if (mouse_) {
        // The cells run column by column, six companies to a column: column 3 for company 2 is
        // index 2 * 6 + 2 - 1 = 13.
        Click(StrictlyIn(p.tradeCells[static_cast<size_t>((column - 1) * 6 + company - 1)]));
      } else {
        for (int k = 0; k < 6; ++k) Line("key", "Shift+Tab");
      }
    };
    // One to `most` steps in one direction. With a mouse about three in ten are clicks on the
    // desk's arrow buttons, index 1 for up and 0 for down, mixed freely with the keys.
    auto steps = [&](bool up, int most) {
      for (int k = rng_.Between(1, most); k > 0; --k) {
        if (mouse_ && rng_.Percent(30)) {
          Click(StrictlyIn(p.tradeButtons[up ? 1 : 0]));
        } else {
          Line("key", up ? "Up" : "Down");
        }
      }
    };
    if (!mouse_) {
      // Up to 17 Tabs first, so that the keyboard's orders do not keep starting from the same
      // cell.
      for (int k = rng_.Below(18); k > 0; --k) Line("key", "Tab");
    }
    cell(3);
    steps(buy, 1);
    if (rng_.Percent(60)) {
      cell(2);
      if (rng_.Percent(40)) Line("key", "PgUp");  // a coarser price step
      steps(buy, 4);
    }
    cell(1);
    if (rng_.Percent(30)) Line("key", "PgUp");
    steps(true, 8);
  }

  // A button held down in place: the order desk's arrows repeat on every pass.
  void Hold(const pc::Rect& r) {
    Move(StrictlyIn(r));
    Down();
    // The time between press and release is what lets the button repeat; without it this would be
    // one plain click.
    Wait(rng_.Between(10, 400));
    Up();
  }

  void DocumentSession() {
    static constexpr std::array<int, 4> COMMANDS = {1, 2, 8, 9};  // F1, F2, F8, F9
    const int command = rng_.Pick(std::span<const int>(COMMANDS));
    // F1 has a window of its own, while F2, F8 and F9 share one. The clicks and drags below aim at
    // that window's first place, even after a drag or an Esc has taken it away.
    const WindowPlace& w = PlaceOf(command == 1 ? win::WIN_HELP : win::WIN_DOCUMENT);
    if (mouse_ && rng_.Percent(30)) {
      Click(In(Places().panelButtons[static_cast<size_t>(command - 1)]));
    } else {
      Key("F" + std::to_string(command));
    }
    for (int n = rng_.Between(0, 20); n > 0; --n) {
      static constexpr std::array<int, 16> WEIGHTS = {20, 8, 5, 6, 4, 5, 10, 2,
                                                      12, 4, 6, 4, 3, 3, 3,  8};
      switch (Weighted(rng_, WEIGHTS)) {
        case 0:  // follow the n-th link on from the selected one
          // No Tab at all is possible, and then Enter follows the link already selected.
          for (int k = rng_.Below(5); k > 0; --k) Key("Tab");
          Key("Enter");
          break;
        case 1:
          Key("Tab");
          break;
        case 2:
          Key("Shift+Tab");
          break;
        case 3:
          Key("Alt+F1");
          break;
        case 4:
          Click(In(w.zoomBox));
          break;  // back
        case 5:
          Key("Up");
          break;
        case 6:
          Key("Down");
          break;
        case 7:
          Key(rng_.Pick(std::span<const char* const>(ARROWS)));
          break;
        case 8:
          Click(In(w.inside));
          break;  // on a link, now and then
        case 9:
          Click(In(w.inside), true);
          break;
        case 10:
          Click(In(rng_.Percent(50) ? w.upBox : w.downBox));
          break;
        case 11:
          DragThumb(w);
          break;
        case 12:
          DragTitle(w);
          break;
        case 13:
          ScrollLockMoves();
          break;
        case 14:
          RandomKey();
          break;
        default:
          State(DumpKind::Check);
          break;
      }
    }
    // Of ten endings four press Esc, two use the close box, one clicks up to 20 pixels outside the
    // frame and three do nothing.
    switch (rng_.Below(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
        Key("Esc");
        break;
      case 4:
      case 5:
        Click(In(w.closeBox));
        break;
      case 6:
        Click(Clamped(OnEdge(Grown(w.rect, rng_.Between(1, 20)))), rng_.Percent(30));
        break;
      default:
        break;  // left open for what comes next
    }
  }

  void ListSession() {
    const WindowPlace& w = PlaceOf(win::WIN_COMPANY_LIST);
    if (mouse_ && rng_.Percent(30)) {
      Click(In(Places().panelButtons[2]));
    } else {
      Key("F3");
    }
    // No closing step follows: unless an Esc is drawn, the list stays open under the next actions,
    // at the latest until the plan closes the windows.
    for (int n = rng_.Between(0, 8); n > 0; --n) {
      static constexpr std::array<int, 7> WEIGHTS = {8, 8, 4, 8, 4, 2, 2};
      switch (Weighted(rng_, WEIGHTS)) {
        case 0:
          Key("Up");
          break;
        case 1:
          Key("Down");
          break;
        case 2:
          Key("Enter");
          break;
        case 3:
          Click(In(w.inside));
          break;
        case 4:
          Click(In(rng_.Percent(50) ? w.upBox : w.downBox));
          break;
        case 5:
          DragThumb(w);
          break;
        default:
          Key("Esc");
          break;
      }
    }
  }

  void ChartCommand() {
    const int command = rng_.Between(4, 6);
    if (mouse_ && rng_.Percent(40)) {
      Click(In(Places().panelButtons[static_cast<size_t>(command - 1)]));
    } else {
      Key("F" + std::to_string(command));
    }
  }

  void OffersCommand() {
    if (mouse_ && rng_.Percent(40)) {
      Click(In(Places().panelButtons[6]));
    } else {
      Key("F7");
    }
    // Each opening of the offers is followed by one click or one quiet key, so that the offers
    // seldom swallow the input after them.
    if (rng_.Percent(30)) {
      Click(Anywhere());
    } else {
      Key(rng_.Pick(std::span<const char* const>(QUIET_KEYS)));
    }
  }

  void DragTitle(const WindowPlace& w) {
    Move(In(w.dragBar));
    Down();
    // The button stays down through all the moves, and the window is let go wherever the last one
    // ended.
    for (int n = rng_.Between(1, 4); n > 0; --n) Move(Anywhere());
    Up();
  }

  void DragThumb(const WindowPlace& w) {
    Move(In(w.vThumb));
    Down();
    for (int n = rng_.Between(1, 3); n > 0; --n) {
      // The pointer strays sideways off the bar and runs from 20 above the window to 30 below it,
      // to pull the thumb past both ends of its travel. Such points can leave the screen, hence
      // Clamped.
      Move(Clamped(
          {w.vThumb.x1 + rng_.Between(-10, 10), rng_.Between(w.rect.y1 - 20, w.rect.y2 + 30)}));
    }
    Up();
  }

  void Drag() {
    static constexpr std::array<int, 6> WEIGHTS = {8, 5, 6, 3, 3, 2};
    switch (Weighted(rng_, WEIGHTS)) {
      case 0:
        DragTitle(AnyWindow());
        break;
      case 1: {
        static constexpr std::array<int, 3> SCROLLED = {win::WIN_HELP, win::WIN_DOCUMENT,
                                                        win::WIN_COMPANY_LIST};
        DragThumb(PlaceOf(rng_.Pick(std::span<const int>(SCROLLED))));
        break;
      }
      case 2:
        Hold(Places().tradeButtons[static_cast<size_t>(rng_.Below(5))]);
        break;
      case 3: {
        const WindowPlace& w = PlaceOf(win::WIN_COMPANY_LIST);
        Hold(rng_.Percent(50) ? w.upBox : w.downBox);
        break;
      }
      case 4: {
        // Kept for the release, so that the button let go is the one that was pressed.
        const bool right = rng_.Percent(40);
        Move(Anywhere());
        Down(right);
        for (int n = rng_.Between(1, 3); n > 0; --n) Move(Anywhere());
        Up(right);
        break;
      }
      default:
        Move(Anywhere());
        break;
    }
  }

  void ScrollLockMoves() {
    if (rng_.Percent(40)) ChartCommand();
    ScrollLock(true);
    for (int n = rng_.Between(1, 8); n > 0; --n)
      Key(rng_.Pick(std::span<const char* const>(ARROWS)));
    if (rng_.Percent(75)) Key("Enter");  // with Scroll Lock on: drop the window
    // One time in four Scroll Lock stays on for the actions that follow. LeaveModalLoops turns it
    // off again before the plan's next step.
    if (rng_.Percent(75)) ScrollLock(false);
  }

  // What a loop that waits for a key alone must let pass: clicks, moves, time.
  void Pointless() {
    // Seven games in ten skip this. No key is sent here, as any key would end the wait it is meant
    // to try.
    for (int n = rng_.Percent(30) ? rng_.Between(1, 3) : 0; n > 0; --n) {
      switch (rng_.Below(3)) {
        case 0:
          Click(Anywhere(), rng_.Percent(30));
          break;
        case 1:
          Move(Anywhere());
          break;
        default:
          Wait(rng_.Between(10, 500));
          break;
      }
    }
  }

  // --- the plan's own steps ---
  // Out of any loop of the program's own but the main loop: Scroll Lock +
  // Enter drops a window moved by the keys (and closes F7's offers), Esc
  // closes a document.
  void LeaveModalLoops() {
    // Scroll Lock must be on before Enter and off after it: with it off, Enter is the key that
    // confirms a month. Sent by Line, this Enter does not add to mayConfirm_.
    ScrollLock(true);
    Line("key", "Enter");
    ScrollLock(false);
    Line("key", "Esc");
  }

  void CloseWindows() {
    Comment("close the windows");
    LeaveModalLoops();
    // Starts at 1 because LeaveModalLoops has already sent one Esc, which makes ESC_LIMIT in all.
    for (int n = 1; n < ESC_LIMIT; ++n) Line("key", "Esc");
  }

  // The first press of a month of the second year only clears last year's
  // mark, and a press over the offers does nothing: two presses close one
  // month either way.
  void ConfirmMonth() {
    Comment("confirm the month, close its offers");
    if (mouse_ && rng_.Percent(40)) {
      // Drawn once, so both presses fall on the same button.
      const pc::Rect& button = Places().tradeButtons[static_cast<size_t>(rng_.Between(5, 6))];
      Click(Centre(button));
      Click(Centre(button));
      Click(Centre(PlaceOf(win::WIN_OFFERS).closeBox));
      Line("key", "Esc");
    } else {
      Line("key", "Enter");
      Line("key", "Enter");
      Line("key", "Esc");
    }
    // Raised before the dump, so that the dump counts the month just closed: the first one taken
    // here carries 1.
    confirms_ += 1;
    State(DumpKind::Closed);
  }

  void PressEnd() {
    if (mouse_ && rng_.Percent(40)) {
      Click(Centre(Places().panelButtons[END_BUTTON - 1]));
    } else {
      Line("key", "F10");
    }
  }

  void AskQuit(bool yes) {
    // F10 must reach the main loop, so any inner loop is left first. Windows may stay open, since
    // only CloseWindows shuts them all.
    LeaveModalLoops();
    State(DumpKind::BeforeEnd);
    PressEnd();
    Line("key",
         rng_.Pick(std::span<const char* const>(yes ? std::span<const char* const>(YES_KEYS)
                                                    : std::span<const char* const>(NO_KEYS))));
    State(yes ? DumpKind::AfterYes : DumpKind::AfterNo);
  }

  void EndProgram() {
    Comment("the end: F10 after the report");
    if (rng_.Percent(50)) {
      CloseWindows();
    } else {
      LeaveModalLoops();  // F10 closes the windows itself
    }
    State(DumpKind::BeforeEnd);
    PressEnd();
    // Asked for when the program should be gone already, so a file under this name would mean that
    // F10 did not end it.
    State(DumpKind::AfterEnd);
  }

  // The one source of draws for the setup and the script alike; a second generator, or a draw made
  // only for a comment, would shift nothing or everything.
  Random rng_;
  GamePlan plan_;
  // False turns the sessions and the plan's steps to keys, but the random clicks, moves and drags
  // are still written, so a game without a mouse gets them too.
  bool mouse_ = true;
  int segmentMax_ = 5;
  int mayConfirm_ = 0;  // random input that may have confirmed a month
  // Months confirmed by the plan alone; those that random input may have closed are in
  // mayConfirm_.
  int confirms_ = 0;
};

}  // namespace

// The names become part of the dump files' names. The switch has no default, so a compiler can
// warn of a kind left out, and "?" is reached only by a value outside the enum.
const char* DumpKindName(DumpKind kind) {
  switch (kind) {
    case DumpKind::Check:
      return "check";
    case DumpKind::Closed:
      return "closed";
    case DumpKind::BeforeEnd:
      return "before-end";
    case DumpKind::AfterNo:
      return "after-no";
    case DumpKind::AfterYes:
      return "after-yes";
    case DumpKind::AfterEnd:
      return "after-end";
  }
  return "?";
}

GamePlan PlanGame(uint64_t seed, const PlanOptions& options) {
  return Player(seed, options).Play();
}

}  // namespace soak
