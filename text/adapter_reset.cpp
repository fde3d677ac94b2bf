/*
 * Forces one ordinary graphics-layer write that leaves the picture unchanged.
 */
#include "text/adapter_reset.h"

#include "platform/graph.h"

namespace text {

void ResetAdapter() {
  pc::PutPixel(0, 0, pc::GetPixel(0, 0));
}

}  // namespace text
