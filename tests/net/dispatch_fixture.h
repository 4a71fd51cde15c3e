#pragma once
// Online play with a scripted server: the test sends a datagram from the server's
// socket and lets the client take it, one dispatch at a time.

#include "client/net/net_frame.h"
#include "tests/net/fake_server.h"

namespace net_test {

class DispatchTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    h.game.net.playerCount = 1;
    net::NetLog(h.game, "activate");
  }

  // The server sends the message; the client takes it in one dispatch.
  template <typename Message>
  void Deliver(const Message& message) {
    server.Send(message);
    net::DispatchIncoming(h.game);
  }

  shell::Player& AddPlayer(int slot, const std::string& name, int colour = 2) {
    shell::Player* p = h.game.players.CreateAt(slot, 0, 0, name, colour);
    h.game.net.playerCount += 1;
    return *p;
  }

  // The ACKs the client has sent, by the SendID they confirm.
  std::vector<int> Acked() {
    std::vector<int> ids;
    for (const Sent& s : Collect(wire::kAck)) ids.push_back(s.As<wire::Ack>().acknowledged);
    return ids;
  }

  // net.log after its activation line.
  std::vector<std::string> Logged() const {
    auto lines = LogLines();
    lines.erase(lines.begin());
    return lines;
  }

  int CountEffects(int kind) const {
    int n = 0;
    for (const auto& e : h.game.world.effects) n += e.kind == kind;
    return n;
  }
};

}  // namespace net_test
