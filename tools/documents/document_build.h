// From source topics to the document's records: every topic at the position
// equal to its number, the gaps filled with empty text topics, links
// resolved, and every line checked against the window it is shown in.
#pragma once

#include <vector>

#include "tools/documents/document_file.h"
#include "tools/documents/document_source.h"

namespace docs {

// A line takes at most 255 bytes with its CR LF (the viewer's line buffer).
inline constexpr size_t MAX_LINE_BYTES = 255;

// Topics 1..N by position; empty with `errors` filled when the sources are
// bad. `width` is the window's visible cells.
std::vector<TopicRecord> BuildDocument(const std::vector<SourceTopic>& topics, int width,
                                       Diagnostics& errors);

// Every link of every topic leads to a topic the document has; false with
// `error` naming the first that does not.
bool LinksReachTopics(const std::vector<TopicRecord>& topics, std::string& error);

}  // namespace docs
