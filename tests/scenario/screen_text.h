// Text found on screenshots wherever it stands: a line of the default 8x8
// font in one colour, and any Cyrillic letter of the 8x8 or the 8x14 font
// (the window titles, panels and report, and the documents), so that a
// screen can be held to one language.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/rect.h"
#include "tests/scenario/headless_run.h"

namespace scenario {

// Where `cp866` in the default 8x8 font stands in `r` (its top-left
// corner), drawn in any one colour: every pixel of its strokes in it, no
// other pixel of its cells; none when it is not there.
std::optional<pc::Rect> FindText(const Screenshot& shot, const std::string& cp866,
                                 const pc::Rect& r = {0, 0, 639, 349});

// The first Cyrillic letter on the screen, of the 8x8 font or of the 8x14
// font in `bitmapFont` (ega!font.fnt), as "Я at 120,46"; empty when there is
// none. The letters that look like a Latin one (о, Н, ...) are not counted.
std::string CyrillicOnScreen(const Screenshot& shot, const std::filesystem::path& bitmapFont);

}  // namespace scenario
