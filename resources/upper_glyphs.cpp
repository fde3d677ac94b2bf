/*
 * Hands the built-in glyph table to the graphics library.
 */
#include "resources/upper_glyphs.h"

#include "platform/graph.h"

namespace pc {

void InstallUpperGlyphs() {
  SetUpperGlyphTable(UpperGlyphs);
}

}  // namespace pc
