// The command line of bourse-headless: every option, its defaults, and the
// usage errors.
#include "app/headless_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/headless/headless_exit_codes.h"
#include "hosts/headless/headless_host.h"
#include "platform/host_api.h"

namespace {

// Feeds argument lists to the parser and checks the outcome, options and message that come back,
// then holds the help text against the runner's constants and the manual page. Each list goes
// through Parse, which puts the program's name in front, where argv[0] belongs, and names
// /build/data as the default data directory. No program is run here.
app::HeadlessArgs Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "bourse-headless");
  return app::ParseHeadlessArgs(static_cast<int>(args.size()), args.data(), "/build/data");
}

TEST(HeadlessArgs, DefaultsAndEveryOption) {
  app::HeadlessArgs a = Parse({"run.txt"});
  ASSERT_EQ(a.outcome, app::ArgsOutcome::Run);
  EXPECT_EQ(a.options.dataDir, "/build/data");
  // The clock counts hundredths of a second: 10 * 360000 = 3600000, the 10:00:00.00 that the help
  // gives as the default.
  EXPECT_EQ(a.options.clockStart, 3600000u);
  EXPECT_EQ(a.options.heapBytes, pc::DEFAULT_HEAP_BUDGET);
  EXPECT_FALSE(a.options.noMouse);
  EXPECT_EQ(a.options.language, lang::Language::Russian);
  EXPECT_EQ(a.options.scriptPath, "run.txt");

  // Values are taken both as the next argument and after "=", and a lone "-" is a script path, not
  // an unknown option.
  a = Parse({"--data", "d", "--clock", "23:59:59.99", "--heap=300000", "--no-mouse", "--lang", "en",
             "-"});
  ASSERT_EQ(a.outcome, app::ArgsOutcome::Run) << a.message;
  EXPECT_EQ(a.options.dataDir, "d");
  // The last hundredth of the day: 23 * 360000 + 59 * 6000 + 59 * 100 + 99 = 8639999. One more
  // would be 24:00:00.00, which UsageErrors expects to be refused.
  EXPECT_EQ(a.options.clockStart, 8639999u);
  EXPECT_EQ(a.options.heapBytes, 300000u);
  EXPECT_TRUE(a.options.noMouse);
  EXPECT_EQ(a.options.language, lang::Language::English);
  EXPECT_EQ(a.options.scriptPath, "-");

  // A replay needs no script, and takes its heap, mouse and clock from the journal.
  a = Parse({"--replay", "j.journal", "--record=k.journal"});
  ASSERT_EQ(a.outcome, app::ArgsOutcome::Run) << a.message;
  EXPECT_EQ(a.options.replayPath, "j.journal");
  EXPECT_EQ(a.options.recordPath, "k.journal");
  // An empty path is how a run without a script shows.
  EXPECT_EQ(a.options.scriptPath, "");

  EXPECT_EQ(Parse({"--help"}).outcome, app::ArgsOutcome::Help);
  std::string help = app::HeadlessHelpText("/build/data");
  EXPECT_NE(help.find("has reached " + std::to_string(host::HEADLESS_SETTLE_WAIT_POINTS)),
            std::string::npos);
  EXPECT_NE(help.find("/build/data"), std::string::npos);
}

TEST(HeadlessArgs, TheHelpListsTheTablesOptionsInColumns) {
  const std::string help = app::HeadlessHelpText("/build/data");
  // rfind from position 0 can match only at the very start, so 0 means that the help opens with
  // this line.
  EXPECT_EQ(help.rfind("Usage: bourse-headless [--data DIR] [--clock HH:MM:SS.hh] [--heap BYTES] "
                       "[--no-mouse] [--lang ru|en] [--replay FILE] [--record FILE] SCRIPT\n",
                       0),
            0u)
      << help;
  // Matched as one string, so the order, the padding and the closing blank line all count.
  // "--clock HH:MM:SS.hh", 19 characters, is the longest entry and sets the column.
  EXPECT_NE(help.find("Options:\n"
                      "  --data DIR          run in DIR, where the data files are (default: "
                      "/build/data)\n"
                      "  --clock HH:MM:SS.hh the virtual time of day at start (default "
                      "10:00:00.00)\n"
                      "  --heap BYTES        the memory budget of the program's heap (default " +
                      std::to_string(pc::DEFAULT_HEAP_BUDGET) +
                      ")\n"
                      "  --no-mouse          start without a mouse driver\n"
                      "  --lang ru|en        the language: ru (the default), or en with the data "
                      "files of DIR/en\n"
                      "  --replay FILE       run the program from the journal FILE first, then "
                      "from SCRIPT\n"
                      "  --record FILE       write the run's journal to FILE\n"
                      "  --help              this text\n\n"),
            std::string::npos)
      << help;
}

// The exit codes' table, and the script's limit, in --help as the runner
// has them and in the manual page.
TEST(HeadlessArgs, TheHelpAndTheManualPageGiveTheExitCodes) {
  const std::string help = app::HeadlessHelpText("/build/data");
  for (const host::ExitCodeMeaning& row : host::HEADLESS_EXIT_CODES) {
    EXPECT_NE(help.find("  " + host::ShownCodes(row)), std::string::npos) << row.meaning;
    EXPECT_NE(help.find(row.meaning), std::string::npos) << row.meaning;
  }
  std::ifstream in(std::string(BOURSE_SOURCE_DIR) + "/packaging/bourse-headless.6");
  // The extra parentheses keep this from being read as a function declaration.
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching from this heading on keeps numbers elsewhere in the page from matching. Without the
  // heading, find gives npos and substr throws, which fails the test.
  const std::string status = page.substr(page.find(".SH EXIT STATUS"));
  // This list is kept by hand, unlike the table walked above, so a new code must be added here
  // too. The newline in the pattern stops 1 from matching a longer number.
  for (int code : {0, 1, host::HEADLESS_EXIT_USAGE, host::HEADLESS_EXIT_BAD_SCRIPT,
                   host::HEADLESS_EXIT_NO_INPUT, host::HEADLESS_EXIT_LEFT_JOURNAL,
                   host::HEADLESS_EXIT_OUTPUT_FAILED}) {
    EXPECT_NE(status.find(".B " + std::to_string(code) + "\n"), std::string::npos) << code;
  }
  const std::string limit = std::to_string(host::HEADLESS_SCRIPT_MAX_BYTES);
  EXPECT_NE(help.find(limit), std::string::npos);
  EXPECT_NE(status.find(limit), std::string::npos);
}

TEST(HeadlessArgs, UsageErrors) {
  // Rows that end in "a" name a script, so its absence can't be what is refused. The --replay rows
  // may leave it out, while --record alone may not.
  const std::vector<std::vector<const char*>> bad = {
      {},
      {"a.txt", "b.txt"},
      {"--clock", "10:00", "a"},
      {"--clock", "24:00:00.00", "a"},
      {"--clock", "10:60:00.00", "a"},
      {"--heap", "0", "a"},
      {"--heap", "12k", "a"},
      {"--data"},
      {"--lang", "de", "a"},
      {"--verbose", "a"},
      {"--record", "j.journal"},
      {"--replay", "j.journal", "--heap", "300000"},
      {"--replay", "j.journal", "--clock", "10:00:00.00"},
      {"--replay", "j.journal", "--no-mouse", "a"},
  };
  for (const auto& args : bad) {
    app::HeadlessArgs a = Parse(args);
    // The first row is empty and has no args[0] to show.
    EXPECT_EQ(a.outcome, app::ArgsOutcome::UsageError) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(a.message.empty());
  }
}

}  // namespace
