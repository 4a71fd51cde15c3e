#include <gtest/gtest.h>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/shared_messages.h"
#include "tests/fuzz/fuzz_replay.h"

namespace {

using fuzz_replay::Bytes;

// One step of a script: the client, a pause of 50 ms units, the datagram.
template <typename Message>
void Step(Bytes& script, int client, int pause, const Message& message) {
  platform::ByteWriter out;
  wire::Write(out, message);
  script.push_back(uint8_t(client | (pause << 2)));
  script.push_back(uint8_t(out.Size() & 255));
  script.push_back(uint8_t(out.Size() >> 8));
  script.insert(script.end(), out.Bytes().begin(), out.Bytes().end());
}

// Two clients join and play. Ann acknowledges her info reply (the server's
// second datagram); Bo's acknowledgement misses, and his position brings him online.
Bytes TwoPlayers() {
  Bytes s;
  Step(s, 0, 0, wire::JoinRequest{1, "Ann", 2});
  Step(s, 0, 1, wire::InfoRequest{2});
  Step(s, 0, 1, wire::Ack{3, 2});
  Step(s, 0, 1, wire::PositionUpdate{4, 100, 200, 13, 255});
  Step(s, 1, 1, wire::JoinRequest{1, "Bo", 3});
  Step(s, 1, 1, wire::InfoRequest{2});
  Step(s, 1, 1, wire::Ack{3, 4});
  Step(s, 1, 1, wire::PositionUpdate{4, 300, 200, 5, 7});
  Step(s, 0, 2, wire::Shot{5, 10, 20, 180, 1, 1.0f});
  Step(s, 1, 2, wire::DeleteObject{5, wire::kShotGone, 5});
  Step(s, 1, 2, wire::DeleteTiles{6, 3, 12, 1, 0});
  Step(s, 0, 2, wire::DeleteObject{6, wire::kAmmoTaken, 1});
  Step(s, 0, 2, wire::DeleteObject{7, wire::kEnemyKilled, 1});
  Step(s, 0, 2, wire::ChatLine{8, "hello"});
  Step(s, 1, 2, wire::KeepAlive{9});
  Step(s, 2, 2, wire::ServerQuery{});
  Step(s, 1, 2, wire::LeaveRequest{10});
  return s;
}

// Three clients fill the server, a fourth is refused; one repeats everything.
Bytes FullServer() {
  Bytes s;
  for (int client = 0; client < 4; ++client) {
    Step(s, client, 0, wire::JoinRequest{1, "P", 1});
    Step(s, client, 0, wire::JoinRequest{1, "P", 1});
    Step(s, client, 1, wire::InfoRequest{2});
    Step(s, client, 1, wire::InfoRequest{2});
    Step(s, client, 1, wire::KeepAlive{3});
  }
  Step(s, 2, 63, wire::Shot{4, 1, 1, 1, 0, 2.0f});
  Step(s, 2, 63, wire::Shot{4, 1, 1, 1, 0, 2.0f});
  return s;
}

TEST(ServerFuzz, DamagedScriptsOfDatagramsKeepTheServerSound) {
  fuzz_replay::Replay({TwoPlayers(), FullServer()}, 6000);
}

}  // namespace
