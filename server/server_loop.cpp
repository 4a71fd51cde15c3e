/*
 * Ties the game core to a real UDP socket. Open binds the stream, then creates the core with the
 * loop's sender. RunOnce waits for datagrams or the core's next timer, hands every waiting
 * datagram to the core, then ticks it. Each call reads the monotonic clock afresh.
 */
#include "server/server_loop.h"

#include <algorithm>
#include <cstdio>

namespace server {

namespace {

// Datagrams handled in one round before the timers run again, so that a flood
// cannot hold back timeouts and repeats.
constexpr int kDatagramsPerRound = 4096;

}  // namespace

std::unique_ptr<ServerLoop> ServerLoop::Open(const ServerConfig& config, ServerMap map, platform::TickSource& ticks,
                                             LogSink log, int32_t firstSendId, std::string& error,
                                             int randomSeed) {
  std::unique_ptr<platform::UdpStream> stream = platform::UdpStream::Create(config.port, config.address);
  if (!stream) {
    error = "cannot listen on " + EndpointText({config.address, config.port}) +
            " (the port is in use, or the address is not one of this machine's)";
    return nullptr;
  }
  // The core is built after the loop because it holds a reference to the loop's own sender_.
  std::unique_ptr<ServerLoop> loop(new ServerLoop(std::move(stream), ticks));
  loop->core_ = std::make_unique<GameServer>(config, std::move(map), loop->sender_, std::move(log), firstSendId,
                                             randomSeed);
  return loop;
}

void ServerLoop::RunOnce(int maxWait) {
  const int64_t now = clock_.Now();
  const int64_t untilTimer = core_->NextTimer(now) - now;
  // If a timer is due in 30 ms and maxWait is 100, the wait is 30; an overdue timer or a negative
  // maxWait gives 0.
  HandleWaiting(int(std::clamp<int64_t>(untilTimer, 0, std::max(0, maxWait))));
  RunTimers();
}

int ServerLoop::HandleWaiting(int maxWait) {
  if (!stream_->WaitForDatagram(maxWait)) return 0;
  int handled = 0;
  // The cap makes RunTimers follow even when datagrams keep arriving.
  while (handled < kDatagramsPerRound && stream_->Receive() != 0) {
    const platform::ByteReader& in = stream_->In();
    // Each datagram gets its own clock reading, so time advances across a long batch.
    core_->HandleDatagram({stream_->SenderAddress(), stream_->SenderPort()}, in.Bytes(), stream_->DatagramSize(),
                          clock_.Now());
    ++handled;
  }
  return handled;
}

void ServerLoop::RunTimers() { core_->Tick(clock_.Now()); }

int ServerLoop::Shutdown() { return core_->Shutdown(); }

std::string ServerLoop::StartLine() const {
  const ServerConfig& config = core_->Config();
  const ServerMap& map = core_->Map();
  char checksum[16];
  // The map checksum is printed as eight lowercase hex digits.
  std::snprintf(checksum, sizeof checksum, "%08x", unsigned(map.checksum));
  // Shows the port the socket reports, not the configured one.
  return "start: " + Quoted(config.serverName) + " listening on " + EndpointText({config.address, LocalPort()}) +
         ", map " + Quoted(map.name) + " (" + map.fileName + ", checksum " + checksum + "), game mode " +
         std::to_string(config.gameMode) + " (" + GameModeText(config.gameMode) + "), up to " +
         std::to_string(config.maxPlayers) + " players";
}

}  // namespace server
