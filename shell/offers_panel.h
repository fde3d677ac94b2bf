// The offers table of WIN_OFFERS: what the month just closed offered and
// filled. Drawn by the month close, the offers command and a window move.
#pragma once

#include "platform/rect.h"

namespace shell {

void DrawOffersLayout(const pc::Rect& window);
void DrawOffersRows(const pc::Rect& window);

}  // namespace shell
