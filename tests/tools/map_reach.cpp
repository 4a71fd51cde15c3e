/*
 * Models where a 3-by-4 body can go on layer 1 of a MapLayout. BodyFree and Standing test a
 * position cell by cell through Blocks, and Fall scans down for the first standing row. Reach
 * searches breadth first from the starts, and every walk, climb or jump ends in a Fall.
 */
#include "map_reach.h"

#include <algorithm>
#include <deque>

#include "map_test_support.h"
#include "tools/assetgen/art/tileset_rock.h"

namespace map_test {

bool ReachModel::Blocks(int x, int y) const {
  // Cells outside the map count as wall, so no position ever leaves it.
  if (x < 0 || y < 0 || x >= world::kMapColumns || y >= world::kMapRows) return true;
  int32_t v = layout_.Cell(x, y, 1);
  if (!Solid(v)) return false;
  // Slopes and breakables are solid yet let the body pass; slopes are climbed separately in Reach.
  int kind = RockKind(v);
  return kind != tileset_rock::kSlopeRisingLeft && kind != tileset_rock::kSlopeRisingRight &&
         kind != tileset_rock::kBreakable;
}

bool ReachModel::BodyFree(int x, int feet) const {
  for (int c = x; c < x + 3; ++c) {
    for (int r = feet - 4; r < feet; ++r) {
      if (Blocks(c, r)) return false;
    }
  }
  return true;
}

bool ReachModel::Standing(int x, int feet) const {
  if (!BodyFree(x, feet)) return false;
  for (int c = x; c < x + 3; ++c) {
    // Ground is tested with Solid, not Blocks, so slopes and breakables also bear weight.
    if (Solid(layout_.Cell(c, feet, 1))) return true;
  }
  return false;
}

bool ReachModel::Fall(int x, int feet, Stand& landed) const {
  for (int r = feet; r < world::kMapRows; ++r) {
    if (!BodyFree(x, r)) return false;
    if (Standing(x, r)) {
      landed = Stand{x, r};
      return true;
    }
  }
  return false;
}

bool ReachModel::StartStand(int markerX, int markerY, Stand& stand) const {
  // For a marker at (10, 5) the body spans columns 9 to 11 and falls from feet row 7.
  return Fall(markerX - 1, markerY + 2, stand);
}

bool ReachModel::SlopeNear(int x0, int x1, int y0, int y1) const {
  for (int c = x0; c <= x1; ++c) {
    for (int r = y0; r <= y1; ++r) {
      int kind = RockKind(layout_.Cell(c, r, 1));
      if (Solid(layout_.Cell(c, r, 1)) &&
          (kind == tileset_rock::kSlopeRisingLeft || kind == tileset_rock::kSlopeRisingRight))
        return true;
    }
  }
  return false;
}

bool ReachModel::OnPad(const Stand& s) const {
  for (int c = s.x; c < s.x + 3; ++c) {
    int32_t v = layout_.Cell(c, s.feet, 1);
    if (Solid(v) && RockKind(v) == tileset_rock::kJumpPad) return true;
  }
  return false;
}

std::set<Stand> ReachModel::Reach(const std::vector<Stand>& starts) const {
  std::set<Stand> seen;
  std::deque<Stand> queue;
  auto visit = [&](const Stand& s) {
    // Only first visits are queued, so each Stand is expanded once.
    if (seen.insert(s).second) queue.push_back(s);
  };
  for (const Stand& s : starts) visit(s);
  while (!queue.empty()) {
    Stand s = queue.front();
    queue.pop_front();
    Stand next;
    for (int d : {-1, 1}) {
      int x = s.x + d;
      // Up a slope, one row per column.
      if (SlopeNear(std::min(s.x, x), std::max(s.x, x) + 2, s.feet - 2, s.feet) && Standing(x, s.feet - 1))
        visit(Stand{x, s.feet - 1});
      // Level, or off an edge and down.
      if (Fall(x, s.feet, next)) visit(next);
    }
    int rise = OnPad(s) ? kPadJumpRows : kJumpRows;
    // Heights are tried while the space overhead stays free; from each one the body drifts
    // sideways until blocked, trying a Fall at every column.
    for (int k = 1; k <= rise && BodyFree(s.x, s.feet - k); ++k) {
      int top = s.feet - k;
      for (int d : {-1, 1}) {
        for (int step = 1; step <= kAirColumns && BodyFree(s.x + d * step, top); ++step) {
          if (Fall(s.x + d * step, top, next)) visit(next);
        }
      }
    }
  }
  return seen;
}

}  // namespace map_test
