// The question after the title when an unfinished game is kept: go on with
// it? A program screen like the quit question, over the title picture.
#pragma once

namespace shell {

// The loop of the question's key wait.
inline constexpr const char* WAIT_RESUME = "resume";

// "Продолжить начатую игру? (Д/Н)" in place of the title's prompt; waits
// for an answer: true for Д, д, L or l, false for Н, н, Y, y or Esc; any
// other key is not an answer.
bool AskResume();

}  // namespace shell
