/*
 * Holds the language in force in one variable and finds languages in LANGUAGES by value, by code
 * or from the locale's settings.
 */
#include "lang/language.h"

namespace lang {
namespace {

Language current = Language::Russian;

}  // namespace

const LanguageInfo& Info(Language language) {
  for (const LanguageInfo& info : LANGUAGES) {
    if (info.language == language) return info;
  }
  return LANGUAGES[0];
}

std::optional<Language> LanguageNamed(std::string_view code) {
  for (const LanguageInfo& info : LANGUAGES) {
    if (code == info.code) return info.language;
  }
  return std::nullopt;
}

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // What follows "ru" must end the language part, so "run" is not Russian; testing the size
    // first keeps locale[2] in range.
    const bool russian = locale.starts_with("ru") && (locale.size() == 2 || locale[2] == '_' ||
                                                      locale[2] == '.' || locale[2] == '@');
    // The first non-empty value settles it, even against a later "ru".
    return russian ? Language::Russian : Language::English;
  }
  return Language::English;
}

void SetLanguage(Language language) {
  current = language;
}

Language CurrentLanguage() {
  return current;
}

}  // namespace lang
