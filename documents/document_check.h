// What start-up checks of a document before the title, so that a document
// that cannot be read ends the program then, not in the middle of a game:
// the file, its topic tables and each topic record within it, the tables
// within memory, and the picture file of each picture topic. Nothing of it
// is loaded into the program's heap.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lang/texts.h"
#include "platform/fatal_message.h"

namespace doc {

struct DocumentFault {
  lang::FileProblem problem;
  std::string file;  // the document, or the picture file it names
};

// The first fault of document `name`, with `memory` bytes the most its
// tables may take.
std::optional<DocumentFault> CheckDocument(std::string_view name, size_t memory);

}  // namespace doc
