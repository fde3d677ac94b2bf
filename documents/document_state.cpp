#include "documents/document_state.h"

#include <cstdio>

namespace doc {

DocumentState& Documents() {
  static DocumentState state;
  return state;
}

void ResetDocuments() {
  DocumentState& s = Documents();
  // Closed quietly: a reset is no place for a run-time error.
  if (s.document.file.handle) std::fclose(s.document.file.handle);
  s = DocumentState{};
}

}  // namespace doc
