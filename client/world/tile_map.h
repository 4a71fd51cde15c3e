#pragma once
// The map's cell table: 521 columns, 381 rows, two layers. Layer 0 is the back
// layer, layer 1 the main layer that everything collides with.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/world/map_dimensions.h"

namespace world {

class TileMap {
 public:
  TileMap() : cells_(size_t(kMapColumns) * kMapRows * kMapLayers, kEmptyCell) {}

  static bool InBounds(int x, int y, int layer) {
    return x >= 0 && y >= 0 && layer >= 0 && x < kMapColumns && y < kMapRows && layer < kMapLayers;
  }
  // Cells outside the map read as empty.
  int32_t At(int x, int y, int layer) const { return InBounds(x, y, layer) ? cells_[Index(x, y, layer)] : kEmptyCell; }
  // Writes outside the map are ignored.
  void Set(int x, int y, int layer, int32_t value) {
    if (!InBounds(x, y, layer)) return;
    const size_t at = Index(x, y, layer);
    cells_[at] = value;
    written_ = std::max(written_, at + 1);
  }
  // Empties the cells written since the last clear; a small map leaves most untouched.
  void Clear() {
    std::fill(cells_.begin(), cells_.begin() + std::ptrdiff_t(written_), kEmptyCell);
    written_ = 0;
  }

 private:
  static size_t Index(int x, int y, int layer) { return (size_t(x) * kMapRows + size_t(y)) * kMapLayers + size_t(layer); }
  std::vector<int32_t> cells_;
  size_t written_ = 0;  // one past the last cell written since the last clear
};

}  // namespace world
