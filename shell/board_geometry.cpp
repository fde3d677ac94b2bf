/*
 * Draws the parts of a panel from tables of lines, boxes and labels whose positions are relative
 * to the window. Lines and boxes get the window's top-left corner added here. Labels first go
 * through LabelText, which turns a message line number or a negative LABEL_ code into text.
 */
#include "shell/board_geometry.h"

#include "game/game_state.h"
#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "resources/messages.h"
#include "shell/number_text.h"

namespace shell {

std::string LabelText(int messageLine) {
  switch (messageLine) {
    case LABEL_COMPANY_QUANTITY:
      return pc::Cp866(lang::Texts().companyShares);
    case LABEL_OFFERED:
      return pc::Cp866(lang::Texts().offered);
    case LABEL_BUY:
      return res::MessageLines[ORDER_MODE_LABELS[game::ORDER_BUY].messageLine];
    case LABEL_SLASH_SELL:
      return "/" + res::MessageLines[ORDER_MODE_LABELS[game::ORDER_SELL].messageLine];
    default:
      // Line numbers start at 1, so the 0 that the mode table holds for no order gives empty text,
      // as does a number past the last line.
      if (messageLine >= 1 && messageLine <= res::MESSAGE_LINE_COUNT) {
        return res::MessageLines[messageLine];
      }
      return {};
  }
}

void DrawPanelLabel(const pc::Rect& window, const PanelLabel& label) {
  // The buy heading is placed by the language.
  const int x = label.messageLine == LABEL_BUY ? lang::Texts().buyHeadingX : label.x;
  DrawPanelText(window, x, label.y, LabelText(label.messageLine), label.colour, label.limit);
}

void DrawPanelLines(const pc::Rect& window, std::span<const PanelLine> lines, int colour) {
  pc::SetColor(colour);
  for (const PanelLine& l : lines) {
    pc::Line(window.x1 + l.x1, window.y1 + l.y1, window.x1 + l.x2, window.y1 + l.y2);
  }
}

void DrawPanelBoxes(const pc::Rect& window, std::span<const pc::Rect> boxes, int colour) {
  pc::SetColor(colour);
  for (const pc::Rect& b : boxes) {
    pc::Rectangle(window.x1 + b.x1, window.y1 + b.y1, window.x1 + b.x2, window.y1 + b.y2);
  }
}

}  // namespace shell
