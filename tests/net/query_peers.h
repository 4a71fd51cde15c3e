#pragma once
// Game servers as the server browser meets them: one UDP socket on each of
// 127.0.0.1, 127.0.0.2, ... all at one port, which the test gives the client as its
// `serverPort`. Each answers queries as its script says. `Serve` runs from the
// manual clock's Delay hook, so that answers leave at exact game times: a query is
// taken as sent at the clock of the previous `Serve` (the client sends only between
// two rests), and its answer leaves in the `Serve` at that time plus the delay.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"

namespace net_test {

class QueryPeers {
 public:
  struct Script {
    int answerAfter = 0;  // milliseconds after each query; no value: never answers
    wire::QueryAnswer answer;
  };

  explicit QueryPeers(int count);
  ~QueryPeers();
  QueryPeers(const QueryPeers&) = delete;
  QueryPeers& operator=(const QueryPeers&) = delete;

  bool Ready() const { return port_ != 0; }
  int Port() const { return port_; }
  static uint32_t Address(int peer) { return 0x7F000001u + uint32_t(peer); }
  static std::string Dotted(int peer);

  // What peer `i` does with a query: answer after a delay, or never.
  void Answer(int peer, int afterMs, const wire::QueryAnswer& answer);
  void Silent(int peer);

  // The fetch starts at this clock.
  void Start(int clock);
  void Serve(int clock);
  // Sends raw bytes from a peer to the port the client queried from.
  void SendBytes(int peer, const std::vector<uint8_t>& bytes);

  // When each query taken by a peer was sent, on the game clock.
  const std::vector<int>& QueryTimes(int peer) const { return peers_[size_t(peer)].queries; }
  int ClientPort() const { return clientPort_; }

 private:
  struct Due {
    int at;
    int peer;
    std::vector<uint8_t> bytes;
  };
  struct Peer {
    int fd = -1;
    std::optional<Script> script;
    std::vector<int> queries;
  };

  bool Bind(int count, int port);
  void CloseAll();

  std::vector<Peer> peers_;
  std::vector<Due> due_;
  int port_ = 0;
  int clientPort_ = 0;
  int lastServe_ = 0;
};

}  // namespace net_test
