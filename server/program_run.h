#pragma once
// What both server programs (vuroduv-server and vuroduv-master) do around their
// loop: stop cleanly on Ctrl-C or SIGTERM, and write each event as a dated line.

#include <string>

namespace server {

// After this, Ctrl-C and SIGTERM set the stop request and end a wait in poll at once.
void CatchStopSignals();
bool StopRequested();
// One line on standard output, after the date and time.
void PrintLine(const std::string& line);

}  // namespace server
