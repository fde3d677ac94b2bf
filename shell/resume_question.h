// The question after the title when an unfinished game is kept: go on with
// it? A program screen like the quit question, over the title picture.
#pragma once

namespace shell {

// The loop of the question's key wait.
inline constexpr const char* WAIT_RESUME = "resume";

// The language's question ("Продолжить начатую игру? (Д/Н)") in place of
// the title's prompt; waits for an answer: true for a yes key, false for a
// no key (shell/answer_keys.h) or Esc; any other key is not an answer.
bool AskResume();

}  // namespace shell
