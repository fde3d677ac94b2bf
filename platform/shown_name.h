// How a one-line message shows a name it cannot vouch for: a file or
// directory name from the command line, the environment or a data file, a
// word of a script. What looks empty, cut or split over lines must show for
// what it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

struct ShownNameRules {
  bool quoted = false;       // in quotes always, not only where it needs them
  size_t maxCharacters = 0;  // 0: all of it; else cut after that many, marked "..."
  bool cp866 = false;        // the name is code page 866 (inside the program), not UTF-8
};

// `name` as it is where it is plain. Otherwise (empty, or holding a space, a
// quote, a backslash or anything not printable) in single quotes, with \'
// and \\, and each byte that is not a printable character as \xNN: a
// newline as \x0A, a stray byte of broken UTF-8 as itself in hex.
std::string ShownName(std::string_view name, ShownNameRules rules = {});

}  // namespace pc
