#pragma once
// The master on real sockets: HTTP over TCP for the list and announcements over
// UDP, both at one port number, served by one thread that waits in poll. Every
// connection is bounded: its request's size, the time it may take to send it and
// to take the answer, and how many connections are served at once (the others
// wait in the kernel's queue until one ends).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/master/master_table.h"

namespace master {

constexpr int kDefaultPort = 80;
constexpr int kDefaultExpirySeconds = 180;
constexpr size_t kMaxConnections = 64;
constexpr int64_t kRequestTimeoutMs = 5000;
constexpr int64_t kAnswerTimeoutMs = 10000;

struct MasterConfig {
  uint32_t address = 0;  // host order; 0 = every local address
  int port = kDefaultPort;  // 0: the system chooses one free for both TCP and UDP
  int expirySeconds = kDefaultExpirySeconds;
};

class MasterServer {
 public:
  // Binds both sockets; null, with `error` set, when it cannot.
  static std::unique_ptr<MasterServer> Open(const MasterConfig& config, LogSink log, std::string& error);
  ~MasterServer();
  MasterServer(const MasterServer&) = delete;
  MasterServer& operator=(const MasterServer&) = delete;

  // Waits up to `maxWait` ms (less when a deadline falls sooner) and handles
  // everything that came: announcements, new connections, requests and answers.
  void RunOnce(int maxWait);
  int Port() const { return port_; }
  std::string StartLine() const;
  size_t OpenConnections() const { return connections_.size(); }

 private:
  enum class Phase { Reading, Writing, Closing };
  struct Connection {
    int fd = -1;
    Phase phase = Phase::Reading;
    std::string received;
    size_t scanned = 0;  // the head's end was not found before this
    std::string answer;
    size_t sent = 0;
    int64_t deadline = 0;
  };

  MasterServer(const MasterConfig& config, LogSink log);
  int64_t Now() const;
  void TakeDatagrams(int64_t now);
  void Accept(int64_t now);
  // False when the connection is done with and must be closed.
  bool Serve(Connection& connection, int64_t now);
  bool Read(Connection& connection, int64_t now);
  bool Write(Connection& connection, int64_t now);
  bool Drain(Connection& connection);
  int WaitMilliseconds(int maxWait, int64_t now) const;

  MasterConfig config_;
  LogSink log_;
  MasterTable table_;
  int udp_ = -1;
  int listener_ = -1;
  int port_ = 0;
  int64_t acceptPausedUntil_ = 0;
  std::vector<Connection> connections_;
};

}  // namespace master
