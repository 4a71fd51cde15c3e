#pragma once
// A coarse model of where the player can get to, in whole cells, for checking that a
// map's rooms and pickups can be reached. The body is 3 columns by 4 rows standing on
// its feet row. It walks, climbs slopes one row per column, falls, and jumps: up to 5
// rows (7 from a jump pad) straight up, then up to 6 columns sideways before falling.
// Breakable cells count as open (they can be shot) and as ground. The real physics is
// finer; this only has to catch a passage walled shut or a ledge out of reach.

#include <set>
#include <utility>
#include <vector>

#include "tools/maptool/map_layout.h"

namespace map_test {

struct Stand {
  int x = 0;     // leftmost body column
  int feet = 0;  // the row the feet rest on
  bool operator<(const Stand& o) const { return std::pair(x, feet) < std::pair(o.x, o.feet); }
};

class ReachModel {
 public:
  static constexpr int kJumpRows = 5;
  static constexpr int kPadJumpRows = 7;
  static constexpr int kAirColumns = 6;

  explicit ReachModel(const maptool::MapLayout& layout) : layout_(layout) {}

  bool BodyFree(int x, int feet) const;
  bool Standing(int x, int feet) const;
  // Where a body let go at (x, feet) comes to rest, if anywhere.
  bool Fall(int x, int feet, Stand& landed) const;
  // The standing place of a start marker: the body centred on its column, feet two rows down.
  bool StartStand(int markerX, int markerY, Stand& stand) const;

  std::set<Stand> Reach(const std::vector<Stand>& starts) const;

 private:
  bool Blocks(int x, int y) const;
  bool SlopeNear(int x0, int x1, int y0, int y1) const;
  bool OnPad(const Stand& s) const;

  const maptool::MapLayout& layout_;
};

}  // namespace map_test
