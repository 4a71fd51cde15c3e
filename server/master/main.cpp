// vuroduv-master: keeps the list of game servers that the game's server browser
// reads, until Ctrl-C or SIGTERM, writing one line per event to standard output.
#include <iostream>

#include "server/master/master_options.h"
#include "server/master/master_server.h"
#include "server/program_run.h"

int main(int argc, char** argv) {
  const master::ParsedOptions options = master::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.outcome == master::ParsedOptions::Outcome::Help) {
    std::cout << options.message;
    return 0;
  }
  if (options.outcome == master::ParsedOptions::Outcome::Error) {
    std::cerr << "vuroduv-master: " << options.message << "\n";
    return 2;
  }
  std::string error;
  std::unique_ptr<master::MasterServer> service = master::MasterServer::Open(options.config, server::PrintLine, error);
  if (!service) {
    std::cerr << "vuroduv-master: " << error << "\n";
    return 1;
  }
  server::CatchStopSignals();
  server::PrintLine(service->StartLine());
  while (!server::StopRequested()) service->RunOnce(1000);
  server::PrintLine("stop");
  return 0;
}
