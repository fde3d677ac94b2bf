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

}  // namespace lang
