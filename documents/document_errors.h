// The fatal ends of the document code: text mode, one line (the language's
// text, lang/texts.h), exit status 1.
#pragma once

#include <string_view>

namespace doc {

[[noreturn]] void FatalBadFileName();     // the document cannot be opened
[[noreturn]] void FatalBadTopicNumber();  // a topic position of 0
[[noreturn]] void FatalFileNotFound();    // a picture topic's file cannot be opened
[[noreturn]] void FatalOutOfMemory();     // no block for a topic's read buffer
// A document that points past its own end: the run-time read error, with
// the file's name.
[[noreturn]] void DamagedDocument(std::string_view fileName);

}  // namespace doc
