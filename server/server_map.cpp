#include "server/server_map.h"

#include "client/world/map_file.h"
#include "platform/stream.h"

namespace server {

namespace {

constexpr int kCellPixels = 24;

// Follows the client's loader record by record: a record outside the tables is
// refused, a later record replaces an earlier one, and a marker empties its cell.
// Enemies and pickups must be numbered exactly as the clients number them.
class MarkerCounter {
 public:
  explicit MarkerCounter(ServerMap& map) : map_(map) {}
  void Visit(const world::MapRecord& record) {
    if (!world::TileMap::InBounds(record.x, record.y, record.layer)) return;
    map_.cells.Set(record.x, record.y, record.layer, record.value);
    const int32_t marker = map_.cells.At(record.x, record.y, 1);
    if (!world::IsMarker(marker)) return;
    map_.cells.Set(record.x, record.y, 1, world::kEmptyCell);
    if (marker == world::kEnemyMarker) {
      map_.enemies.push_back(
          {int(map_.enemies.size()) + 1, record.x * kCellPixels, record.y * kCellPixels, record.enemyFrame});
    } else if (marker == world::kAmmoMarker) {
      ++map_.pickupCount;
    }
  }

 private:
  ServerMap& map_;
};

}  // namespace

MapLoad ReadServerMap(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t checksum) {
  MapLoad load;
  ServerMap map;
  map.name = name;
  map.fileName = name + ".vxm";
  map.checksum = checksum;
  MarkerCounter counter(map);
  world::MapFile header;
  const world::MapWalkResult walk = world::WalkMap(bytes, world::MapReading::Lenient, header,
                                                   [&](const world::MapRecord& record) { counter.Visit(record); });
  if (!walk.Ok()) {
    load.error = "map \"" + map.fileName + "\" is damaged: " + walk.error;
    return load;
  }
  load.map = std::move(map);
  return load;
}

MapLoad LoadServerMap(const std::string& dataFolder, const std::string& name, const world::CrcTable& crcTable) {
  const std::string path = dataFolder + "/maps/" + name + ".vxm";
  std::optional<platform::ByteReader> file = platform::ReadFile(path);
  if (!file) return {std::nullopt, "map file \"" + path + "\" cannot be read"};
  if (file->Bytes().size() > world::kMaxMapFileBytes)
    return {std::nullopt, "map file \"" + path + "\" is too large to be a map"};
  // The same function a joining client runs over its copy of the file.
  return ReadServerMap(name, file->Bytes(), world::MapChecksum(crcTable, path));
}

}  // namespace server
