#include "tests/net/query_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client/net/wire/message_header.h"
#include "platform/bound_socket.h"
#include "platform/stream.h"
#include "platform/udp.h"

namespace net_test {

namespace {

constexpr int kBindAttempts = 50;

void SendTo(int fd, const std::vector<uint8_t>& bytes, int port) {
  const sockaddr_in to = platform::SocketAddress(QueryPeers::Address(0), port);
  ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

}  // namespace

QueryPeers::QueryPeers(int count) {
  // The first socket takes a free port; the others need the same one on their own
  // addresses, which another program may happen to hold, so a few tries are made.
  for (int attempt = 0; attempt < kBindAttempts && port_ == 0; ++attempt)
    if (!Bind(count, 0)) CloseAll();
}

QueryPeers::~QueryPeers() { CloseAll(); }

bool QueryPeers::Bind(int count, int port) {
  peers_.assign(size_t(count), Peer{});
  for (int i = 0; i < count; ++i) {
    peers_[size_t(i)].fd = platform::BindSocket(SOCK_DGRAM, Address(i), port);
    if (peers_[size_t(i)].fd < 0) return false;
    // The first socket is bound to port 0 so the system picks a free one, and every later peer
    // must then bind that same port.
    if (i == 0) port = platform::LocalPort(peers_[0].fd);
  }
  port_ = port;
  return true;
}

void QueryPeers::CloseAll() {
  for (Peer& peer : peers_)
    if (peer.fd >= 0) ::close(peer.fd);
  peers_.clear();
  port_ = 0;
}

std::string QueryPeers::Dotted(int peer) { return platform::DottedAddress(Address(peer)); }

void QueryPeers::Answer(int peer, int afterMs, const wire::QueryAnswer& answer) {
  peers_[size_t(peer)].script = Script{afterMs, answer};
}

void QueryPeers::Silent(int peer) { peers_[size_t(peer)].script.reset(); }

void QueryPeers::Start(int clock) { lastServe_ = clock; }

void QueryPeers::Serve(int clock) {
  for (size_t i = 0; i < peers_.size(); ++i) {
    Peer& peer = peers_[i];
    uint8_t buffer[2048];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    ssize_t got;
    while ((got = ::recvfrom(peer.fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size)) >= 0) {
      // recvfrom overwrites size, so it is reset before the next read.
      size = sizeof from;
      platform::ByteReader in(std::vector<uint8_t>(buffer, buffer + got));
      wire::Header header;
      // Unreadable datagrams and anything other than a server query are dropped unanswered.
      if (!wire::ReadHeader(in, header) || header.type != wire::kServerQuery) continue;
      clientPort_ = ntohs(from.sin_port);
      peer.queries.push_back(lastServe_);
      if (peer.script) {
        platform::ByteWriter out;
        wire::Write(out, peer.script->answer);
        // The answer is due at the previous Serve's clock plus the script's delay. For example, a
        // query found by the Serve at 1000 after one at 950, with answerAfter 300, is due at 1250.
        due_.push_back({lastServe_ + peer.script->answerAfter, int(i), out.Bytes()});
      }
    }
  }
  // The index only advances past entries not yet due, because erase shifts the next entry into
  // place.
  for (size_t d = 0; d < due_.size();) {
    if (due_[d].at > clock) {
      ++d;
      continue;
    }
    SendTo(peers_[size_t(due_[d].peer)].fd, due_[d].bytes, clientPort_);
    due_.erase(due_.begin() + std::ptrdiff_t(d));
  }
  lastServe_ = clock;
}

void QueryPeers::SendBytes(int peer, const std::vector<uint8_t>& bytes) {
  SendTo(peers_[size_t(peer)].fd, bytes, clientPort_);
}

}  // namespace net_test
