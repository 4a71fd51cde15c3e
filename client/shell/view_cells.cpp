/*
 * Answers the local player's physics questions about the main layer. At shifts a view-relative
 * column and row by the camera's top-left tile and reads layer 1 of the tile map. KindOf looks a
 * tile up in the tile set. TileTouches tests the tile's opaque pixels, drawn at 1.5 scale, against
 * a screen rectangle.
 */
#include "client/shell/view_cells.h"

#include <cmath>

#include "client/shell/game.h"
#include "platform/collision.h"
#include "platform/text.h"

namespace shell {

namespace {

// The map draws its tiles at this scale.
constexpr float kTileScale = 1.5f;

}  // namespace

// The division is done in double, so negatives round toward minus infinity: CellFloor(-1) is -1
// and CellCeil(25) is 2.
int CellFloor(float pixels) { return platform::Truncate(std::floor(double(pixels) / kCellPixels)); }
int CellCeil(float pixels) { return platform::Truncate(std::ceil(double(pixels) / kCellPixels)); }

int ViewCells::At(int column, int row) const {
  const Camera& camera = game_.shell.camera;
  // Columns and rows far outside the map must not wrap around into it.
  const long long x = (long long)camera.camTileX + column;
  const long long y = (long long)camera.camTileY + row;
  if (x < 0 || y < 0 || x >= world::kMapColumns || y >= world::kMapRows) return world::kEmptyCell;
  const int cell = game_.world.tileMap.At(int(x), int(y), 1);
  // Negative map values all come back as kEmptyCell.
  return cell < 0 ? world::kEmptyCell : cell;
}

int ViewCells::KindOf(int tile) const { return tile < 0 ? -1 : game_.world.tileSet.KindOf(tile); }

bool ViewCells::TileTouches(int tile, int screenX, int screenY, int rx, int ry, int rw, int rh) const {
  const platform::Image* image = game_.world.tileSet.image.get();
  // With no image, or no frame for this tile, the tile counts as a full 24 x 24 square.
  if (image == nullptr || !image->HasFrame(tile)) {
    return RectsOverlap(screenX, screenY, kCellPixels, kCellPixels, rx, ry, rw, rh);
  }
  platform::Placement placed;
  placed.image = image;
  placed.frame = tile;
  placed.x = float(screenX);
  placed.y = float(screenY);
  placed.scaleX = placed.scaleY = kTileScale;
  return platform::FrameTouchesRect(placed, rx, ry, rw, rh);
}

}  // namespace shell
