/*
 * Replays the map loader entry point over damaged copies of one small encoded map.
 */
#include <gtest/gtest.h>

#include "client/world/map_file.h"
#include "tests/fuzz/fuzz_replay.h"
#include "tests/support/map_records.h"

namespace {

using test_support::Cell;

// A map with every kind of record, so that damage lands in every payload.
std::vector<uint8_t> EveryMarker() {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.records = {Cell(1, 1, 0, 3), Cell(2, 1, 1, 40), Cell(3, 1, 1, world::kStartMarker),
                 Cell(4, 1, 1, world::kAmmoMarker), Cell(5, 1, 1, world::kOnlineStartMarker)};
  // Room, enemy and message records go in front of the cells, so they come first in the encoding;
  // the message has an empty third line.
  map.records.insert(map.records.begin(), {test_support::Room(0, 0, 2, 1, 0, 0, "sky.png"), test_support::Enemy(6, 2, 3),
                                           test_support::Message(7, 2, "one", "two", "", "four")});
  return world::EncodeMap(map);
}

TEST(MapLoaderFuzz, DamagedMapsLoadOrAreRefusedSafely) { fuzz_replay::Replay({EveryMarker()}, 20000); }

}  // namespace
