/*
 * Returns the virtual PC to its power-on state by calling each part's own reset in turn.
 */
#include "platform/machine_reset.h"

#include "platform/ega.h"
#include "platform/graph.h"
#include "platform/host_api.h"
#include "platform/status_line.h"
#include "platform/system.h"
#include "platform/temp_directory.h"
#include "platform/wait_point.h"

namespace pc {

void ResetMachine() {
  ResetEga();
  ResetGraph();
  ClearKeyboard();
  // Resets the driver as well, so the handler, range and counters go too.
  MouseSetPresent(false);
  SetHeapBudget(DEFAULT_HEAP_BUDGET);
  ClearExitHooks();
  RemoveTempDirectory();
  ClearStopRequest();
  ResetWaitPoints();
  ClearStatusLine();
}

}  // namespace pc
