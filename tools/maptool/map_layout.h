#pragma once
// A map as the game's loader leaves it: the two cell layers after every record has been
// applied in file order (a marker's cell goes back to empty), the markers in file order
// and the rooms with the screens they cover. The picture and the map checks read this.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/world/map_file.h"

namespace maptool {

struct RoomArea {
  world::MapRecord marker;  // the room marker record with its payload
  int left = 0;             // cells; right and bottom are the first cell past the room
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool HasArea() const { return right > left && bottom > top; }
};

using ScreenKey = std::pair<int, int>;  // (sx, sy)

struct MapLayout {
  std::vector<int32_t> cells[2];               // [layer][y * kMapColumns + x], -1 empty
  std::vector<world::MapRecord> markers;       // every marker record, in file order
  std::vector<RoomArea> rooms;                 // one per room marker, in file order
  std::map<ScreenKey, size_t> roomOfScreen;    // the room that last claimed the screen
  std::set<ScreenKey> usedScreens;             // screens holding a non-empty cell or a room marker

  int32_t Cell(int x, int y, int layer) const;  // -1 outside the map
  int CountMarkers(int32_t code) const;
};

MapLayout LayOutMap(const world::MapFile& map);

}  // namespace maptool
