/*
 * Draws the still tiles of every map layer for the cells in view. Each cell is 24 pixels, drawn at
 * 1.5 scale and offset by the camera's tile position and scroll. FindVisibleCells widens the 27 by
 * 19 screen range by one row or column where a scroll or the facing brings an edge cell into view.
 */
#include "client/shell/frame_parts.h"
#include "client/shell/game.h"

namespace shell {

namespace {

// The visible cells: the screen's 27 x 19 plus the row or column that a scroll
// or the facing brings into view.
struct VisibleCells {
  int firstRow, lastRow, firstColumn, lastColumn;
};

VisibleCells FindVisibleCells(const Camera& camera, int facing) {
  VisibleCells cells;
  // An extra row above is added only when scrolling up and camTileY is above 0. For example,
  // camTileY 5 with ScrollY -3 gives rows 4 to 23.
  cells.firstRow = (camera.ScrollY < 0 && camera.camTileY > 0) ? camera.camTileY - 1 : camera.camTileY;
  cells.lastRow = camera.camTileY + 18 + (camera.ScrollY > 0 ? 1 : 0);
  const bool extraLeft = camera.camTileX > 0 && (facing == 0 || camera.ScrollX < 0);
  // Facing right always adds a column on the right, while facing left adds one on the left only
  // when camTileX is above 0.
  const bool extraRight = facing == 1 || camera.ScrollX > 0;
  cells.firstColumn = camera.camTileX - (extraLeft ? 1 : 0);
  cells.lastColumn = camera.camTileX + 26 + (extraRight ? 1 : 0);
  return cells;
}

}  // namespace

void DrawMapLayers(Game& game) {
  const auto& tileSet = game.world.tileSet;
  if (!tileSet.image) return;
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  const Camera& camera = game.shell.camera;
  const Player* local = game.players.Local();
  // With no local player, the visible range is worked out for facing 1.
  const VisibleCells cells = FindVisibleCells(camera, local ? local->facing : 1);

  state.scaleX = state.scaleY = 1.5f;
  state.colour = {255, 255, 255};
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    // For example, row camTileY + 2 with ScrollY 10 is drawn at y = 2 * 24 - 10 = 38.
    const float y = float((row - camera.camTileY) * 24 - camera.ScrollY);
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
      const float x = float((column - camera.camTileX) * 24 - camera.ScrollX);
      for (int layer = 0; layer < world::kMapLayers; ++layer) {
        const int value = game.world.tileMap.At(column, row, layer);
        // Animated cells are drawn by their own objects.
        if (tileSet.IsStill(value)) graphics.DrawImage(tileSet.image.get(), x, y, value);
      }
    }
  }
  state.scaleX = state.scaleY = 1;
}

}  // namespace shell
