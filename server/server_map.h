#pragma once
// What the server knows of its map: the file's checksum, the main layer as a
// client's loader leaves it (markers emptied), and the enemies and ammunition
// pickups numbered in file order as every client numbers them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/world/crc.h"
#include "client/world/tile_map.h"

namespace server {

struct MapEnemy {
  int enemyId = 0;  // 1, 2, 3 ... in file order
  int homeX = 0;    // world pixels of the marker cell's corner
  int homeY = 0;
  int frame = 0;
};

struct ServerMap {
  std::string name;      // "arena"
  std::string fileName;  // "arena.vxm": what a client finds under maps/
  uint32_t checksum = 0;
  world::TileMap cells;
  std::vector<MapEnemy> enemies;
  int pickupCount = 0;  // pickups are numbered 1 to pickupCount

  int32_t MainTile(int x, int y) const { return cells.At(x, y, 1); }
};

struct MapLoad {
  std::optional<ServerMap> map;
  std::string error;  // why the map cannot be served
};

// Reads a map file already in memory; `checksum` is the file's CRC-32.
MapLoad ReadServerMap(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t checksum);
// Reads "maps/" + name + ".vxm" under `dataFolder` and checksums it as a joining client does.
MapLoad LoadServerMap(const std::string& dataFolder, const std::string& name, const world::CrcTable& crcTable);

}  // namespace server
