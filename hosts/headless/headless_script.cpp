/*
 * Turns the text of a script into a list of commands, or into one error. LoadScript reads the file
 * or standard input within a size limit and hands the text to ParseScript, which takes it line by
 * line. ParseLine picks the command by its first word and appends to the list. The helpers below
 * it report bad input by throwing ParseFailure, which ParseScript catches and joins with the line
 * number. Views of words and lines point into the script text, so that text must outlive the
 * parsing.
 */
#include "hosts/headless/headless_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/host_api.h"

namespace host {
namespace {

// One day, 86,400,000 ms, which still fits the int that Integer parses into.
inline constexpr uint32_t MAX_WAIT_MS = 24u * 3600 * 1000;
// A token echoed in a message is cut to this many characters.
inline constexpr size_t SHOWN_CHARACTERS = 40;

struct Modifier {
  std::string_view prefix;
  uint8_t bits;
};
constexpr Modifier MODIFIERS[] = {
    {"Shift+", pc::KBD_LEFT_SHIFT}, {"Ctrl+", pc::KBD_CTRL}, {"Alt+", pc::KBD_ALT}};

// Thrown without a line number, which the helpers don't know; it must not leave ParseScript.
struct ParseFailure {
  std::string message;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// C0 controls but the tab, and DEL.
bool IsControl(char c) {
  // Unsigned, since a UTF-8 byte such as 0xD0 is negative in a signed char and would pass for a
  // control below 0x20.
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && c != '\t') || b == 0x7F;
}

// `token` in quotes as a message may show it, cut to SHOWN_CHARACTERS.
std::string Shown(std::string_view token) {
  return pc::ShownName(token, {.quoted = true, .maxCharacters = SHOWN_CHARACTERS});
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Runs of blanks give no empty words, so a line that isn't blank has at least one.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

int Integer(std::string_view word, int low, int high, const char* what) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it can't use, so the end check turns down "12x"; a
  // number too big for int comes back as an error code.
  if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    throw ParseFailure{std::string(what) + " must be a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high) + ", not " + Shown(word)};
  }
  return value;
}

// One UTF-8 character -> its CP866 byte.
uint8_t Cp866Character(std::string_view utf8) {
  std::string converted = pc::Cp866(utf8);
  if (converted.size() != 1) {
    throw ParseFailure{Shown(utf8) + " is not one key name or one character"};
  }
  // The conversion gives '?' for a character it can't map, so a '?' counts only when the script
  // itself has one.
  if (converted[0] == '?' && utf8 != "?") {
    throw ParseFailure{Shown(utf8) + " has no code in code page 866"};
  }
  return static_cast<uint8_t>(converted[0]);
}

// Splits UTF-8 text into its characters.
std::vector<std::string_view> Utf8Characters(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length; a stray continuation byte (0x80 to 0xBF) counts as a
    // character of its own, so the loop always moves on.
    size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the text must not reach past it.
    n = std::min(n, s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Leaves the line number to the caller.
ScriptCommand KeyFromCharacter(uint8_t c, uint8_t shiftKeys) {
  ScriptCommand command;
  command.op = ScriptOp::Key;
  pc::BiosKey key = c == ' ' ? pc::TranslateNamedKey(pc::PcKey::Space, shiftKeys)
                             : pc::TranslateCharacter(c, shiftKeys);
  command.character = key.character;
  command.scanCode = key.scanCode;
  command.shiftKeys = shiftKeys;
  return command;
}

// Strips modifiers in any order until a pass finds none: "Ctrl+Shift+a" loses "Ctrl+" in the first
// pass and "Shift+" in the second. What is left is tried as a key name, then as a single
// character.
ScriptCommand KeyCommand(std::string_view name) {
  uint8_t shiftKeys = 0;
  for (bool again = true; again;) {
    again = false;
    for (const Modifier& m : MODIFIERS) {
      // Something must remain after the prefix: "Ctrl++" is the plus key with Ctrl, while a bare
      // "Ctrl+" is not taken apart.
      if (name.size() > m.prefix.size() && name.substr(0, m.prefix.size()) == m.prefix) {
        shiftKeys |= m.bits;
        name.remove_prefix(m.prefix.size());
        again = true;
      }
    }
  }
  if (auto named = pc::PcKeyByName(name)) {
    ScriptCommand command;
    pc::BiosKey key = pc::TranslateNamedKey(*named, shiftKeys);
    command.character = key.character;
    command.scanCode = key.scanCode;
    command.shiftKeys = shiftKeys;
    return command;
  }
  return KeyFromCharacter(Cp866Character(name), shiftKeys);
}

// The button is an optional last word at index `at`, left by default. This is also where surplus
// words of down, up and click are refused.
int Button(const std::vector<std::string_view>& words, size_t at) {
  if (words.size() <= at) return pc::MOUSE_LEFT;
  if (words.size() > at + 1) throw ParseFailure{"too many words"};
  if (words[at] == "left") return pc::MOUSE_LEFT;
  if (words[at] == "right") return pc::MOUSE_RIGHT;
  throw ParseFailure{"the button is 'left' or 'right', not " + Shown(words[at])};
}

void Expect(const std::vector<std::string_view>& words, size_t count, const char* usage) {
  if (words.size() != count) throw ParseFailure{std::string("usage: ") + usage};
}

// Appends the commands of one non-blank line.
void ParseLine(std::string_view line, int number, std::vector<ScriptCommand>& out) {
  std::vector<std::string_view> words = Words(line);
  std::string_view verb = words[0];
  // Keeps the blanks inside, so a file name may contain spaces.
  std::string_view rest = Trim(Trim(line).substr(verb.size()));
  ScriptCommand command;
  command.line = number;
  if (verb == "key") {
    Expect(words, 2, "key NAME");
    command = KeyCommand(words[1]);
  } else if (verb == "text") {
    // The rest of the line as written, spaces inside included.
    std::string_view text = Trim(line);
    // Drops the verb and the one blank after it, 5 characters: "text  a" types a space and then
    // "a". Blanks at the end of the line are already trimmed away.
    text = text.size() > 5 ? text.substr(5) : std::string_view{};
    if (text.empty()) throw ParseFailure{"usage: text STRING"};
    // One line becomes a key command per character, all with the same line number.
    for (std::string_view c : Utf8Characters(text)) {
      ScriptCommand key = KeyFromCharacter(Cp866Character(c), 0);
      key.line = number;
      out.push_back(key);
    }
    return;
  } else if (verb == "scrolllock") {
    Expect(words, 2, "scrolllock on|off");
    if (words[1] != "on" && words[1] != "off") throw ParseFailure{"usage: scrolllock on|off"};
    command.op = ScriptOp::ScrollLock;
    command.on = words[1] == "on";
  } else if (verb == "move") {
    Expect(words, 3, "move X Y");
    command.op = ScriptOp::Move;
    command.x = Integer(words[1], 0, pc::SCREEN_WIDTH - 1, "X");
    command.y = Integer(words[2], 0, pc::SCREEN_HEIGHT - 1, "Y");
  } else if (verb == "down" || verb == "up") {
    command.op = verb == "down" ? ScriptOp::Down : ScriptOp::Up;
    command.button = Button(words, 1);
  } else if (verb == "click") {
    if (words.size() < 3) throw ParseFailure{"usage: click X Y [right]"};
    command.op = ScriptOp::Click;
    command.x = Integer(words[1], 0, pc::SCREEN_WIDTH - 1, "X");
    command.y = Integer(words[2], 0, pc::SCREEN_HEIGHT - 1, "Y");
    command.button = Button(words, 3);
  } else if (verb == "wait") {
    Expect(words, 2, "wait MS");
    command.op = ScriptOp::Wait;
    command.ms = static_cast<uint32_t>(Integer(words[1], 0, MAX_WAIT_MS, "MS"));
  } else if (verb == "shot" || verb == "state") {
    if (rest.empty()) throw ParseFailure{std::string("usage: ") + std::string(verb) + " FILE"};
    command.op = verb == "shot" ? ScriptOp::Shot : ScriptOp::State;
    command.file = std::string(rest);
  } else {
    throw ParseFailure{"unknown command " + Shown(verb)};
  }
  // Set again because KeyCommand returned a fresh command over the one numbered above.
  command.line = number;
  out.push_back(command);
}

// Takes the next line off `text`; a line ends with CR LF, LF or CR.
std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    // CR LF goes as one line end, or each such line would count twice: "a\r\nb" loses 3 characters
    // and leaves "b".
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return line;
}

// A control byte would cut a file name short or reach the terminal raw.
void RejectControlBytes(std::string_view line) {
  const auto control = std::find_if(line.begin(), line.end(), IsControl);
  if (control == line.end()) return;
  // Widens from the byte to the whole word around it, so that the message shows where it stands.
  size_t start = static_cast<size_t>(control - line.begin());
  while (start > 0 && !IsSpace(line[start - 1])) --start;
  size_t end = start;
  while (end < line.size() && !IsSpace(line[end])) ++end;
  throw ParseFailure{"control byte " + Shown(std::string_view(&*control, 1)) + " in " +
                     Shown(line.substr(start, end - start))};
}

}  // namespace

// All or nothing: the first bad line ends the parsing and clears the commands gathered so far.
Script ParseScript(std::string_view text) {
  Script script;
  int number = 0;
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    // Blank and comment lines count too, so that numbers match what an editor shows.
    ++number;
    try {
      // Comes before the comment check, so a control byte is refused in a comment as well.
      RejectControlBytes(line);
      std::string_view trimmed = Trim(line);
      // ParseLine takes the first word unchecked, so a blank line must not get there.
      if (trimmed.empty() || trimmed.front() == '#') continue;
      ParseLine(line, number, script.commands);
    } catch (const ParseFailure& failure) {
      script.commands.clear();
      script.error = ScriptError{number, failure.message};
      return script;
    }
  }
  return script;
}

Script LoadScript(const std::string& path) {
  const bool standardInput = path == "-";
  std::FILE* in = standardInput ? stdin : std::fopen(path.c_str(), "rb");
  std::string text;
  int error = in ? 0 : errno;
  if (in) {
    // One byte past the most, to know a longer script without reading it.
    char buffer[65536];
    size_t got;
    // Stops once the limit is passed, so at most one buffer too much is held, even from endless
    // input.
    while (text.size() <= HEADLESS_SCRIPT_MAX_BYTES &&
           (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
      text.append(buffer, got);
    }
    // A directory opens but cannot be read (EISDIR).
    if (std::ferror(in)) error = errno ? errno : EIO;
    // Only after the error is noted, as closing may change errno; standard input isn't ours to
    // close.
    if (!standardInput) std::fclose(in);
  }
  Script script;
  if (error != 0) {
    script.error =
        ScriptError{0, "cannot read the script " + Shown(path) + ": " + std::strerror(error), true};
  } else if (text.size() > HEADLESS_SCRIPT_MAX_BYTES) {
    script.error = ScriptError{0, "the script " + Shown(path) + " is longer than " +
                                      std::to_string(HEADLESS_SCRIPT_MAX_BYTES) +
                                      " bytes, the most a script may be"};
  } else {
    script = ParseScript(text);
  }
  return script;
}

std::string DescribeScriptError(const ScriptError& error) {
  if (error.line == 0) return "bourse-headless: " + error.message;
  return "bourse-headless: script line " + std::to_string(error.line) + ": " + error.message;
}

}  // namespace host
