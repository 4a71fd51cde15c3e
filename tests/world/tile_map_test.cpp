#include "client/world/tile_map.h"

#include <gtest/gtest.h>

namespace {

using world::kEmptyCell;
using world::TileMap;

// The table holds cells only up to the last one written; everything past it, and
// everything outside the map, must still read as empty.
TEST(TileMap, ReadsEmptyPastTheLastCellWrittenAndOutsideTheMap) {
  TileMap map;
  EXPECT_EQ(map.At(0, 0, 0), kEmptyCell);
  EXPECT_EQ(map.At(520, 380, 1), kEmptyCell);
  map.Set(3, 4, 1, 7);
  EXPECT_EQ(map.At(3, 4, 1), 7);
  EXPECT_EQ(map.At(3, 4, 0), kEmptyCell);
  EXPECT_EQ(map.At(3, 5, 1), kEmptyCell);
  EXPECT_EQ(map.At(520, 380, 1), kEmptyCell);
  map.Set(520, 380, 1, 9);  // the very last cell
  EXPECT_EQ(map.At(520, 380, 1), 9);
  EXPECT_EQ(map.At(3, 4, 1), 7) << "growing keeps what was written";
  EXPECT_EQ(map.At(200, 100, 0), kEmptyCell) << "cells between stay empty";
  map.Set(521, 0, 0, 5);
  map.Set(-1, 0, 0, 5);
  map.Set(0, 0, 2, 5);
  EXPECT_EQ(map.At(521, 0, 0), kEmptyCell);
  EXPECT_EQ(map.At(-1, 0, 0), kEmptyCell);
  EXPECT_EQ(map.At(0, 0, 2), kEmptyCell);
}

TEST(TileMap, ClearEmptiesEveryCellAndTheMapFillsAgain) {
  TileMap map;
  map.Set(100, 200, 0, 1);
  map.Set(400, 10, 1, 2);
  map.Clear();
  EXPECT_EQ(map.At(100, 200, 0), kEmptyCell);
  EXPECT_EQ(map.At(400, 10, 1), kEmptyCell);
  map.Set(50, 50, 1, 3);
  EXPECT_EQ(map.At(50, 50, 1), 3);
  EXPECT_EQ(map.At(100, 200, 0), kEmptyCell) << "a cell of the last map came back";
}

// A copy (the game server keeps one of its map) has the same cells and goes its own way.
TEST(TileMap, ACopyHoldsTheSameCellsAndGrowsOnItsOwn) {
  TileMap map;
  map.Set(10, 12, 1, 4);
  TileMap copy = map;
  EXPECT_EQ(copy.At(10, 12, 1), 4);
  copy.Set(500, 300, 1, 8);
  copy.Set(10, 12, 1, kEmptyCell);
  EXPECT_EQ(copy.At(500, 300, 1), 8);
  EXPECT_EQ(map.At(500, 300, 1), kEmptyCell);
  EXPECT_EQ(map.At(10, 12, 1), 4);
}

}  // namespace
