/*
 * Builds world::MapRecord values for tests. Cell fills in position, layer and value. Room, Enemy
 * and Message start from a layer-1 Cell that carries their marker code, then set the payload the
 * codec writes after that marker.
 */
#include "tests/support/map_records.h"

namespace test_support {

world::MapRecord Cell(int x, int y, int layer, int32_t value) {
  world::MapRecord r;
  r.x = x;
  r.y = y;
  r.layer = layer;
  r.value = value;
  return r;
}

world::MapRecord Room(int x, int y, int w, int h, int up, int direction, const std::string& background) {
  world::MapRecord r = Cell(x, y, 1, world::kRoomMarker);
  r.room = world::RoomPayload{w, h, up, direction, background};
  return r;
}

world::MapRecord Enemy(int x, int y, int frame) {
  world::MapRecord r = Cell(x, y, 1, world::kEnemyMarker);
  r.enemyFrame = frame;
  return r;
}

world::MapRecord Message(int x, int y, const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) {
  world::MapRecord r = Cell(x, y, 1, world::kMessageMarker);
  // The four strings become the message lines in the order they are given.
  r.lines = {a, b, c, d};
  return r;
}

}  // namespace test_support
