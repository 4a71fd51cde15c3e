#pragma once
// A relay between game clients and a game server that loses datagrams: clients send
// to the relay's port as if it were the server, and the relay passes each datagram
// on, or drops it, with a seeded generator, so every run loses the same ones. Each
// client gets a socket of its own towards the server, so the server tells the
// clients apart as it would on a network. Everything stays on 127.0.0.1.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/udp.h"

namespace lossy {

constexpr uint32_t kLoopback = 0x7F000001;

enum class Direction { ToServer, ToClient };

// One datagram that came to the relay, and whether it went on.
struct Passage {
  Direction direction = Direction::ToServer;
  int clientPort = 0;  // the client's own port, the same in both directions
  std::vector<uint8_t> bytes;
  bool delivered = false;
};

class LossyRelay {
 public:
  // Drops `dropPercent` of the datagrams in each direction.
  LossyRelay(int serverPort, int dropPercent, uint32_t seed);

  bool IsOpen() const { return toClients_ && toClients_->IsOpen(); }
  // Where clients send, as to the server.
  int Port() const { return toClients_->LocalPort(); }

  // Passes on (or drops) every datagram waiting in either direction; returns how many came.
  int Pump();

  // Called for every datagram that came, after it went on or was dropped.
  std::function<void(const Passage&)> watch;

  int Came(Direction d) const { return came_[size_t(d)]; }
  int Dropped(Direction d) const { return dropped_[size_t(d)]; }

 private:
  struct Link {
    int clientPort = 0;
    std::unique_ptr<platform::UdpStream> toServer;
  };
  Link* LinkFor(int clientPort);
  bool Drop();
  void Pass(Direction direction, int clientPort, platform::UdpStream& from, platform::UdpStream& via, int port);

  int serverPort_;
  uint64_t dropBelow_;
  std::mt19937 random_;
  std::unique_ptr<platform::UdpStream> toClients_;
  std::vector<Link> links_;
  int came_[2] = {0, 0};
  int dropped_[2] = {0, 0};
};

}  // namespace lossy
