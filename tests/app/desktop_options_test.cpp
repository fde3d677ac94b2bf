// The command line of bourse, read by the reader both programs share: the
// order of answers, the two forms of an option's argument, what is refused,
// and the help made from the table.
#include "app/desktop_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row is parsed on its own; the outcome and the message are checked for all rows, the options
// only for those that run.
TEST(DesktopArgs, EachCommandLineGetsItsAnswer) {
  struct Case {
    // Without the program's name, which the loop below puts in front.
    std::vector<const char*> args;
    app::ArgsOutcome outcome;
    std::string dataDir, message;
    // Rows that leave this out expect Ask, the choice when neither --new nor --resume is given.
    app::ResumeChoice resume = app::ResumeChoice::Ask;
  };
  using enum app::ArgsOutcome;
  using app::ResumeChoice;
  // The value after an equals sign starts at the first one, so --data=d=e names the directory d=e.
  // An empty value is refused like a missing one. Repeating --resume is accepted, while combining
  // it with --new is an error.
  const Case cases[] = {
      {{}, Run, "", ""},
      {{"--data", "d"}, Run, "d", ""},
      {{"--data=d=e"}, Run, "d=e", ""},
      {{"--data", "--help"}, Run, "--help", ""},  // an argument is taken as it is
      {{"-h", "--bogus"}, Help, "", ""},          // the first answer counts
      {{"--version"}, Version, "", ""},
      {{"--bogus", "--help"}, UsageError, "", "unknown option --bogus"},
      {{"--data"}, UsageError, "", "--data needs a directory"},
      {{"--data="}, UsageError, "", "--data needs a directory"},
      {{"--help=x"}, UsageError, "", "unknown option --help=x"},  // a flag takes no value
      {{"-"}, UsageError, "", "unknown option -"},
      {{"stray"}, UsageError, "", "unexpected argument stray"},
      {{"--lang", "en"}, Run, "", ""},
      {{"--lang=fr"}, UsageError, "", "--lang needs ru or en"},
      {{"--lang"}, UsageError, "", "--lang needs ru or en"},
      {{"--new"}, Run, "", "", ResumeChoice::New},
      {{"--resume", "--resume"}, Run, "", "", ResumeChoice::Resume},
      {{"--new", "--resume"}, UsageError, "", "--new and --resume cannot both be given"},
      {{"--replay", "j", "--new"},
       UsageError,
       "",
       "--replay cannot be given with --new or --resume"},
      {{"--replay="}, UsageError, "", "--replay needs a journal"},
  };
  for (const Case& c : cases) {
    // A copy, because the table is const and the name has to be inserted. No null pointer closes
    // the array, so the parser must stop by the count.
    std::vector<const char*> argv = c.args;
    argv.insert(argv.begin(), "bourse");
    const app::DesktopArgs a = app::ParseDesktopArgs(static_cast<int>(argv.size()), argv.data());
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(a.outcome, c.outcome) << shown;
    EXPECT_EQ(a.message, c.message) << shown;
    // For help, version and errors the contents of the options are left unchecked.
    if (c.outcome == Run) {
      EXPECT_EQ(a.options.dataDir, c.dataDir) << shown;
      EXPECT_EQ(a.options.resume, c.resume) << shown;
    }
  }
}

TEST(DesktopArgs, TheHelpListsTheTablesOptionsInColumns) {
  const std::string help = app::DesktopHelpText({"/here", "/there"}, "/state/bourse");
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // text begins.
  EXPECT_EQ(help.rfind("Usage: bourse [--data DIR] [--lang ru|en] [--scale sharp|integer] "
                       "[--fullscreen] [--window WxH] [--new] [--resume] [--replay FILE] "
                       "[--dump-state FILE]\n",
                       0),
            0u)
      << help;
  // One literal covers the whole block, so a change of wording, order or spacing fails here. The
  // widest option, --scale sharp|integer, has 21 characters; with two blanks before and after it,
  // the descriptions and their continuation lines begin after 25.
  EXPECT_NE(help.find("Options:\n"
                      "  --data DIR             play with the data files in DIR\n"
                      "  --lang ru|en           play in Russian or English (default: the "
                      "locale's language)\n"
                      "  --scale sharp|integer  sharp (the default): 4:3 at any size, by whole\n"
                      "                         factors and one smooth step; integer: every pixel\n"
                      "                         the same whole number of screen pixels\n"
                      "  --fullscreen           start fullscreen\n"
                      "  --window WxH           start with a window of W x H pixels\n"
                      "  --new                  start a new game, keeping the unfinished one with "
                      "the others\n"
                      "  --resume               go on with the unfinished game without asking\n"
                      "  --replay FILE          show the journal FILE as it was played, writing "
                      "nothing\n"
                      "  --dump-state FILE      when the game ends, write its state to FILE as "
                      "JSON\n"
                      "  --help                 this text\n"
                      "  --version              the program's version and licence\n\n"),
            std::string::npos)
      << help;
  // The places passed in are listed one to a line, in their order.
  EXPECT_NE(help.find("  /here\n  /there\n"), std::string::npos) << help;
  EXPECT_NE(help.find("in /state/bourse,\n"), std::string::npos) << help;
}

// --lang wins; without it the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides: Russian for ru and ru_*, English for the rest.
TEST(DesktopArgs, TheLanguageFromTheOptionElseTheLocale) {
  using lang::Language;
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    Language expected;
  };
  // The row with "run" shows that starting with ru is not enough. The German LC_MESSAGES hides a
  // Russian LANG and gives English, while an empty LC_ALL is passed over and lets LC_MESSAGES
  // decide.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {nullptr, nullptr, "ru", Language::Russian},
      {nullptr, nullptr, "ru_UA@euro", Language::Russian},
      {nullptr, nullptr, "run", Language::English},
      {nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {nullptr, nullptr, "C", Language::English},
      {nullptr, "de_DE.UTF-8", "ru_RU.UTF-8", Language::English},
      {"ru_RU.KOI8-R", "en_US.UTF-8", "en_US.UTF-8", Language::Russian},
      {"", "ru_RU.UTF-8", "en_US.UTF-8", Language::Russian},
  };
  for (const Case& c : cases) {
    // A null pointer must not be streamed as a string, so an unset variable prints as a dash.
    EXPECT_EQ(lang::LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  // Both languages are tried because the locale of the machine running the test is unknown: one of
  // the two must differ from it, which proves that the option wins.
  app::DesktopOptions options;
  options.language = Language::English;
  EXPECT_EQ(app::DesktopLanguage(options), Language::English);
  options.language = Language::Russian;
  EXPECT_EQ(app::DesktopLanguage(options), Language::Russian);
}

}  // namespace
