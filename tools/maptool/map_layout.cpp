/*
 * Replays a map's records into two cell layers as the loader leaves them, collecting markers and
 * rooms alongside. Records outside the map, or on a layer other than 0 or 1, are skipped. A later
 * record overwrites an earlier one in the same cell. Layer 1 marker records empty their cell and
 * join the marker list. Room markers also claim every screen their payload covers.
 */
#include "tools/maptool/map_layout.h"

namespace maptool {

using world::kMapColumns;
using world::kMapRows;
using world::kScreenColumns;
using world::kScreenRows;

int32_t MapLayout::Cell(int x, int y, int layer) const {
  // Anything outside the table or on another layer reads as empty, so callers need no bounds check
  // of their own.
  if (x < 0 || y < 0 || x >= kMapColumns || y >= kMapRows || layer < 0 || layer > 1) return world::kEmptyCell;
  return cells[layer][size_t(y) * kMapColumns + size_t(x)];
}

int MapLayout::CountMarkers(int32_t code) const {
  int count = 0;
  for (const world::MapRecord& marker : markers) count += marker.value == code ? 1 : 0;
  return count;
}

MapLayout LayOutMap(const world::MapFile& map) {
  MapLayout layout;
  for (auto& layer : layout.cells) layer.assign(size_t(kMapColumns) * kMapRows, world::kEmptyCell);
  for (const world::MapRecord& record : map.records) {
    if (record.x < 0 || record.y < 0 || record.x >= kMapColumns || record.y >= kMapRows) continue;
    if (record.layer != 0 && record.layer != 1) continue;
    ScreenKey screen{record.x / kScreenColumns, record.y / kScreenRows};
    size_t at = size_t(record.y) * kMapColumns + size_t(record.x);
    // A marker clears any tile an earlier record put in this cell.
    if (record.layer == 1 && world::IsMarker(record.value)) {
      layout.cells[1][at] = world::kEmptyCell;
      layout.markers.push_back(record);
      layout.usedScreens.insert(screen);
      if (record.value != world::kRoomMarker) continue;
      RoomArea room;
      room.marker = record;
      const world::RoomPayload& payload = record.room;
      if (payload.width > 0 && payload.height > 0 && (payload.direction == 0 || payload.direction == 1)) {
        // Example: a marker on screen (5, 3) with width 2, height 1, up 1 and leftwards has left 5
        // - 2 + 1 = 4 and top 2. It covers screens 4 and 5 of row 2, that is cells 4 *
        // kScreenColumns up to 6 * kScreenColumns.
        int top = screen.second - payload.up;
        int left = payload.direction == 0 ? screen.first : screen.first - payload.width + 1;
        room.left = left * kScreenColumns;
        room.right = (left + payload.width) * kScreenColumns;
        room.top = top * kScreenRows;
        room.bottom = (top + payload.height) * kScreenRows;
        for (int sy = top; sy < top + payload.height; ++sy) {
          // When rooms overlap, the later room takes over the shared screen.
          for (int sx = left; sx < left + payload.width; ++sx) layout.roomOfScreen[{sx, sy}] = layout.rooms.size();
        }
      }
      // A room with no valid size or direction is still kept, with an empty area, so room indices
      // follow the room markers one to one.
      layout.rooms.push_back(room);
      continue;
    }
    layout.cells[size_t(record.layer)][at] = record.value;
    if (record.value != world::kEmptyCell) layout.usedScreens.insert(screen);
  }
  return layout;
}

}  // namespace maptool
