/*
 * Passes UDP datagrams between game clients and a server on loopback and drops a seeded share of
 * them. One socket faces the clients. Each client port gets a server-facing socket of its own in
 * links_, made on that client's first datagram, so the server's replies on a link map back to one
 * client port. Pump drains the client side first and then every link. Each datagram goes through
 * Pass, which counts it, draws whether to drop it, forwards it if kept, and reports it to watch.
 */
#include "tests/lossy/lossy_relay.h"

#include <algorithm>

namespace lossy {

LossyRelay::LossyRelay(int serverPort, int dropPercent, uint32_t seed)
    : serverPort_(serverPort),
      // mt19937 draws are the same on every platform; a draw below this is a loss.
      dropBelow_(uint64_t(0x100000000ull) * uint64_t(std::clamp(dropPercent, 0, 100)) / 100u),
      random_(seed),
      toClients_(platform::UdpStream::Create(0, kLoopback)) {}

// One draw per datagram, so which datagrams are dropped depends only on the seed and the order
// they arrive in.
bool LossyRelay::Drop() { return uint64_t(random_()) < dropBelow_; }

// Linear search by client port. If a new socket cannot be created, the result is null.
LossyRelay::Link* LossyRelay::LinkFor(int clientPort) {
  for (Link& link : links_)
    if (link.clientPort == clientPort) return &link;
  auto toServer = platform::UdpStream::Create(0, kLoopback);
  if (!toServer) return nullptr;
  links_.push_back({clientPort, std::move(toServer)});
  return &links_.back();
}

void LossyRelay::Pass(Direction direction, int clientPort, platform::UdpStream& from, platform::UdpStream& via,
                      int port) {
  Passage passage;
  passage.direction = direction;
  passage.clientPort = clientPort;
  // The bytes are copied so that watch sees them whether or not they are sent on.
  passage.bytes = from.In().Bytes();
  came_[size_t(direction)] += 1;
  passage.delivered = !Drop();
  if (passage.delivered) {
    via.Out().WriteBytes(passage.bytes);
    // Sent from via, so the server sees the link's port as the sender and the client sees the
    // relay's own port.
    via.Send(kLoopback, port);
  } else {
    dropped_[size_t(direction)] += 1;
  }
  if (watch) watch(passage);
}

int LossyRelay::Pump() {
  int moved = 0;
  // If the relay is not open, nothing is read and the result is 0.
  if (!IsOpen()) return 0;
  while (toClients_->Receive() != 0) {
    const int clientPort = toClients_->SenderPort();
    Link* link = LinkFor(clientPort);
    // A datagram whose link cannot be made is discarded without being counted in came_ or shown to
    // watch.
    if (link == nullptr) continue;
    Pass(Direction::ToServer, clientPort, *toClients_, *link->toServer, serverPort_);
    ++moved;
  }
  // LinkFor adds links only in the loop above, so links_ does not grow while this loop runs over
  // it.
  for (Link& link : links_) {
    while (link.toServer->Receive() != 0) {
      Pass(Direction::ToClient, link.clientPort, *link.toServer, *toClients_, link.clientPort);
      ++moved;
    }
  }
  return moved;
}

}  // namespace lossy
