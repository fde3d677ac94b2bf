/*
 * Calls the reset of each module in turn and clears the records that have none, chartValues and
 * TradeHitRects, by assigning empty values.
 */
#include "shell/program_reset.h"

#include "browser/browser_state.h"
#include "charts/chart_values.h"
#include "documents/document_state.h"
#include "lang/language.h"
#include "resources/graphics_startup.h"
#include "resources/messages.h"
#include "shell/shell_state.h"
#include "shell/trade_hit_rects.h"
#include "shell/window_hooks.h"
#include "text/bitmap_font.h"
#include "text/text_line.h"
#include "windows/input_state.h"
#include "windows/window_manager.h"

namespace shell {

// A new process-wide record needs its own line here, or it would carry its values into the next
// run.
void ResetProgram() {
  lang::SetLanguage(lang::Language::Russian);
  res::ResetMessages();
  res::ClearLastMouseEvent();
  text::ResetFont();
  text::ClearColourSpan();
  win::ResetWindows();
  win::ResetInput();
  charts::chartValues = {};
  doc::ResetDocuments();
  browser::ResetBrowser();
  TradeHitRects = {};
  ResetShell();
  // Last: they bind the fresh game record to the fresh window manager.
  InstallWindowHooks();
}

}  // namespace shell
