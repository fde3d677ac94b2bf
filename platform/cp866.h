// Code page 866 <-> UTF-8, through iconv.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// UTF-8 source text -> the program's CP866 bytes. Characters CP866 lacks
// become '?'.
std::string Cp866(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view cp866);

}  // namespace pc
