/*
 * Runs the master on a TCP listener and a UDP socket bound to one port number, plus the accepted
 * connections. RunOnce polls all of them at once, bounded by the nearest deadline, then serves
 * ready connections, answers datagrams through MasterTable::Take, accepts new connections and
 * expires silent servers. Each connection moves from Reading to Writing to Closing: Read gathers
 * the head and builds the answer, Write sends it and half-closes, and Drain reads until the peer
 * closes. A step returning false or a passed deadline makes RunOnce close the connection.
 */
#include "server/master/master_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/bound_socket.h"
#include "platform/udp.h"
#include "server/master/http_answer.h"

namespace master {

namespace {

// How long a Closing connection is drained before it is closed anyway.
constexpr int64_t kLingerMs = 1000;
// A pause after the system refused to accept (no descriptors left), so that the
// listener's readiness does not spin the loop.
constexpr int64_t kAcceptPauseMs = 100;
// Bounds one round's datagrams, so that a steady stream of them cannot keep the loop from serving
// connections.
constexpr int kDatagramsPerRound = 256;
constexpr int kPortAttempts = 20;
constexpr int kListenBacklog = 128;

// A stream socket also listens.
int BoundSocket(int type, uint32_t address, int port) {
  // A negative descriptor means binding failed; if listen fails, the bound socket is closed so
  // that nothing leaks.
  const int fd = platform::BindSocket(type, address, port);
  if (fd >= 0 && type == SOCK_STREAM && ::listen(fd, kListenBacklog) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

MasterServer::MasterServer(const MasterConfig& config, LogSink log)
    : config_(config),
      log_(log),
      table_(TableLimits{int64_t(config.expirySeconds) * 1000}, RandomToken, log) {}

MasterServer::~MasterServer() {
  for (Connection& c : connections_) ::close(c.fd);
  if (udp_ >= 0) ::close(udp_);
  if (listener_ >= 0) ::close(listener_);
}

std::unique_ptr<MasterServer> MasterServer::Open(const MasterConfig& config, LogSink log, std::string& error) {
  std::unique_ptr<MasterServer> server(new MasterServer(config, std::move(log)));
  const std::string where = platform::DottedAddress(config.address) + ":" + std::to_string(config.port);
  // With port 0 the system picks the TCP port, and UDP must get the same number;
  // another program may hold it for UDP, so a few are tried.
  const int attempts = config.port == 0 ? kPortAttempts : 1;
  // Each attempt drops the previous listener and takes a fresh port; with port 0, TCP may get
  // 40000 while 40000 is held for UDP, and the next attempt tries another number.
  for (int attempt = 0; attempt < attempts && server->udp_ < 0; ++attempt) {
    if (server->listener_ >= 0) ::close(server->listener_);
    server->listener_ = BoundSocket(SOCK_STREAM, config.address, config.port);
    if (server->listener_ < 0) {
      error = "cannot listen for HTTP on " + where + " (TCP): " + std::strerror(errno);
      return nullptr;
    }
    // The port actually bound, which is what StartLine reports.
    server->port_ = platform::LocalPort(server->listener_);
    server->udp_ = BoundSocket(SOCK_DGRAM, config.address, server->port_);
  }
  // The error reported is that of the last attempt; a listener still open is closed by the
  // destructor.
  if (server->udp_ < 0) {
    error = "cannot take announcements on " + where + " (UDP): " + std::strerror(errno);
    return nullptr;
  }
  return server;
}

std::string MasterServer::StartLine() const {
  return "start: listening on " + platform::DottedAddress(config_.address) + ":" + std::to_string(port_) +
         " (HTTP " + kListPath + " over TCP, announcements over UDP); servers are dropped after " +
         std::to_string(config_.expirySeconds) + " s without an announcement";
}

int64_t MasterServer::Now() const {
  // A steady clock, so deadlines do not jump when the wall clock is set.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int MasterServer::WaitMilliseconds(int maxWait, int64_t now) const {
  // A negative maxWait counts as zero.
  int64_t until = now + std::max(maxWait, 0);
  for (const Connection& c : connections_) until = std::min(until, c.deadline);
  if (std::optional<int64_t> expiry = table_.NextExpiry()) until = std::min(until, *expiry);
  if (acceptPausedUntil_ > now) until = std::min(until, acceptPausedUntil_);
  // For example, at now 1000 with maxWait 1000 and a connection deadline at 1300, poll waits 300
  // ms; a deadline already passed gives 0.
  return int(std::max<int64_t>(until - now, 0));
}

void MasterServer::RunOnce(int maxWait) {
  int64_t now = Now();
  std::vector<pollfd> waits;
  waits.push_back({udp_, POLLIN, 0});
  const bool accepting = connections_.size() < kMaxConnections && now >= acceptPausedUntil_;
  // A full or paused listener gets the descriptor -1, which poll skips, so connection i always
  // sits at waits[i + 2].
  waits.push_back({accepting ? listener_ : -1, POLLIN, 0});
  for (const Connection& c : connections_)
    waits.push_back({c.fd, short(c.phase == Phase::Writing ? POLLOUT : POLLIN), 0});
  const int ready = ::poll(waits.data(), waits.size(), WaitMilliseconds(maxWait, now));
  now = Now();

  // Connections first, by the readiness poll saw; those accepted below wait for the next round.
  std::vector<Connection> kept;
  for (size_t i = 0; i < connections_.size(); ++i) {
    Connection& c = connections_[i];
    // A connection that poll did not report is not served but is still checked against its
    // deadline, and one served successfully is still closed once its deadline has passed.
    const bool alive = (ready <= 0 || waits[i + 2].revents == 0 || Serve(c, now)) && now < c.deadline;
    if (alive) {
      kept.push_back(std::move(c));
    } else {
      ::close(c.fd);
    }
  }
  connections_ = std::move(kept);
  if (ready > 0 && waits[0].revents != 0) TakeDatagrams(now);
  if (ready > 0 && waits[1].revents != 0) Accept(now);
  table_.Expire(now);
}

void MasterServer::TakeDatagrams(int64_t now) {
  for (int n = 0; n < kDatagramsPerRound; ++n) {
    // One byte more than the longest message, with MSG_TRUNC, makes recvfrom report a longer
    // datagram's real length so that it is recognised and skipped.
    char buffer[kMaxMessageBytes + 1];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t got =
        ::recvfrom(udp_, buffer, sizeof buffer, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more waits, or an error report about an earlier answer
    }
    if (size_t(got) > kMaxMessageBytes) continue;
    // Address and port in host order, the form MasterTable keys its senders by.
    const Source source{ntohl(from.sin_addr.s_addr), ntohs(from.sin_port)};
    std::optional<AnnounceMessage> reply = table_.Take(source, std::string(buffer, size_t(got)), now);
    if (!reply) continue;
    const std::string text = Format(*reply);
    ::sendto(udp_, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&from), sizeof from);
  }
}

void MasterServer::Accept(int64_t now) {
  while (connections_.size() < kMaxConnections) {
    // Non-blocking, so that Read, Write and Drain never stall the single thread.
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // Only running out of descriptors or memory pauses accepting; any other failure, such as an
      // empty queue, just ends this round.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        acceptPausedUntil_ = now + kAcceptPauseMs;
        log_("accept: " + std::string(std::strerror(errno)) + "; waiting a moment");
      }
      return;
    }
    Connection c;
    c.fd = fd;
    // The whole head must arrive within kRequestTimeoutMs of the accept.
    c.deadline = now + kRequestTimeoutMs;
    connections_.push_back(std::move(c));
  }
}

bool MasterServer::Serve(Connection& connection, int64_t now) {
  switch (connection.phase) {
    case Phase::Reading: return Read(connection, now);
    case Phase::Writing: return Write(connection, now);
    case Phase::Closing: return Drain(connection);
  }
  return false;
}

bool MasterServer::Read(Connection& c, int64_t now) {
  char chunk[4096];
  const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
  // No data yet is not an end: the connection waits for the next round.
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  if (got == 0) return false;  // gone before its request was whole
  c.received.append(chunk, size_t(got));
  // Only the new bytes, and the three before them, can complete the head.
  const size_t from = c.scanned > 3 ? c.scanned - 3 : 0;
  const bool whole = HeadComplete(c.received.substr(from));
  c.scanned = c.received.size();
  if (whole) {
    // The list is taken at this moment; AnswerRequest reads only the first line of what was
    // received.
    c.answer = AnswerRequest(c.received, table_.ListText());
  } else if (c.received.size() > kMaxRequestHead) {
    c.answer = AnswerOversized();
  } else {
    return true;
  }
  c.received.clear();
  c.phase = Phase::Writing;
  c.deadline = now + kAnswerTimeoutMs;
  // The answer is tried at once, without waiting for a poll round.
  return Write(c, now);
}

bool MasterServer::Write(Connection& c, int64_t now) {
  while (c.sent < c.answer.size()) {
    // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE.
    const ssize_t wrote = ::send(c.fd, c.answer.data() + c.sent, c.answer.size() - c.sent, MSG_NOSIGNAL);
    // After a partial send, sent keeps the place and the next POLLOUT resumes from there.
    if (wrote < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    c.sent += size_t(wrote);
  }
  // Reading what the client still sends until it closes keeps the close clean:
  // closing with unread bytes would reset the connection under the answer.
  ::shutdown(c.fd, SHUT_WR);
  c.phase = Phase::Closing;
  c.deadline = now + kLingerMs;
  return true;
}

bool MasterServer::Drain(Connection& c) {
  char chunk[4096];
  // A client that keeps sending gets a few reads a round until its linger time is up.
  for (int n = 0; n < 4; ++n) {
    const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (got > 0) continue;
    // Zero means the peer has closed and the connection can go; no data yet keeps it until the
    // linger deadline.
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
  }
  return true;
}

}  // namespace master
