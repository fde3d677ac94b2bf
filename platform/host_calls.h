// How the virtual PC's own services reach the host in force. Internal to
// platform/: hosts and the program never call these.
#pragma once

#include "platform/host/host_api.h"

namespace pc {

// The host in force; the built-in one until SetHost gives another.
Host& CurrentHost();
// True while no host is set: no input can ever arrive.
bool UsingDefaultHost();

// One look of a polling service: the host takes its events first, then
// `look` reads the input and says whether it found any, and the host hears
// the answer. Every poll of the virtual PC goes through here.
template <typename Look>
bool PollHost(PollKind kind, Look look) {
  Host& host = CurrentHost();
  host.Poll(kind);
  const bool found = look();
  host.PollResult(kind, found);
  return found;
}

}  // namespace pc
