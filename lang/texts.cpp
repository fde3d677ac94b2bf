/*
 * Picks the text table for a language, with Russian as the fallback after the switch.
 */
#include "lang/texts.h"

namespace lang {

const ProgramTexts& TextsOf(Language language) {
  switch (language) {
    case Language::English:
      return ENGLISH_TEXTS;
    case Language::Russian:
      break;
  }
  return RUSSIAN_TEXTS;
}

const ProgramTexts& Texts() {
  return TextsOf(CurrentLanguage());
}

const std::array<const char*, 2>& FileProblemWords(FileProblem problem) {
  // By FileProblem's order.
  static constexpr std::array<const char*, 2> ProgramTexts::*WORDS[] = {
      &ProgramTexts::fileNotFound, &ProgramTexts::fileDamaged, &ProgramTexts::fileNoMemory};
  // The problem selects a member and Texts() the table: Damaged is 1, hence fileDamaged. A new
  // FileProblem needs its entry at the same position.
  return Texts().*WORDS[static_cast<int>(problem)];
}

}  // namespace lang
