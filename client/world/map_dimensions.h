#pragma once
// The extent of the map's tables, shared by the map file codec and the world state.

#include <cstdint>

namespace world {

// The cell table, in cells, and its two layers.
constexpr int kMapColumns = 521;
constexpr int kMapRows = 381;
constexpr int kMapLayers = 2;
// A screen, in cells.
constexpr int kScreenColumns = 27;
constexpr int kScreenRows = 19;
// The per-screen tables are 100 x 100 screens; a room must fit in them.
constexpr int kScreenTableSide = 100;
constexpr bool InScreenTable(int sx, int sy) {
  return sx >= 0 && sy >= 0 && sx < kScreenTableSide && sy < kScreenTableSide;
}
// Start points of both kinds share one table of this size.
constexpr int kMaxStartPoints = 32;
// The value of a cell that holds nothing.
constexpr int32_t kEmptyCell = -1;

}  // namespace world
