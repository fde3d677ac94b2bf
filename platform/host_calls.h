// How the virtual PC's own services reach the host in force. Internal to
// platform/: hosts and the program never call these.
#pragma once

#include "platform/host_api.h"

namespace pc {

// The host in force; the built-in one until SetHost gives another.
Host& CurrentHost();
// True while no host is set: no input can ever arrive.
bool UsingDefaultHost();
// The input observer in force, or nullptr.
InputObserver* CurrentInputObserver();

}  // namespace pc
