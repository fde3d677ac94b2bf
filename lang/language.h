// Which language the program speaks: chosen once by the front door before
// the program runs (--lang, or the locale), Russian until then.
#pragma once

#include <optional>
#include <string_view>

namespace lang {

enum class Language { Russian, English };

struct LanguageInfo {
  Language language;
  const char* code;  // as --lang and the page name it
  const char* name;  // in English, for the front door's messages
  // The folder of its data files beneath the data directory; empty: the
  // data directory itself (Russian, the game's own).
  const char* dataFolder;
};
inline constexpr LanguageInfo LANGUAGES[] = {
    {Language::Russian, "ru", "Russian", ""},
    {Language::English, "en", "English", "en"},
};

const LanguageInfo& Info(Language language);

// The language of a code ("ru", "en"); none for any other.
std::optional<Language> LanguageNamed(std::string_view code);

// The language of the locale, as the C library reads it for messages: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides
// (given here as they are, null when unset). Russian for "ru" and "ru_*"
// ("ru_RU.UTF-8"), English for anything else or nothing.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The language in force.
void SetLanguage(Language language);
Language CurrentLanguage();

}  // namespace lang
