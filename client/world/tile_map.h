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
  static constexpr size_t kCellCount = size_t(kMapColumns) * kMapRows * kMapLayers;

  // Room for the largest map is set aside at once; only cells up to the last one
  // written are held, so a small map is cheap to empty and to copy.
  TileMap() { cells_.reserve(kCellCount); }

  static bool InBounds(int x, int y, int layer) {
    return x >= 0 && y >= 0 && layer >= 0 && x < kMapColumns && y < kMapRows && layer < kMapLayers;
  }
  // Cells outside the map, and those past the last one written, read as empty.
  int32_t At(int x, int y, int layer) const {
    if (!InBounds(x, y, layer)) return kEmptyCell;
    const size_t at = Index(x, y, layer);
    return at < cells_.size() ? cells_[at] : kEmptyCell;
  }
  // Writes outside the map are ignored.
  void Set(int x, int y, int layer, int32_t value) {
    if (!InBounds(x, y, layer)) return;
    const size_t at = Index(x, y, layer);
    if (at >= cells_.size()) Reach(at);
    cells_[at] = value;
  }
  // Empties every cell.
  void Clear() { cells_.clear(); }

 private:
  static size_t Index(int x, int y, int layer) { return (size_t(x) * kMapRows + size_t(y)) * kMapLayers + size_t(layer); }
  // Holds cells up to `at`, empty; growing by doubling keeps a load that writes cell
  // after cell linear.
  [[gnu::noinline, gnu::cold]] void Reach(size_t at) {
    cells_.resize(std::min(kCellCount, std::max({at + 1, cells_.size() * 2, size_t(4096)})), kEmptyCell);
  }

  std::vector<int32_t> cells_;
};

}  // namespace world
