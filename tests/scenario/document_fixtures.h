// Documents for the browser's scenarios: small sources compiled into the
// scratch copy of the data, the placed document windows, and where a link
// is on screen.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/scenario/headless_run.h"
#include "tools/documents/document_file.h"

namespace scenario {

// The two document windows as placed, and the cells of text they show.
inline constexpr pc::Rect HELP_WINDOW = {104, 100, 506, 260};
inline constexpr pc::Rect DOCUMENT_WINDOW = {104, 70, 450, 250};
inline constexpr int HELP_WIDTH = 46;
inline constexpr int MAIN_WIDTH = 39;
inline constexpr int HELP_ROWS = 9;
inline constexpr int MAIN_ROWS = 11;

// Compiles `source` (the document compiler's format) into data()/name; the
// test fails on a compiler error.
void CompileDocument(const Scratch& scratch, const std::string& name, int width,
                     const std::string& source);
std::vector<docs::TopicRecord> ReadDocument(const std::filesystem::path& path);
// Reads a built document, lets `edit` change its records and writes it back.
void EditDocument(const std::filesystem::path& path,
                  const std::function<void(std::vector<docs::TopicRecord>&)>& edit);

// The centre of text link `link`'s first cell while the view's top line is
// `topLine`, in window `r`.
int LinkX(const pc::Rect& r, const docs::LinkRecord& link);
int LinkY(const pc::Rect& r, const docs::LinkRecord& link, int topLine = 1);
// The top left pixel of the link's highlight (its background when inverted).
int LinkLeft(const pc::Rect& r, const docs::LinkRecord& link);
int LinkTop(const pc::Rect& r, const docs::LinkRecord& link, int topLine = 1);

}  // namespace scenario
