// vuroduv-master: keeps the list of game servers that the game's server browser
// reads, until Ctrl-C or SIGTERM, writing one line per event to standard output.
#include <csignal>
#include <ctime>
#include <iostream>

#include "server/master/master_options.h"
#include "server/master/master_server.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: the signal ends the wait in poll at once.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void PrintLine(const std::string& line) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  std::cout << stamp << " " << line << std::endl;
}

}  // namespace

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
  std::unique_ptr<master::MasterServer> server = master::MasterServer::Open(options.config, PrintLine, error);
  if (!server) {
    std::cerr << "vuroduv-master: " << error << "\n";
    return 1;
  }
  CatchStopSignals();
  PrintLine(server->StartLine());
  while (!stopRequested) server->RunOnce(1000);
  PrintLine("stop");
  return 0;
}
