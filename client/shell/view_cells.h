#pragma once
// The main layer's cells as the local player's physics and control see them:
// columns and rows counted from the view's top-left cell, the kind of each tile,
// and whether a tile as drawn on screen touches a rectangle.

struct Game;

namespace shell {

constexpr int kCellPixels = 24;

// Tile kinds of the tile set's kind table.
constexpr int kKindSolid = 0;
constexpr int kKindSlopeRisingLeft = 1;
constexpr int kKindSlopeRisingRight = 2;
constexpr int kKindHurting = 5;
constexpr int kKindJumpPad = 6;

// The cell index of a screen distance in pixels, rounded down or up. Far-off
// values saturate instead of overflowing.
int CellFloor(float pixels);
int CellCeil(float pixels);

class ViewCells {
 public:
  explicit ViewCells(const Game& game) : game_(game) {}
  // The main-layer cell at (camTileX + column, camTileY + row); -1 for empty and
  // for anything outside the map.
  int At(int column, int row) const;
  bool Empty(int column, int row) const { return At(column, row) < 0; }
  // The kind of a tile; -1 for an empty cell.
  int KindOf(int tile) const;
  // The kind of the cell, -1 when it is empty.
  int KindAt(int column, int row) const { return KindOf(At(column, row)); }
  // Whether the opaque pixels of the tile, drawn as the map draws it with its
  // top-left corner at (screenX, screenY), touch the rectangle. A tile whose
  // picture is missing counts as a full square, so the floor it stands for still
  // holds the player up.
  bool TileTouches(int tile, int screenX, int screenY, int rx, int ry, int rw, int rh) const;

 private:
  const Game& game_;
};

}  // namespace shell
