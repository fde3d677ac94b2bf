/*
 * Defines the headless program's options and its script operand, and writes its help.
 * HeadlessCommandLine builds the table, ParseHeadlessArgs runs it through ParseArgs over defaults
 * that already hold the data directory, and the setters record both the values and whether the
 * clock and heap were given. That record is what lets the parser refuse settings a replayed
 * journal supplies itself. The help takes its option list from the same table and its limits, wait
 * counts and exit codes from the host's constants, so those follow a change there.
 */
#include "app/headless_options.h"

#include <charconv>
#include <string>

#include "hosts/headless/headless_host.h"
#include "platform/host_api.h"

namespace app {
namespace {

// The largest budget --heap accepts, 1073741824 bytes. The refusal text prints the same constant,
// so limit and message stay in step.
inline constexpr size_t MAX_HEAP_BYTES = size_t{1} << 30;

// Reads a whole decimal number and nothing else. from_chars skips no spaces and takes no sign for
// an unsigned type, reports a number too large for 64 bits as an error, and stops at the first
// other character, which the end test catches. So "4096" passes, while " 4096", "+4096" and "12k"
// fail. `value` may be changed by a failed call: "12k" leaves 12 in it.
bool ParseNumber(std::string_view text, uint64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads exactly two digits at `at`, refusing a number that reaches `limit`: with 60, "59" passes
// and "60" does not. The length is tested first so that both characters exist. `value` is already
// written when the limit test fails, so callers must go by the result.
bool TwoDigits(std::string_view text, size_t at, uint32_t limit, uint32_t& value) {
  if (at + 2 > text.size()) return false;
  char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  value = static_cast<uint32_t>((a - '0') * 10 + (b - '0'));
  return value < limit;
}

bool SetHeap(HeadlessOptions& o, std::string_view text) {
  uint64_t bytes = 0;
  // The range is tested on the 64-bit number before it is narrowed to size_t, and a refused value
  // leaves the options untouched.
  if (!ParseNumber(text, bytes) || bytes == 0 || bytes > MAX_HEAP_BYTES) return false;
  o.heapBytes = static_cast<size_t>(bytes);
  // Kept apart from the size, because a given size may equal the default and must still be refused
  // together with --replay.
  o.heapGiven = true;
  return true;
}

// The exit codes' table, a row for each meaning.
std::string ExitCodeTable() {
  // Counts the two leading spaces of the codes. A row of up to 8 characters therefore keeps at
  // least one space before its meaning.
  constexpr size_t MEANING_COLUMN = 9;
  std::string table = "Exit code:\n";
  for (const host::ExitCodeMeaning& row : host::HEADLESS_EXIT_CODES) {
    std::string codes = "  " + host::ShownCodes(row);
    // Codes too long for their column go on a line of their own.
    if (codes.size() >= MEANING_COLUMN) {
      table += codes + "\n";
      codes.clear();
    }
    // Pads short codes to the column; after a clear it makes nine blanks, so the meaning lines up
    // with the others on the line below its codes.
    codes.resize(MEANING_COLUMN, ' ');
    table += codes + row.meaning + "\n";
  }
  return table;
}

}  // namespace

// Turns a time of day into hundredths of a second since midnight. On a failure `hundredths` keeps
// its earlier value, since it is written only after all four parts have passed.
bool ParseClock(std::string_view text, uint32_t& hundredths) {
  uint32_t h, m, s, c;
  // The length is tested before the separators are indexed. With them at 2, 5 and 8, the digit
  // pairs start at 0, 3, 6 and 9.
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  if (!TwoDigits(text, 0, 24, h) || !TwoDigits(text, 3, 60, m) || !TwoDigits(text, 6, 60, s) ||
      !TwoDigits(text, 9, 100, c)) {
    return false;
  }
  // An hour is 360000 hundredths and a minute 6000: "10:00:00.00" gives 3600000. The latest time,
  // "23:59:59.99", gives 8639999, which fits easily in 32 bits.
  hundredths = h * 360000 + m * 6000 + s * 100 + c;
  return true;
}

CommandLine<HeadlessOptions> HeadlessCommandLine(std::string_view defaultDataDir) {
  CommandLine<HeadlessOptions> line;
  // Names and argument labels are string_views, so they must refer to text that outlives the
  // table, as literals do; help and refusal own their strings and may be put together here from
  // the defaults and limits. The --clock entry stores ParseClock's result in clockGiven and
  // returns it too, so one value both records that the time was given and accepts or refuses it.
  line.options = {
      {.name = "--data",
       .argument = "DIR",
       .help = "run in DIR, where the data files are (default: " +
               (defaultDataDir.empty() ? std::string("none found") : std::string(defaultDataDir)) +
               ")",
       .set = SetName<&HeadlessOptions::dataDir>,
       .refusal = "--data needs a directory"},
      {.name = "--clock",
       .argument = "HH:MM:SS.hh",
       .help = "the virtual time of day at start (default 10:00:00.00)",
       .set = [](HeadlessOptions& o,
                 std::string_view time) { return o.clockGiven = ParseClock(time, o.clockStart); },
       .refusal = "--clock needs a time of day as HH:MM:SS.hh"},
      {.name = "--heap",
       .argument = "BYTES",
       .help = "the memory budget of the program's heap (default " +
               std::to_string(pc::DEFAULT_HEAP_BUDGET) + ")",
       .set = SetHeap,
       .refusal = "--heap needs a number of bytes from 1 to " + std::to_string(MAX_HEAP_BYTES)},
      {.name = "--no-mouse",
       .help = "start without a mouse driver",
       .set =
           [](HeadlessOptions& o, std::string_view) {
             o.noMouse = true;
             // A flag's setter has to report success itself: returning false would end the parse
             // with this entry's empty refusal.
             return true;
           }},
      {.name = "--lang",
       .argument = LANGUAGE_ARGUMENT,
       .help = "the language: ru (the default), or en with the data files of DIR/en",
       .set = SetLanguage<&HeadlessOptions::language>,
       .refusal = LANGUAGE_REFUSAL},
      {.name = "--replay",
       .argument = "FILE",
       .help = "run the program from the journal FILE first, then from SCRIPT",
       .set = SetName<&HeadlessOptions::replayPath>,
       .refusal = "--replay needs a journal"},
      {.name = "--record",
       .argument = "FILE",
       .help = "write the run's journal to FILE",
       .set = SetName<&HeadlessOptions::recordPath>,
       .refusal = "--record needs a file name"},
      {.name = "--help", .help = "this text", .ends = ArgsOutcome::Help, .shortName = "-h"},
  };
  // A single "-" reaches set as a path, because IsOption wants more than one character. ParseArgs
  // asks `optional` only after the last argument, so a missing script is accepted with --replay
  // wherever that option stood. A replay path is never empty once accepted, as SetName refuses an
  // empty one.
  line.operand = Operand<HeadlessOptions>{
      .name = "SCRIPT",
      .set = [](HeadlessOptions& o, std::string_view path) { o.scriptPath = std::string(path); },
      .missing = "no script given ('-' reads it from standard input)",
      .twice = "only one script can be given",
      .optional = [](const HeadlessOptions& o) { return !o.replayPath.empty(); }};
  // "--clock HH:MM:SS.hh" is the longest label with 19 characters, which leaves one space before
  // its help. A longer label would push its own help out of line.
  line.helpColumn = 20;
  return line;
}

HeadlessArgs ParseHeadlessArgs(int argc, const char* const* argv, std::string_view defaultDataDir) {
  HeadlessOptions defaults;
  // Set before the parse, so --data simply overwrites it. It stays empty when no default was found
  // and no --data is given; that is not an error at this stage.
  defaults.dataDir = std::string(defaultDataDir);
  HeadlessArgs args = ParseArgs(HeadlessCommandLine(defaultDataDir), argc, argv, defaults);
  const HeadlessOptions& o = args.options;
  // Needs the whole command line, since --replay may come before or after the others, and leaves
  // an earlier error or a request for help as it is. The test goes by what was given, not by
  // values: "--heap" with the default size is refused too. --lang, --record and a script may still
  // go with --replay.
  if (args.outcome == ArgsOutcome::Run && !o.replayPath.empty() &&
      (o.clockGiven || o.heapGiven || o.noMouse)) {
    args.outcome = ArgsOutcome::UsageError;
    args.message =
        "--clock, --heap and --no-mouse cannot be used with --replay: the journal gives them";
  }
  return args;
}

std::string HeadlessHelpText(std::string_view defaultDataDir) {
  // Built with the same default directory as the parser's table, so the help shows the directory
  // that is used when --data is not given.
  const CommandLine<HeadlessOptions> line = HeadlessCommandLine(defaultDataDir);
  // The text uses this count in three places, for when a command is carried out, for the passes
  // made since the last input and for loops that end by themselves, so it is converted once.
  const std::string settle = std::to_string(host::HEADLESS_SETTLE_WAIT_POINTS);
  const std::string step = std::to_string(host::HEADLESS_WAIT_STEP_MS);
  // The chain begins with a std::string because two literals cannot be added with +; neighbouring
  // literals without a + are joined by the compiler. The spaces before each inserted number and
  // the newlines after it belong to the literals around it, so a number that gains digits makes
  // its line longer without rewrapping it.
  return UsageLine("bourse-headless", line) +
         "\n"
         "Runs bourse with no window: input comes from SCRIPT ('-' for standard input),\n"
         "time from a virtual clock, and the script takes screenshots and state dumps.\n"
         "The same script, data and clock give byte-identical output files.\n"
         "\n"
         "Options:\n" +
         OptionsHelp(line) +
         "\n"
         "Script: one command a line; blank lines and lines starting with '#' are skipped.\n"
         "Lines end with LF, CR LF or CR; a control character other than tab is an error.\n"
         "The script is read whole before the program starts; one longer than " +
         std::to_string(host::HEADLESS_SCRIPT_MAX_BYTES) +
         "\n"
         "bytes is refused.\n"
         "File names are relative to the directory bourse-headless was started from.\n"
         "  key NAME            one key press. NAME: F1..F10, Up, Down, Left, Right, PgUp,\n"
         "                      PgDn, Home, End, Ins, Del, Tab, Enter, Esc, Space, Backspace,\n"
         "                      or one character (UTF-8; Cyrillic arrives as CP866). Prefixes\n"
         "                      Shift+ (left Shift), Ctrl+ and Alt+ combine: Shift+Tab, Alt+F1.\n"
         "                      Ctrl+letter gives its control code, Alt+letter or Alt+digit\n"
         "                      an extended key, as the BIOS does.\n"
         "  text STRING         one key press per character of the rest of the line\n"
         "  scrolllock on|off   set or clear Scroll Lock (10h) in the keyboard flag byte\n"
         "  move X Y            the pointer to screen pixel (X, Y), 0..639 x 0..349\n"
         "  down [right]        press the left (or right) button; it stays down until up\n"
         "  up [right]          release it\n"
         "  click X Y [right]   move, then a press that the next mouse query sees\n"
         "  wait MS             let MS milliseconds of virtual time pass while the program runs\n"
         "  shot FILE           the visible page as a 640x350 PNG, 8-bit palette: pixel value =\n"
         "                      EGA colour index 0..15, palette = the adapter's 16 colours;\n"
         "                      the pointer is not drawn\n"
         "  state FILE          the game state as JSON\n"
         "  shot and state write a new file beside FILE, which then takes its name; they\n"
         "  never follow a symbolic link there or write into a FIFO or device: one of\n"
         "  those (or a directory) of that name is an error.\n"
         "\n"
         "Journals (JOURNAL.md has the format):\n"
         "  --record FILE writes down, as the run goes, everything the program takes from\n"
         "  outside: the input at each wait point, every clock reading and pause, and the\n"
         "  start facts (the data files' identity, the heap, the mouse).\n"
         "  --replay FILE runs the program from power-on as the journal says, with its heap,\n"
         "  its mouse and its clock, then carries SCRIPT out (if given) from the journal's\n"
         "  last wait point on, the virtual clock going on from the journal's last reading:\n"
         "  a journal sent with a bug report becomes a test. A journal that is not one, is\n"
         "  damaged, is of a later format or was recorded with other data files is refused;\n"
         "  a last line cut short is left out (said on stderr). With both, FILE of --record\n"
         "  gets the replayed journal and what the script adds to it.\n"
         "\n"
         "Timing, exactly:\n"
         "  The program marks the top of every pass of each of its polling loops as a wait\n"
         "  point (the main loop, the offers and quit waits, each turn of a key wait, ...);\n"
         "  the state file's \"waitPoint\" names the loop it waits in. Everything below\n"
         "  happens at wait points only, so between two of them the program's input holds\n"
         "  still. The script keeps a count of wait points: it is set to 0 when a command\n"
         "  is carried out, at every wait point that finds a key waiting, and when a\n"
         "  click's button comes up; every other wait point adds 1. A command is carried\n"
         "  out at the first wait point at which the count has reached " +
         settle +
         " and no key is\n"
         "  waiting: the program has read every key given before and made " +
         settle +
         " more passes\n"
         "  since, which covers the pass that handles the input and the idle pass after\n"
         "  it. Input given by a command is there for the very pass that follows.\n"
         "  A held button is not pending input: the count goes on while it is down, so a\n"
         "  loop that repeats while the button is held runs until the next command.\n"
         "  click: the button comes up at the first wait point after a mouse query (services\n"
         "  3, 5, 6, 0Bh) has seen it down, or, if none has, before the next command, so\n"
         "  that a click never leaves a button held.\n"
         "  wait MS: at each wait point while the wait lasts (the first one included) the\n"
         "  clock moves on by " +
         step +
         " ms (the last step by what is left); the program's own\n"
         "  Delay(ms) moves it on by ms at once, with no real waiting. The wait is over at\n"
         "  the wait point at which MS ms have passed since it began; the count is then 0.\n"
         "  A loop that ends by itself at a time (the wait for a second click) is given\n"
         "  that time: once the count reaches " +
         settle +
         " there, or a key waits that the loop cannot\n"
         "  take, the clock moves on to the loop's end and the count is set to 0; no\n"
         "  command is carried out inside such a loop.\n"
         "  A key still unread after " +
         std::to_string(host::HEADLESS_STALL_WAIT_POINTS) +
         " wait points in a row is never read (the\n"
         "  program waits for something else, such as a button release): the run ends with\n"
         "  exit code " +
         std::to_string(host::HEADLESS_EXIT_BAD_SCRIPT) +
         ", naming the key's line.\n"
         "  Nothing else moves the clock.\n"
         "  When the script is used up, the program is ended (exit code 0) at the wait point\n"
         "  at which the next command would have been carried out. SIGINT, SIGTERM, SIGHUP,\n"
         "  SIGQUIT, SIGALRM, SIGUSR1 and SIGUSR2 end it at its next wait point with exit\n"
         "  code 128 + the signal's number; a second one ends it at once.\n"
         "\n" +
         ExitCodeTable();
}

}  // namespace app
