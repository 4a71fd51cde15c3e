/*
 * Replays the dispatch entry point over server datagrams aimed at what its game holds: players in
 * slots 1, 3 and 15, and enemies and projectiles numbered 0 to 2.
 */
#include <gtest/gtest.h>

#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "tests/fuzz/fuzz_replay.h"
#include "tests/net/wire_test_support.h"

namespace {

using wire_test::Encode;

TEST(DispatchFuzz, DamagedServerDatagramsAreHandledSafely) {
  // Each seed takes the next send ID, from 1000 up to 1013.
  int id = 1000;
  // The three DeleteObject seeds name IDs 1, 0 and 2, each one the game created.
  const std::vector<fuzz_replay::Bytes> seeds = {
      Encode(wire::PlayerLeft{id++, 3}),
      Encode(wire::PlayerLeft{id++, 1}),
      Encode(wire::ChatRelay{id++, 3, "hello"}),
      Encode(wire::PlayerList{id++, {{4, "Cy", 6}, {3, "P3", 3}}}),
      Encode(wire::KeepAlive{id++}),
      Encode(wire::Positions{id++, {{1, 5, 6, 7, 8}, {3, wire::kOutOfPlay}, {15, 1, 1, 1, 10}}}),
      Encode(wire::Ack{id++, 5}),
      Encode(wire::ShotRelay{id++, 1, 2, 3, 5, 2.0f, 0}),
      Encode(wire::EnemyJump{id++, 100, 200, 1, -5.0f, 1}),
      Encode(wire::DeleteObject{id++, 2, 1}),
      Encode(wire::DeleteObject{id++, 1, 0}),
      Encode(wire::DeleteObject{id++, 4, 2}),
      Encode(wire::DeleteTiles{id++, 0, 2, 8, 0}),
      Encode(wire::DeleteTiles{id++, 3, 2, wire::kTileGrowsBack, 2}),
  };
  fuzz_replay::Replay(seeds, 30000);
}

}  // namespace
