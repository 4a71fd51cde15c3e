// vuroduv-server: runs a game server in the game's data folder until Ctrl-C or
// SIGTERM, writing one line per event to standard output.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <random>

#include "client/shell/work_folder.h"
#include "client/world/crc.h"
#include "platform/ticks.h"
#include "server/master_announcer.h"
#include "server/options.h"
#include "server/program_run.h"
#include "server/server_loop.h"

namespace {

using server::PrintLine;

// Somewhere new each run, far from where the last run's SendIDs were.
int32_t FirstSendId(std::random_device& device) { return int32_t(device() % 0x40000000u) + 1; }

// How long a stopping server waits for the master to take it off the list.
constexpr int kWithdrawWaitMs = 1000;

std::unique_ptr<server::MasterAnnouncer> OpenAnnouncer(const server::ServerConfig& config, std::string& error) {
  const std::optional<server::MasterAddress> master = server::ParseMasterUrl(config.masterUrl, error);
  if (!master) return nullptr;
  return server::MasterAnnouncer::Open(*master, config.address, config.port, config.serverName, PrintLine, error);
}

}  // namespace

int main(int argc, char** argv) {
  const server::ParsedOptions options = server::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (options.outcome == server::ParsedOptions::Outcome::Help) {
    std::cout << options.message;
    return 0;
  }
  if (options.outcome == server::ParsedOptions::Outcome::Error) {
    std::cerr << "vuroduv-server: " << options.message << "\n";
    return 2;
  }

  // Installed, it finds the maps in the shared data when the current folder has none.
  if (!shell::EnterWorkFolder(shell::Program::Server, "vuroduv-server")) return 1;
  world::CrcTable crcTable;
  world::BuildCrcTable(crcTable);
  server::MapLoad load = server::LoadServerMap(".", options.config.mapName, crcTable);
  if (!load.map) {
    std::cerr << "vuroduv-server: " << load.error << "; start the server in the game's data folder\n";
    return 1;
  }

  platform::SystemTicks ticks;
  std::string error;
  // Before the game's port is taken: a server the master could never list does not start.
  std::unique_ptr<server::MasterAnnouncer> announcer;
  if (!options.config.masterUrl.empty()) {
    announcer = OpenAnnouncer(options.config, error);
    if (!announcer) {
      std::cerr << "vuroduv-server: --master: " << error << "\n";
      return 1;
    }
  }
  std::random_device device;
  std::unique_ptr<server::ServerLoop> loop = server::ServerLoop::Open(
      options.config, std::move(*load.map), ticks, PrintLine, FirstSendId(device), error, int(device() & 0x7FFFFFFFu));
  if (!loop) {
    std::cerr << "vuroduv-server: " << error << "\n";
    return 1;
  }
  server::CatchStopSignals();
  PrintLine(loop->StartLine());
  server::MonotonicClock clock(ticks);
  while (!server::StopRequested() && loop->Healthy()) {
    int wait = 1000;
    if (announcer) {
      announcer->Poll(clock.Now());
      wait = int(std::min<int64_t>(wait, announcer->WaitBefore(clock.Now())));
    }
    loop->RunOnce(wait);
  }
  if (announcer) announcer->Withdraw(kWithdrawWaitMs);
  if (!loop->Healthy()) {
    PrintLine("stop: the socket failed; the server can hear no one");
    return 1;
  }
  const int told = loop->Shutdown();
  PrintLine("stop: told " + std::to_string(told) + (told == 1 ? " player" : " players") + " the host has gone");
  return 0;
}
