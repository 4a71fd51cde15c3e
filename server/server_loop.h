#pragma once
// The server on a real UDP socket: it waits for datagrams or for the next timer,
// hands each datagram to the core with the time, and runs the core's timers.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ticks.h"
#include "platform/udp.h"
#include "server/game_server.h"

namespace server {

// Milliseconds that never run backwards, built on the tick count (which wraps).
class MonotonicClock {
 public:
  explicit MonotonicClock(platform::TickSource& ticks) : ticks_(ticks), last_(ticks.Ticks()) {}
  int64_t Now() {
    const uint32_t ticks = ticks_.Ticks();
    now_ += int64_t(uint32_t(ticks - last_));
    last_ = ticks;
    return now_;
  }

 private:
  platform::TickSource& ticks_;
  uint32_t last_;
  // Starts past zero, so that no time the server keeps is mistaken for "never".
  int64_t now_ = 1000000;
};

class ServerLoop {
 public:
  // Binds the configured address and port; null, with `error` set, when it cannot.
  static std::unique_ptr<ServerLoop> Open(const ServerConfig& config, ServerMap map, platform::TickSource& ticks,
                                          LogSink log, int32_t firstSendId, std::string& error,
                                          int randomSeed = 1);

  // Waits up to `maxWait` ms (less when a timer falls due sooner) for datagrams,
  // handles every datagram waiting, then runs the timers.
  void RunOnce(int maxWait);
  // The two halves of a round. HandleWaiting waits up to `maxWait` ms for a
  // datagram and handles all that are waiting; it returns how many it handled.
  int HandleWaiting(int maxWait);
  void RunTimers();
  // Tells every client the host has gone; returns how many were told.
  int Shutdown();
  // False once the socket has failed; the server can hear nothing more.
  bool Healthy() const { return stream_->IsOpen(); }
  int LocalPort() const { return stream_->LocalPort(); }
  // The line a server writes when it starts.
  std::string StartLine() const;
  GameServer& Core() { return *core_; }

 private:
  class UdpSender : public DatagramSender {
   public:
    explicit UdpSender(platform::UdpStream& stream) : stream_(stream) {}
    void Send(const Endpoint& to, const std::vector<uint8_t>& bytes) override {
      stream_.Out().WriteBytes(bytes);
      stream_.Send(to.address, to.port);
    }

   private:
    platform::UdpStream& stream_;
  };

  ServerLoop(std::unique_ptr<platform::UdpStream> stream, platform::TickSource& ticks)
      : stream_(std::move(stream)), sender_(*stream_), clock_(ticks) {}

  std::unique_ptr<platform::UdpStream> stream_;
  UdpSender sender_;
  MonotonicClock clock_;
  std::unique_ptr<GameServer> core_;
};

}  // namespace server
