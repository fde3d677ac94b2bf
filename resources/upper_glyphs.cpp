/*
 * Hands the glyph table for codes 128..255 to the graphics layer.
 */
#include "resources/upper_glyphs.h"

#include "platform/graph.h"

namespace res {

void InstallUpperGlyphs() {
  pc::SetUpperGlyphTable(UpperGlyphs);
}

}  // namespace res
