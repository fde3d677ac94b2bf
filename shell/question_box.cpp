#include "shell/question_box.h"

#include "platform/graph.h"

namespace shell {

void DrawQuestionBox(const QuestionBox& box) {
  pc::SetFillStyle(pc::SOLID_FILL, box.back);
  pc::Bar(box.fill.x1, box.fill.y1, box.fill.x2, box.fill.y2);
  pc::SetLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  // The edge colour stays current afterwards, so a caller sets its own colour before writing the
  // text, as AskResume does.
  pc::SetColor(box.edge);
  pc::Rectangle(box.frame.x1, box.frame.y1, box.frame.x2, box.frame.y2);
  pc::SetTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
}

}  // namespace shell
