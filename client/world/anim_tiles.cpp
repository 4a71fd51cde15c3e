/*
 * Draws animated map cells near the view at scale 1.5, and advances every cell's frame on the game
 * clock whether or not it was drawn.
 */
#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace world {

namespace {

bool NearView(const shell::Camera& camera, int x, int y) {
  const int column = x / 24;
  const int row = y / 24;
  return column >= camera.camTileX - 2 && column <= camera.camTileX + 29 && row >= camera.camTileY - 2 &&
         row <= camera.camTileY + 21;
}

}  // namespace

// Drawn only near the view; the animation runs on off-screen all the same.
void UpdateAnimTile(Game& game, AnimTile& tile) {
  const shell::Camera& camera = game.shell.camera;
  if (NearView(camera, tile.x, tile.y)) {
    const TileSet& set = game.world.tileSet;
    // A tile index outside the strip list draws nothing, but the frame still advances.
    const bool hasStrip = tile.tile >= 0 && size_t(tile.tile) < set.TileAnimImage.size();
    auto& graphics = game.graphics();
    graphics.State().scaleX = graphics.State().scaleY = 1.5f;
    if (hasStrip)
      graphics.DrawImage(set.TileAnimImage[size_t(tile.tile)].get(), float(tile.x + camera.OffsetX),
                         float(tile.y + camera.OffsetY), tile.frame);
    graphics.State().scaleX = graphics.State().scaleY = 1;
  }
  const int now = game.Clock();
  // Frames wrap from frames - 1 back to 0; with 4 frames the order is 0, 1, 2, 3, 0. lastStep
  // takes now, so a late step is not made up.
  if (now >= tile.lastStep + tile.delay) {
    tile.frame = tile.frame < tile.frames - 1 ? tile.frame + 1 : 0;
    tile.lastStep = now;
  }
}

}  // namespace world
