#include "shell/resume_question.h"

#include <string>

#include "lang/texts.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/rect.h"
#include "shell/answer_keys.h"
#include "shell/question_box.h"
#include "windows/key_codes.h"

namespace shell {
namespace {

// Over the title's prompt, in its colours: dark blue, framed in cyan,
// yellow text in the 8x8 font, one line of up to 30 characters centred.
constexpr pc::Rect QUESTION_FRAME = {196, 318, 443, 335};
constexpr pc::Rect QUESTION_FILL = {197, 319, 442, 334};
constexpr int QUESTION_CENTRE = 320, QUESTION_Y = 322;
constexpr int GLYPH_WIDTH = 8;
constexpr int QUESTION_BACK = 8;
constexpr int QUESTION_EDGE = 5;
constexpr int QUESTION_TEXT = 1;

}  // namespace

bool AskResume() {
  const std::string question = pc::Cp866(lang::Texts().resumeQuestion);
  DrawQuestionBox({QUESTION_FILL, QUESTION_FRAME, QUESTION_BACK, QUESTION_EDGE});
  pc::SetColor(QUESTION_TEXT);
  const int width = GLYPH_WIDTH * static_cast<int>(question.size());
  pc::OutTextXY(QUESTION_CENTRE - width / 2, QUESTION_Y, question);
  for (;;) {
    const uint8_t answer = pc::ReadWholeKey(WAIT_RESUME).character;
    if (IsYesKey(answer)) return true;
    if (IsNoKey(answer) || answer == win::KEY_ESC) return false;
  }
}

}  // namespace shell
