// The one process-wide document state: the open document, its loaded topic,
// the link selection and the history of the browser run.
#pragma once

#include "documents/link_state.h"
#include "documents/text_document.h"
#include "documents/topic.h"
#include "documents/topic_history.h"

namespace doc {

struct DocumentState {
  TextDocument document;
  Topic topic;
  LinkState links;
  TopicHistory history;
};

DocumentState& Documents();
// Back to the program's start: the file closed, every block forgotten (the
// heap is reset with it).
void ResetDocuments();

}  // namespace doc
