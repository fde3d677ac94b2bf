// The box a question of the program's is asked in (whether to quit, whether
// to go on with a kept game): filled, framed, and the 8x8 font set.
#pragma once

#include "platform/rect.h"

namespace shell {

struct QuestionBox {
  pc::Rect fill;
  pc::Rect frame;
  int back = 0;  // the fill's colour
  int edge = 0;  // the frame's
};

// The box drawn; the text after it goes in the default 8x8 font, size 1.
void DrawQuestionBox(const QuestionBox& box);

}  // namespace shell
