/*
 * Replays the datagram entry point over one valid encoding of each of 19 messages, built with
 * wire_test::Encode, so that damage reaches every reader in both directions.
 */
#include <gtest/gtest.h>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "tests/fuzz/fuzz_replay.h"
#include "tests/net/wire_test_support.h"

namespace {

using wire_test::Encode;

TEST(DatagramFuzz, DamagedDatagramsReadSafely) {
  // The seeds carry edge cases of their own: a PlayerList entry with the reserved ID 254 and an
  // empty name, a Positions entry out of play, and a QueryAnswer under the query send ID.
  const std::vector<fuzz_replay::Bytes> seeds = {
      Encode(wire::PositionUpdate{9, 700, -20, 84, 23}),
      Encode(wire::KeepAlive{10}),
      Encode(wire::JoinRequest{1, "Kai", 3}),
      Encode(wire::LeaveRequest{2}),
      Encode(wire::ChatLine{3, "hello"}),
      Encode(wire::Shot{4, 10, 20, 270, 4, 1.5f}),
      Encode(wire::InfoRequest{5}),
      Encode(wire::ServerQuery{}),
      Encode(wire::Ack{6, 5}),
      Encode(wire::DeleteObject{7, 2, 12}),
      Encode(wire::DeleteTiles{8, 3, 4, 3, 0}),
      Encode(wire::PlayerLeft{9, 1}),
      Encode(wire::ChatRelay{10, 2, "hi"}),
      Encode(wire::InfoReply{11, "cave.vxm", 2, 1234, {"Welcome", "to", "the cave"}, {{1, "Host", 2}, {2, "Bo", 3}}}),
      Encode(wire::PlayerList{12, {{3, "Cy", 4}, {254, "", 0}}}),
      Encode(wire::Positions{13, {{1, 5, 6, 7, 8}, {2, wire::kOutOfPlay}, {3, 1, 1, 1, 255}}}),
      Encode(wire::ShotRelay{14, 1, 2, 3, 5, 2.0f, 99}),
      Encode(wire::EnemyJump{15, 100, 200, 3, -5.0f, 1}),
      Encode(wire::QueryAnswer{wire::kQuerySendId, "cave", "Co-op", 2, 16}),
  };
  // Damaged copies cycle through the seeds in turn, so each of the 19 gets about 40000 / 19 = 2105
  // of them.
  fuzz_replay::Replay(seeds, 40000);
}

}  // namespace
