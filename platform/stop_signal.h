// SIGINT and SIGTERM ask the program to end cleanly; the host acts on the
// request at its next poll, outside the signal handler.
#pragma once

namespace pc {

void InstallStopSignals();
bool StopRequested();
void ClearStopRequest();

}  // namespace pc
