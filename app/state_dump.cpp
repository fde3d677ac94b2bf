/*
 * Gathers the live state of the shell, the window manager and the document browser into plain
 * structs and hands them, with the game record, to StateToJson. Everything but the clock is read
 * at the moment of the call.
 */
#include "app/state_dump.h"

#include "app/state_json.h"
#include "browser/browser_state.h"
#include "documents/document_state.h"
#include "documents/text_document.h"
#include "platform/clock.h"
#include "platform/wait_point.h"
#include "shell/menu_commands.h"
#include "shell/shell_state.h"
#include "windows/window_manager.h"

namespace app {
namespace {

WindowStackDump DumpWindowStack() {
  const win::WindowStack& stack = win::Windows().stack;
  WindowStackDump dump;
  dump.current = stack.currentWindow;
  dump.depth = stack.depth;
  // Levels count from 1: at depth 2, entries[1] and entries[2] become elements 0 and 1 of the
  // dump.
  for (int level = 1; level <= stack.depth; ++level) dump.stack.push_back(stack.entries[level]);
  return dump;
}

std::optional<DocumentDump> DumpDocument() {
  const browser::BrowserState& b = browser::Browser();
  // Leaves before any document or window slot is read; DocumentJson turns the nullopt into null.
  if (!b.browserActive) return std::nullopt;
  const doc::DocumentState& s = doc::Documents();
  const text::TextView& v = win::Slot(b.window).view;
  DocumentDump d;
  d.name = b.documentName;
  d.position = s.topic.position;
  d.topic = doc::TopicNumberAt(s.topic.position);
  d.kind = s.topic.topicKind;
  d.topLine = v.topLine;
  d.cursorRow = v.cursorRow;
  d.links = s.topic.linkCount;
  d.currentLink = s.links.currentLink;
  d.linkShown = s.links.linkShown;
  d.depth = s.history.depth;
  for (int i = 1; i <= s.history.depth; ++i) {
    const doc::HistoryEntry& e = s.history.entries[i];
    d.history.push_back({e.position, e.topLine, e.cursorRow, e.cursorOffset, e.currentLink});
  }
  return d;
}

}  // namespace

std::string DumpState() {
  return DumpStateAt(pc::TimeOfDayHundredths());
}

std::string DumpStateAt(uint32_t clock) {
  const shell::ScreenFlags& screen = shell::Screen();
  // The braces fill ScreenFlagsDump by position, so their order must follow its fields: two
  // swapped bools would still compile.
  return StateToJson(shell::Game(), clock, DumpWindowStack(), pc::CurrentWaitPoint(),
                     DumpDocument(), {screen.boardDirty, screen.quotesDirty, shell::BusyFlags()});
}

}  // namespace app
